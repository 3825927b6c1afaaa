#pragma once
// The result pages of the location query: a white page titled "追踪详情"
// that shows one text, the car's or the container's status sentence or the
// portal's message, in a label over the page. The car page and the container
// page are one design in two classes. Made in code: construct, set `result`,
// push. The text is put into the label when the view loads; a later change
// of `result` is not shown.
#include <memory>
#include <string>

#include "platform/ui/label.h"
#include "platform/ui/view_controller.h"

class LocationResultPage : public ui::ViewController {
 public:
  LocationResultPage();

  // The text to show.
  std::string result;
  // Shows `result`.
  const ui::LabelPtr resultLabel;

  void viewDidLoad() override;

  static constexpr const char* kTitle = "追踪详情";
  static constexpr double kFontSize = 16;
  // The label spans the page less 10 points at each side; it is raised by 80
  // points, so the text stands above the middle of the page.
  static constexpr double kSideInset = 10, kRaise = 80;
};

// The car page.
class ChResultViewController : public LocationResultPage {};
// The container page.
class XhResultViewController : public LocationResultPage {};
