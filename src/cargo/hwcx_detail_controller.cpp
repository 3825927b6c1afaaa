/*
 * Fills five header labels once and serves the timeline rows on demand from List. The values must
 * be in place before the view loads: viewDidLoad copies the header texts and makes this object the
 * table's delegate and data source. From then on the table asks for the row count and the cells,
 * which read List directly, so List has to stay unchanged while the table shows it.
 */
#include "cargo/hwcx_detail_controller.h"

#include "cargo/detail_table_view_cell.h"
#include "kit/record_value.h"
#include "kit/screen_grey.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/nib.h"

UI_REGISTER_CLASS(HwcxDetailController,
                  .outlet("yyh", &HwcxDetailController::yyh)
                  .outlet("yyhDetail", &HwcxDetailController::yyhDetail)
                  .outlet("ydh", &HwcxDetailController::ydh)
                  .outlet("ydhDetail", &HwcxDetailController::ydhDetail)
                  .outlet("dqzt", &HwcxDetailController::dqzt)
                  .outlet("dqztDetail", &HwcxDetailController::dqztDetail)
                  .outlet("fz", &HwcxDetailController::fz)
                  .outlet("fzDetail", &HwcxDetailController::fzDetail)
                  .outlet("dz", &HwcxDetailController::dz)
                  .outlet("dzDetail", &HwcxDetailController::dzDetail)
                  .outlet("detailTableView", &HwcxDetailController::detailTableView))

namespace {

// An absent value still writes "", which replaces any placeholder text from the storyboard. A
// label that no longer exists is skipped.
void show(const std::weak_ptr<ui::Label>& label, const std::optional<std::string>& value) {
  if (auto l = label.lock()) l->setText(value.value_or(""));
}

}  // namespace

void HwcxDetailController::viewDidLoad() {
  ViewController::viewDidLoad();
  view()->setBackgroundColor(screenGrey());
  show(yyhDetail, YYH);
  show(ydhDetail, YDH);
  show(dqztDetail, DQZT);
  show(fzDetail, FZ);
  show(dzDetail, DZ);
  if (auto table = detailTableView.lock()) {
    auto self = ui::shared(this);
    table->setDelegate(self);
    table->setDataSource(self);
    // cellForRowAtIndexPath dequeues with the same cellId, so the nib has to be registered before
    // the first row is asked for.
    table->registerNib(ui::Nib::named(kNibName), cellId);
  }
}

int HwcxDetailController::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(List.size()); }

std::shared_ptr<ui::TableViewCell> HwcxDetailController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                              ui::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCell(cellId, indexPath);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(ui::Color::clear());
  auto row = std::dynamic_pointer_cast<DetailTableViewCell>(cell);
  // The table needs a cell in any case, so a cell of another class or an index outside List
  // returns early, before List is read. The sign is tested first because a negative row cast to
  // size_t would become a huge number.
  if (!row || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= List.size()) return cell;
  const StringRecord& entry = List[static_cast<std::size_t>(indexPath.row)];
  // The record decides the bullet, not the position: with "sfzz" of "1" in row 0 and "0" in row 1,
  // row 0 gets "2pointView" and row 1 "1imageview".
  if (auto bullet = row->productImage.lock())
    bullet->setImage(ui::Image::named(recordValue(entry, "sfzz") == "1" ? kDeliveredBullet : kEventBullet));
  if (auto l = row->desLabel.lock()) l->setText(recordValue(entry, "bgxx"));
  if (auto l = row->placeLabel.lock()) l->setText(recordValue(entry, "bgcz"));
  if (auto l = row->timeLabel.lock()) l->setText(recordValue(entry, "bgsj"));
  return cell;
}

void HwcxDetailController::didSelectRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, true);
}
