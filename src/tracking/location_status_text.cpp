/*
 * Joins fixed Chinese phrases with the members of one record in a set order, so the sentence keeps
 * its shape when values are missing.
 */
#include "tracking/location_status_text.h"

namespace {

constexpr const char* kLineBreak = "\n\r";

std::string textOf(const JsonValue& record, const char* key) { return record.member(key).text(); }

}  // namespace

std::string carStatusText(const JsonValue& record) {
  std::string out = "您查询的货物";
  // An absent member or a lowercase d falls to the second wording. A record with arrDepId D and
  // eventStation X, but no eventAdm, starts 您查询的货物已过X站（.
  out += textOf(record, "arrDepId") == "D" ? "已过" : "在：";
  out += textOf(record, "eventAdm");
  out += textOf(record, "eventStation");
  out += "站（";
  out += textOf(record, "eventProvince");
  out += textOf(record, "eventCity");
  out += "）";
  out += kLineBreak;
  out += "距终点站";
  out += textOf(record, "destStation");
  out += "站还有约";
  out += textOf(record, "dzlc");
  out += std::string("公里") + kLineBreak + "报告时间为：";
  out += textOf(record, "eventDate");
  return out;
}

std::string boxStatusText(const JsonValue& record) {
  std::string out = "您查询的集装箱当前最新状态：";
  out += textOf(record, "xt");
  out += std::string(kLineBreak) + "报告站：";
  out += textOf(record, "eventStation");
  out += std::string(kLineBreak) + "报告时间：";
  out += textOf(record, "eventDate");
  return out;
}
