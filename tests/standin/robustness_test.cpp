// Bad input and load: nothing a client sends stops the stand-in answering.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonObject>
#include <atomic>
#include <thread>

#include "standin_fixture.h"

using standin::Host;

namespace {

// Sends raw bytes on a fresh connection and returns what comes back, up to the
// end of the answer's head (or until the server closes, or 5 seconds pass).
std::string exchangeRaw(int port, const std::string& bytes, bool readReply = true) {
  // A plain socket is used because the cases need bytes that an HTTP client library would not
  // produce, such as a broken request line or half a header. A failed connect returns an empty
  // string, which then fails the caller's comparison.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  // The limit applies to each recv call, so a server that keeps silent ends the loop instead of
  // hanging the test.
  timeval timeout{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  std::string reply;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    char buffer[4096];
    // The search covers the whole reply so far, so a blank line split between two reads is still
    // found. With readReply false nothing is read and the socket closes right after sending.
    for (ssize_t n; readReply && reply.find("\r\n\r\n") == std::string::npos && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
      reply.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return reply;
}

}  // namespace

TEST_F(StandinTest, MalformedRequestsGet400AndTheServerGoesOn) {
  const int port = server->jsonPort();
  struct Case {
    std::string bytes;
    std::string answer;  // how the reply starts
  } cases[] = {
      {"GARBAGE\r\n\r\n", "HTTP/1.1 400"},
      {"GET\r\n\r\n", "HTTP/1.1 400"},
      {"GET /hyService/ydh/1 HTTP/9.9\r\n\r\n", "HTTP/1.1 400"},
      {"GET /hyService/ydh/%GG HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400"},
      {std::string("GET /\0\x01\xff HTTP/1.1\r\n\r\n", 22), "HTTP/1.1 400"},
      // Tolerated: the line is skipped, the length read as 0.
      {"GET /hyService/ydh/1 HTTP/1.1\r\nBadHeaderWithoutColon\r\n\r\n", "HTTP/1.1 200"},
      {"POST /kpxt/dsxt.asmx/addFhxqOut HTTP/1.1\r\nHost: x\r\nContent-Length: nope\r\n\r\n", "HTTP/1.1 404"},
  };
  for (const auto& c : cases) {
    std::string reply = exchangeRaw(port, c.bytes);
    // rfind with position 0 matches only at the start, so this is a prefix test; the output on
    // failure is cut to 40 characters.
    EXPECT_EQ(reply.rfind(c.answer, 0), 0u) << c.bytes << " -> " << reply.substr(0, 40);
  }
  // Half a request, then the connection is closed.
  exchangeRaw(port, "GET /hyService/ydh/3301880011 HTTP/1.1\r\nHost: x\r\nContent-Le", false);
  // A body on a path that takes none does not confuse the connection.
  auto c = client(Host::Json);
  EXPECT_EQ(c.Post("/hyService/zzz", std::string(100000, 'b'), "text/plain")->status, 404);
  EXPECT_EQ(c.Get("/hyService/ydh/3301880011")->status, 200);
}

TEST_F(StandinTest, ThousandsOfRequestsFromSeveralThreadsAreAllAnswered) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 60;  // 6 requests a round: 2880 requests
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it while the thread runs. The rest
    // is captured by reference, which holds because the threads are joined before those locals go
    // away.
    threads.emplace_back([&, t] {
      auto json = client(Host::Json);
      auto pages = client(Host::Page);
      auto portal = client(Host::Portal);
      std::string session;
      auto check = [&](bool good) {
        if (!good) ++wrong;
      };
      for (int round = 0; round < kRounds; ++round) {
        auto waybill = json.Get("/hyService/ydh/3301880011");
        // The class name is needed here, as the local client called json hides the fixture's
        // helper.
        check(waybill && waybill->status == 200 &&
              StandinTest::json(waybill).object().value("ydid").toString() == "3301880011");
        // Thread and round make the number unique, for example T3R12, and an unknown number is
        // answered with an empty array, not an error.
        auto unknown = json.Get("/hyService/sjid/T" + std::to_string(t) + "R" + std::to_string(round));
        check(unknown && unknown->status == 200 && unknown->body == "[]");
        auto page = pages.Get("/HYFH/notice.html");
        check(page && page->status == 200 && page->body.find("notice1.html") != std::string::npos);
        auto missing = pages.Get("/HYFH/none" + std::to_string(round) + ".html");
        check(missing && missing->status == 404);

        httplib::Headers cookie;
        if (!session.empty()) cookie.emplace("Cookie", std::string(standin::kPortalSessionCookie) + "=" + session);
        auto image = portal.Get("/gateway/DzswNewD2D/Dzsw/security/jcaptcha.jpg?update=1", cookie);
        // A JPEG starts with the bytes FF D8.
        check(image && image->status == 200 && image->body.rfind("\xFF\xD8", 0) == 0);
        if (session.empty() && image) {
          std::string header = image->get_header_value("Set-Cookie");
          // Takes the text between the first '=' and the first ';'. For "NAME=abc; Path=/" these
          // are at 4 and 8, so it copies 8 - 4 - 1 = 3 characters from position 5, "abc".
          session = header.substr(header.find('=') + 1, header.find(';') - header.find('=') - 1);
          // The first image went out without a cookie, so it is added now; the query below must
          // belong to the session that owns the code.
          cookie.emplace("Cookie", std::string(standin::kPortalSessionCookie) + "=" + session);
        }
        // Read in process, so it adds nothing to the request count. It must come after the image,
        // which sets a new code, and before the query, which spends it. Each thread has its own
        // session, so no other thread replaces the code in between.
        auto code = server->currentPortalCode(session);
        auto located = portal.Get(
            "/gateway/DzswNewD2D/Dzsw/action/ChcxAction_queryHwzzInfo?carNo=1579402&hph=&QUERY_CAPTCA=" +
                code.value_or(""),
            cookie);
        auto answer = StandinTest::json(located).object();
        check(located && answer.value("success").toString() == "true" &&
              answer.value("object").toArray().at(0).toObject().value("arrDepId").toString() == "D");
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  // A request lost from the log under load would show here even if its answer was right: 8 * 60 *
  // 6 = 2880.
  EXPECT_EQ(server->requests().size(), static_cast<std::size_t>(kThreads * kRounds * 6));
}

TEST_F(StandinTest, PortInUseIsReportedNotShared) {
  standin::Options taken;
  taken.pricePort = server->pricePort();
  EXPECT_THROW(standin::Server::start(taken), std::runtime_error);
  // The failed start must leave the server that already holds the port answering.
  EXPECT_EQ(client(Host::Price).Get("/yjcx/hybj2.jsp")->status, 200);
}
