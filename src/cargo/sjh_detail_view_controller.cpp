/*
 * Builds the screen in code from List: the first record fills the captioned bands at the top, and
 * each record gives one table row below. The constructor makes the labels and the table without
 * frames; viewDidLoad then places the bands, sizes the table and attaches it. The band texts are
 * copied at that moment, while the rows read List whenever the table asks, so List must be set
 * before the view loads.
 */
#include "cargo/sjh_detail_view_controller.h"

#include "cargo/mobile_number_mask.h"
#include "kit/record_value.h"
#include "cargo/sj_detail_table_view_cell.h"
#include "kit/screen_grey.h"
#include "platform/ui/image.h"
#include "platform/ui/nib.h"
#include "platform/ui/screen.h"

namespace {

// An index past the end gives an empty text, so an empty List leaves the bands blank instead of
// reading out of range.
std::string valueOf(const std::vector<StringRecord>& list, std::size_t index, const char* key) {
  return index < list.size() ? recordValue(list[index], key) : std::string();
}

}  // namespace

SJHDetailViewController::SJHDetailViewController()
    : screenw(ui::Screen::main().applicationFrame().width()),
      screenh(ui::Screen::main().applicationFrame().height()),
      detailTableView(std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain)) {
  // The list holds the addresses of the members, so the loop fills the members themselves and
  // createUILabel can use them without null checks.
  for (ui::LabelPtr* label : {&ddhLabel, &ddhDetail, &fhrLabel, &fhrDetail, &fhrsjhLabel, &fhrsjhDetail, &shrLabel,
                              &shrDetail, &shrsjhLabel, &shrsjhDetail, &nameLabel, &nameDetail, &fzLabel, &fzDetail,
                              &dzLabel, &dzDetail})
    *label = std::make_shared<ui::Label>();
}

void SJHDetailViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  view()->setBackgroundColor(screenGrey());
  setTitle(kTitle);
  createUILabel();
  // The table ends 20 points below the application frame's height: with screenh 548 it is 272 high
  // and reaches from 296 to 568.
  detailTableView->setFrame(ui::Rect(0, kTableTop, screenw, screenh - kTableTop + 20));
  auto self = ui::shared(this);
  detailTableView->setDelegate(self);
  detailTableView->setDataSource(self);
  detailTableView->registerNib(ui::Nib::named(kNibName), cellId);
  view()->addSubview(detailTableView);
}

void SJHDetailViewController::createUILabel() {
  const double w = screenw;
  // Half of what is left once the two station captions have their room. With w 320, m is 95: the
  // departure value spans 60 to 155, the arrival band starts at 155 and its value spans 215 to
  // 310.
  const double m = (w - 130) * 0.5;
  struct Pair {
    ui::LabelPtr title;
    const char* caption;
    ui::Rect titleFrame;
    ui::LabelPtr detail;
    ui::Rect detailFrame;
    std::string value;
    bool centred;
  };
  const auto first = [&](const char* key) { return valueOf(List, 0, key); };
  // Bands are 30 high and start 31 apart, so a one-point line of the grey background separates
  // them. The last one ends at 288, above the table's top of 296.
  const Pair pairs[] = {
      {ddhLabel, "  订单号:", {0, 72, w, 30}, ddhDetail, {120, 77, w - 125, 20}, first("ddh"), false},
      {fhrLabel, "  发货人:", {0, 103, w, 30}, fhrDetail, {120, 108, w - 125, 20}, first("fhrxm"), false},
      {fhrsjhLabel, "  发货人手机:", {0, 134, w, 30}, fhrsjhDetail, {120, 139, w - 125, 20},
       maskMobileNumber(first("fhrsjhm")), false},
      {shrLabel, "  收货人:", {0, 165, w, 30}, shrDetail, {120, 170, w - 125, 20}, first("shrxm"), false},
      {shrsjhLabel, "  收货人手机:", {0, 196, w, 30}, shrsjhDetail, {120, 201, w - 125, 20},
       maskMobileNumber(first("shrsjhm")), false},
      {nameLabel, "  物品名称:", {0, 227, w, 30}, nameDetail, {120, 232, w - 125, 20}, first("wpmc"), false},
      {fzLabel, "  发站:", {0, 258, w, 30}, fzDetail, {60, 263, m, 20}, first("fzzm"), true},
      {dzLabel, "  到站:", {m + 60, 258, w, 30}, dzDetail, {m + 120, 263, m, 20}, first("dzzm"), true},
  };
  // The order of adding matters because later views lie on top. A title band is as wide as the
  // screen and white, so its value must come after it, and the arrival pair must follow the
  // departure pair whose band it partly covers.
  for (const Pair& p : pairs) {
    p.title->setFrame(p.titleFrame);
    p.title->setText(p.caption);
    p.title->setBackgroundColor(ui::Color::white());
    p.title->setFont(ui::Font::systemFont(17));
    view()->addSubview(p.title);

    p.detail->setFrame(p.detailFrame);
    p.detail->setBackgroundColor(ui::Color::white());
    p.detail->setFont(ui::Font::systemFont(14));
    if (p.centred) p.detail->setTextAlignment(ui::TextAlignment::Center);
    p.detail->setText(p.value);
    view()->addSubview(p.detail);
  }
}

int SJHDetailViewController::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(List.size()); }

double SJHDetailViewController::heightForRowAtIndexPath(ui::TableView&, ui::IndexPath) { return kRowHeight; }

std::shared_ptr<ui::TableViewCell> SJHDetailViewController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 ui::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCell(cellId, indexPath);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(ui::Color::clear());
  auto row = std::dynamic_pointer_cast<SJDetailTableViewCell>(cell);
  if (!row || indexPath.row < 0) return cell;
  const auto index = static_cast<std::size_t>(indexPath.row);
  // The bullet depends on the position alone: row 0 gets kFirstBullet whatever its record says.
  if (auto bullet = row->productImage.lock()) bullet->setImage(ui::Image::named(index == 0 ? kFirstBullet : kOtherBullet));
  if (auto l = row->timeLabel.lock()) l->setText(valueOf(List, index, "lrsj"));
  if (auto l = row->desLabel.lock()) l->setText(valueOf(List, index, "status"));
  return cell;
}
