#pragma once
// One record handed from a query screen to its detail screen: string keys to
// string values, made from one answer object or composed from several fields.
#include <map>
#include <string>

using StringRecord = std::map<std::string, std::string>;
