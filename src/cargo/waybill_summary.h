#pragma once
// What the waybill detail screen shows of one waybill answer: five header texts
// and the tracking timeline, latest event first.
#include <string>
#include <vector>

#include "kit/string_record.h"
#include "platform/net/json_value.h"

struct WaybillSummary {
  std::string YYH;   // demand acceptance number ("xqslh")
  std::string YDH;   // waybill number ("ydid")
  std::string DQZT;  // current-state word, or ""
  std::string FZ;    // departure station ("fzhzzm")
  std::string DZ;    // arrival station ("dzhzzm")
  // Timeline rows, each with the keys "bgsj" (time), "bgcz" (station),
  // "bgxx" (sentence) and "sfzz" ("1" for the delivery row, else "0").
  std::vector<StringRecord> List;

  // Builds the summary of any decoded answer; never fails. An answer that is
  // no object, or lacks members, gives empty texts and fewer rows.
  static WaybillSummary build(const JsonValue& answer);
};

