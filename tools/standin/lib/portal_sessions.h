#pragma once
// The freight portal's sessions: each client that fetched a code image has a
// session (named by its cookie) holding the code that image showed. A code is
// good for one query; a new image replaces it.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace standin {

class PortalSessions {
 public:
  struct Issued {
    std::string sessionId;
    bool newSession = false;  // the client must be given the cookie
    std::string code;
  };
  enum class Verdict { Accepted, NoSession, NoCode, WrongCode };

  // The characters a code is drawn from (no 0/O, 1/I, 5/S lookalikes).
  static constexpr const char* kAlphabet = "2346789ABCDEFHKMNPRTXY";
  static constexpr std::size_t kMaxSessions = 10000;

  explicit PortalSessions(std::uint64_t seed);

  // A new code for the session named by `cookie`, or for a new session when
  // the cookie names none.
  Issued issue(const std::optional<std::string>& cookie);
  // Checks a typed code (ignoring letter case) and uses the session's code up,
  // whatever the outcome, so each image allows one try.
  Verdict check(const std::optional<std::string>& cookie, const std::string& typed);

  std::optional<std::string> currentCode(const std::string& sessionId) const;
  std::optional<std::string> lastIssuedCode() const;

 private:
  struct Session {
    std::optional<std::string> code;
    std::uint64_t lastUse = 0;
  };
  void evictOldest();

  mutable std::mutex mutex_;
  std::mt19937_64 random_;
  std::map<std::string, Session> sessions_;
  std::optional<std::string> lastIssued_;
  std::uint64_t clock_ = 0;
};

}  // namespace standin
