/*
 * Takes an answer through a row of checks and returns the root's text or a described failure.
 * Parse errors are passed on as they are; the other failures carry kNoNumber.
 */
#include "shipping/acceptance_number.h"

#include "platform/base/text.h"
#include "platform/net/xml_document.h"

namespace {
constexpr int kNoNumber = -1;
}

HttpResult<std::string> acceptanceNumber(const std::string& body) {
  // Checked before parsing, so that an oversized body never becomes a tree; exactly 65536 bytes
  // still pass.
  if (body.size() > kMaxAnswerBytes) {
    return HttpResult<std::string>::failure(
        {kNoNumber, "the answer is " + std::to_string(body.size()) + " bytes long; answers over " +
                        std::to_string(kMaxAnswerBytes) + " bytes are not read"});
  }
  auto document = XmlDocument::parse(body);
  if (document.isFailure()) return HttpResult<std::string>::failure(document.error());
  auto root = document.value().root();
  if (!root) return HttpResult<std::string>::failure({kNoNumber, "the answer has no root element"});
  auto text = root->text();
  // The trimmed copy serves only this test.
  if (!text || base::text::trimWhitespaceAndNewlines(*text).empty()) {
    return HttpResult<std::string>::failure({kNoNumber, "the answer's root element holds no text"});
  }
  return HttpResult<std::string>::success(std::move(*text));
}

std::string acceptanceLine(const std::string& number) { return "受理成功!请牢记受理号:" + number; }
