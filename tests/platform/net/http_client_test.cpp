#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "net_test_support.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/net/http_client.h"

using nettest::LocalServer;
using nettest::runFor;
using nettest::runUntil;

namespace {

// The settings and the client are shared by the whole process. Each test starts from default
// settings and a reset session, and the settings are restored afterwards so that a short time-out
// or a small body limit does not reach later tests.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base::Settings::resetToDefaults();
    HttpClient::shared().resetSessionForTesting();
  }
  void TearDown() override { base::Settings::resetToDefaults(); }

  // Sends and waits for the JSON handler; fails the test if it never runs.
  static HttpResult<JsonValue> getJson(const std::string& url, const std::optional<HttpParameters>& parameters = {},
                                       HttpMethod method = HttpMethod::GET) {
    // Stays empty until the handler has run, which is what the wait below looks for.
    std::optional<HttpResult<JsonValue>> result;
    HttpClient::shared().request(method, url, parameters)->onJson([&](HttpResult<JsonValue> r) { result = std::move(r); });
    EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
    // After a time-out the caller gets an ordinary failure with code 0, so its own assertions can
    // report it instead of reading an empty optional.
    return result.value_or(HttpResult<JsonValue>::failure({0, "handler never ran"}));
  }

  static HttpResult<std::string> getText(const std::string& url) {
    std::optional<HttpResult<std::string>> result;
    HttpClient::shared().request(HttpMethod::GET, url)->onText([&](HttpResult<std::string> r) { result = std::move(r); });
    EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
    return result.value_or(HttpResult<std::string>::failure({0, "handler never ran"}));
  }
};

// Yields an empty string when the request has no Cookie header, so a request without a cookie
// still leaves an entry to compare.
std::string cookieEcho(const httplib::Request& req) { return req.get_header_value("Cookie"); }

// Starts `server` answering "late" at /late, and noting in `answered` that it
// has answered.
void serveLate(LocalServer& server, std::atomic<bool>& answered) {
  server.server().Get("/late", [&answered](const httplib::Request&, httplib::Response& res) {
    res.set_content("late", "text/plain");
    answered = true;
  });
  server.start();
}

TEST_F(HttpClientTest, CookieGoesBackToItsHostOnAnyPortAndToNoOtherHost) {
  LocalServer setter, samehost, otherhost("127.0.0.2");
  setter.server().Get("/set", [](const httplib::Request&, httplib::Response& res) {
    // Without a Domain attribute the cookie belongs to the exact host that set it, and cookies
    // take no account of the port.
    res.set_header("Set-Cookie", "session=abc123; Path=/");
    res.set_content("{}", "application/json");
  });
  std::mutex m;
  std::vector<std::string> seen;
  for (LocalServer* s : {&setter, &samehost, &otherhost}) {
    s->server().Get("/echo", [&](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(m);
      seen.push_back(cookieEcho(req));
      res.set_content("{}", "application/json");
    });
    s->start();
  }
  // Each call waits for its answer before the next is sent, so `seen` fills in this order: the
  // setting server, the same host on another port, the other host.
  ASSERT_TRUE(getJson(setter.base() + "/set").isSuccess());
  ASSERT_TRUE(getJson(setter.base() + "/echo").isSuccess());
  ASSERT_TRUE(getJson(samehost.base() + "/echo").isSuccess());
  ASSERT_TRUE(getJson(otherhost.base() + "/echo").isSuccess());
  std::lock_guard lock(m);
  EXPECT_EQ(seen, (std::vector<std::string>{"session=abc123", "session=abc123", ""}));
}

