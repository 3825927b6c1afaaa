// The freight service's JSON queries over HTTP.
#include <QJsonArray>
#include <QJsonObject>

#include "standin_fixture.h"

using standin::Host;

TEST_F(StandinTest, AnswersKnownNumbersFromTheDataSet) {
  auto c = client(Host::Json);
  auto waybill = c.Get("/hyService/ydh/3301880011");
  // A result is false when no response arrived, and reading its status would then be invalid. The
  // fatal check ends the test first.
  ASSERT_TRUE(waybill);
  EXPECT_EQ(waybill->status, 200);
  EXPECT_EQ(waybill->get_header_value("Content-Type"), "application/json;charset=UTF-8");
  EXPECT_EQ(json(waybill).object().value("ydid").toString(), "3301880011");

  auto demand = c.Get("/hyService/sjid/XQ2611280017");
  EXPECT_EQ(json(demand).array().at(0).toObject().value("fhrxm").toString(), QString::fromUtf8("李建华"));

  auto deliveries = c.Get("/hyService/psid/3301880011");
  // The same number serves two queries: ydh gives one waybill object, psid gives the list of its
  // deliveries.
  EXPECT_EQ(json(deliveries).array().size(), 3);

  auto steps = c.Get("/hyService/slid/SL2612010035/13987650123");
  EXPECT_EQ(json(steps).array().size(), 4);
}

// A number that is not found is still a 200. The waybill query answers with an empty object, the
// three list queries with an empty array, so a caller can parse both cases in the same way.
TEST_F(StandinTest, UnknownNumbersGetAnEmptyAnswerOfTheUsualShape) {
  struct Case {
    const char* path;
    const char* body;
  } cases[] = {
      {"/hyService/ydh/0000000000", "{}"},
      {"/hyService/sjid/XQ0000000000", "[]"},
      {"/hyService/psid/0000000000", "[]"},
      {"/hyService/slid/SL0000000000/13900000000", "[]"},
      {"/hyService/slid/SL2612010035/13900000000", "[]"},  // known number, other mobile
  };
  auto c = client(Host::Json);
  for (const auto& test : cases) {
    auto result = c.Get(test.path);
    ASSERT_TRUE(result) << test.path;
    EXPECT_EQ(result->status, 200) << test.path;
    EXPECT_EQ(result->body, test.body) << test.path;
  }
}

TEST_F(StandinTest, EachPathSegmentIsDecodedOnce) {
  // "3301880011" with its digits escaped is the same number; an escaped slash
  // stays inside the segment and so names no known waybill.
  auto c = client(Host::Json);
  // %33%33%30%31 decodes to 3301, and the plain 880011 follows.
  EXPECT_EQ(json(c.Get("/hyService/ydh/%33%33%30%31880011")).object().value("ydid").toString(), "3301880011");
  // If the path were decoded before it is split, this would have one segment too many and give
  // 404, like /hyService/ydh/1/2 in the next test. The 200 with an empty object shows that
  // splitting comes first.
  auto slash = c.Get("/hyService/ydh/3301%2F880011");
  ASSERT_TRUE(slash);
  EXPECT_EQ(slash->status, 200);
  EXPECT_EQ(slash->body, "{}");
  // The second value is decoded as well: %31%33 is 13, which completes the mobile 13987650123.
  auto acceptance = c.Get("/hyService/slid/SL2612010035/%31%33987650123");
  EXPECT_EQ(json(acceptance).array().size(), 4);
}

// Three kinds of refusal: 404 for a path that fits no query, 405 for a known path with another
// method, and 400 for a broken percent escape, whether it stands in the path or in the query
// string.
TEST_F(StandinTest, UnknownPathsAndMethodsAreRefused) {
  struct Case {
    std::string method, path;
    int status;
  } cases[] = {
      {"GET", "/", 404},
      {"GET", "/hyService/ydh/", 404},
      {"GET", "/hyService/ydh/1/2", 404},
      {"GET", "/hyService/slid/SL2612010035", 404},
      {"GET", "/hyService/other/1", 404},
      {"GET", "/HYFH/notice.html", 404},  // a page of the other port
      {"POST", "/hyService/ydh/3301880011", 405},
      {"DELETE", "/hyService/sjid/XQ2611280017", 405},
      {"GET", "/hyService/ydh/%zz", 400},
      {"GET", "/hyService/ydh/1?a=%", 400},
  };
  auto c = client(Host::Json);
  for (const auto& test : cases) {
    // The request is built by hand so that one loop can send any method.
    httplib::Request request;
    request.method = test.method;
    request.path = test.path;
    auto result = c.send(request);
    ASSERT_TRUE(result) << test.method << " " << test.path;
    EXPECT_EQ(result->status, test.status) << test.method << " " << test.path;
  }
}
