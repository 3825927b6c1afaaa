#pragma once
// A modal alert inside the window: a title, a message and buttons in order.
// Any button closes it.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/object.h"

namespace ui {

class AlertView;
class View;

class AlertViewDelegate {
 public:
  virtual ~AlertViewDelegate() = default;
  virtual void alertViewClickedButtonAtIndex(AlertView& alert, int index) {}
};

class AlertView : public Object {
 public:
  AlertView();
  ~AlertView() override;

  const std::string& title() const { return title_; }
  void setTitle(const std::string& title);
  const std::string& message() const { return message_; }
  void setMessage(const std::string& message);
  // Adds a button at the end; returns its index.
  int addButtonWithTitle(const std::string& title);
  int numberOfButtons() const { return static_cast<int>(buttons_.size()); }
  std::string buttonTitleAtIndex(int index) const;
  int cancelButtonIndex() const { return cancelIndex_; }
  void setCancelButtonIndex(int index) { cancelIndex_ = index; }
  void setDelegate(const std::shared_ptr<AlertViewDelegate>& delegate) { delegate_ = delegate; }

  // Shows the alert over the key window; shown again, it shows its new text.
  void show();
  bool isVisible() const;
  // Closes the alert as a tap on the button would.
  void tapButton(int index);
  void dismiss();

  // How many times the alert has been shown (tests).
  int showCount() const { return shows_; }
  // The alerts visible now, oldest first.
  static std::vector<std::shared_ptr<AlertView>> visibleAlerts();

 private:
  void build();
  std::string title_;
  std::string message_;
  std::vector<std::string> buttons_;
  int cancelIndex_ = -1;
  int shows_ = 0;
  std::weak_ptr<AlertViewDelegate> delegate_;
  std::shared_ptr<View> overlay_;
};

using AlertViewPtr = std::shared_ptr<AlertView>;

}  // namespace ui
