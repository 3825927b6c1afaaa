/*
 * Gives four web screens their addresses by joining a host base from the settings to a fixed path;
 * the loading and the back button come from WebPageScreen. The base is asked for at each call and
 * not kept here. Each path brings its own leading slash.
 */
#include "shell/information_web_pages.h"

#include "platform/base/settings.h"
#include "platform/ui/class_registry.h"

// back is inherited, yet the action is registered for each class by itself.
UI_REGISTER_CLASS(FreightProductsViewController, .action("back:", &FreightProductsViewController::back))
UI_REGISTER_CLASS(LumarExpressViewController, .action("back:", &LumarExpressViewController::back))
UI_REGISTER_CLASS(PriceInfoViewController, .action("back:", &PriceInfoViewController::back))
UI_REGISTER_CLASS(NoticeInfoViewController, .action("back:", &NoticeInfoViewController::back))

std::string FreightProductsViewController::pageAddress() const {
  return base::Settings::shared().freightServicePageBase() + "/HYFH/Des.html";
}

std::string LumarExpressViewController::pageAddress() const {
  return base::Settings::shared().freightServicePageBase() + "/HYFH/Des2.html";
}

std::string PriceInfoViewController::pageAddress() const {
  return base::Settings::shared().priceQueryBase() + "/yjcx/hybj2.jsp";
}

std::string NoticeInfoViewController::pageAddress() const {
  return base::Settings::shared().freightServicePageBase() + "/HYFH/notice.html";
}
