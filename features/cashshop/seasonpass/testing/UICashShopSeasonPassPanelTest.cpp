/*
 * Sets up a season pass panel over a small set of table rows and plays the server's part for it.
 * SetUp opens the tables before it builds the panel. List and Claimed then fill answer messages
 * and hand them straight to the cash shop manager's handlers, so a test controls when each one
 * arrives. RequestedPages reads the other direction, from what the connector has sent. A level
 * popup opened on the way is remembered, so that TearDown can destroy it.
 */
#include "features/cashshop/seasonpass/testing/UICashShopSeasonPassPanelTest.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "features/cashshop/seasonpass/UISeasonPassLevelPurchasePopup.h"

namespace {
constexpr int kRewardRarity = 10;  // the item property that carries the rarity
}  // namespace

void UICashShopSeasonPassPanelTest::SetUp() {
  CashShopUiTestBed::SetUp();
  // Three season pages lead to groups 5, 6 and 7, but only group 5 has experience steps, products
  // and a quest tab. The other two are there for moving between seasons.
  tables
      .Add("GameCashCategoryData", R"([
        {"uniqueId": "SP_1", "key": 7, "page": 40, "pageName": "sp_page_40", "pageTypeValue01": 5},
        {"uniqueId": "SP_2", "key": 7, "page": 41, "pageName": "sp_page_41", "pageTypeValue01": 6},
        {"uniqueId": "SP_3", "key": 7, "page": 42, "pageName": "sp_page_42", "pageTypeValue01": 7}])")
      .Add("GameSeasonPassCategoryData", R"([
        {"seasonpassGroupKey": 5, "seasonpassOn": 1, "stringidx": "sp_title_5", "seasonQuestTab": "season_5"},
        {"seasonpassGroupKey": 6, "seasonpassOn": 1, "stringidx": "sp_title_6"},
        {"seasonpassGroupKey": 7, "seasonpassOn": 1, "stringidx": "sp_title_7"}])")
      .Add("GameSeasonPassExpData", R"([
        {"groupKey": 5, "needExps": [0, 100, 200, 0], "totalExp": 300, "startBonusLevel": 4}])")
      .Add("GameCashShopData", R"([
        {"uid": 4001, "page": 40, "type": 13, "seasonPassGroup": 5},
        {"uid": 4002, "page": 40, "type": 8, "seasonPassGroup": 5},
        {"uid": 4003, "page": 40, "type": 9, "seasonPassGroup": 5},
        {"uid": 4004, "page": 40, "type": 10, "seasonPassGroup": 5},
        {"uid": 4005, "page": 40, "type": 11, "seasonPassGroup": 5, "priceType": 101, "price": 100}])")
      .Add("GameItemData", R"([{"Key": 101, "stringIdx": "Gold", "icon": "UI/Icons/gold"}])")
      .Open();
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("SeasonPass");
  panel = UICashShopSeasonPassPanel::BuildTemplate(*root);
  root->SetActive(true);
}

// The root is kept in levelPopupRoot for TearDown, and the popup is filled only after it has been
// made active.
UISeasonPassLevelPurchasePopup* UICashShopSeasonPassPanelTest::OpenLevelPopup(const SeasonPassInfo& info) {
  levelPopupRoot = engine::SceneObject::CreateWith<engine::RectTransform>("LevelPurchase");
  UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::BuildTemplate(*levelPopupRoot);
  levelPopupRoot->SetActive(true);
  popup->SetData(info);
  return popup;
}

void UICashShopSeasonPassPanelTest::TearDown() {
  // Null unless the test called OpenLevelPopup.
  if (levelPopupRoot) engine::SceneObject::Destroy(levelPopupRoot);
  manager.Clear();
  CashShopUiTestBed::TearDown();
}

void UICashShopSeasonPassPanelTest::List(int standard, int premium1, int premium2, int levels, int rewardStatus, int level,
                                       int seasonStatus) {
  KVNF::sc_common_shop_product_list_res res;
  res.set_shop_page(40);
  res.set_show_seasonpass_info(true);
  for (const auto& [uid, status] : std::vector<std::pair<int, int>>{
           {kUICashShopSeasonPassPanelTestFree, kUICashShopSeasonPassPanelTestOnSale}, {kUICashShopSeasonPassPanelTestStandard, standard}, {kUICashShopSeasonPassPanelTestPremium1, premium1}, {kUICashShopSeasonPassPanelTestPremium2, premium2}, {kUICashShopSeasonPassPanelTestLevels, levels}}) {
    KVNF::Client_Common_Shop_Product& p = *res.add_products();
    p.set_uid(uid);
    p.mutable_limit_info()->set_status(status);
    // Only the free and the standard track carry level rewards; the premium passes and the level
    // product are listed with their status alone.
    if (uid != kUICashShopSeasonPassPanelTestFree && uid != kUICashShopSeasonPassPanelTestStandard) continue;
    for (int id = 1; id <= 4; ++id) {
      KVNF::Client_Common_Shop_Condition_Reward& r = *p.add_condition_rewards();
      r.set_id(id);
      // Only levels below the current one take rewardStatus. With level 2, reward 1 gets it and
      // rewards 2 to 4 stay at 0.
      r.set_status(id < level ? rewardStatus : 0);
      // The key names both track and level: uid 4002 and level 3 give 40023, so a test can tell
      // which reward it sees.
      r.add_reward_items()->mutable_item()->set_key(uid * 10 + id);
      r.mutable_reward_items(0)->mutable_item()->set_count(1);
      if (!rewardRarities) continue;
      KVNF::TextItem& rarity = *r.mutable_reward_items(0)->add_property();
      rarity.set_id(kRewardRarity);
      rarity.set_fvalue(id);
    }
  }
  KVNF::Client_Common_Shop_SeasonPass& s = *res.add_seasonpass_info();
  s.set_groupkey(5);
  s.set_status(seasonStatus);
  s.set_status_duration(3600);
  s.set_level(level);
  s.set_exp(40);
  manager.On_sc_common_shop_product_list_res(AGENTTYPE::FIELD, 0, res);
}

// Context and result are passed through unchanged, so a test can also send an answer that fails.
void UICashShopSeasonPassPanelTest::Claimed(int context, int result) {
  KVNF::sc_common_shop_receive_extra_reward_res res;
  res.set_context(context);
  res.set_result(result);
  manager.On_sc_common_shop_receive_extra_reward_res(AGENTTYPE::FIELD, 0, res);
}

std::vector<int> UICashShopSeasonPassPanelTest::RequestedPages() const {
  std::vector<int> pages;
  for (const auto* req : connector.SentOf<KVNF::cs_common_shop_product_list_req>()) pages.push_back(req->shop_page());
  return pages;
}

// A null button counts as not shown, so callers need not check for it first.
bool UICashShopSeasonPassPanelTest::Shown(engine::Button* button) { return button && button->sceneObject()->activeSelf(); }
