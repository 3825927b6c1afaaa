// The freight service's pages and its shipping-request form, and the price page.
#include <QJsonArray>
#include <QJsonObject>
#include <regex>

#include "standin_fixture.h"

using standin::Host;

namespace {

const char* const kFormPath = "/kpxt/dsxt.asmx/addFhxqOut";

// Returns a new set of fields on each call, so a test can change or erase one without affecting
// the next request. The code is the default one, which the server accepts unless its options set
// another.
httplib::Params completeForm() {
  return {{"name", "*王小明"}, {"mobile", "13912345678"}, {"hwmc", "袋装化肥"},
          {"fhaddr", "曲靖市沾益区"}, {"toaddr", "蒙自市"}, {"code", standin::kDefaultAccessCode}};
}

// Returns the text of the first string element, with or without attributes on its tag. The result
// is "" if there is no such element or it is empty, so callers must check for that before using
// the number.
std::string acceptanceNumberIn(const std::string& xml) {
  std::smatch match;
  std::regex root("<string[^>]*>([^<]+)</string>");
  return std::regex_search(xml, match, root) ? match[1].str() : "";
}

}  // namespace

TEST_F(StandinTest, PagesAreUtf8AndNoticesLinkToPagesThatLinkBack) {
  auto c = client(Host::Page);
  for (const char* path : {"/HYFH/Des.html", "/HYFH/Des2.html", "/HYFH/notice.html"}) {
    auto page = c.Get(path);
    ASSERT_TRUE(page) << path;
    EXPECT_EQ(page->status, 200) << path;
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8") << path;
    EXPECT_NE(page->body.find("<meta charset=\"utf-8\">"), std::string::npos) << path;
  }
  // Kept in a variable because the regex iterators point into this string, which has to outlive
  // the loop.
  std::string notices = c.Get("/HYFH/notice.html")->body;
  // The digits are required, so a link to notice.html itself is not followed. The captured name is
  // relative: notice1.html is fetched as /HYFH/notice1.html.
  std::regex link("href=\"(notice[0-9]+\\.html)\"");
  int followed = 0;
  for (auto it = std::sregex_iterator(notices.begin(), notices.end(), link); it != std::sregex_iterator(); ++it) {
    auto notice = c.Get("/HYFH/" + (*it)[1].str());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->status, 200) << (*it)[1].str();
    EXPECT_NE(notice->body.find("href=\"notice.html\""), std::string::npos) << (*it)[1].str();
    ++followed;
  }
  // Without a minimum, a list with no links would pass.
  EXPECT_GE(followed, 2);
  EXPECT_EQ(c.Get("/HYFH/style.css")->status, 200);
  EXPECT_EQ(c.Get("/HYFH/missing.html")->status, 404);
}

TEST_F(StandinTest, PriceSiteServesItsPriceTable) {
  auto page = client(Host::Price).Get("/yjcx/hybj2.jsp");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(page->body.find("<table>"), std::string::npos);
  EXPECT_EQ(client(Host::Price).Get("/yjcx/other.jsp")->status, 404);
}

// Follows one request across two hosts: the form on the page host returns a number, and the JSON
// host then finds that number together with the mobile from the form. This works only if both
// hosts share what was filed.
TEST_F(StandinTest, FormWithAccessCodeFilesARequestThatCanBeFollowed) {
  auto c = client(Host::Page);
  auto answer = c.Post(kFormPath, completeForm());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->get_header_value("Content-Type"), "text/xml; charset=utf-8");
  // Searching backwards from position 0 can match only at the very start, so nothing may come
  // before the XML declaration.
  EXPECT_EQ(answer->body.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
  std::string number = acceptanceNumberIn(answer->body);
  ASSERT_FALSE(number.empty()) << answer->body;

  // An identical form is filed again under a new number and is not treated as a duplicate.
  auto second = c.Post(kFormPath, completeForm());
  EXPECT_NE(acceptanceNumberIn(second->body), number);

  auto track = json(client(Host::Json).Get("/hyService/slid/" + number + "/13912345678"));
  ASSERT_EQ(track.array().size(), 1);
  EXPECT_FALSE(track.array().at(0).toObject().value("sj").toString().isEmpty());
  // The step text names the goods from the form, which ties the record to this request.
  EXPECT_TRUE(track.array().at(0).toObject().value("ms").toString().contains(QString::fromUtf8("袋装化肥")));
  // With another mobile the answer is the same as for an unknown number.
  EXPECT_EQ(client(Host::Json).Get("/hyService/slid/" + number + "/13900000000")->body, "[]");
}

TEST_F(StandinTest, FormRefusesWrongCodeAndMissingFieldsWithoutXml) {
  auto c = client(Host::Page);
  auto wrong = completeForm();
  // The field is still present and filled, so only its value can cause the 403.
  wrong.find("code")->second = "XXxx000";
  auto refused = c.Post(kFormPath, wrong);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 403);
  // With no angle bracket in the body, a client looking for the string element finds no number in
  // a refusal.
  EXPECT_EQ(refused->body.find('<'), std::string::npos);
  // The refusal must not reveal the expected code.
  EXPECT_EQ(refused->body.find(standin::kDefaultAccessCode), std::string::npos);

  for (const char* field : {"name", "mobile", "hwmc", "fhaddr", "toaddr", "code"}) {
    // Each round starts from a complete form, so exactly one field is at fault. It is tried both
    // absent and empty, and both give 400. This includes the code: 403 is kept for a code that is
    // filled in but wrong.
    auto missing = completeForm();
    missing.erase(field);
    auto result = c.Post(kFormPath, missing);
    ASSERT_TRUE(result) << field;
    EXPECT_EQ(result->status, 400) << field;
    EXPECT_EQ(result->body.find('<'), std::string::npos) << field;
    auto empty = completeForm();
    empty.find(field)->second = "";
    EXPECT_EQ(c.Post(kFormPath, empty)->status, 400) << field;
  }
  EXPECT_EQ(c.Get(kFormPath)->status, 405);
  // Nothing was filed by the refused requests.
  EXPECT_EQ(c.Post(kFormPath, completeForm())->status, 200);
}

TEST_F(StandinTest, FormRefusesOversizedBody) {
  // The prefix adds five bytes, so the body is just over the limit. As the other fields are
  // missing too, the 413 also shows that size is judged before the fields, which would give 400.
  std::string body = "name=" + std::string(standin::kMaxRequestBody, 'a');
  auto result = client(Host::Page).Post(kFormPath, body, "application/x-www-form-urlencoded");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 413);
}

// Same fixture, but the server is configured with its own access code through the options()
// override.
class StandinWithAccessCode : public StandinTest {
  standin::Options options() const override {
    standin::Options o;
    o.accessCode = "Zq81TtK";
    return o;
  }
};

TEST_F(StandinWithAccessCode, FormChecksTheConfiguredCode) {
  auto c = client(Host::Page);
  // completeForm() carries the default code, so this shows that a configured code replaces the
  // default and is not accepted beside it.
  EXPECT_EQ(c.Post(kFormPath, completeForm())->status, 403);
  auto form = completeForm();
  form.find("code")->second = "Zq81TtK";
  EXPECT_EQ(c.Post(kFormPath, form)->status, 200);
}
