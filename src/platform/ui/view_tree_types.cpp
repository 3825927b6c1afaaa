/*
 * Registers factories that turn a JSON node into a scroll, table or collection view. A factory
 * takes the frame from frameOf, constructs the view, applies the scrolling keys the three types
 * share, and returns it as a plain View. The small readers at the top carry the error policy: a
 * key that is missing or of the wrong JSON type yields the caller's fallback, usually the object's
 * current value, and nothing is reported.
 */
#include "platform/ui/view_tree_types.h"

#include <QJsonArray>

#include "platform/ui/collection_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view_tree.h"

namespace ui::tree {

namespace {

// True even for a null or wrongly typed value, so the readers still need a fallback after this
// check.
bool has(const QJsonObject& n, const char* key) { return n.contains(QLatin1String(key)); }
double number(const QJsonObject& n, const char* key, double fallback) {
  return n.value(QLatin1String(key)).toDouble(fallback);
}
bool flag(const QJsonObject& n, const char* key, bool fallback) { return n.value(QLatin1String(key)).toBool(fallback); }

// Needs exactly two elements; a missing key or a non-array reads as an empty array and gives the
// fallback. A non-numeric element becomes 0: [100, "x"] gives 100 by 0.
Size sizeOf(const QJsonObject& n, const char* key, Size fallback) {
  QJsonArray a = n.value(QLatin1String(key)).toArray();
  if (a.size() != 2) return fallback;
  return {a[0].toDouble(), a[1].toDouble()};
}

// What every scrolling view reads: "contentSize": [w, h], "paging", "bounces",
// "scrollEnabled", "showsIndicators".
void applyScrolling(ScrollView& v, const QJsonObject& n) {
  // Without the check, a node lacking the key would reset the content size to the empty fallback.
  if (has(n, "contentSize")) v.setContentSize(sizeOf(n, "contentSize", {}));
  v.setPagingEnabled(flag(n, "paging", v.isPagingEnabled()));
  v.setBounces(flag(n, "bounces", v.bounces()));
  v.setScrollEnabled(flag(n, "scrollEnabled", v.isScrollEnabled()));
  // One key drives both indicators. The check keeps the view's own defaults when it is absent,
  // since the fallback here is true.
  if (has(n, "showsIndicators")) {
    bool shows = flag(n, "showsIndicators", true);
    v.setShowsVerticalScrollIndicator(shows);
    v.setShowsHorizontalScrollIndicator(shows);
  }
}

}  // namespace

void addScrollingTypes(TypeMap& types) {
  types["scrollView"] = [](const QJsonObject& n) {
    auto v = std::make_shared<ScrollView>(frameOf(n));
    applyScrolling(*v, n);
    return std::static_pointer_cast<View>(v);
  };
  // "style": "plain" | "grouped", "rowHeight", "separatorStyle": "none" | "singleLine".
  types["tableView"] = [](const QJsonObject& n) {
    // Fixed at construction, so it is read first; any value but "grouped" means plain.
    auto style = n.value(QStringLiteral("style")).toString() == QStringLiteral("grouped") ? TableViewStyle::Grouped
                                                                                          : TableViewStyle::Plain;
    auto v = std::make_shared<TableView>(frameOf(n), style);
    applyScrolling(*v, n);
    if (has(n, "rowHeight")) v->setRowHeight(number(n, "rowHeight", v->rowHeight()));
    if (n.value(QStringLiteral("separatorStyle")).toString() == QStringLiteral("none")) {
      v->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    }
    return std::static_pointer_cast<View>(v);
  };
  // "itemSize": [w, h], "minimumLineSpacing", "minimumInteritemSpacing",
  // "scrollDirection": "vertical" | "horizontal".
  types["collectionView"] = [](const QJsonObject& n) {
    // The layout is filled in before the collection view receives it.
    auto layout = std::make_shared<CollectionViewFlowLayout>();
    layout->setItemSize(sizeOf(n, "itemSize", layout->itemSize()));
    layout->setMinimumLineSpacing(number(n, "minimumLineSpacing", layout->minimumLineSpacing()));
    layout->setMinimumInteritemSpacing(number(n, "minimumInteritemSpacing", layout->minimumInteritemSpacing()));
    if (n.value(QStringLiteral("scrollDirection")).toString() == QStringLiteral("horizontal")) {
      layout->setScrollDirection(CollectionViewScrollDirection::Horizontal);
    }
    auto v = std::make_shared<CollectionView>(frameOf(n), layout);
    applyScrolling(*v, n);
    return std::static_pointer_cast<View>(v);
  };
}

}  // namespace ui::tree
