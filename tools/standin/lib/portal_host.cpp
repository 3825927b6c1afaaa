// The freight portal: the code image, which opens a session on first contact,
// and the car and container location queries, which need that session's code.
#include "captcha_image.h"
#include "host_answers.h"

namespace standin {
namespace {

const std::string kBase = "/gateway/DzswNewD2D/Dzsw/";

// The message is pasted in without JSON escaping, so it must hold no quotes, backslashes or
// control characters.
Response refusal(const std::string& message) {
  return jsonAnswer("{\"success\":\"false\",\"message\":\"" + message + "\"}");
}

std::optional<std::string> sessionCookie(const Incoming& request) {
  const auto& cookies = request.received.cookies;
  auto it = cookies.find(kPortalSessionCookie);
  if (it == cookies.end()) return std::nullopt;
  return it->second;
}

Response codeImage(const Incoming& request, HostState& state) {
  PortalSessions::Issued issued = state.portal.issue(sessionCookie(request));
  // Each request takes its own counter value. Multiplying by an odd constant modulo 2^64 keeps
  // different counters different while spreading neighbouring ones apart.
  std::string jpeg = CaptchaImage::jpeg(issued.code, state.imageSeed.fetch_add(1) * 0x9E3779B97F4A7C15ull);
  if (jpeg.empty()) return plainText(500, "Image could not be made.");
  Response response{200, {{"Content-Type", "image/jpeg"}, {"Cache-Control", "no-store"}}, std::move(jpeg), {}};
  // A client that came with a valid session keeps its cookie; only a newly opened session sends
  // one.
  if (issued.newSession)
    response.headers.emplace_back("Set-Cookie",
                                  std::string(kPortalSessionCookie) + "=" + issued.sessionId + "; Path=/; HttpOnly");
  return response;
}

// The session's code must match; the code is used up either way.
std::optional<Response> refuseCode(const Incoming& request, HostState& state) {
  std::string typed = findValue(request.received.queryParams, "QUERY_CAPTCA").value_or("");
  // An empty or absent code is refused before check() is called, so it does not use up the
  // session's code.
  if (typed.empty()) return refusal("请输入验证码！");
  switch (state.portal.check(sessionCookie(request), typed)) {
    case PortalSessions::Verdict::Accepted: return std::nullopt;
    case PortalSessions::Verdict::NoSession: return refusal("会话已过期，请刷新验证码后重新查询！");
    case PortalSessions::Verdict::NoCode: return refusal("验证码已失效，请刷新验证码！");
    case PortalSessions::Verdict::WrongCode: return refusal("验证码输入错误，请重新输入！");
  }
  return refusal("验证码输入错误，请重新输入！");
}

// An unknown number is still a success, with an empty list: {"success":"true","object":[]}. A
// known one puts its record inside the brackets.
Response found(const std::optional<std::string>& record) {
  return jsonAnswer(std::string("{\"success\":\"true\",\"object\":[") + record.value_or("") + "]}");
}

// The code is checked before the car number, so a query with the right code but no number still
// uses the code up and needs a new image.
Response carQuery(const Incoming& request, HostState& state) {
  if (auto refused = refuseCode(request, state)) return *refused;
  std::string carNo = findValue(request.received.queryParams, "carNo").value_or("");
  if (carNo.empty()) return refusal("请输入车号！");
  return found(state.data.car(carNo));
}

Response containerQuery(const Incoming& request, HostState& state) {
  if (auto refused = refuseCode(request, state)) return *refused;
  // The container number arrives in two parts that are joined without a separator: xz=ABCD and
  // xh=123 look up "ABCD123". Either part may be absent, but not both.
  std::string number = findValue(request.received.queryParams, "xz").value_or("") +
                       findValue(request.received.queryParams, "xh").value_or("");
  if (number.empty()) return refusal("请输入箱号！");
  return found(state.data.container(number));
}

}  // namespace

// The path is matched before the method, so an unknown path is a 404 for any method and a known
// one answers 405 to anything but GET or HEAD. A refused method never reaches the handler and so
// cannot use up a code.
Response answerPortalHost(const Incoming& request, HostState& state) {
  const std::string& path = request.received.path;
  Response (*answer)(const Incoming&, HostState&) = nullptr;
  if (path == kBase + "security/jcaptcha.jpg") answer = codeImage;
  if (path == kBase + "action/ChcxAction_queryHwzzInfo") answer = carQuery;
  if (path == kBase + "action/ChcxAction_queryXhInfo") answer = containerQuery;
  if (!answer) return notFound();
  if (!isGet(request)) return methodNotAllowed("GET, HEAD");
  return answer(request, state);
}

}  // namespace standin
