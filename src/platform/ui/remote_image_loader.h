#pragma once
// Puts pictures from the network into image views: fetched through the app's
// one HTTP session, kept in a memory cache by URL. When an image view is
// given a new URL before an earlier download for it ends, the later URL wins.
#include <memory>
#include <string>

#include "platform/ui/image_view.h"

class RemoteImageLoader {
 public:
  static void setImage(const ui::ImageViewPtr& imageView, const std::string& url);
  // Tests: forget the cache.
  static void clearCache();
};
