#pragma once
// How the banner carousel describes its pictures: where they come from
// (ImageType), one picture (ImageSource) and the pictures of one carousel
// (ImageBox).
#include <cstddef>
#include <string>
#include <vector>

enum class ImageType { Local, Network };

// One picture: the name of a bundle image, or the URL of an image.
struct ImageSource {
  ImageType kind = ImageType::Local;
  std::string value;

  static ImageSource Local(std::string name) { return {ImageType::Local, std::move(name)}; }
  static ImageSource Network(std::string url) { return {ImageType::Network, std::move(url)}; }
  bool operator==(const ImageSource&) const = default;
};

struct ImageBox {
  ImageType imageType = ImageType::Local;
  std::vector<ImageSource> imageArray;

  // One source per string, each of the given type, in the order given.
  ImageBox(ImageType type, const std::vector<std::string>& strings);

  std::size_t count() const { return imageArray.size(); }
  // The source at an index from 0 to count() - 1.
  const ImageSource& operator[](std::size_t index) const { return imageArray.at(index); }
};
