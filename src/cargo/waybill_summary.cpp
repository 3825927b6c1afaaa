#include "cargo/waybill_summary.h"

#include "platform/base/text.h"

namespace {

// The loading date "yyyyMMdd" as "yyyy-MM-dd". Positions count characters, so
// a value with non-ASCII characters is never cut inside one. Six characters
// give "yyyy-MM-"; in a longer value the rest follows the second dash; one to
// five characters are shown as they are.
std::string dashedDate(const std::string& date) {
  const std::vector<std::string> chars = base::text::graphemes(date);
  if (chars.size() < 6) return date;
  std::string out;
  out.reserve(date.size() + 2);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (i == 4 || i == 6) out += '-';
    out += chars[i];
  }
  if (chars.size() == 6) out += '-';
  return out;
}

class Timeline {
 public:
  // Appends a row when `time` is present, and takes `stateWord` as the state
  // when it has none yet.
  void event(const std::string& time, const std::string& station, std::string sentence,
             const char* delivered, const char* stateWord) {
    if (time.empty()) return;
    rows_.push_back(row(time, station, std::move(sentence), delivered));
    noteState(stateWord);
  }
  // An event that only sets the state.
  void stateOnly(const std::string& time, const char* stateWord) {
    if (!time.empty()) noteState(stateWord);
  }
  void add(StringRecord record) { rows_.push_back(std::move(record)); }

  static StringRecord row(std::string time, std::string station, std::string sentence,
                          const char* delivered) {
    return {{"bgsj", std::move(time)},
            {"bgcz", std::move(station)},
            {"bgxx", std::move(sentence)},
            {"sfzz", delivered}};
  }

  const std::string& state() const { return state_; }
  std::vector<StringRecord> takeRows() { return std::move(rows_); }

 private:
  void noteState(const char* word) {
    if (word != nullptr && state_.empty()) state_ = word;
  }
  std::string state_;
  std::vector<StringRecord> rows_;
};

}  // namespace

WaybillSummary WaybillSummary::build(const JsonValue& answer) {
  const auto text = [&](const char* key) { return answer.member(key).text(); };
  const std::string arrivingTrain = text("dzcc");
  const std::string departingTrain = text("fccc");
  const std::string car = text("ch");
  const std::string from = text("fzhzzm");
  const std::string to = text("dzhzzm");

  WaybillSummary summary;
  summary.YYH = text("xqslh");
  summary.YDH = text("ydid");
  summary.FZ = from;
  summary.DZ = to;

  Timeline t;
  // Arrival side, latest first.
  t.event(text("jfsj"), to, "货物已交付完毕。", "1", "已交付");
  t.event(text("xcwbsj"), to, "货物已卸车完毕。", "0", "已卸车");
  t.event(text("xckssj"), to, "货物已开始卸车。", "0", "已卸车");
  t.event(text("ddsj"), to, "货物已经到站，到达车次为" + arrivingTrain + "。", "0", "已到达");
  // Events on the way, sent earliest first; shown latest first. Any item, also
  // one that is no object, gives a row.
  if (const auto items = answer.member("zzxx").items()) {
    for (auto it = items->rbegin(); it != items->rend(); ++it) {
      t.add(Timeline::row(it->member("bgsj").text(), it->member("bgcz").text(),
                          it->member("bgxx").text(), "0"));
    }
  }
  // Departure side, latest first.
  t.event(text("fcsj"), from, "货物已经发车，出发车次为" + departingTrain + "。", "0", "已发车");
  t.event(text("cxsj"), from, "货物已出线。", "0", nullptr);
  t.event(text("zcsj"), from, "货物已完成装车。", "0", "已装车");
  t.event(text("kszcsj"), from, "货物已开始装车。", "0", nullptr);
  t.event(text("dwsj"), from, "您的车辆已到位，车号为" + car + "。", "0", nullptr);
  t.stateOnly(text("slsj"), "受理完成");
  t.stateOnly(text("hztbsj"), "提出需求");
  if (const std::string date = text("zcrq"); !date.empty()) {
    const std::string dashed = dashedDate(date);
    t.event(dashed, from, "我们已为您安排了" + dashed + "的装车。", "0", nullptr);
  }

  summary.DQZT = t.state();
  summary.List = t.takeRows();
  return summary;
}
