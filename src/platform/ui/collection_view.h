#pragma once
// A scrolling view of items placed by a flow layout. Like a table it is
// virtual: only the items in view have cells, reused by identifier.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/collection_view_cell.h"
#include "platform/ui/collection_view_data_source.h"
#include "platform/ui/collection_view_delegate.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/reuse_pool.h"
#include "platform/ui/scroll_view.h"

namespace ui {

// Where scrollToItemAtIndexPath puts the item; None scrolls as little as
// needed to show it whole.
enum class CollectionViewScrollPosition { None, Top, CenteredVertically, Bottom, Left, CenteredHorizontally, Right };

class CollectionView : public ScrollView {
 public:
  CollectionView(Rect frame, const CollectionViewFlowLayoutPtr& layout);
  ~CollectionView() override;

  CollectionViewFlowLayoutPtr collectionViewLayout() const { return layout_; }

  // Both held weakly. Changing either reloads the items.
  std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource);
  std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate);

  // How a dequeue makes a new cell for a reuse identifier. A later
  // registration replaces an earlier.
  void registerClass(const std::string& identifier, std::function<CollectionViewCellPtr()> factory);
  // A waiting or new cell sized for the item; an identifier that is not
  // registered gives a plain cell and a console line.
  CollectionViewCellPtr dequeueReusableCell(const std::string& identifier, IndexPath indexPath);

  void reloadData();
  int numberOfItemsInSection(int section);
  Rect frameForItemAtIndexPath(IndexPath indexPath);

  std::vector<CollectionViewCellPtr> visibleCells();
  CollectionViewCellPtr cellForItemAtIndexPath(IndexPath indexPath);
  std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell) const;

  void scrollToItemAtIndexPath(IndexPath indexPath, CollectionViewScrollPosition position, bool animated);

  void layoutSubviews() override;

  // Platform use: a tap on a cell of this view.
  bool cellTapped(CollectionViewCell& cell);

 protected:
  void contentOffsetDidChange() override;

 private:
  void invalidate();
  void ensureLayout();
  void tile();

  CollectionViewFlowLayoutPtr layout_;
  std::weak_ptr<CollectionViewDataSource> dataSource_;
  std::weak_ptr<CollectionViewDelegate> delegate_;
  ReusePool<CollectionViewCell> pool_;
  std::vector<int> counts_;
  Size preparedFor_;
  bool layoutValid_ = false;
  bool tiling_ = false;
  std::map<IndexPath, CollectionViewCellPtr> cells_;
  std::optional<IndexPath> selected_;
};

using CollectionViewPtr = std::shared_ptr<CollectionView>;

}  // namespace ui
