#pragma once
// The local verification code of the cargo query, the delivery query and the
// shipping-request form: a four-digit code drawn as a small picture with
// random colours, random digit positions and four interference lines. The
// screen itself checks the typed code; nothing of it leaves the device.
//
// The digits come from random() of the C library (never seeded, so the codes
// repeat from launch to launch); colours and positions from arc4random().
// Both sources can be replaced for tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/image_view.h"

class CreateCode {
 public:
  // Where the random values come from.
  struct RandomSources {
    std::function<long()> digit;            // random()
    std::function<std::uint32_t()> value;   // arc4random()
  };
  static RandomSources systemRandomSources();

  CreateCode();
  explicit CreateCode(RandomSources sources);
  virtual ~CreateCode() = default;

  const std::vector<std::string> chars{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  const int changeCount = 4;
  const int lineCount = 4;
  const double lineWidth = 1.0;

  // The current code: "" until the first drawCode.
  virtual std::string changeString() const { return changeString_; }
  virtual void setChangeString(const std::string& code) { changeString_ = code; }
  // The margin kept free at the right of each quarter and at the bottom when
  // the digits are placed (not the size they are drawn in).
  virtual double fontSize() const { return fontSize_; }
  virtual void setFontSize(double size) { fontSize_ = size; }

  // Replaces the current code by four new digits.
  virtual void changeCode();
  // Makes a new code, gives the image view a new random background colour and
  // returns a picture of the code the size of the view's current picture. The
  // caller puts it into the view.
  virtual ui::ImagePtr drawCode(ui::ImageView& imageView);
  // True exactly when the input equals the current code (no trimming).
  virtual bool checkCode(const std::string& input) const;
  // A random opaque colour; each component one of 0, 1/256, ..., 255/256.
  virtual ui::Color randomColor();

  // The canvas size used when the view shows no picture of a usable size.
  static constexpr ui::Size kFallbackCanvas{100, 40};

 private:
  RandomSources sources_;
  std::string changeString_;
  double fontSize_;
};
