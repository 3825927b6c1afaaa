#pragma once
// The delivery answer: an array with one object per delivery order, in the
// order the service lists them. Each order becomes a record of its eight
// text members and the list of its track objects, which stay JSON values for
// the detail screen to read.
#include <optional>
#include <vector>

#include "kit/string_record.h"
#include "platform/net/json_value.h"

struct DeliveryOrders {
  // One record per order with the keys "logisticsNo", "orderNo",
  // "singleType", "stationName", "coopName", "truckNo", "driverName" and
  // "driverMobile"; a member that is absent or null, or an order that is no
  // object, gives "".
  std::vector<StringRecord> List;
  // Per order, the elements of its "tracks"; empty when that is absent or no
  // array. As long as List, in the same order.
  std::vector<std::vector<JsonValue>> trackList;
};

// The record keys, in the order they are read.
inline constexpr const char* kDeliveryOrderKeys[] = {"logisticsNo", "orderNo",   "singleType", "stationName",
                                                     "coopName",    "truckNo",   "driverName", "driverMobile"};

// The orders of an answer that is an array (an empty one included); none for
// any other value.
std::optional<DeliveryOrders> deliveryOrders(const JsonValue& answer);
