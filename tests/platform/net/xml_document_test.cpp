/*
 * Parses short documents held in strings and checks the text their root reads as, the inputs that
 * are refused, and how long a node stays usable. The text cases share a helper that reports a
 * refused parse and returns an empty optional, so one bad case does not stop the loop over the
 * others.
 */
#include <gtest/gtest.h>

#include "platform/net/xml_document.h"

namespace {

std::optional<std::string> rootText(const std::string& xml) {
  auto document = XmlDocument::parse(xml);
  // The streamed part runs only when the expectation fails, so error() is not asked of a
  // successful parse.
  EXPECT_TRUE(document.isSuccess()) << xml << ": " << document.error().description;
  // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a value, so
  // this return keeps value() from being reached after a failure.
  if (document.isFailure()) return std::nullopt;
  auto root = document.value().root();
  EXPECT_TRUE(root.has_value()) << xml;
  return root ? root->text() : std::nullopt;
}

TEST(XmlDocument, RootTextOfWellFormedAnswers) {
  struct Case {
    const char* xml;
    const char* text;
  };
  for (const Case& c : {
           Case{R"(<?xml version="1.0" encoding="utf-8"?><string xmlns="http://tempuri.org/">SL2024000123</string>)",
                "SL2024000123"},
           Case{"<r><![CDATA[A<1>&B]]></r>", "A<1>&B"},
           Case{"<r>\n  <a>12</a>\n  <b>34</b>\n</r>", "1234"},  // blank text dropped, children joined
           Case{"<r>  56  </r>", "  56  "},                       // non-blank text kept as it is
           Case{"<r>x<a>y<b>z</b></a>w</r>", "xyzw"},
           Case{"<r/>", ""},
           Case{"<html><body><p>受理</p></body></html>", "受理"},
       }) {
    EXPECT_EQ(rootText(c.xml), c.text) << c.xml;
  }
}

TEST(XmlDocument, DeclaredEncodingDoesNotDecodeTheTextAgain) {
  // The answer's text was decoded already; its bytes are UTF-8 now, whatever
  // the declaration still says.
  for (const char* encoding : {"GBK", "ISO-8859-1", "UTF-16"}) {
    const std::string xml = std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?><r>受理号Ä1</r>";
    EXPECT_EQ(rootText(xml), "受理号Ä1") << encoding;
  }
}

TEST(XmlDocument, FailuresAndDocumentsWithoutRoot) {
  for (const char* bad : {"", "not xml", "<r><a></r>", "<r>&undefined;</r>", "<a/><b/>", "<?xml version=\"1.0\"?>"}) {
    auto document = XmlDocument::parse(std::string(bad));
    ASSERT_TRUE(document.isFailure()) << bad;
    EXPECT_EQ(document.error().code, -1);
    EXPECT_FALSE(document.error().description.empty());
  }
}

TEST(XmlDocument, NodeKeepsTheTreeAfterTheDocumentIsGone) {
  // Declared outside the block so that the node outlives the parse result.
  std::optional<XmlNode> root;
  {
    auto document = XmlDocument::parse(std::string("<r>7</r>"));
    ASSERT_TRUE(document.isSuccess());
    root = document.value().root();
  }
  EXPECT_EQ(root->text(), "7");
}

}  // namespace
