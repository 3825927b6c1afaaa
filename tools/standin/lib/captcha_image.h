#pragma once
// Draws a portal code as a small JPEG picture with noise. The glyphs come from
// a built-in bitmap font, so no font system (and no QGuiApplication) is needed;
// safe to call from any thread.
#include <cstdint>
#include <string>

namespace standin {

class CaptchaImage {
 public:
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 40;

  // The JPEG bytes showing `code` (characters of PortalSessions::kAlphabet;
  // others are left blank). `seed` picks colours, positions and noise.
  static std::string jpeg(const std::string& code, std::uint64_t seed);
};

}  // namespace standin
