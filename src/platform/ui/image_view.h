/*
 * Keeps a shared image and a content mode, which the befriended widget reads directly when it
 * paints; the setters leave the frame alone, and only the image constructor derives one from the
 * image's size.
 */
#pragma once
// Shows an image.
#include "platform/ui/image.h"
#include "platform/ui/view.h"

namespace ui {

enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

class ImageView : public View {
 public:
  explicit ImageView(Rect frame = {});
  explicit ImageView(const ImagePtr& image);

  ImagePtr image() const { return image_; }
  void setImage(const ImagePtr& image);
  ContentMode contentMode() const { return mode_; }
  void setContentMode(ContentMode mode);

 private:
  friend class ImageWidget;
  ImagePtr image_;
  ContentMode mode_ = ContentMode::ScaleToFill;
};

using ImageViewPtr = std::shared_ptr<ImageView>;

}  // namespace ui
