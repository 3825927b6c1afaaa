/*
 * Builds a carousel's picture list by wrapping each string in a source of one shared kind.
 */
#include "shell/image_box.h"

ImageBox::ImageBox(ImageType type, const std::vector<std::string>& strings) : imageType(type) {
  imageArray.reserve(strings.size());
  for (const auto& s : strings) {
    imageArray.push_back(type == ImageType::Local ? ImageSource::Local(s) : ImageSource::Network(s));
  }
}
