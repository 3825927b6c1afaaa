/*
 * Splits the answer into two parallel vectors that share one index per order.
 */
#include "tracking/delivery_answer.h"

std::optional<DeliveryOrders> deliveryOrders(const JsonValue& answer) {
  const std::optional<std::vector<JsonValue>> items = answer.items();
  if (!items) return std::nullopt;
  DeliveryOrders orders;
  orders.List.reserve(items->size());
  orders.trackList.reserve(items->size());
  for (const JsonValue& order : *items) {
    StringRecord record;
    for (const char* key : kDeliveryOrderKeys) record[key] = order.member(key).text();
    orders.List.push_back(std::move(record));
    // Pushed even when empty, so that trackList[i] still belongs to List[i] for every order.
    orders.trackList.push_back(order.member("tracks").itemsOrEmpty());
  }
  return orders;
}
