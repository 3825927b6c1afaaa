#pragma once
// The About page: one wrapped label with the service's description.
#include "platform/ui/view_controller.h"

class AboutViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
  void didReceiveMemoryWarning() override { ViewController::didReceiveMemoryWarning(); }

  static constexpr const char* kAboutText =
      "VelmoKarvo是Tarnholt推出的铁路货运掌上营业厅，可以提供办理铁路货运发货业务、货物查询、产品介绍等免费服务。";
};
