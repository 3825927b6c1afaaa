/*
 * Shows one picture with a caption label above it in the view order. The setters keep their value
 * and, apart from the picture, pass it straight to the label, while layout places both subviews
 * from the cell's current size. The label starts hidden and appears with the first caption
 * assignment.
 */
#include "shell/cycle_picture_cell.h"

#include "platform/ui/remote_image_loader.h"

std::shared_ptr<CyclePictureCell> CyclePictureCell::create(ui::Rect frame) {
  auto cell = std::make_shared<CyclePictureCell>(Token{}, frame);
  cell->setUp();
  return cell;
}

CyclePictureCell::CyclePictureCell(Token, ui::Rect frame) : ui::CollectionViewCell(frame) {}

void CyclePictureCell::setUp() {
  imageView_ = std::make_shared<ui::ImageView>();
  imageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  addSubview(imageView_);

  detailLable_ = std::make_shared<ui::Label>();
  detailLable_->setTextColor(detailLableTextColor_);
  detailLable_->setShadowColor(ui::Color::gray());
  detailLable_->setNumberOfLines(0);
  detailLable_->setBackgroundColor(detailLableBackgroundColor_);
  detailLable_->setHidden(true);
  addSubview(detailLable_);

  // Shows where no picture covers the cell (loading, or a missing image).
  setBackgroundColor(ui::Color::green());
}

bool CyclePictureCell::isUsableUrl(const std::string& url) {
  if (url.empty()) return false;
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
    switch (c) {
      case '"': case '<': case '>': case '\\': case '^': case '`': case '{': case '|': case '}': return false;
      default: break;
    }
  }
  return true;
}

void CyclePictureCell::setImageSource(const ImageSource& source) {
  imageSource_ = source;
  if (source.kind == ImageType::Local) {
    imageView_->setImage(ui::Image::named(source.value));
  } else if (isUsableUrl(source.value)) {
    RemoteImageLoader::setImage(imageView_, source.value);
  } else {
    // Cells are reused, so the picture of an earlier item has to be cleared.
    imageView_->setImage(nullptr);
  }
}

void CyclePictureCell::setImageDetail(const std::optional<std::string>& detail) {
  imageDetail_ = detail;
  detailLable_->setHidden(false);
  detailLable_->setText(detail.value_or(""));
}

void CyclePictureCell::setDetailLableTextFont(const ui::Font& font) {
  detailLableTextFont_ = font;
  detailLable_->setFont(font);
}

void CyclePictureCell::setDetailLableTextColor(const ui::Color& color) {
  detailLableTextColor_ = color;
  detailLable_->setTextColor(color);
}

void CyclePictureCell::setDetailLableBackgroundColor(const ui::Color& color) {
  detailLableBackgroundColor_ = color;
  detailLable_->setBackgroundColor(color);
}

void CyclePictureCell::setDetailLableHeight(double height) {
  detailLableHeight_ = height;
  ui::Rect f = detailLable_->frame();
  // Origin and width stay as they are. With a caption set, the next layout moves the band so that
  // it ends at the lower edge again.
  detailLable_->setFrame(ui::Rect(f.origin, ui::Size{f.width(), height}));
}

void CyclePictureCell::setDetailLableAlpha(double alpha) {
  detailLableAlpha_ = alpha;
  detailLable_->setAlpha(alpha);
}

void CyclePictureCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  imageView_->setFrame(bounds());
  if (imageDetail_) {
    ui::Rect f = frame();
    // With the default height of 60, a cell 200 high has its band from 140 to 200.
    detailLable_->setFrame(ui::Rect(0, f.height() - detailLableHeight_, f.width(), detailLableHeight_));
    // The label is not given a font in setUp, so the stored default reaches it here.
    detailLable_->setFont(detailLableTextFont_);
  }
}
