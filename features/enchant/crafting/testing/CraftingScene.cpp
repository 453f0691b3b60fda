/*
 * Prepares a crafting test with a controlled actor, packed templates and a live MakingManager, and
 * takes them down again. SetUp opens no tables and makes no window, so a test calls Rows and
 * MakeWindow for what it needs. Deliver feeds server records in through the recording connector
 * and the network hub.
 */
#include "features/enchant/crafting/testing/CraftingScene.h"

#include <gtest/gtest.h>

#include <string>

#include "data/rows/GameRecipeData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/enchant/crafting/UIMakingConditionsPopup.h"
#include "features/enchant/crafting/UIMakingCraftPanel.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/crafting/UIMakingPanelMaking.h"
#include "features/enchant/crafting/UIMakingPanelRecipeList.h"
#include "engine/assets/AssetKind.h"
#include "engine/testing/PngBytes.h"
#include "net/connector/ResultData.h"
#include "net/session/MirelNetwork.h"
#include "ui/framework/Manager.h"

void CraftingScene::SetUp() {
  WidgetsTestBed::SetUp();
  actors.controlActorId = 1;
  actors.spawned[1];
  actors.controlActorCulture = MirelCulture{"as", "ko"};
  // The item model answers the window's inventory subscription at once.
  items.hasItemQueryManager = true;
  AddTemplate(std::string(UIMakingCraftPanel::kTemplatePath) + ".template", UIMakingCraftPanel::kBuilder,
              UIMakingCraftPanel::BuildTemplate);
  AddTemplate(std::string(UIMakingConditionsPopup::kTemplatePath) + ".template", UIMakingConditionsPopup::kBuilder,
              UIMakingConditionsPopup::BuildTemplate);
  AddContentsTopbarTemplate();
  // The gold's icon, for the cost.
  AddAsset(kGoldIconPath, engine::AssetKind::Sprite, engine::testing::Png(8, 8));
  // Templates and assets are added before this call, which packs them for loading.
  Pack();
  // A fatal failure here makes gtest skip the test body, so tests can use `manager` without a null
  // check.
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);  // the views' manager, for the conditions popup
  manager = MakingManager::Instance();
  ASSERT_NE(manager, nullptr);
  frames.Step();  // the service registers its handlers when it wakes
}

void CraftingScene::TearDown() {
  UIMakingCraftPanel::ReleaseDefault();
  // The frame between the two clears runs what is still pending; the second clear drops an
  // instance that frame may have made.
  MakingManager::ClearVariablesSingleton();
  frames.Step();
  MakingManager::ClearVariablesSingleton();
  WidgetsTestBed::TearDown();
}

void CraftingScene::Rows(const std::string& recipes, const std::string& rates, const std::string& itemRows) {
  // All three tables are added before the single Open(); "[]" stands for a table with no rows.
  tables.Add("GameRecipeData", recipes).Add("GameRecipeRarityRateData", rates).Add("GameItemData", itemRows).Open();
}

void CraftingScene::MakeWindow() {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIMakingPanel");
  UIMakingPanel::BuildTemplate(*root);
  // BuildTemplate puts the component on the root, so it is looked up afterwards. Until this method
  // runs, `panel`, `list` and `making` are null.
  panel = root->GetComponent<UIMakingPanel>();
  list = panel->GetRecipeList();
  making = panel->GetMaking();
}

void CraftingScene::Deliver(const google::protobuf::Message& record) {
  connector.PushRecord(AGENTTYPE::FIELD, record);
  ResultData event;
  // Takes back the record just pushed. A failure ends only this helper, not the calling test.
  ASSERT_TRUE(connector.Recv(AGENTTYPE::FIELD, event));
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, event);
}

CraftingScene::Area CraftingScene::AreaOf(const engine::SceneObject* object) {
  const auto corners = engine::RectTransform::Of(object)->GetWorldCorners();
  // Corners run from the bottom left clockwise, so 0 and 2 are opposite: (10, 20) and (110, 70)
  // give left 10, bottom 20, right 110, top 70. This holds for parts that are not rotated.
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

KVNF::ProductInfo CraftingScene::Info(int recipe, int level, bool favorite, double exp) {
  KVNF::ProductInfo info;
  info.set_recipe_id(recipe);
  info.set_level(level);
  info.set_favorite(favorite);
  info.set_exp(exp);
  return info;
}
