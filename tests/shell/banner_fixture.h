#pragma once
// Small helpers of the banner tests: a carousel shown in the test window,
// the cell of an item, and the parts of a cell.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "shell/cycle_picture_cell.h"
#include "shell/cycle_picture_view.h"
#include "support/ui_test.h"

namespace bannertest {

inline const std::vector<std::string> kFour{"1", "2", "3", "4"};

template <class T>
std::shared_ptr<T> firstSubview(const ui::View& view) {
  for (auto& v : view.subviews()) {
    if (auto t = std::dynamic_pointer_cast<T>(v)) return t;
  }
  return nullptr;
}

inline ui::ImageViewPtr imageViewOf(const CyclePictureCell& cell) { return firstSubview<ui::ImageView>(cell); }
inline ui::LabelPtr captionOf(const CyclePictureCell& cell) { return firstSubview<ui::Label>(cell); }

// The item whose left edge the collection view shows.
inline int shownItem(const CyclePictureView& banner) {
  auto& cv = *banner.collectionView();
  return static_cast<int>(cv.contentOffset().x / cv.collectionViewLayout()->itemSize().width);
}

class BannerTest : public testsupport::UiTest {
 protected:
  // A carousel in the window, laid out; pictures none leaves it empty.
  CyclePictureViewPtr showBanner(const CyclePictureView::Names& pictures, ui::Size size = {375, 121}) {
    auto banner = CyclePictureView::withLocalImages(ui::Rect({0, 0}, size), pictures);
    show(banner);
    return banner;
  }
  void scrollTo(const CyclePictureView& banner, int item) {
    banner.collectionView()->setContentOffset({item * banner.frame().width(), 0}, false);
    ui::View::runLayoutPass();
  }
  CyclePictureCellPtr cellAt(const CyclePictureView& banner, int item) {
    return std::dynamic_pointer_cast<CyclePictureCell>(
        banner.collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0)));
  }
};

}  // namespace bannertest
