// libFuzzer harness for the cargo conversions: the bytes are read as one JSON
// answer and handed to the waybill summary and the demand shape check, and
// every text met on the way (and the raw bytes) goes through the mobile mask.
// Besides crashes and sanitizer findings it traps when a result breaks what
// the screens rely on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cargo/demand_answer.h"
#include "cargo/mobile_number_mask.h"
#include "cargo/waybill_summary.h"
#include "platform/base/text.h"
#include "platform/net/json_value.h"

namespace {

void require(bool condition) {
  if (!condition) __builtin_trap();
}

void checkMask(const std::string& s) {
  const std::string masked = maskMobileNumber(s);
  const std::vector<std::string> chars = base::text::graphemes(s);
  if (chars.size() < 7) {
    require(masked == s);
    return;
  }
  std::string expected = chars[0] + chars[1] + chars[2] + "****";
  for (std::size_t i = chars.size() - 4; i < chars.size(); ++i) expected += chars[i];
  require(masked == expected);
}

void checkSummary(const JsonValue& answer) {
  const WaybillSummary s = WaybillSummary::build(answer);
  if (!answer.isObject()) {
    require(s.YYH.empty() && s.YDH.empty() && s.DQZT.empty() && s.FZ.empty() && s.DZ.empty());
    require(s.List.empty());
  }
  for (std::size_t i = 0; i < s.List.size(); ++i) {
    const StringRecord& row = s.List[i];
    require(row.size() == 4 && row.count("bgsj") && row.count("bgcz") && row.count("bgxx"));
    const std::string& delivered = row.at("sfzz");
    require(delivered == "0" || (delivered == "1" && i == 0));
    checkMask(row.at("bgsj"));
  }
}

void checkDemand(const JsonValue& answer) {
  const auto records = demandRecords(answer);
  if (!records) return;
  require(answer.isArray() && records->size() == answer.itemsOrEmpty().size());
  for (const StringRecord& record : *records) {
    for (const auto& [key, value] : record) checkMask(value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  checkMask(bytes);
  const std::optional<JsonValue> answer = JsonValue::parse(bytes);
  if (!answer) return 0;
  checkSummary(*answer);
  checkDemand(*answer);
  // The same answer as the element of an array, the way a waybill's events
  // and a demand answer's records arrive.
  for (const JsonValue& item : answer->itemsOrEmpty()) {
    checkSummary(item);
    for (const std::string& key : item.memberNames()) checkMask(item.member(key).text());
  }
  return 0;
}
