/*
 * Resets shared state around each cash shop view test and feeds the manager server answers.
 * ListProducts and AnswerPurchase build a protocol message and call the manager's handler
 * directly, while Product only returns a record and leaves the manager alone.
 */
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"

#include "ui/framework/UIPopupManager.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "util/MirelTimerEvent.h"

void CashShopUiTestBed::SetUp() {
  EngineTest::SetUp();
  UIPopupManager::Reset();
}

void CashShopUiTestBed::TearDown() {
  // The fixture's own state is emptied first and the base class torn down last, the reverse of
  // SetUp.
  manager.Clear();
  UIPopupManager::Reset();
  MirelNoticeManager::ReleaseDefault();
  MirelTimerEvent::ClearVariables();
  EngineTest::TearDown();
}

void CashShopUiTestBed::ListProducts(int page, const std::vector<std::pair<int, int>>& uidsAndStatus) {
  KVNF::sc_common_shop_product_list_res res;
  res.set_shop_page(page);
  for (const auto& [uid, status] : uidsAndStatus) {
    KVNF::Client_Common_Shop_Product& p = *res.add_products();
    p.set_uid(uid);
    p.mutable_limit_info()->set_status(status);
  }
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
}

void CashShopUiTestBed::AnswerPurchase(int uid, int result) {
  KVNF::sc_common_shop_purchase_res res;
  res.set_uid(uid);
  res.set_result(result);
  res.set_count(1);
  manager.On_sc_common_shop_purchase_res(AGENTTYPE::FIELD, 0, res);
}

MirelCashShopManager::CashShopItem CashShopUiTestBed::Product(int uid, int type, int status, int statusCount, int page) {
  MirelCashShopManager::CashShopItem item;
  item.uid = uid;
  item.page = page;
  item.itemType = type;
  // One argument fills both status fields: Product(7, 1, 2) gives itemStatus 2 and status 2, with
  // count 0 on page 5.
  item.itemStatus = item.status = status;
  item.status_count = statusCount;
  return item;
}
