#pragma once
// The acceptance number in the answer of the shipping-request endpoint: an
// XML document whose root element holds the number as its text content (all
// text below the root joined in document order, CDATA included). The number
// is taken exactly as it stands, spaces included; nothing else of the
// document is read.
#include <cstddef>
#include <string>

#include "platform/net/http_result.h"

// The number; a failure (code -1) for a body over kMaxAnswerBytes (not read
// at all), a body that is not well-formed XML, a document without a root
// element, and a root whose text is empty or only white space (no number to
// show).
HttpResult<std::string> acceptanceNumber(const std::string& body);

// The most of an answer that is read. The service's answer is about a
// hundred bytes; the limit bounds what a hostile one can cost, since a tree
// takes tens of times the size of its document and the checks of an
// element's attributes grow with the square of their number.
inline constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

// The line the form shows for a number.
std::string acceptanceLine(const std::string& number);