TEST_F(HttpClientTest, ParametersArriveAsGivenInGetQueryAndPostBody) {
  const HttpParameters parameters{{"q", "中文 a&b=c+d%e"}, {"name with space", "铁路/货运?#"}, {"empty", ""}};
  LocalServer server;
  std::mutex m;
  std::vector<std::pair<std::string, std::multimap<std::string, std::string>>> received;  // (target or content type, params)
  // For a form POST, cpp-httplib parses the body into req.params just as it does a GET query, so
  // one recorder serves both and the decoded pairs can be compared alike.
  auto record = [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(m);
    received.emplace_back(req.method == "POST" ? req.get_header_value("Content-Type") : req.target,
                          std::multimap<std::string, std::string>(req.params.begin(), req.params.end()));
    res.set_content("[]", "application/json");
  };
  server.server().Get("/form", record);
  server.server().Post("/form", record);
  server.start();

  // These three calls become received[0] to received[2]: a plain GET, a GET whose URL already has
  // a query, and a POST.
  ASSERT_TRUE(getJson(server.base() + "/form", parameters).isSuccess());
  ASSERT_TRUE(getJson(server.base() + "/form?fixed=1", parameters).isSuccess());
  ASSERT_TRUE(getJson(server.base() + "/form", parameters, HttpMethod::POST).isSuccess());

  std::multimap<std::string, std::string> expected(parameters.begin(), parameters.end());
  std::lock_guard lock(m);
  // Stops the test here if a request is missing, since the indexing below needs three entries.
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].second, expected);
  // The raw query: every reserved byte of the values is encoded.
  EXPECT_EQ(received[0].first,
            "/form?empty=&name%20with%20space=%E9%93%81%E8%B7%AF%2F%E8%B4%A7%E8%BF%90%3F%23"
            "&q=%E4%B8%AD%E6%96%87%20a%26b%3Dc%2Bd%25e");
  // The pair already in the URL must be kept next to the added ones, not replaced by them.
  expected.emplace("fixed", "1");
  EXPECT_EQ(received[1].second, expected);
  EXPECT_EQ(received[2].first, "application/x-www-form-urlencoded");
  // The POST went to the URL without a query, so only the given parameters may arrive.
  expected.erase("fixed");
  EXPECT_EQ(received[2].second, expected);
}

TEST_F(HttpClientTest, EncodedPathSegmentArrivesAsOneSegment) {
  LocalServer server;
  std::string target;
  std::mutex m;
  server.server().Get(R"(/hyService/ydh/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(m);
    // The raw target is compared because a decoded path could no longer tell an encoded slash from
    // a separator.
    target = req.target;
    res.set_content("{}", "application/json");
  });
  server.start();
  // Besides the reserved characters, the number contains a literal "%2F". Its percent sign has to
  // be encoded again, giving "%252F"; otherwise the server would decode it to a slash.
  const std::string number = "12/34?x#y z%2F";
  ASSERT_TRUE(getJson(server.base() + "/hyService/ydh/" + base::text::percentEncodePathSegment(number)).isSuccess());
  std::lock_guard lock(m);
  EXPECT_EQ(target, "/hyService/ydh/12%2F34%3Fx%23y%20z%252F");
}

// A "." or ".." segment would be resolved by the HTTP stack, sending the
// request to another path; such a request is refused instead. Dots inside a
// segment, or next to an encoded slash, are ordinary characters.
TEST_F(HttpClientTest, DotSegmentsAreRefusedNotResolvedIntoAnotherPath) {
  LocalServer server;
  std::vector<std::string> targets;
  std::mutex m;
  server.server().Get(R"(/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(m);
    targets.push_back(req.target);
    res.set_content("{}", "application/json");
  });
  server.start();
  // "%2E" is an encoded dot, so a segment counts as "." or ".." in plain, encoded or mixed
  // spelling, and in either letter case of the hex digit.
  for (const char* path : {"/hyService/slid/../x", "/hyService/slid/%2E%2E/%2E", "/a/./b", "/a/%2e", "/a/.%2E/b"}) {
    auto result = getJson(server.base() + path);
    ASSERT_TRUE(result.isFailure()) << path;
    EXPECT_EQ(result.error().code, HttpError::kBadUrl) << path;
  }
  // None of these has a segment that is just one or two dots: "a%2F.." is a single segment because
  // its slash is encoded, "..." has three dots, and ".x" and "b." hold other characters.
  for (const char* path : {"/hyService/slid/a%2F../x", "/hyService/slid/.../.x", "/a/b."})
    EXPECT_TRUE(getJson(server.base() + path).isSuccess()) << path;
  std::lock_guard lock(m);
  // The catch-all route would have recorded any request, so this also shows that the refused ones
  // were never sent.
  EXPECT_EQ(targets, (std::vector<std::string>{"/hyService/slid/a%2F../x", "/hyService/slid/.../.x", "/a/b."}));
}

TEST_F(HttpClientTest, JsonAnswersWhateverTheStatusAndRefusesOtherBodies) {
  LocalServer server;
  // A JSON body makes the result a success even with status 500; onJson judges the body, not the
  // status.
  server.server().Get("/error500", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content(R"({"msg":"内部错误"})", "application/json");
  });
  server.server().Get("/html", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html><body>hello</body></html>", "text/html");
  });
  // An empty body is no JSON value, so this fails with kNotJson, not with an error about the 404.
  server.server().Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  server.start();

  auto answer = getJson(server.base() + "/error500");
  ASSERT_TRUE(answer.isSuccess()) << answer.error().description;
  EXPECT_EQ(answer.value().member("msg").text(), "内部错误");
  for (const char* path : {"/html", "/empty"}) {
    auto failure = getJson(server.base() + path);
    ASSERT_TRUE(failure.isFailure()) << path;
    EXPECT_EQ(failure.error().code, HttpError::kNotJson);
    EXPECT_FALSE(failure.error().description.empty());
  }
}

