#pragma once
// Renews a screen's local verification code: the code image view shows the
// picture of a newly drawn code. Nothing happens when the view is gone.
#include <memory>

#include "kit/create_code.h"
#include "platform/ui/image_view.h"

void renewCodeImage(CreateCode& yzm, const std::weak_ptr<ui::ImageView>& yzmImg);
