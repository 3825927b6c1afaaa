// The freight service's JSON queries: waybills, demand numbers, delivery
// orders and acceptances. An unknown number gets an empty answer of the
// normal shape, as the service does.
#include "host_answers.h"

namespace standin {

Response answerJsonHost(const Incoming& request, HostState& state) {
  const auto& s = request.segments;
  if (s.size() < 3 || s[0] != "hyService" || s[2].empty()) return notFound();
  const std::string& kind = s[1];
  const bool known = (s.size() == 3 && (kind == "ydh" || kind == "sjid" || kind == "psid")) ||
                     (s.size() == 4 && kind == "slid" && !s[3].empty());
  if (!known) return notFound();
  if (!isGet(request)) return methodNotAllowed("GET, HEAD");

  if (kind == "ydh") return jsonAnswer(state.data.waybill(s[2]).value_or("{}"));
  if (kind == "sjid") return jsonAnswer(state.data.demand(s[2]).value_or("[]"));
  if (kind == "psid") return jsonAnswer(state.data.deliveries(s[2]).value_or("[]"));
  auto steps = state.acceptances.steps(s[2], s[3]);
  if (!steps) steps = state.data.acceptanceSteps(s[2], s[3]);
  return jsonAnswer(steps.value_or("[]"));
}

}  // namespace standin
