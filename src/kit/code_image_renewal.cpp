/*
 * Locks the weak view for the whole call, because drawCode reads its size and sets its background
 * before the picture goes in.
 */
#include "kit/code_image_renewal.h"

void renewCodeImage(CreateCode& yzm, const std::weak_ptr<ui::ImageView>& yzmImg) {
  if (auto view = yzmImg.lock()) view->setImage(yzm.drawCode(*view));
}
