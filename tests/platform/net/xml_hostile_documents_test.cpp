// Hostile shapes of outside XML against both readers. A document type is
// refused whatever it declares, so nothing of it is ever applied: no entity
// expanded, no attribute default copied, no undeclared entity read as
// nothing. What stays (predefined entities, character references, CDATA,
// comments, processing instructions) reads as usual, and no reading takes
// much more memory than the document's own size.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <functional>

#include "platform/net/xml_document.h"
#include "platform/net/xml_event_parser.h"
#include "support/hostile_xml.h"
#include "support/xml_memory_meter.h"

namespace {

// What a reader made of a document: accepted or not, the text it read (all
// text below the root), the elements it reported and its error.
struct Reading {
  bool accepted = false;
  std::string text;
  int elements = 0;
  std::string error;
};

Reading readAsDocument(const std::string& xml) {
  auto document = XmlDocument::parse(xml);
  if (document.isFailure()) return {false, "", 0, document.error().description};
  auto root = document.value().root();
  return {true, root ? root->text().value_or("") : "", root ? 1 : 0, ""};
}

// Joins the characters the event parser reports, up to a cap, counts the
// elements and keeps the error it reports.
class TextCollector : public xml::EventParserDelegate {
 public:
  static constexpr std::size_t kCap = 1 << 20;
  std::string text;
  int elements = 0;
  std::string error;
  bool overflowed = false;
  void didStartElement(const std::string&, const xml::Attributes&) override { ++elements; }
  void foundCharacters(const std::string& characters) override {
    if (text.size() + characters.size() > kCap) {
      overflowed = true;
    } else {
      text += characters;
    }
  }
  void parseErrorOccurred(const xml::ParseError& parseError) override { error = parseError.description; }
};

Reading readAsEvents(const std::string& xml) {
  TextCollector collector;
  xml::EventParser parser(xml);
  parser.setDelegate(&collector);
  const bool accepted = parser.parse();
  if (collector.overflowed) collector.text += "<more than the cap>";
  return {accepted, collector.text, collector.elements, collector.error};
}

using hostilexml::manyAttributes;
using hostilexml::repeated;

// A document whose root holds `references` uses of an entity of `size` A.
std::string flatRepetition(int size, int references) {
  return "<?xml version=\"1.0\"?><!DOCTYPE q [<!ENTITY a \"" + std::string(static_cast<std::size_t>(size), 'A') +
         "\">]><string>SL" + repeated("&a;", references) + "</string>";
}

// Ten levels of ten references each: 10^10 characters once expanded.
std::string nestedExpansion() {
  std::string xml = "<!DOCTYPE l [<!ENTITY l0 \"LOL\">";
  for (int level = 1; level <= 10; ++level) {
    xml += "<!ENTITY l" + std::to_string(level) + " \"" + repeated("&l" + std::to_string(level - 1) + ";", 10) + "\">";
  }
  return xml + "]><l>&l10;</l>";
}

// An attribute-list default that every one of `elements` empty elements
// takes, before the number.
std::string attributeDefault(const std::string& declaration, int elements, const std::string& number) {
  return "<!DOCTYPE string [<!ATTLIST a " + declaration + ">]><string>" + repeated("<a/>", elements) + number +
         "</string>";
}

struct HostileCase {
  const char* name;
  std::string xml;
  bool accepted;
  const char* text;  // what an accepted document reads as
};

TEST(XmlHostileDocuments, BothReadersRefuseEveryDocumentTypeAndReadTheRestWithinBounds) {
  QTemporaryDir dir;
  const std::string secret = dir.path().toStdString() + "/secret.txt";
  std::ofstream(secret) << "TOPSECRET";
  const std::vector<HostileCase> cases = {
      {"an attribute-list default copied into every element",
       attributeDefault("xmlns:p CDATA \"" + std::string(10000, 'u') + "\"", 1000, "SL2612190055"), false, nullptr},
      {"an attribute-list default decoded again for every element",
       attributeDefault("d CDATA \"" + repeated("&amp;", 2000) + "\"", 1000, "SL2612190077"), false, nullptr},
      {"an undeclared entity after a named external subset",
       "<!DOCTYPE string SYSTEM \"http://127.0.0.1:1/x.dtd\"><string>SL26&e;12190088</string>", false, nullptr},
      {"element declarations only", "<!DOCTYPE r [<!ELEMENT r (#PCDATA)>]><r>SL1</r>", false, nullptr},
      {"a named external subset, never read", "<!DOCTYPE r SYSTEM \"file://" + secret + "\"><r>SL1</r>", false,
       nullptr},
      {"a document type after an XML declaration and a comment",
       "<?xml version=\"1.0\"?><!-- answer --><!DOCTYPE string><string>SL1</string>", false, nullptr},
      {"flat entity repetition, 11 kB expanding to 10 MB", flatRepetition(5000, 2000), false, nullptr},
      {"flat entity repetition, 350 kB expanding to 5 GB", flatRepetition(50000, 100000), false, nullptr},
      {"nested entity expansion", nestedExpansion(), false, nullptr},
      {"a parameter entity", "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]><r>&e;</r>", false, nullptr},
      {"an entity declared, never used", "<!DOCTYPE string [<!ENTITY e \"x\">]><string>SL1</string>", false, nullptr},
      {"an external entity naming a local file",
       "<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + secret + "\">]><r>a&e;b</r>", false, nullptr},
      {"an unparsed entity",
       "<!DOCTYPE r [<!NOTATION gif SYSTEM \"viewer\"><!ENTITY i SYSTEM \"i.gif\" NDATA gif>]><r>SL1</r>", false,
       nullptr},
      // The number of attributes costs time with its square; the form bounds
      // it by the size of the answer it reads.
      {"many attributes on one element", manyAttributes(20000, "SL2612190066"), true, "SL2612190066"},
      {"an undeclared entity without a document type", "<string>SL26&e;12190088</string>", false, nullptr},
      {"predefined entities and character references", "<r>&amp;&lt;&gt;&quot;&apos;&#x53D7;&#21463;</r>", true,
       "&<>\"'受受"},
      {"CDATA, comments and processing instructions",
       "<?xml version=\"1.0\"?><!-- c --><?pi x?><r>a<![CDATA[<b>]]><!-- c -->&amp;<?p q?>c</r>", true, "a<b>&c"},
  };
  const std::vector<std::pair<const char*, std::function<Reading(const std::string&)>>> readers = {
      {"document reader", readAsDocument}, {"event reader", readAsEvents}};
  for (const auto& c : cases) {
    for (const auto& [readerName, read] : readers) {
      SCOPED_TRACE(std::string(c.name) + ", " + readerName);
      Reading reading;
      {
        XmlMemoryMeter memory;
        reading = read(c.xml);
        // The largest blocks are the copy of the input and, for many
        // attributes, libxml2's table of them: five pointers for each
        // attribute of seven bytes or more, grown by doubling.
        EXPECT_LE(XmlMemoryMeter::largestBlock(), std::max<std::size_t>(16 * c.xml.size(), 1 << 16))
            << "no block beyond a few times the document's own size";
        EXPECT_LE(XmlMemoryMeter::peakBytes(), std::max<std::size_t>(64 * c.xml.size(), 1 << 20))
            << "no more held at once than a tree of the document takes";
      }
      EXPECT_EQ(reading.accepted, c.accepted) << reading.error;
      if (c.accepted) {
        EXPECT_EQ(reading.text, c.text);
      } else if (c.xml.find("<!DOCTYPE") != std::string::npos) {
        EXPECT_NE(reading.error.find("the document has a document type; document types are not accepted"),
                  std::string::npos)
            << reading.error;
        EXPECT_EQ(reading.elements, 0) << "refused at the declaration, before the first element";
        EXPECT_TRUE(reading.text.empty()) << reading.text.substr(0, 80);
      } else {
        EXPECT_FALSE(reading.error.empty());
      }
      EXPECT_EQ((reading.text + reading.error).find("TOPSECRET"), std::string::npos);
    }
  }
}

}  // namespace
