#pragma once

#include "ui/framework/UIWindow.h"

namespace UI::CashShop {

// A page of the cash shop screen, carried by a page template: the page
// host shows it for a shop page number, and the page refreshes itself from
// the cash shop manager's product list.
class BaseCashShopPage : public UIWindow {
 public:
  virtual void Show(int targetPage) = 0;
  virtual void Hide() = 0;
  virtual void RefreshPageInfo() = 0;
  int CurPage() const { return _curPage; }

 protected:
  int _curPage = 0;
};

}  // namespace UI::CashShop
