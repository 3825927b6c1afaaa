// libFuzzer harness for the delivery conversion: the bytes are read as one
// JSON answer and turned into records and track lists, the answer itself and
// each of its elements (the way orders arrive inside the answer array).
// Besides crashes and sanitizer findings it traps when a result breaks what
// the delivery screens rely on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/net/json_value.h"
#include "tracking/delivery_answer.h"

namespace {

void require(bool condition) {
  if (!condition) __builtin_trap();
}

void checkOrders(const JsonValue& answer) {
  const std::optional<DeliveryOrders> orders = deliveryOrders(answer);
  require(orders.has_value() == answer.isArray());
  if (!orders) return;
  const std::vector<JsonValue> items = answer.itemsOrEmpty();
  require(orders->List.size() == items.size() && orders->trackList.size() == items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const StringRecord& record = orders->List[i];
    require(record.size() == std::size(kDeliveryOrderKeys));
    for (const char* key : kDeliveryOrderKeys) require(record.at(key) == items[i].member(key).text());
    if (!items[i].isObject()) {
      for (const auto& [key, value] : record) require(value.empty());
    }
    const std::vector<JsonValue>& tracks = orders->trackList[i];
    require(tracks.size() == items[i].member("tracks").itemsOrEmpty().size());
    // What a track row reads of each track.
    for (const JsonValue& track : tracks) {
      for (const char* member : {"error", "linkName", "info", "finishTime"}) {
        const std::string text = track.member(member).text();
        if (!track.isObject()) require(text.empty());
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<JsonValue> answer = JsonValue::parse(std::string(reinterpret_cast<const char*>(data), size));
  if (!answer) return 0;
  checkOrders(*answer);
  for (const JsonValue& item : answer->itemsOrEmpty()) checkOrders(item);
  return 0;
}
