#pragma once
// The four information web pages the home grid opens, alike in everything
// but the page they load.
#include "shell/web_page_screen.h"

// "/HYFH/Des.html" on the freight service's page port.
class FreightProductsViewController : public WebPageScreen {
 public:
  std::string pageAddress() const override;
};

// "/HYFH/Des2.html" on the freight service's page port.
class LumarExpressViewController : public WebPageScreen {
 public:
  std::string pageAddress() const override;
};

// "/yjcx/hybj2.jsp" on the price-query site.
class PriceInfoViewController : public WebPageScreen {
 public:
  std::string pageAddress() const override;
};

// "/HYFH/notice.html" on the freight service's page port.
class NoticeInfoViewController : public WebPageScreen {
 public:
  std::string pageAddress() const override;
};
