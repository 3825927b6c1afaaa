// The freight service's pages and its shipping-request form endpoint.
#include <string_view>

#include "host_answers.h"

namespace standin {
namespace {

// Compares without revealing through timing how much of the code matched.
bool sameSecret(std::string_view a, std::string_view b) {
  // The length difference is recorded first because the loop covers only a: for "ab" against "abc"
  // no character differs, and this 1 alone makes the result false.
  unsigned char difference = a.size() == b.size() ? 0 : 1;
  for (std::size_t i = 0; i < a.size(); ++i) difference |= a[i] ^ (i < b.size() ? b[i] : 0);
  return difference == 0;
}

// Quotes stay as they are, so the result suits element text but not an attribute value.
std::string xmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

Response fileShippingRequest(const Incoming& request, HostState& state) {
  if (request.received.method != "POST") return methodNotAllowed("POST");
  const HeaderList& form = request.received.formFields;
  // The first missing or empty field in this order is the one named in the answer. Passing this
  // loop is also what makes the unchecked dereferences of findValue() below valid.
  for (const char* field : {"name", "mobile", "hwmc", "fhaddr", "toaddr", "code"}) {
    auto value = findValue(form, field);
    if (!value || value->empty()) return plainText(400, std::string("Missing parameter: ") + field + ".");
  }
  if (!sameSecret(*findValue(form, "code"), state.accessCode)) return plainText(403, "Access denied.");

  // The values are matched by position, so their order must follow the members of ShippingRequest.
  std::string number = state.acceptances.file(ShippingRequest{
      *findValue(form, "name"), *findValue(form, "mobile"), *findValue(form, "hwmc"),
      *findValue(form, "fhaddr"), *findValue(form, "toaddr")});
  return Response{200,
                  {{"Content-Type", "text/xml; charset=utf-8"}},
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                  "<string xmlns=\"http://tempuri.org/\">" + xmlEscape(number) + "</string>",
                  {}};
}

}  // namespace

Response answerPageHost(const Incoming& request, HostState& state) {
  if (request.received.path == kFormPath) return fileShippingRequest(request, state);
  const auto& s = request.segments;
  // The price page is embedded along with the others but belongs to the price host, so it is
  // refused here by name.
  if (s.size() != 2 || s[0] != "HYFH" || s[1] == "hybj2.html") return notFound();
  Response page = embeddedPage(s[1]);
  // An unknown page stays a 404 whatever the method; only a page that exists answers 405.
  if (page.status == 200 && !isGet(request)) return methodNotAllowed("GET, HEAD");
  return page;
}

}  // namespace standin
