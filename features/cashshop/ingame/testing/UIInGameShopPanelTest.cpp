/*
 * Drives the shop panel from both ends: a test opens it the way the game does, then plays the
 * server by answering the list request the panel sent. The order is Open, Answer, then ListedUids
 * to read what the panel made of the goods.
 */
#include "features/cashshop/ingame/testing/UIInGameShopPanelTest.h"

#include <any>
#include <cstdint>
#include <string>

#include "data/rows/GameShopItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/cashshop/ingame/UIInGameShopPanel.h"
#include "features/cashshop/ingame/UIShopProductListItem.h"
#include "net/session/MirelNetowrkEventReceiver.h"

void UIInGameShopPanelTest::SetUp() {
  InGameShopTestBed::SetUp();
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Shop");
  UIInGameShopPanel::BuildTemplate(*root);
  panel = root->GetComponent<UIInGameShopPanel>();
}

void UIInGameShopPanelTest::Open(int forcedTab) {
  // The panel takes its arguments by position, with the forced tab last. std::any keeps the exact
  // type, so the actor id is wrapped as a 64-bit integer and not as a plain int.
  panel->OnShow(nullptr, {std::any(std::string("shop_potion")), std::any(3), std::any(std::int64_t{77}),
                          std::any(forcedTab)});
}

std::vector<const KVNF::cs_shop_check_item_list_req*> UIInGameShopPanelTest::Asked() {
  return connector.SentOf<KVNF::cs_shop_check_item_list_req>();
}

KVNF::Shop_item UIInGameShopPanelTest::Good(int uid, int remained) {
  KVNF::Shop_item item;
  item.set_uid(uid);
  item.set_remained_sec(remained);
  return item;
}

// Needs at least one list request, since the last one is read without a check. Its shop key is
// echoed in the answer, and its context routes the answer to the asking panel.
bool UIInGameShopPanelTest::Answer(const std::vector<KVNF::Shop_item>& goods, int season, int seasonSeconds) {
  KVNF::sc_shop_check_item_list_res res;
  res.set_shopkey(Asked().back()->shopkey());
  for (const KVNF::Shop_item& g : goods) *res.add_item_list() = g;
  res.set_season_num(season);
  res.set_season_remained_sec(seasonSeconds);
  return MirelNetowrkEventReceiver::ApplyEvent(Asked().back()->context(), res);
}

// Keeps the order of the panel's rows, so a test can check sorting too. Each row must already be
// bound to a good.
std::vector<int> UIInGameShopPanelTest::ListedUids() const {
  std::vector<int> out;
  for (UIShopProductListItem* row : panel->Rows()) out.push_back(row->ShopItemData()->uid);
  return out;
}
