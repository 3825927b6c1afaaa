/*
 * Logs a parser's events to the console and counts the depth as elements open and close. The
 * constructor sets the object as the parser's delegate and runs the parse, so the events arrive
 * while the object is still being built.
 */
#include "shell/xml_reader.h"

#include "platform/base/console.h"
#include "platform/base/text.h"
#include "platform/net/xml_event_parser.h"

namespace {

// {x = 1, y = 2}, in document order; {} when there are none.
std::string attributesText(const xml::Attributes& attributes) {
  std::string out = "{";
  // Empty before the first pair and a comma from then on, so none leads or trails.
  const char* separator = "";
  for (const auto& [name, value] : attributes) {
    out += separator + name + " = " + value;
    separator = ", ";
  }
  return out + "}";
}

}  // namespace

XmlReader::XmlReader(const std::string& xmlStr) {
  xml::EventParser parser(xmlStr);
  // During construction the calls reach XmlReader's own overrides, not those of a class derived
  // from it.
  parser.setDelegate(this);
  parser.parse();
}

void XmlReader::didStartDocument() { base::console("start"); }

void XmlReader::didEndDocument() { base::console("end"); }

void XmlReader::didStartElement(const std::string& name, const xml::Attributes& attributes) {
  currentName_ = name;
  ++level_;
  base::console(std::to_string(level_) + " start, " + name + ", " + attributesText(attributes));
}

void XmlReader::didEndElement(const std::string& name) {
  // Logged before the level drops, so an element's end carries the same number as its start.
  base::console(std::to_string(level_) + " end, " + name);
  currentName_.reset();
  --level_;
}

void XmlReader::foundCharacters(const std::string& text) {
  const std::string trimmed = base::text::trimWhitespaceAndNewlines(text);
  if (!trimmed.empty()) base::console("------- " + trimmed);
}

void XmlReader::parseErrorOccurred(const xml::ParseError& error) { base::console(error.description); }
