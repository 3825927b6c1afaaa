// The freight portal over HTTP: the code image, its session and the queries.
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include "captcha_image.h"
#include "standin_fixture.h"

using standin::Host;

namespace {

const std::string kBase = "/gateway/DzswNewD2D/Dzsw/";
// Built from kBase, which must stay above it: objects in one file are initialised in the order of
// their definitions.
const std::string kImage = kBase + "security/jcaptcha.jpg?update=0.5214564455673099";

// The values are inserted without escaping, so pass only characters that may stand in a query as
// they are.
std::string carQuery(const std::string& carNo, const std::string& code) {
  return kBase + "action/ChcxAction_queryHwzzInfo?carNo=" + carNo + "&hph=&QUERY_CAPTCA=" + code;
}

std::string containerQuery(const std::string& xz, const std::string& xh, const std::string& code) {
  return kBase + "action/ChcxAction_queryXhInfo?xz=" + xz + "&xh=" + xh + "&QUERY_CAPTCA=" + code;
}

// The value of the session cookie that an answer sets, or "".
std::string sessionSetBy(const httplib::Result& result) {
  // A failed request gives "", as does an answer without the cookie.
  std::string header = result ? result->get_header_value("Set-Cookie") : "";
  std::string prefix = std::string(standin::kPortalSessionCookie) + "=";
  if (header.rfind(prefix, 0) != 0) return "";
  // The value ends at the first semicolon. For a prefix "X=" and the header "X=ab; Path=/", the
  // semicolon is at 4, so two characters are taken from position 2, giving "ab". Without a
  // semicolon the length is huge and substr stops at the end of the header.
  return header.substr(prefix.size(), header.find(';') - prefix.size());
}

}  // namespace

// Adds the session handling for the portal. Every request uses a new client and carries a session
// only if it is passed in, so tests can play several users. The usual order is to open a session,
// read its current code from the server, then query with both.
class PortalTest : public StandinTest {
 protected:
  // Fetches an image as a client with the given cookie (or none).
  httplib::Result fetchImage(const std::string& session = "") {
    auto c = client(Host::Portal);
    httplib::Headers headers;
    // An empty session sends no cookie header at all, which is how a first contact looks.
    if (!session.empty()) headers.emplace("Cookie", std::string(standin::kPortalSessionCookie) + "=" + session);
    return c.Get(kImage, headers);
  }
  httplib::Result query(const std::string& path, const std::string& session) {
    return client(Host::Portal).Get(path, {{"Cookie", std::string(standin::kPortalSessionCookie) + "=" + session}});
  }
  std::string openSession() {
    std::string session = sessionSetBy(fetchImage());
    // A non-fatal check, because the fatal ones work only in functions that return nothing.
    EXPECT_FALSE(session.empty());
    return session;
  }
};

TEST_F(PortalTest, ImageIsAJpegOfNewCodeAndSetsCookieOnFirstContactOnly) {
  auto first = fetchImage();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 200);
  EXPECT_EQ(first->get_header_value("Content-Type"), "image/jpeg");
  // Decoding the bytes as JPEG proves that the content matches the declared type.
  QImage image = QImage::fromData(QByteArray::fromStdString(first->body), "JPEG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), standin::CaptchaImage::kWidth);
  EXPECT_EQ(image.height(), standin::CaptchaImage::kHeight);

  std::string session = sessionSetBy(first);
  ASSERT_FALSE(session.empty());
  // The image lies under security/ and the queries under action/. Without this attribute a browser
  // would limit the cookie to the image's own folder and not send it with the queries.
  EXPECT_NE(first->get_header_value("Set-Cookie").find("Path=/"), std::string::npos);
  auto code = server->currentPortalCode(session);
  ASSERT_TRUE(code);
  EXPECT_EQ(code->size(), 4u);
  EXPECT_EQ(server->lastIssuedPortalCode(), code);

  // A known session keeps its cookie, so none is set again, but the new image is the last one
  // issued for it.
  auto again = fetchImage(session);
  EXPECT_FALSE(again->has_header("Set-Cookie"));
  EXPECT_EQ(server->lastIssuedPortalCode(), server->currentPortalCode(session));
}

TEST_F(PortalTest, ImagesOfDifferentCodesDiffer) {
  std::string session = openSession();
  std::string firstImage = fetchImage(session)->body;
  // Read right after the image it belongs to, since the next fetch may replace the code.
  std::string firstCode = *server->currentPortalCode(session);
  std::string otherImage;
  // Two draws can give the same code, so images are fetched until the code differs; only then must
  // the images differ as well.
  do otherImage = fetchImage(session)->body;
  while (*server->currentPortalCode(session) == firstCode);
  EXPECT_NE(firstImage, otherImage);
}

