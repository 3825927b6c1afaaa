// Entities in outside XML: both readers refuse every document that declares
// one, so no text is ever expanded from declarations, while the predefined
// entities and character references read as usual.
#include <gtest/gtest.h>
#include <libxml/xmlmemory.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

#include "platform/net/xml_document.h"
#include "platform/net/xml_event_parser.h"

namespace {

// While it lives, libxml2 allocates through this: it remembers the largest
// block asked for, and refuses any block over the cap, so that a reader that
// expands text fails here at once instead of taking the machine's memory.
class CappedXmlMemory {
 public:
  static constexpr std::size_t kCap = 8 << 20;

  CappedXmlMemory() {
    xmlMemGet(&free_, &malloc_, &realloc_, &strdup_);
    largest_ = 0;
    xmlMemSetup(&std::free, &cappedMalloc, &cappedRealloc, &cappedStrdup);
  }
  ~CappedXmlMemory() { xmlMemSetup(free_, malloc_, realloc_, strdup_); }
  static std::size_t largest() { return largest_; }

 private:
  static bool allowed(std::size_t size) {
    largest_ = std::max(largest_, size);
    return size <= kCap;
  }
  static void* cappedMalloc(std::size_t size) { return allowed(size) ? std::malloc(size) : nullptr; }
  static void* cappedRealloc(void* block, std::size_t size) {
    return allowed(size) ? std::realloc(block, size) : nullptr;
  }
  static char* cappedStrdup(const char* text) {
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(cappedMalloc(size));
    if (copy) std::memcpy(copy, text, size);
    return copy;
  }
  static inline std::size_t largest_ = 0;
  xmlFreeFunc free_ = nullptr;
  xmlMallocFunc malloc_ = nullptr;
  xmlReallocFunc realloc_ = nullptr;
  xmlStrdupFunc strdup_ = nullptr;
};

// What a reader made of a document: accepted or not, the text it read (all
// text below the root) and its error.
struct Reading {
  bool accepted = false;
  std::string text;
  std::string error;
};

Reading readAsDocument(const std::string& xml) {
  auto document = XmlDocument::parse(xml);
  if (document.isFailure()) return {false, "", document.error().description};
  auto root = document.value().root();
  return {true, root ? root->text().value_or("") : "", ""};
}

// Joins the characters the event parser reports, up to a cap, and keeps the
// error it reports.
class TextCollector : public xml::EventParserDelegate {
 public:
  static constexpr std::size_t kCap = 1 << 20;
  std::string text;
  std::string error;
  bool overflowed = false;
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
  return {accepted, collector.text, collector.error};
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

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

struct EntityCase {
  const char* name;
  std::string xml;
  bool accepted;
  const char* text;  // what an accepted document reads as
};

TEST(XmlEntities, BothReadersRefuseEveryDeclaredEntityAndReadTheRest) {
  QTemporaryDir dir;
  const std::string secret = dir.path().toStdString() + "/secret.txt";
  std::ofstream(secret) << "TOPSECRET";
  const std::vector<EntityCase> cases = {
      {"flat repetition, 11 kB expanding to 10 MB", flatRepetition(5000, 2000), false, nullptr},
      {"flat repetition, 350 kB expanding to 5 GB", flatRepetition(50000, 100000), false, nullptr},
      {"nested expansion", nestedExpansion(), false, nullptr},
      {"parameter entity", "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]><r>&e;</r>", false, nullptr},
      {"declared, never used", "<!DOCTYPE string [<!ENTITY e \"x\">]><string>SL1</string>", false, nullptr},
      {"external entity naming a local file",
       "<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + secret + "\">]><r>a&e;b</r>", false, nullptr},
      {"unparsed entity",
       "<!DOCTYPE r [<!NOTATION gif SYSTEM \"viewer\"><!ENTITY i SYSTEM \"i.gif\" NDATA gif>]><r>SL1</r>", false,
       nullptr},
      {"element declarations only", "<!DOCTYPE r [<!ELEMENT r (#PCDATA)>]><r>SL1</r>", true, "SL1"},
      {"an external subset is named, never read", "<!DOCTYPE r SYSTEM \"file://" + secret + "\"><r>a&e;b</r>", true,
       "ab"},
      {"predefined entities and character references", "<r>&amp;&lt;&gt;&quot;&apos;&#x53D7;&#21463;</r>", true,
       "&<>\"'受受"},
  };
  const std::vector<std::pair<const char*, std::function<Reading(const std::string&)>>> readers = {
      {"document reader", readAsDocument}, {"event reader", readAsEvents}};
  for (const auto& c : cases) {
    for (const auto& [readerName, read] : readers) {
      SCOPED_TRACE(std::string(c.name) + ", " + readerName);
      Reading reading;
      {
        CappedXmlMemory memory;
        reading = read(c.xml);
        EXPECT_LE(CappedXmlMemory::largest(), std::max<std::size_t>(4 * c.xml.size(), 1 << 16))
            << "no block beyond a few times the document's own size";
      }
      EXPECT_EQ(reading.accepted, c.accepted) << reading.error;
      if (c.accepted) {
        EXPECT_EQ(reading.text, c.text);
      } else {
        EXPECT_NE(reading.error.find("entit"), std::string::npos) << reading.error;
        EXPECT_EQ(reading.text.find("AAAAAAAAAA"), std::string::npos) << "no entity text reported";
      }
      EXPECT_EQ((reading.text + reading.error).find("TOPSECRET"), std::string::npos);
    }
  }
}

}  // namespace
