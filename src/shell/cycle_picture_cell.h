#pragma once
// One picture of the banner carousel: a bundle image or a picture from the
// network over the whole cell, and an optional caption in a band along the
// lower edge.
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/collection_view_cell.h"
#include "platform/ui/font.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "shell/image_box.h"

class CyclePictureCell : public ui::CollectionViewCell {
  struct Token {};

 public:
  // The only way a cell is made (its subviews need the cell to be owned).
  static std::shared_ptr<CyclePictureCell> create(ui::Rect frame);
  CyclePictureCell(Token, ui::Rect frame);

  // Every assignment loads the picture, also of the same source again.
  const ImageSource& imageSource() const { return imageSource_; }
  virtual void setImageSource(const ImageSource& source);
  // Every assignment shows the caption label with the new text (none: empty).
  const std::optional<std::string>& imageDetail() const { return imageDetail_; }
  virtual void setImageDetail(const std::optional<std::string>& detail);

  // The caption's look; each assignment applies to the label at once.
  ui::Font detailLableTextFont() const { return detailLableTextFont_; }
  virtual void setDetailLableTextFont(const ui::Font& font);
  ui::Color detailLableTextColor() const { return detailLableTextColor_; }
  virtual void setDetailLableTextColor(const ui::Color& color);
  ui::Color detailLableBackgroundColor() const { return detailLableBackgroundColor_; }
  virtual void setDetailLableBackgroundColor(const ui::Color& color);
  double detailLableHeight() const { return detailLableHeight_; }
  virtual void setDetailLableHeight(double height);
  double detailLableAlpha() const { return detailLableAlpha_; }
  virtual void setDetailLableAlpha(double alpha);

  void layoutSubviews() override;

  // Whether a URL can be made from the string; one that cannot is treated
  // as a bundle name without an image.
  static bool isUsableUrl(const std::string& url);

 private:
  void setUp();

  ImageSource imageSource_ = ImageSource::Local("");
  std::optional<std::string> imageDetail_;
  ui::Font detailLableTextFont_ = ui::Font::named("Helvetica-Bold", 18);
  ui::Color detailLableTextColor_ = ui::Color::white();
  ui::Color detailLableBackgroundColor_ = ui::Color::clear();
  double detailLableHeight_ = 60;
  double detailLableAlpha_ = 1;
  ui::ImageViewPtr imageView_;
  ui::LabelPtr detailLable_;
};

using CyclePictureCellPtr = std::shared_ptr<CyclePictureCell>;
