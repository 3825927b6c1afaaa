#pragma once
// What an xml::EventParser reports, in document order. Every method does
// nothing unless overridden.
#include <string>
#include <utility>
#include <vector>

#include "platform/net/xml_parse_error.h"

namespace xml {

// An element's attributes as written, in order: (qualified name, value).
// Namespace declarations are not among them.
using Attributes = std::vector<std::pair<std::string, std::string>>;

class EventParserDelegate {
 public:
  virtual ~EventParserDelegate() = default;
  virtual void didStartDocument() {}
  virtual void didEndDocument() {}
  // `name` is the qualified name as written ("p:item").
  virtual void didStartElement(const std::string& name, const Attributes& attributes) {}
  virtual void didEndElement(const std::string& name) {}
  // A piece of character data (CDATA included); one run of text may come in
  // several pieces, and white space between elements comes too.
  virtual void foundCharacters(const std::string& text) {}
  // The first well-formedness error; nothing is reported after it.
  virtual void parseErrorOccurred(const ParseError& error) {}
};

}  // namespace xml