TEST_F(HttpClientTest, TextIsDecodedByTheDeclaredCharsetElseAsUtf8) {
  LocalServer server;
  server.server().Get("/text", [](const httplib::Request& req, httplib::Response& res) {
    const std::string kind = req.get_param_value("kind");
    if (kind == "gbk") res.set_content("\xD6\xD0\xCE\xC4", "text/plain; charset=GBK");  // 中文
    // The quotes around the charset name are not part of it and have to be removed before the
    // lookup. The byte E9 is "é" in ISO-8859-1 but would be an incomplete sequence in UTF-8.
    if (kind == "latin1") res.set_content("caf\xE9", "text/xml; charset=\"ISO-8859-1\"");
    if (kind == "none") res.set_content("中文", "text/plain");
    // A charset name that is not known falls back to UTF-8 instead of failing.
    if (kind == "unknown") res.set_content("中文", "text/plain; charset=x-no-such-set");
    // The bytes FF and FE occur nowhere in valid UTF-8.
    if (kind == "bad") res.set_content("ab\xFF\xFE", "text/plain; charset=utf-8");
    // The first two of the three bytes of "中" (E4 B8 AD). A character cut off at the end must fail
    // too, not be dropped or replaced.
    if (kind == "cut") res.set_content("\xE4\xB8", "text/plain");
  });
  server.start();
  struct Case {
    const char* kind;
    // Without a value, the case expects the failure kCannotDecodeText.
    std::optional<std::string> text;
  };
  for (const Case& c : {Case{"gbk", "中文"}, Case{"latin1", "café"}, Case{"none", "中文"}, Case{"unknown", "中文"},
                        Case{"bad", std::nullopt}, Case{"cut", std::nullopt}}) {
    auto result = getText(server.base() + "/text?kind=" + c.kind);
    if (c.text) {
      ASSERT_TRUE(result.isSuccess()) << c.kind << ": " << result.error().description;
      EXPECT_EQ(result.value(), *c.text) << c.kind;
    } else {
      ASSERT_TRUE(result.isFailure()) << c.kind;
      EXPECT_EQ(result.error().code, HttpError::kCannotDecodeText) << c.kind;
    }
  }
}

TEST_F(HttpClientTest, DataHandlerGetsResponseAndBytes) {
  LocalServer server;
  server.server().Get("/image", [](const httplib::Request&, httplib::Response& res) {
    res.status = 201;
    // The length is given because the body contains a zero byte, at which a plain C string would
    // end after four of the six bytes.
    res.set_content(std::string("\x89PNG\0\x01", 6), "image/png");
  });
  server.start();
  bool ran = false;
  HttpClient::shared().request(HttpMethod::GET, server.base() + "/image")
      ->onData([&](const HttpRequest&, const HttpResponse* response, const std::optional<HttpRequest::Body>& body,
                   const std::optional<HttpError>& error) {
        // Set before the assertions: a failing ASSERT returns from the handler only, and the wait
        // below should still end at once.
        ran = true;
        ASSERT_NE(response, nullptr);
        // The server sends "Content-Type", so this lookup also requires that header names match
        // regardless of case.
        EXPECT_EQ(response->header("content-type"), "image/png");
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(*body, (HttpRequest::Body{0x89, 'P', 'N', 'G', 0, 1}));
        EXPECT_FALSE(error.has_value());
      });
  ASSERT_TRUE(runUntil([&] { return ran; }));
}

