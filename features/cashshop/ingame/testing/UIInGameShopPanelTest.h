#pragma once

// The NPC shop panel's fixture, shared by its two test files
// (UIInGameShopPanel_test.cpp and UIInGameShopPanelGoods_test.cpp): the in-game
// shop's bed with the panel built, and the opening, the server's list
// answer and the listed goods the tests read. Its body is in
// UIInGameShopPanelTest.cpp, compiled once.

#include <vector>

#include "features/cashshop/ingame/testing/InGameShopTestBed.h"
#include "net/connector/records/shop.pb.h"

class UIInGameShopPanel;

class UIInGameShopPanelTest : public InGameShopTestBed {
 protected:
  void SetUp() override;
  void Open(int forcedTab);
  std::vector<const KVNF::cs_shop_check_item_list_req*> Asked();
  static KVNF::Shop_item Good(int uid, int remained = 0);
  bool Answer(const std::vector<KVNF::Shop_item>& goods, int season = 0, int seasonSeconds = 0);
  std::vector<int> ListedUids() const;

  UIInGameShopPanel* panel = nullptr;
};
