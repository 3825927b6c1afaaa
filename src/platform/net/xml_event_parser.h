#pragma once
// An event-driven XML parser (libxml2 SAX) over a document in memory. It
// reads the bytes as UTF-8, whatever the document declares, loads nothing
// from outside (no network, no external DTD), refuses a document with a
// document type (as an error at the declaration, see
// xml_document_type_refusal.h) and stops at the first error.
#include <optional>
#include <string>

#include "platform/net/xml_event_parser_delegate.h"

namespace xml {

class EventParser {
 public:
  explicit EventParser(std::string utf8) : bytes_(std::move(utf8)) {}

  // Held weakly: it must outlive parse().
  void setDelegate(EventParserDelegate* delegate) { delegate_ = delegate; }

  // Parses the whole document, calling the delegate as it goes. True when
  // the document was well-formed to its end.
  bool parse();

 private:
  struct Callbacks;
  std::string bytes_;
  EventParserDelegate* delegate_ = nullptr;
  std::optional<ParseError> error_;
  bool stopped_ = false;
};

}  // namespace xml
