#pragma once
// The terms of service of the shipping request. The scene holds the whole
// page: the terms text in a scroll view that lies below the navigation bar
// by its frame, so the view is not inset for the bar.
//
// Scene "fwtk" of storyboard "One".
#include "platform/ui/view_controller.h"

class FwtkController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
