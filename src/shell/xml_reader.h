#pragma once
// An event-driven XML reader that writes what it meets to the console: the
// document's start and end, each element's start (depth, name, attributes)
// and end, and each piece of non-blank text. Nothing in the app makes one.
#include <optional>
#include <string>

#include "platform/net/xml_event_parser_delegate.h"

class XmlReader : public xml::EventParserDelegate {
 public:
  // Parses the whole of `xmlStr` before it returns.
  explicit XmlReader(const std::string& xmlStr);

  // The name of the element last started; none again after each element end.
  const std::optional<std::string>& currentName() const { return currentName_; }
  // The depth: up one at each element start, down one at each end.
  long level() const { return level_; }

  void didStartDocument() override;
  void didEndDocument() override;
  void didStartElement(const std::string& name, const xml::Attributes& attributes) override;
  void didEndElement(const std::string& name) override;
  void foundCharacters(const std::string& text) override;
  void parseErrorOccurred(const xml::ParseError& error) override;

 private:
  std::optional<std::string> currentName_;
  long level_ = 0;
};