TEST_F(PortalTest, CarQueryNeedsTheSessionsCodeAndGetsItOnce) {
  // Without a session.
  auto none = json(client(Host::Portal).Get(carQuery("4852173", "ABCD")));
  EXPECT_EQ(none.object().value("success").toString(), "false");
  EXPECT_FALSE(none.object().value("message").toString().isEmpty());

  std::string session = openSession();
  // Has to be read before the query, which uses the code up.
  std::string code = *server->currentPortalCode(session);
  auto answer = json(query(carQuery("4852173", code), session)).object();
  // The flag is the string "true". A JSON boolean would give an empty string here and fail.
  EXPECT_EQ(answer.value("success").toString(), "true");
  QJsonArray records = answer.value("object").toArray();
  ASSERT_EQ(records.size(), 1);
  for (const char* member :
       {"arrDepId", "eventAdm", "eventStation", "eventProvince", "eventCity", "destStation", "dzlc", "eventDate"})
    EXPECT_TRUE(records.at(0).toObject().value(member).isString()) << member;

  // The identical query now fails, and the message mentions the code, so each further query needs
  // a new image.
  auto used = json(query(carQuery("4852173", code), session)).object();
  EXPECT_EQ(used.value("success").toString(), "false");
  EXPECT_TRUE(used.value("message").toString().contains(QString::fromUtf8("验证码")));
}

TEST_F(PortalTest, WrongCodeIsRefusedInChineseAndUsesTheCodeUp) {
  std::string session = openSession();
  std::string code = *server->currentPortalCode(session);
  // Guarantees a wrong code even if the session happened to draw 2222.
  std::string wrong = code == "2222" ? "3333" : "2222";
  auto refused = json(query(carQuery("4852173", wrong), session)).object();
  EXPECT_EQ(refused.value("success").toString(), "false");
  EXPECT_TRUE(refused.value("message").toString().contains(QString::fromUtf8("验证码")));
  // The right code no longer works after one wrong attempt, so a code cannot be guessed
  // repeatedly.
  EXPECT_EQ(json(query(carQuery("4852173", code), session)).object().value("success").toString(), "false");

  // A new image gives the same session a fresh code; the session itself survives the refusal.
  fetchImage(session);
  std::string fresh = *server->currentPortalCode(session);
  EXPECT_EQ(json(query(carQuery("4852173", fresh), session)).object().value("success").toString(), "true");
}

TEST_F(PortalTest, CodeOfAnotherSessionDoesNotCount) {
  std::string mine = openSession();
  std::string theirs = openSession();
  std::string theirCode = *server->currentPortalCode(theirs);
  // With equal codes the query would rightly succeed, so the test could say nothing.
  if (*server->currentPortalCode(mine) == theirCode) GTEST_SKIP() << "both sessions drew the same code";
  EXPECT_EQ(json(query(carQuery("4852173", theirCode), mine)).object().value("success").toString(), "false");
}

TEST_F(PortalTest, ContainerQueryJoinsItsTwoHalves) {
  std::string session = openSession();
  // The four letters and the remaining digits travel as separate parameters, and only together do
  // they name one container.
  auto answer = json(query(containerQuery("VKRU", "1234565", *server->currentPortalCode(session)), session)).object();
  EXPECT_EQ(answer.value("success").toString(), "true");
  QJsonArray records = answer.value("object").toArray();
  ASSERT_EQ(records.size(), 1);
  for (const char* member : {"xt", "eventStation", "eventDate"})
    EXPECT_FALSE(records.at(0).toObject().value(member).toString().isEmpty()) << member;
}

TEST_F(PortalTest, UnknownNumbersGetAnEmptyObjectList) {
  std::string session = openSession();
  auto car = json(query(carQuery("0000000", *server->currentPortalCode(session)), session)).object();
  EXPECT_EQ(car.value("success").toString(), "true");
  // Checked separately, because toArray() would also give an empty array if the member were
  // missing.
  EXPECT_TRUE(car.value("object").isArray());
  EXPECT_TRUE(car.value("object").toArray().isEmpty());

  // The car query has used up the code, so the container query needs another image.
  fetchImage(session);
  // An empty second half is handled like an unknown number: success with no records.
  auto box = json(query(containerQuery("VKRU", "", *server->currentPortalCode(session)), session)).object();
  EXPECT_EQ(box.value("success").toString(), "true");
  EXPECT_TRUE(box.value("object").toArray().isEmpty());
}
