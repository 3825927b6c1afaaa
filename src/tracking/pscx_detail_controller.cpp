/*
 * Shows delivery orders as a grouped table with one section per order: the header comes from List
 * and the rows from trackList at the same index. Both are set by the pushing screen before the
 * view loads, and must stay equally long and in the same order. Loading the view logs List, builds
 * the table and registers the two nibs from which the header and row methods dequeue their cells.
 */
#include "tracking/pscx_detail_controller.h"

#include "kit/record_value.h"
#include "platform/base/console.h"
#include "platform/ui/nib.h"
#include "platform/ui/screen.h"
#include "tracking/content_table_view_cell.h"
#include "tracking/ps_table_view_cell.h"

namespace {

void show(const std::weak_ptr<ui::Label>& label, const std::string& text) {
  if (auto l = label.lock()) l->setText(text);
}

// The records as one console line: [{key: value, ...}, ...]. Built in one
// buffer, since a large answer makes a long line.
std::string describe(const std::vector<StringRecord>& list) {
  // An upper bound for the buffer: 2 for the outer brackets, 4 per record for its braces and
  // separator, 4 per pair for the colon, the comma and their spaces. One record with a = 1
  // reserves 12 and writes [{a: 1}], which is 8.
  std::size_t size = 2;
  for (const StringRecord& record : list) {
    size += 4;
    for (const auto& [key, value] : record) size += key.size() + value.size() + 4;
  }
  std::string out;
  out.reserve(size);
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    out += i ? ", {" : "{";
    bool first = true;
    for (const auto& [key, value] : list[i]) {
      if (!first) out += ", ";
      out += key;
      out += ": ";
      out += value;
      first = false;
    }
    out += '}';
  }
  out += ']';
  return out;
}

}  // namespace

// This first table keeps the member non-null until viewDidLoad puts the displayed one in its
// place.
PscxDetailController::PscxDetailController() : TracktableView(std::make_shared<ui::TableView>()) {}

void PscxDetailController::viewDidLoad() {
  ViewController::viewDidLoad();
  base::console("Delivery orders: " + describe(List));
  view()->setBackgroundColor(ui::Color::white());
  TracktableView = std::make_shared<ui::TableView>(ui::Screen::main().applicationFrame(), ui::TableViewStyle::Grouped);
  // The table starts under the status bar; its content starts under the
  // navigation bar that lies over its top.
  TracktableView->setContentInset({ui::Screen::kNavigationBarHeight, 0, 0, 0});
  auto self = ui::shared(this);
  TracktableView->setDelegate(self);
  TracktableView->setDataSource(self);
  TracktableView->registerNib(ui::Nib::named(kRowNib), kRowId);
  TracktableView->registerNib(ui::Nib::named(kHeaderNib), kHeaderId);
  navigationItem().setTitle(kTitle);
  view()->addSubview(TracktableView);
}

// trackList, not List, sets the number of sections, so an order without tracks still gets a
// section with its header and no rows.
int PscxDetailController::numberOfSectionsInTableView(ui::TableView&) { return static_cast<int>(trackList.size()); }

int PscxDetailController::numberOfRowsInSection(ui::TableView&, int section) {
  if (section < 0 || static_cast<std::size_t>(section) >= trackList.size()) return 0;
  return static_cast<int>(trackList[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<ui::View> PscxDetailController::viewForHeaderInSection(ui::TableView&, int section) {
  auto header = std::dynamic_pointer_cast<PsTableViewCell>(TracktableView->dequeueReusableCell(kHeaderId));
  if (!header) return nullptr;
  static const StringRecord kNoRecord;
  const bool known = section >= 0 && static_cast<std::size_t>(section) < List.size();
  // An unknown section falls back to the empty record, which is static so that the reference can
  // bind to it without a copy.
  const StringRecord& order = known ? List[static_cast<std::size_t>(section)] : kNoRecord;
  // Headers are reused, so each label is written even when its value is empty; a skipped one would
  // keep the text of another order.
  show(header->pdhLabel, recordValue(order, "logisticsNo"));
  show(header->ydhLabel, recordValue(order, "orderNo"));
  show(header->pdTypeLabel, recordValue(order, "singleType"));
  show(header->stationLabel, recordValue(order, "stationName"));
  show(header->hzsLabel, recordValue(order, "coopName"));
  if (auto company = header->hzsLabel.lock()) company->setFont(ui::Font::systemFont(kCompanyFontSize));
  show(header->cphLabel, recordValue(order, "truckNo"));
  show(header->jsyLabel, recordValue(order, "driverName"));
  show(header->jsydhLabel, recordValue(order, "driverMobile"));
  return header;
}

double PscxDetailController::heightForHeaderInSection(ui::TableView&, int) { return kHeaderHeight; }

std::shared_ptr<ui::TableViewCell> PscxDetailController::cellForRowAtIndexPath(ui::TableView&,
                                                                              ui::IndexPath indexPath) {
  auto cell = TracktableView->dequeueReusableCell(kRowId, indexPath);
  auto row = std::dynamic_pointer_cast<contentTableViewCell>(cell);
  const auto section = static_cast<std::size_t>(indexPath.section);
  const auto index = static_cast<std::size_t>(indexPath.row);
  // The signs are tested on the original ints, since a negative one turns into a huge size_t in
  // the casts; section must be checked before it indexes trackList.
  if (!row || indexPath.section < 0 || indexPath.row < 0 || section >= trackList.size() ||
      index >= trackList[section].size())
    return cell;
  const JsonValue& track = trackList[section][index];
  show(row->statusLabel, track.member("error").text());
  show(row->contentLabel, track.member("linkName").text());
  show(row->peopleLabel, track.member("info").text());
  show(row->timeLabel, track.member("finishTime").text());
  return cell;
}

double PscxDetailController::heightForRowAtIndexPath(ui::TableView&, ui::IndexPath) { return kRowHeight; }
