/*
 * Repeats a list of pictures through a paging collection view and keeps a page control and a timer
 * in step with it. New pictures pass through setPictures to refreshCycle, which recounts the
 * items, reloads them, replaces the page control and restarts the timer. Cells, taps and the
 * current dot all turn an item number back into a picture by its remainder. Dragging and leaving
 * the window stop the timer, and their counterparts start it again if automatic turning is on.
 */
#include "shell/cycle_picture_view.h"

#include "shell/cycle_picture_cell.h"

std::shared_ptr<CyclePictureView> CyclePictureView::withLocalImages(ui::Rect frame, const Names& localImageArray) {
  auto view = std::make_shared<CyclePictureView>(Token{}, frame);
  view->setUp();
  if (localImageArray) view->setLocalImageArray(localImageArray);
  return view;
}

std::shared_ptr<CyclePictureView> CyclePictureView::withImageURLs(ui::Rect frame, const Names& imageURLArray) {
  auto view = std::make_shared<CyclePictureView>(Token{}, frame);
  view->setUp();
  if (imageURLArray) view->setImageURLArray(imageURLArray);
  return view;
}

CyclePictureView::CyclePictureView(Token, ui::Rect frame) : ui::View(frame) {}

CyclePictureView::~CyclePictureView() {
  // The run loop holds a scheduled timer; it must not outlive the carousel.
  if (timer_) timer_->invalidate();
}

void CyclePictureView::setUp() {
  flowLayout_ = std::make_shared<ui::CollectionViewFlowLayout>();
  // Items are as wide as the view, so any gap between them would push each further page more out
  // of line with its picture.
  flowLayout_->setMinimumLineSpacing(0);
  flowLayout_->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);

  collectionView_ = std::make_shared<ui::CollectionView>(bounds(), flowLayout_);
  collectionView_->setBackgroundColor(ui::Color::orange());
  collectionView_->setShowsVerticalScrollIndicator(false);
  collectionView_->setShowsHorizontalScrollIndicator(false);
  collectionView_->setBounces(false);
  collectionView_->setPagingEnabled(true);
  // A shared pointer must already own the view for this call, which is why setUp runs after
  // construction and not in the constructor.
  auto self = std::static_pointer_cast<CyclePictureView>(shared_from_this());
  collectionView_->setDataSource(self);
  collectionView_->setDelegate(self);
  collectionView_->registerClass(kCellID, [] {
    return std::static_pointer_cast<ui::CollectionViewCell>(CyclePictureCell::create(ui::Rect{}));
  });
  addSubview(collectionView_);
}

// ---- pictures -------------------------------------------------------------

void CyclePictureView::setLocalImageArray(const Names& names) {
  localImageArray_ = names;
  if (names) setPictures(ImageType::Local, *names);
}

void CyclePictureView::setImageURLArray(const Names& urls) {
  imageURLArray_ = urls;
  if (urls) setPictures(ImageType::Network, *urls);
}

void CyclePictureView::setPictures(ImageType type, const std::vector<std::string>& strings) {
  // There is one box for both kinds, so whichever list was assigned last, local or network, is the
  // one shown.
  imageBox_ = ImageBox(type, strings);
  refreshCycle();
}

void CyclePictureView::refreshCycle() {
  // Endless scrolling can be switched before there are pictures; the flag is then just kept, and
  // the first assignment uses it.
  if (!imageBox_) return;
  int n = static_cast<int>(imageBox_->count());
  // Three pictures give 3 * 150 = 450 items, or 3 when endless scrolling is off. This is set
  // before the reload because numberOfItemsInSection answers with it.
  actualItemCount_ = needEndlessScroll_ ? n * kImageTimes : n;
  collectionView_->reloadData();

  if (pageControl_) pageControl_->removeFromSuperview();
  if (showPageControl_) {
    auto control = std::make_shared<ui::PageControl>();
    // One dot for each picture, not for each repeated item.
    control->setNumberOfPages(n);
    control->setCurrentPageIndicatorTintColor(currentDotColor_);
    control->setPageIndicatorTintColor(otherDotColor_);
    control->setUserInteractionEnabled(false);
    addSubview(control);
    pageControl_ = control;
    // A new subview: the next layout places it and goes back to the first picture.
    setNeedsLayout();
  }

  if (autoScroll_) setupTimer();
}

// ---- page control ---------------------------------------------------------

void CyclePictureView::setShowPageControl(bool show) {
  showPageControl_ = show;
  // This only shows or hides a control that exists; making one is left to refreshCycle, which
  // reads the flag.
  if (pageControl_) pageControl_->setHidden(!show);
}

void CyclePictureView::setCurrentDotColor(const ui::Color& color) {
  currentDotColor_ = color;
  if (pageControl_) pageControl_->setCurrentPageIndicatorTintColor(color);
}

void CyclePictureView::setOtherDotColor(const ui::Color& color) {
  otherDotColor_ = color;
  if (pageControl_) pageControl_->setPageIndicatorTintColor(color);
}

// ---- timer ----------------------------------------------------------------

void CyclePictureView::setAutoScroll(bool autoScroll) {
  autoScroll_ = autoScroll;
  stopTimer();
  if (autoScroll) setupTimer();
}

void CyclePictureView::setTimeInterval(double seconds) {
  timeInterval_ = seconds;
  // A scheduled timer keeps the interval it was made with, so a new one replaces it and the wait
  // starts over.
  if (autoScroll_) setupTimer();
}

