#pragma once
// The sentences the location result pages show, built from the first status
// record of the portal's answer. Every member is read as text and shown as
// sent; an absent or null member leaves its piece empty while the fixed
// pieces stay. Each line break is a line feed followed by a carriage return.
#include <string>

#include "platform/net/json_value.h"

// Where a freight car is: "已过" (has passed) when "arrDepId" is exactly "D",
// else "在：" (at), then the bureau, the station with its province and city,
// the destination with the distance to it, and the time of the report.
std::string carStatusText(const JsonValue& record);

// A container's latest state ("xt"), its reporting station and the time of
// the report.
std::string boxStatusText(const JsonValue& record);
