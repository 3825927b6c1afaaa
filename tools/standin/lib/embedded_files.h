#pragma once
// The data set and pages compiled into the library at build time.
#include <map>
#include <string>
#include <string_view>

namespace standin {

// Every embedded file under its path relative to tools/standin, e.g.
// "data/waybills.json" or "pages/notice.html".
const std::map<std::string, std::string_view>& embeddedFiles();

}  // namespace standin