void CyclePictureView::setNeedEndlessScroll(bool endless) {
  needEndlessScroll_ = endless;
  refreshCycle();
}

void CyclePictureView::setupTimer() {
  // At most one timer may run: the run loop would go on firing an old one after its pointer here
  // was overwritten.
  stopTimer();
  // The timer holds the carousel weakly; the carousel invalidates it when it
  // goes, so no cycle keeps either alive.
  std::weak_ptr<CyclePictureView> weak = std::static_pointer_cast<CyclePictureView>(shared_from_this());
  timer_ = base::Timer::scheduledRepeating(timeInterval_, [weak] {
    if (auto self = weak.lock()) self->changePicture();
  });
}

void CyclePictureView::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_ = nullptr;
}

void CyclePictureView::changePicture() { autoChangePicture(*collectionView_); }

// ---- layout and hierarchy -------------------------------------------------

void CyclePictureView::layoutSubviews() {
  ui::View::layoutSubviews();
  if (flowLayout_) flowLayout_->setItemSize(frame().size);
  collectionView_->setFrame(bounds());
  collectionView_->setContentInset({});
  if (pageControl_) {
    adjustPageControlPlace(*pageControl_);
    // This runs at each layout while there is a page control, not just at the one that follows a
    // refresh.
    showFirstImagePage(*collectionView_);
  }
}

void CyclePictureView::willMoveToSuperview(ui::View* newSuperview) {
  ui::View::willMoveToSuperview(newSuperview);
  if (newSuperview) return;
  // Removal is final for the timer, unlike leaving the window. With timer_ already null, a window
  // change that follows does not set the flag, so adding the carousel again does not restart the
  // turning by itself.
  stopTimer();
  stoppedOutsideWindow_ = false;
}

void CyclePictureView::didMoveToWindow() {
  ui::View::didMoveToWindow();
  if (!window()) {
    // A screen that was pushed over or replaced does not keep turning.
    if (timer_) {
      stopTimer();
      // Set only if a timer was really running, so that coming back restores what was there and a
      // first move into a window leaves the timer from refreshCycle alone.
      stoppedOutsideWindow_ = true;
    }
    return;
  }
  if (stoppedOutsideWindow_) {
    stoppedOutsideWindow_ = false;
    // Automatic turning may have been switched off while the carousel was outside the window.
    if (autoScroll_) setupTimer();
  }
}

// ---- collection view ------------------------------------------------------

int CyclePictureView::numberOfItemsInSection(ui::CollectionView&, int) { return actualItemCount_; }

std::shared_ptr<ui::CollectionViewCell> CyclePictureView::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                                 ui::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<CyclePictureCell>(collectionView.dequeueReusableCell(kCellID, indexPath));
  if (!cell) return nullptr;
  // The count is the divisor below, so an empty box must be kept out.
  if (imageBox_ && imageBox_->count() > 0) {
    // With 3 pictures, item 226 shows picture 226 % 3 = 1.
    cell->setImageSource((*imageBox_)[static_cast<std::size_t>(indexPath.item()) % imageBox_->count()]);
  }
  if (imageDetailArray_ && !imageDetailArray_->empty()) {
    const auto& details = *imageDetailArray_;
    // Captions wrap by their own count. A list as long as the pictures keeps each caption with its
    // picture; with 3 pictures and 2 captions, item 3 shows picture 0 with caption 1, while item 0
    // shows it with caption 0.
    cell->setImageDetail(details[static_cast<std::size_t>(indexPath.item()) % details.size()]);
    if (detailLableTextFont_) cell->setDetailLableTextFont(*detailLableTextFont_);
    if (detailLableTextColor_) cell->setDetailLableTextColor(*detailLableTextColor_);
    if (detailLableBackgroundColor_) cell->setDetailLableBackgroundColor(*detailLableBackgroundColor_);
    if (detailLableHeight_) cell->setDetailLableHeight(*detailLableHeight_);
    if (detailLableAlpha_) cell->setDetailLableAlpha(*detailLableAlpha_);
  }
  return cell;
}

void CyclePictureView::didSelectItemAtIndexPath(ui::CollectionView&, ui::IndexPath indexPath) {
  auto listener = delegate();
  if (!listener || !imageBox_ || imageBox_->count() == 0) return;
  int n = static_cast<int>(imageBox_->count());
  // The listener may drop the last other reference to the carousel, so this one keeps it alive
  // until the call returns.
  auto keep = shared_from_this();
  // The listener is given the picture's index, not the repeated item's: with 3 pictures, a tap on
  // item 226 is reported as item 1.
  listener->didSelectItemAtIndexPath(*this, ui::IndexPath::forItem(indexPath.item() % n, indexPath.section));
}

void CyclePictureView::scrollViewDidScroll(ui::ScrollView&) {
  if (!pageControl_ || !imageBox_ || imageBox_->count() == 0) return;
  int item = currentItem(*collectionView_);
  // A negative item would give a negative page, since -1 % 3 is -1 in C++.
  if (item < 0) return;
  pageControl_->setCurrentPage(item % static_cast<int>(imageBox_->count()));
}

void CyclePictureView::scrollViewWillBeginDragging(ui::ScrollView&) {
  // The page must not turn by itself while it is being dragged.
  if (autoScroll_) stopTimer();
}

void CyclePictureView::scrollViewDidEndDragging(ui::ScrollView&, bool) {
  // Starts a full interval, 2 seconds by default, from the moment the drag ends, whether or not
  // the view is still slowing down.
  if (autoScroll_) setupTimer();
}
