#pragma once
// The one alert of a query screen or the form: title "警告", the buttons
// "取消" (cancel, index 0) and "确定", both only closing it. It is set up once
// when the screen's view loads; every failed check then only sets the
// message and shows it again.
#include <memory>
#include <string>

#include "platform/ui/alert_view.h"

class ValidationAlert {
 public:
  static void setUp(ui::AlertView& alert, const std::shared_ptr<ui::AlertViewDelegate>& delegate);
  static void show(ui::AlertView& alert, const std::string& message);

  static constexpr const char* kTitle = "警告";
  static constexpr const char* kCancel = "取消";
  static constexpr const char* kConfirm = "确定";
};
