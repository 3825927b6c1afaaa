#pragma once
// The QR page: the app's QR code with a caption, on white. No screen opens
// it.
#include <memory>

#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/view_controller.h"

class YytjController : public ui::ViewController {
 public:
  void viewDidLoad() override;
  void test(ui::Sender sender) {}

  std::weak_ptr<ui::ImageView> ermImg;
  std::weak_ptr<ui::Label> showText;
};