TEST_F(HttpClientTest, EveryRequestReachesTheHostAndHandlersRunLaterFromTheEventLoop) {
  LocalServer server;
  std::atomic<int> hits{0};
  server.server().Get("/same", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    // Allows a cache to reuse the answer for an hour. The second request must still reach the
    // server, which shows in the count it answers: "1", then "2".
    res.set_header("Cache-Control", "max-age=3600");
    res.set_content(std::to_string(hits.load()), "application/json");
  });
  server.start();

  // The handler captures an object; the request keeps it until the handler ran.
  auto marker = std::make_shared<int>(0);
  // Watches the marker without keeping it alive, to tell when both handlers have been destroyed.
  std::weak_ptr<int> watch = marker;
  std::vector<std::string> answers;
  for (int i = 0; i < 2; ++i) {
    HttpClient::shared().request(HttpMethod::GET, server.base() + "/same")
        ->onJson([&answers, marker](HttpResult<JsonValue> r) { answers.push_back(r.isSuccess() ? r.value().text() : "failed"); });
    // Right after registration only earlier rounds may have added an answer, so the size is still
    // i.
    EXPECT_EQ(answers.size(), static_cast<std::size_t>(i)) << "handler ran inside request()";
    ASSERT_TRUE(runUntil([&] { return answers.size() == static_cast<std::size_t>(i + 1); }));
  }
  // Drops the test's own reference; from here only a handler that was not released could keep the
  // marker alive.
  marker.reset();
  EXPECT_EQ(answers, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(hits.load(), 2);
  EXPECT_TRUE(watch.expired()) << "the request still holds its handler";
}

TEST_F(HttpClientTest, HandlerRegisteredAfterTheAnswerArrivedStillGetsItOnce) {
  LocalServer server;
  std::atomic<bool> answered{false};
  serveLate(server, answered);
  auto request = HttpClient::shared().request(HttpMethod::GET, server.base() + "/late");
  ASSERT_TRUE(runUntil([&] { return answered.load(); }));
  runFor(100);  // the answer reaches the client
  int calls = 0;
  std::string text;
  request->onText([&](HttpResult<std::string> r) {
    ++calls;
    text = r.isSuccess() ? r.value() : r.error().description;
  });
  EXPECT_EQ(calls, 0) << "handler ran inside the registration";
  runFor(100);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(text, "late");
}

TEST_F(HttpClientTest, AnswerPastTheTimeOutIsOneFailure) {
  // The limit of 0.2 seconds runs out long before the route answers after 0.8 seconds. It is set
  // before the request is sent.
  base::Settings::shared().set(base::Settings::kHttpTimeoutSeconds, "0.2");
  LocalServer server;
  server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    res.set_content("{}", "application/json");
  });
  server.start();
  int calls = 0;
  std::optional<HttpError> error;
  HttpClient::shared().request(HttpMethod::GET, server.base() + "/slow")->onJson([&](HttpResult<JsonValue> r) {
    ++calls;
    if (r.isFailure()) error = r.error();
  });
  ASSERT_TRUE(runUntil([&] { return calls > 0; }, 3000));
  // The failure comes after about 200 ms, so another 1000 ms passes the 800 ms mark, and a late
  // answer that still reached the handler would raise `calls` to 2.
  runFor(1000);  // past the moment the server answers
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, HttpError::kTimedOut);
}

TEST_F(HttpClientTest, BodyOverTheLimitIsAFailure) {
  base::Settings::shared().set(base::Settings::kHttpMaxBodyBytes, "1000");
  LocalServer server;
  server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
    // Spaces inside an array are valid JSON, so the 5002 bytes can be refused for their size
    // alone.
    res.set_content("[" + std::string(5000, ' ') + "]", "application/json");
  });
  server.server().Get("/fits", [](const httplib::Request&, httplib::Response& res) {
    // Two brackets and 998 spaces make exactly 1000 bytes: a body that just reaches the limit is
    // accepted.
    res.set_content("[" + std::string(998, ' ') + "]", "application/json");
  });
  server.start();
  auto big = getJson(server.base() + "/big");
  ASSERT_TRUE(big.isFailure());
  EXPECT_EQ(big.error().code, HttpError::kBodyTooLarge);
  EXPECT_TRUE(getJson(server.base() + "/fits").isSuccess());
}

