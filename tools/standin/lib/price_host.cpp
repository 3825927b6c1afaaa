// The price-query site: one page with a table of freight prices.
#include "host_answers.h"

namespace standin {

Response answerPriceHost(const Incoming& request, HostState&) {
  const std::string& path = request.received.path;
  std::string page = path == "/yjcx/hybj2.jsp" ? "hybj2.html" : path == "/yjcx/style.css" ? "style.css" : "";
  if (page.empty()) return notFound();
  if (!isGet(request)) return methodNotAllowed("GET, HEAD");
  return embeddedPage(page);
}

}  // namespace standin
