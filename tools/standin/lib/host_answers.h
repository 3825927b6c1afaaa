#pragma once
// The normal answers of the four hosts, as pure functions of a decoded request
// and the stand-in's state.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "acceptance_book.h"
#include "data_set.h"
#include "portal_sessions.h"
#include "standin.h"

namespace standin {

// A request after decoding: the path's segments each percent-decoded once.
struct Incoming {
  const ReceivedRequest& received;
  std::vector<std::string> segments;
};

struct HostState {
  const DataSet& data;
  AcceptanceBook& acceptances;
  PortalSessions& portal;
  const std::string& accessCode;
  std::atomic<std::uint64_t>& imageSeed;
};

inline constexpr const char* kFormPath = "/kpxt/dsxt.asmx/addFhxqOut";

Response answerJsonHost(const Incoming& request, HostState& state);
Response answerPageHost(const Incoming& request, HostState& state);
Response answerPortalHost(const Incoming& request, HostState& state);
Response answerPriceHost(const Incoming& request, HostState& state);

// Shared shapes of answer.
Response plainText(int status, const std::string& body);
Response jsonAnswer(const std::string& body);
Response notFound();
Response methodNotAllowed(const std::string& allowed);
// One of the embedded pages ("notice.html", "style.css", ...), or 404.
Response embeddedPage(const std::string& name);
bool isGet(const Incoming& request);  // GET or HEAD

}  // namespace standin
