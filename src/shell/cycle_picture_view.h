#pragma once
// The banner carousel: pictures shown one at a time in a horizontally paging
// collection view, turning on a timer, with a page control of dots and
// optional captions. Endless by default: the pictures repeat imageTimes()
// times as items and the carousel starts in the middle, jumping back there
// without animation after the last item. Only the visible items have cells.
//
// The timer stops when the carousel leaves its superview or its window;
// after leaving the window it starts again when the carousel comes back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/timer.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/font.h"
#include "platform/ui/page_control.h"
#include "platform/ui/view.h"
#include "shell/cycle_picture_view_delegate.h"
#include "shell/endless_cycle_protocol.h"
#include "shell/image_box.h"
#include "shell/page_control_aliment_protocol.h"

class CyclePictureView : public ui::View,
                         public ui::CollectionViewDataSource,
                         public ui::CollectionViewDelegate,
                         public EndlessCycleProtocol,
                         public PageControlAlimentProtocol {
  struct Token {};

 public:
  using Names = std::optional<std::vector<std::string>>;

  // A carousel of bundle images or of image URLs; none shows nothing until
  // pictures are assigned.
  static std::shared_ptr<CyclePictureView> withLocalImages(ui::Rect frame, const Names& localImageArray);
  static std::shared_ptr<CyclePictureView> withImageURLs(ui::Rect frame, const Names& imageURLArray);
  CyclePictureView(Token, ui::Rect frame);
  ~CyclePictureView() override;

  // Assigning pictures rebuilds the items, the page control and the timer;
  // assigning none stores none and changes nothing else.
  const Names& localImageArray() const { return localImageArray_; }
  virtual void setLocalImageArray(const Names& names);
  const Names& imageURLArray() const { return imageURLArray_; }
  virtual void setImageURLArray(const Names& urls);
  // Captions, for the cells configured from now on; empty counts as none.
  const Names& imageDetailArray() const { return imageDetailArray_; }
  virtual void setImageDetailArray(const Names& details) { imageDetailArray_ = details; }

  bool showPageControl() const { return showPageControl_; }
  virtual void setShowPageControl(bool show);
  ui::Color currentDotColor() const { return currentDotColor_; }
  virtual void setCurrentDotColor(const ui::Color& color);
  ui::Color otherDotColor() const { return otherDotColor_; }
  virtual void setOtherDotColor(const ui::Color& color);
  PageControlAliment pageControlAliment() const override { return pageControlAliment_; }
  void setPageControlAliment(PageControlAliment aliment) override { pageControlAliment_ = aliment; }

  // Caption styles handed to the cells; none leaves a cell's own.
  std::optional<ui::Font> detailLableTextFont() const { return detailLableTextFont_; }
  virtual void setDetailLableTextFont(std::optional<ui::Font> font) { detailLableTextFont_ = font; }
  std::optional<ui::Color> detailLableTextColor() const { return detailLableTextColor_; }
  virtual void setDetailLableTextColor(std::optional<ui::Color> color) { detailLableTextColor_ = color; }
  std::optional<ui::Color> detailLableBackgroundColor() const { return detailLableBackgroundColor_; }
  virtual void setDetailLableBackgroundColor(std::optional<ui::Color> color) { detailLableBackgroundColor_ = color; }
  std::optional<double> detailLableHeight() const { return detailLableHeight_; }
  virtual void setDetailLableHeight(std::optional<double> height) { detailLableHeight_ = height; }
  std::optional<double> detailLableAlpha() const { return detailLableAlpha_; }
  virtual void setDetailLableAlpha(std::optional<double> alpha) { detailLableAlpha_ = alpha; }

  // Held weakly.
  std::shared_ptr<CyclePictureViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CyclePictureViewDelegate>& delegate) { delegate_ = delegate; }

  // EndlessCycleProtocol.
  bool autoScroll() const override { return autoScroll_; }
  void setAutoScroll(bool autoScroll) override;
  double timeInterval() const override { return timeInterval_; }
  void setTimeInterval(double seconds) override;
  std::shared_ptr<base::Timer> timer() const override { return timer_; }
  void setTimer(std::shared_ptr<base::Timer> timer) override { timer_ = std::move(timer); }
  bool needEndlessScroll() const override { return needEndlessScroll_; }
  void setNeedEndlessScroll(bool endless) override;
  int imageTimes() const override { return kImageTimes; }
  int actualItemCount() const override { return actualItemCount_; }
  void setActualItemCount(int count) override { actualItemCount_ = count; }
  void setupTimer() override;

  // PageControlAlimentProtocol.
  ui::Rect pageControlHostBounds() const override { return bounds(); }

  // Rebuilds items, page control and timer from the current pictures.
  virtual void refreshCycle();
  // The timer's action.
  virtual void changePicture();

  void layoutSubviews() override;
  void willMoveToSuperview(ui::View* newSuperview) override;
  void didMoveToWindow() override;

  // Collection view data source and delegate.
  int numberOfItemsInSection(ui::CollectionView& collectionView, int section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                 ui::IndexPath indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView, ui::IndexPath indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

  // What the carousel shows (tests and the home screen's checks).
  const ui::CollectionViewPtr& collectionView() const { return collectionView_; }
  const ui::PageControlPtr& pageControl() const { return pageControl_; }
  const std::optional<ImageBox>& imageBox() const { return imageBox_; }

  static constexpr int kImageTimes = 150;
  static constexpr const char* kCellID = "CyclePictureCell";

 private:
  void setUp();
  void setPictures(ImageType type, const std::vector<std::string>& strings);
  void stopTimer();

  Names localImageArray_;
  Names imageURLArray_;
  Names imageDetailArray_;
  bool showPageControl_ = true;
  ui::Color currentDotColor_ = ui::Color::orange();
  ui::Color otherDotColor_ = ui::Color::gray();
  PageControlAliment pageControlAliment_ = PageControlAliment::CenterBottom;
  std::optional<ui::Font> detailLableTextFont_;
  std::optional<ui::Color> detailLableTextColor_;
  std::optional<ui::Color> detailLableBackgroundColor_;
  std::optional<double> detailLableHeight_;
  std::optional<double> detailLableAlpha_;
  std::weak_ptr<CyclePictureViewDelegate> delegate_;
  bool autoScroll_ = true;
  double timeInterval_ = 2.0;
  bool needEndlessScroll_ = true;
  std::optional<ImageBox> imageBox_;
  int actualItemCount_ = 0;
  std::shared_ptr<base::Timer> timer_;
  ui::PageControlPtr pageControl_;
  ui::CollectionViewPtr collectionView_;
  ui::CollectionViewFlowLayoutPtr flowLayout_;
  // The timer was stopped because the carousel left the window.
  bool stoppedOutsideWindow_ = false;
};

using CyclePictureViewPtr = std::shared_ptr<CyclePictureView>;
