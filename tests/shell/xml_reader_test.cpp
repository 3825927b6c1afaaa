/*
 * Checks two layers of XML reading: XmlReader, which does its work in the constructor and leaves
 * console lines, a depth and a current name behind, and xml::EventParser, which reports to a
 * delegate while parse() runs. Recorder is that delegate for the parser tests; it flattens the
 * callbacks into one ordered list of strings, so a whole document compares with a single vector. A
 * ConsoleCapture has to exist before the reader is built, because the lines are written during
 * construction.
 */
#include <gtest/gtest.h>

#include "platform/base/console.h"
#include "platform/net/xml_event_parser.h"
#include "shell/xml_reader.h"

namespace {

TEST(XmlReader, WritesSevenLinesForADocumentWithOneChild) {
  base::ConsoleCapture console;
  XmlReader reader("<a x=\"1\">\n  <b>hi</b>\n</a>");
  // The leading number is the depth: a is 1, b inside it is 2. The line breaks and indent around b
  // give no text line, so only "hi" gets a dashed one.
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"start", "1 start, a, {x = 1}", "2 start, b, {}", "------- hi",
                                                       "2 end, b", "1 end, a", "end"}));
  EXPECT_EQ(reader.level(), 0);
  EXPECT_FALSE(reader.currentName().has_value());
}

TEST(XmlReader, ADocumentWithADocumentTypeEndsAtTheDeclaration) {
  base::ConsoleCapture console;
  XmlReader reader("<!DOCTYPE a [<!ENTITY e 'inner'>]><a>1&e;2</a>");
  // Two lines in all: neither the entity nor the element a may leave a trace after the refusal.
  ASSERT_EQ(console.lines().size(), 2u);
  EXPECT_EQ(console.lines()[0], "start");
  EXPECT_EQ(console.lines()[1],
            "XML error at line 1, column 13: the document has a document type; document types are not accepted");
  EXPECT_EQ(reader.level(), 0);
}

TEST(XmlReader, RejectedDocumentEndsWithTheErrorLine) {
  base::ConsoleCapture console;
  XmlReader reader("<a><b>x</a>");
  const auto& lines = console.lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "start");
  EXPECT_EQ(lines[1], "1 start, a, {}");
  EXPECT_EQ(lines[2], "2 start, b, {}");
  EXPECT_EQ(lines[3], "------- x");
  EXPECT_NE(lines[4].find("XML error at line 1"), std::string::npos) << lines[4];
  // Both a and b were opened and the mismatched end tag closes neither, so the depth stays where
  // reading stopped.
  EXPECT_EQ(reader.level(), 2);
}

// Records every event as one string, and the description of the last error.
class Recorder : public xml::EventParserDelegate {
 public:
  std::vector<std::string> events;
  std::string errorDescription;
  void didStartDocument() override { events.push_back("doc"); }
  void didEndDocument() override { events.push_back("/doc"); }
  void didStartElement(const std::string& name, const xml::Attributes& attributes) override {
    std::string e = "<" + name;
    for (const auto& [n, v] : attributes) e += " " + n + "=" + v;
    events.push_back(e);
  }
  void didEndElement(const std::string& name) override { events.push_back("</" + name); }
  void foundCharacters(const std::string& text) override {
    // rfind with position 0 is a starts-with test. Text may arrive in several calls, and joining
    // them keeps the expected lists independent of where the parser cuts.
    if (!events.empty() && events.back().rfind("t:", 0) == 0) {
      events.back() += text;  // pieces of one run joined
    } else {
      events.push_back("t:" + text);
    }
  }
  void parseErrorOccurred(const xml::ParseError& error) override {
    events.push_back("error");
    errorDescription = error.description;
  }
};

TEST(EventParser, ReportsAttributesInOrderQualifiedNamesAndDecodedText) {
  Recorder recorder;
  xml::EventParser parser(
      "<?xml version=\"1.0\" encoding=\"GBK\"?>"
      "<p:a xmlns:p=\"urn:x\" z=\"2\" y=\"&amp;&#x4E2D;\" p:x=\"3\"><![CDATA[<c>]]>&lt;铁路&gt;</p:a>");
  parser.setDelegate(&recorder);
  EXPECT_TRUE(parser.parse());
  // The xmlns:p declaration is not listed as an attribute, while p:x keeps its prefix. CDATA and
  // the decoded text after it form one run, and the declared GBK does not change how the
  // characters are read.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"doc", "<p:a z=2 y=&中 p:x=3", "t:<c><铁路>", "</p:a", "/doc"}));
}

TEST(EventParser, StopsAtTheFirstErrorAndReportsItOnce) {
  for (const char* bad : {"", "<a>", "<a></b>", "<a/><b/>", "<a x='1' x='2'/>"}) {
    Recorder recorder;
    xml::EventParser parser(bad);
    parser.setDelegate(&recorder);
    EXPECT_FALSE(parser.parse()) << bad;
    EXPECT_FALSE(recorder.errorDescription.empty()) << bad;
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "error"), 1) << bad;
    // The error has to be the last event too, so no end of document follows it.
    EXPECT_EQ(recorder.events.back(), "error") << bad;
  }
}

TEST(EventParser, DeepNestingIsRefusedNotACrash) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  // No delegate is set here, so parse() also has to run without one.
  xml::EventParser parser(deep);
  EXPECT_FALSE(parser.parse());
}

}  // namespace
