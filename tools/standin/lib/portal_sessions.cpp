/*
 * Issues and checks the four-character codes of portal sessions. Issuing stores a code under the
 * session's id, and checking takes it out again, so a second check needs a new issue. All state
 * sits behind one mutex, and a counter raised on each use orders the sessions for eviction.
 */
#include "portal_sessions.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace standin {

PortalSessions::PortalSessions(std::uint64_t seed) : random_(seed) {}

PortalSessions::Issued PortalSessions::issue(const std::optional<std::string>& cookie) {
  std::lock_guard lock(mutex_);
  Issued issued;
  if (cookie && sessions_.count(*cookie)) {
    issued.sessionId = *cookie;
  } else {
    static const char* hex = "0123456789ABCDEF";
    do {
      // A cookie that names no session is not adopted; the client gets a fresh id of 32 hex
      // digits, drawn again if it is already taken.
      issued.sessionId.clear();
      for (int i = 0; i < 32; ++i) issued.sessionId.push_back(hex[random_() % 16]);
    } while (sessions_.count(issued.sessionId));
    issued.newSession = true;
    // Room is made before the new session is inserted, so the newcomer cannot be the one evicted
    // and the map stays within kMaxSessions.
    if (sessions_.size() >= kMaxSessions) evictOldest();
  }
  const std::size_t alphabetSize = std::strlen(kAlphabet);
  for (int i = 0; i < 4; ++i) issued.code.push_back(kAlphabet[random_() % alphabetSize]);
  Session& session = sessions_[issued.sessionId];
  session.code = issued.code;
  session.lastUse = ++clock_;
  lastIssued_ = issued.code;
  return issued;
}

PortalSessions::Verdict PortalSessions::check(const std::optional<std::string>& cookie, const std::string& typed) {
  std::lock_guard lock(mutex_);
  auto it = cookie ? sessions_.find(*cookie) : sessions_.end();
  if (it == sessions_.end()) return Verdict::NoSession;
  Session& session = it->second;
  session.lastUse = ++clock_;
  if (!session.code) return Verdict::NoCode;
  std::string code = *session.code;
  // Cleared before the comparison, so a wrong guess costs the code too.
  session.code.reset();
  auto upper = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
  };
  // Only the typed text needs raising, since kAlphabet has no lower-case letters: "a7kx" matches
  // "A7KX".
  return upper(typed) == code ? Verdict::Accepted : Verdict::WrongCode;
}

std::optional<std::string> PortalSessions::currentCode(const std::string& sessionId) const {
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(sessionId);
  if (it == sessions_.end()) return std::nullopt;
  return it->second.code;
}

std::optional<std::string> PortalSessions::lastIssuedCode() const {
  std::lock_guard lock(mutex_);
  return lastIssued_;
}

// The caller must already hold mutex_, which is not recursive.
void PortalSessions::evictOldest() {
  auto oldest = std::min_element(sessions_.begin(), sessions_.end(),
                                 [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
  if (oldest != sessions_.end()) sessions_.erase(oldest);
}

}  // namespace standin
