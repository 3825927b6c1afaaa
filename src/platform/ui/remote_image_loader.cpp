/*
 * Sets a picture from a 64-entry memory cache, or downloads it and sets it only if the view still
 * waits for that URL. wanted() records the latest URL asked for by each waiting view, and each
 * response is checked against it.
 */
#include "platform/ui/remote_image_loader.h"

#include <list>
#include <map>

#include "platform/net/http_client.h"

namespace {

// A bounded memory cache, least recently used out first.
class ImageCache {
 public:
  ui::ImagePtr find(const std::string& url) {
    auto it = index_.find(url);
    if (it == index_.end()) return nullptr;
    // splice() relinks the node without invalidating iterators, so the one in index_ stays good.
    order_.splice(order_.begin(), order_, it->second);
    return it->second->second;
  }
  void put(const std::string& url, const ui::ImagePtr& image) {
    if (auto it = index_.find(url); it != index_.end()) order_.erase(it->second);
    order_.emplace_front(url, image);
    index_[url] = order_.begin();
    while (order_.size() > kCapacity) {
      // The index entry goes first, because its key is read from the node about to be popped.
      index_.erase(order_.back().first);
      order_.pop_back();
    }
  }
  void clear() {
    order_.clear();
    index_.clear();
  }

 private:
  static constexpr std::size_t kCapacity = 64;
  std::list<std::pair<std::string, ui::ImagePtr>> order_;
  std::map<std::string, std::list<std::pair<std::string, ui::ImagePtr>>::iterator> index_;
};

ImageCache& cache() {
  static ImageCache c;
  return c;
}

// The URL each image view waits for, by view.
std::map<const ui::ImageView*, std::string>& wanted() {
  static std::map<const ui::ImageView*, std::string> m;
  return m;
}

}  // namespace

void RemoteImageLoader::setImage(const ui::ImageViewPtr& imageView, const std::string& url) {
  if (!imageView) return;
  if (auto hit = cache().find(url)) {
    // Dropping the entry makes a download still under way for this view come to nothing.
    wanted().erase(imageView.get());
    imageView->setImage(hit);
    return;
  }
  wanted()[imageView.get()] = url;
  std::weak_ptr<ui::ImageView> weak = imageView;
  // Used only as a map key and never dereferenced; the weak pointer tells whether the view still
  // lives.
  const ui::ImageView* key = imageView.get();
  HttpClient::shared().request(HttpMethod::GET, url)->onData(
      [weak, key, url](const HttpRequest&, const HttpResponse*, const std::optional<HttpRequest::Body>& body,
                       const std::optional<HttpError>&) {
        ui::ImagePtr image = body ? ui::Image::fromData(*body) : nullptr;
        // Cached even when the view is gone or wants another URL by now.
        if (image) cache().put(url, image);
        auto view = weak.lock();
        auto it = wanted().find(key);
        if (!view) {
          if (it != wanted().end() && it->second == url) wanted().erase(it);
          return;
        }
        if (it == wanted().end() || it->second != url) return;  // a later URL took its place
        wanted().erase(it);
        if (image) view->setImage(image);
      });
}

void RemoteImageLoader::clearCache() { cache().clear(); }
