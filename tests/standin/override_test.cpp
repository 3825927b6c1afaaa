// Fixed answers for one path, and the log of received requests.
#include <chrono>

#include "standin_fixture.h"

using standin::Host;
using standin::Response;

TEST_F(StandinTest, OverrideReplacesTheAnswerOfOnePathOnAnyMethod) {
  // The body is deliberately unfinished JSON, which shows that an override is sent as given and
  // not parsed. Status and extra headers come from the same Response.
  server->override("/hyService/ydh/3301880011",
                   Response{503, {{"Content-Type", "application/json"}, {"X-Test", "1"}}, "{\"ydid\":", {}});
  auto c = client(Host::Json);
  // The override was set without a query string, yet it applies to a request that has one.
  auto broken = c.Get("/hyService/ydh/3301880011?any=query");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->status, 503);
  EXPECT_EQ(broken->body, "{\"ydid\":");
  EXPECT_EQ(broken->get_header_value("X-Test"), "1");
  EXPECT_EQ(c.Post("/hyService/ydh/3301880011", "", "text/plain")->status, 503);
  // Other paths are untouched.
  EXPECT_EQ(c.Get("/hyService/ydh/3301880012")->status, 200);

  // Removing the override brings back the normal answer from the data set.
  server->clearOverride("/hyService/ydh/3301880011");
  EXPECT_EQ(c.Get("/hyService/ydh/3301880011")->status, 200);
}

TEST_F(StandinTest, OverrideMatchesTheDecodedPath) {
  // The key is written in decoded form. In the request, %2F becomes the slash, %20 the space and
  // %E4%B8%AD the character 中, so the whole decoded path equals the key.
  server->override("/hyService/ydh/A/B 中", Response{200, {}, "[]", {}});
  EXPECT_EQ(client(Host::Json).Get("/hyService/ydh/A%2FB%20%E4%B8%AD")->body, "[]");
}

TEST_F(StandinTest, OverrideSendsBodiesByteForByte) {
  // The byte 0xFF never occurs in valid UTF-8, so any conversion of the body to text on the way
  // would change it.
  std::string notUtf8 = "{\"ydid\":\"\xC4\xE3\xBA\xC3\xFF\"}";
  std::string large(5 * 1024 * 1024, 'x');
  // Every 997th byte is replaced by its index modulo 251: index 0 gets a zero byte, index 997 gets
  // 244. A transfer that stops at a zero byte or loses a block is noticed.
  for (std::size_t i = 0; i < large.size(); i += 997) large[i] = static_cast<char>(i % 251);
  server->override("/hyService/ydh/GBK", Response{200, {{"Content-Type", "application/json;charset=GBK"}}, notUtf8, {}});
  server->override("/HYFH/big.html", Response{200, {{"Content-Type", "text/html"}}, large, {}});

  EXPECT_EQ(client(Host::Json).Get("/hyService/ydh/GBK")->body, notUtf8);
  auto big = client(Host::Page).Get("/HYFH/big.html");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->body.size(), large.size());
  // Compared as a boolean, so that a failure does not print two bodies of 5 MiB.
  EXPECT_TRUE(big->body == large);
}

TEST_F(StandinTest, OverrideDelaysItsAnswer) {
  server->override("/yjcx/hybj2.jsp", Response{200, {}, "late", std::chrono::milliseconds(300)});
  // Taken before the request is sent, so the measured time includes the full delay. Only a lower
  // bound is checked, as a slow machine may add to it.
  auto started = std::chrono::steady_clock::now();
  auto result = client(Host::Price).Get("/yjcx/hybj2.jsp");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, "late");
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
}

TEST_F(StandinTest, StopCutsAWaitingDelayShort) {
  // The delay is shorter than the test program's time-out, so that a stop which
  // waits it out fails here rather than by running into the time-out.
  server->override("/yjcx/hybj2.jsp", Response{200, {}, "late", std::chrono::seconds(40)});
  // Get blocks until the answer comes, so it runs on its own thread. Its read time-out of 60 s
  // exceeds the 40 s delay, so the client does not give up first. The port is copied so that the
  // thread does not touch the server object.
  std::thread caller([port = server->pricePort()] {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(60);
    c.Get("/yjcx/hybj2.jsp");
  });
  while (server->requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The loop above ends once the request is in the log, so stop() is called after the server has
  // received it.
  const auto before = std::chrono::steady_clock::now();
  server->stop();
  // Joining before the time is checked includes the caller's return in the measurement, and a
  // thread must be joined before its object is destroyed.
  caller.join();
  // A stop that cuts the wait short takes a moment; one that waits takes 40 s.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(20));
}

TEST_F(StandinTest, ClearOverridesRestoresEveryAnswer) {
  server->override("/hyService/sjid/XQ2611280017", Response{500, {}, "", {}});
  server->override("/yjcx/hybj2.jsp", Response{500, {}, "", {}});
  // One call removes overrides for paths on two different hosts.
  server->clearOverrides();
  EXPECT_EQ(client(Host::Json).Get("/hyService/sjid/XQ2611280017")->status, 200);
  EXPECT_EQ(client(Host::Price).Get("/yjcx/hybj2.jsp")->status, 200);
}

TEST_F(StandinTest, RecordsWhatEachRequestCarried) {
  // The two calls run one after the other, so the log order is fixed: the GET comes first, then
  // the POST.
  client(Host::Json).Get("/hyService/ydh/33%2F01?x=%E4%B8%AD&y=1+2", {{"Cookie", "JSESSIONID=S1; other=2"}});
  client(Host::Page).Post("/kpxt/dsxt.asmx/addFhxqOut", "name=*%E5%BC%A0&mobile=139", "application/x-www-form-urlencoded");

  auto requests = server->requests();
  ASSERT_EQ(requests.size(), 2u);
  const auto& get = requests[0];
  EXPECT_EQ(get.host, Host::Json);
  EXPECT_EQ(get.port, server->jsonPort());
  EXPECT_EQ(get.method, "GET");
  // The raw path keeps %2F while the decoded path shows a slash. The query is likewise kept raw,
  // and its parameters are decoded separately, with the plus sign read as a space: y=1+2 becomes
  // "1 2".
  EXPECT_EQ(get.rawPath, "/hyService/ydh/33%2F01");
  EXPECT_EQ(get.path, "/hyService/ydh/33/01");
  EXPECT_EQ(get.query, "x=%E4%B8%AD&y=1+2");
  EXPECT_EQ(get.queryParams, (standin::HeaderList{{"x", "中"}, {"y", "1 2"}}));
  EXPECT_EQ(get.cookies.at("JSESSIONID"), "S1");
  EXPECT_EQ(get.cookies.at("other"), "2");

  const auto& post = requests[1];
  EXPECT_EQ(post.host, Host::Page);
  EXPECT_EQ(post.method, "POST");
  // Form fields are decoded like query parameters; the asterisk is an ordinary character and
  // stays.
  EXPECT_EQ(post.formFields, (standin::HeaderList{{"name", "*张"}, {"mobile", "139"}}));
  EXPECT_EQ(standin::findValue(post.headers, "Content-Type"), "application/x-www-form-urlencoded");

  server->clearRequests();
  EXPECT_TRUE(server->requests().empty());
}
