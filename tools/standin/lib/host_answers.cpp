/*
 * Builds the plain text, JSON, error and page responses that the host handlers share.
 */
#include "host_answers.h"

#include "embedded_files.h"

namespace standin {

Response plainText(int status, const std::string& body) {
  return Response{status, {{"Content-Type", "text/plain; charset=utf-8"}}, body, {}};
}

// The body goes out as it stands, so the caller must pass finished JSON text.
Response jsonAnswer(const std::string& body) {
  return Response{200, {{"Content-Type", "application/json;charset=UTF-8"}}, body, {}};
}

Response notFound() { return plainText(404, "Not Found"); }

Response methodNotAllowed(const std::string& allowed) {
  Response response = plainText(405, "Method Not Allowed");
  response.headers.emplace_back("Allow", allowed);
  return response;
}

// The name must match an embedded key exactly after "pages/" is put in front; no path is resolved.
// Names ending in .css get the stylesheet type and all others are sent as HTML.
Response embeddedPage(const std::string& name) {
  const auto& files = embeddedFiles();
  auto it = files.find("pages/" + name);
  if (it == files.end()) return notFound();
  bool css = name.size() > 4 && name.compare(name.size() - 4, 4, ".css") == 0;
  return Response{200,
                  {{"Content-Type", css ? "text/css; charset=utf-8" : "text/html; charset=utf-8"}},
                  std::string(it->second),
                  {}};
}

bool isGet(const Incoming& request) {
  return request.received.method == "GET" || request.received.method == "HEAD";
}

}  // namespace standin