TEST_F(HttpClientTest, RefusedAndResetConnectionsAreFailuresWithADescription) {
  // A port nobody listens on: bound and held, but not listening, so no
  // other test running at the same time can take it meanwhile.
  int held = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(held, 0);
  // The port stays 0, so bind() picks a free one and getsockname() reads back which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(held, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(held, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const int closedPort = ntohs(address.sin_port);
  // Closes the socket whenever the test is left, also through a failing ASSERT further down.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{held};

  // A server that resets every connection it accepts.
  QTcpServer resetter;
  ASSERT_TRUE(resetter.listen(QHostAddress::LocalHost));
  // This server lives on the same event loop as the client, so the runUntil() below drives both
  // ends of the connection.
  QObject::connect(&resetter, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* socket = resetter.nextPendingConnection()) {
      // Lingering switched on with a time of zero makes closing the socket send a reset instead of
      // an orderly end of the connection.
      linger hard{1, 0};
      setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
      socket->abort();
      socket->deleteLater();
    }
  });

  for (const int port : {closedPort, static_cast<int>(resetter.serverPort())}) {
    bool ran = false;
    HttpClient::shared().request(HttpMethod::GET, "http://127.0.0.1:" + std::to_string(port) + "/x")
        ->onData([&](const HttpRequest&, const HttpResponse* response, const std::optional<HttpRequest::Body>& body,
                     const std::optional<HttpError>& error) {
          ran = true;
          // Nothing was received on either port, so the handler gets neither a response nor a
          // body, only the error.
          EXPECT_EQ(response, nullptr);
          EXPECT_FALSE(body.has_value());
          ASSERT_TRUE(error.has_value());
          // The two cases must stay distinguishable: no connection was made on the closed port,
          // while on the other it was made and then broken.
          EXPECT_EQ(error->code, port == closedPort ? HttpError::kCannotConnect : HttpError::kConnectionLost);
          EXPECT_FALSE(error->description.empty());
        });
    ASSERT_TRUE(runUntil([&] { return ran; })) << port;
  }
}

// What the session's end does; the application's end (ui::endApplication,
// run by the program and by the screen tests' global tear-down) ends the
// session first, through this same call, while the screens that handlers
// hold can still go. This program has no widgets: it checks the session.
TEST_F(HttpClientTest, ARequestOpenWhenTheSessionEndsGoesWithItUnanswered) {
  // A host that takes the connection and never answers.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  auto heldByTheHandler = std::make_shared<int>(0);
  std::weak_ptr<int> handlerAlive = heldByTheHandler;
  std::weak_ptr<HttpRequest> request;
  bool ran = false;
  {
    auto sent = HttpClient::shared().request(HttpMethod::GET, "http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/x");
    sent->onData([&ran, heldByTheHandler](const HttpRequest&, const HttpResponse*, const std::optional<HttpRequest::Body>&,
                                         const std::optional<HttpError>&) { ran = true; });
    request = sent;
  }
  heldByTheHandler.reset();
  ASSERT_TRUE(runUntil([&] { return silent.hasPendingConnections(); }));
  ASSERT_FALSE(request.expired()) << "an open request keeps itself";

  HttpClient::shared().endSession();
  EXPECT_TRUE(request.expired());
  EXPECT_TRUE(handlerAlive.expired()) << "what the handler holds goes too";
  runFor(100);
  EXPECT_FALSE(ran);
}

TEST_F(HttpClientTest, AnAnswerNotYetHandedOverWhenTheSessionEndsIsNeverHandedOver) {
  LocalServer server;
  std::atomic<bool> answered{false};
  serveLate(server, answered);
  // Both answers have arrived; the first handler's delivery waits for the
  // event loop when the session ends, the second is registered after.
  auto first = HttpClient::shared().request(HttpMethod::GET, server.base() + "/late");
  auto second = HttpClient::shared().request(HttpMethod::GET, server.base() + "/late");
  ASSERT_TRUE(runUntil([&] { return answered.load(); }));
  runFor(200);
  auto heldByTheHandler = std::make_shared<int>(0);
  std::weak_ptr<int> handlerAlive = heldByTheHandler;
  int calls = 0;
  first->onText([&calls, heldByTheHandler](HttpResult<std::string>) { ++calls; });
  heldByTheHandler.reset();
  first.reset();

  HttpClient::shared().endSession();
  EXPECT_TRUE(handlerAlive.expired()) << "the waiting delivery went with the session, with what it holds";
  second->onText([&calls](HttpResult<std::string>) { ++calls; });
  runFor(100);
  EXPECT_EQ(calls, 0);
  // A request made afterwards has a session of its own.
  const auto after = getText(server.base() + "/late");
  ASSERT_TRUE(after.isSuccess());
  EXPECT_EQ(after.value(), "late");
}

TEST_F(HttpClientTest, UrlThatCannotBeSentIsAFailure) {
  // An empty string, text without a scheme, and a scheme that is not HTTP. Each has to reach the
  // handler as a failure with a description; the test leaves the error code open.
  for (const char* url : {"", "not a url", "ftp://127.0.0.1/x"}) {
    auto result = getJson(url);
    ASSERT_TRUE(result.isFailure()) << url;
    EXPECT_FALSE(result.error().description.empty()) << url;
  }
}

}  // namespace
