#include "features/enchant/crafting/UIMakingPanelMaking.h"

#include <gtest/gtest.h>

#include "features/enchant/crafting/UIMakingCraftPanel.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/crafting/testing/CraftingScene.h"

namespace {

constexpr const char* kRecipes = R"([
  {"Key": 1, "create_tap": "equip", "type_option1": "weapon", "type_option2": "sword", "tier": 1, "make_on_off": 1,
   "result_name": "sword_name", "continent": "0", "contentlanguage": "0", "dropGroup_create_key": 77,
   "material_Key_1": 900, "material_count_1": 3, "material_Key_2": 901, "material_count_2": 2,
   "money_key_1": 101, "money_count_1": 1000},
  {"Key": 2, "create_tap": "equip", "type_option1": "weapon", "type_option2": "sword", "tier": 1, "make_on_off": 1,
   "continent": "0", "contentlanguage": "0", "material_Key_1": 900, "material_count_1": 1,
   "need_recipe_key": 950, "need_recipe_count": 1},
  {"Key": 3, "create_tap": "equip", "type_option1": "weapon", "type_option2": "sword", "tier": 1, "make_on_off": 1,
   "continent": "0", "contentlanguage": "0", "make_free": true, "money_key_1": 101, "money_count_1": 500},
  {"Key": 4, "create_tap": "equip", "type_option1": "weapon", "type_option2": "sword", "tier": 1, "make_on_off": 1,
   "continent": "eu", "contentlanguage": "0", "material_Key_1": 900, "material_count_1": 1}])";

class MakingDetailTest : public CraftingScene {
 protected:
  void SetUp() override {
    CraftingScene::SetUp();
    Rows(kRecipes);
    MakeWindow();
    strings.texts["sword_name"] = "Sword";
  }
};

TEST_F(MakingDetailTest, MakableCountIsTheSmallestShareOfTheMaterials) {
  items.itemCounts = {{900, 10}, {901, 5}, {101, 5000}};
  making->Set(1, nullptr);
  EXPECT_EQ(making->NameText(), "Sword");
  EXPECT_EQ(making->LevelText(), "Lv 1");
  EXPECT_EQ(making->MakableCount(), 2);
  EXPECT_EQ(making->MakeCount(), 1);
  EXPECT_EQ(making->SliderMin(), 1);
  EXPECT_EQ(making->SliderMax(), 2);
  EXPECT_EQ(making->CountText(), "1/2");
  EXPECT_EQ(making->GoldText(), "1,000");
  EXPECT_FALSE(making->GoldShort());
  EXPECT_TRUE(making->MakeButtonEnabled());
  making->OnClickMax();
  EXPECT_EQ(making->MakeCount(), 2);
  EXPECT_EQ(making->MaterialRows()[0].countText, "<color=#379D00>10</color> / 6");
  EXPECT_EQ(platform.played.back(), "event:/se2d/ui/ui_vol_up");
  making->OnClickPlusTen();  // capped at the makable count
  EXPECT_EQ(making->MakeCount(), 2);
}

TEST_F(MakingDetailTest, TooFewMaterialsGiveNothingToMake) {
  items.itemCounts = {{900, 2}, {901, 5}};
  making->Set(1, nullptr);
  EXPECT_EQ(making->MakableCount(), 0);
  EXPECT_EQ(making->MakeCount(), 0);
  EXPECT_EQ(making->CountText(), "0/0");
  EXPECT_FALSE(making->MakeButtonEnabled());
  EXPECT_EQ(making->MaterialRows()[0].countText, "<color=#C4452E>2</color> / 3");
  making->OnClickMinus();
  EXPECT_EQ(making->MakeCount(), 0);
  making->OnClickMakeButton();
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!create_sysmsg_10,3,100)") || !hud.topTexts.empty());
  EXPECT_TRUE(connector.SentOf<KVNF::cs_production_action_req>().empty());
}

TEST_F(MakingDetailTest, TheMakeButtonChecksTheRecipeBookThenTheGoldThenStarts) {
  items.itemCounts = {{900, 4}};
  making->Set(2, nullptr);
  making->OnClickMakeButton();  // the recipe book is checked before anything else
  ASSERT_EQ(hud.topTexts.size(), 1u);
  EXPECT_NE(hud.topTexts[0].find("create_sysmsg_14"), std::string::npos);

  items.itemCounts = {{900, 10}, {901, 5}, {101, 999}};
  making->Set(1, nullptr);
  making->OnClickMakeButton();
  ASSERT_EQ(hud.topTexts.size(), 2u);
  EXPECT_NE(hud.topTexts[1].find("comn_FailMsg_gold"), std::string::npos);
  EXPECT_TRUE(making->GoldShort());

  items.itemCounts[101] = 2000;
  making->Set(1, nullptr);
  making->OnClickPlus();
  making->OnClickMakeButton();
  auto sent = connector.SentOf<KVNF::cs_production_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 1);
  EXPECT_EQ(sent[0]->recipe_id(), 1);
  EXPECT_EQ(sent[0]->make_count(), 2);
  EXPECT_EQ(platform.played.back(), "event:/se2d/ui/ui_coin");
}

TEST_F(MakingDetailTest, AFreeRecipeMakesOneAndSkipsTheGold) {
  making->Set(3, nullptr);
  EXPECT_EQ(making->MakableCount(), 1);
  EXPECT_EQ(making->MakeCount(), 1);
  EXPECT_EQ(making->GoldText(), "0");  // nothing to pay, so nothing short
  EXPECT_FALSE(making->GoldShort());
  making->OnClickMakeButton();
  EXPECT_EQ(connector.SentOf<KVNF::cs_production_action_req>().size(), 1u);
}

TEST_F(MakingDetailTest, ARecipeWithACulturalConditionCannotBeMadeWithoutTheCulture) {
  items.itemCounts = {{900, 4}};
  making->Set(4, nullptr);
  EXPECT_FALSE(making->IsAvailableDimensionCondition());
  EXPECT_FALSE(making->MakeButtonEnabled());
  EXPECT_EQ(making->CountText(), "0/0");
}

TEST_F(MakingDetailTest, AnUnknownRecipeKeepsThePreviousContent) {
  items.itemCounts = {{900, 10}, {901, 5}};
  making->Set(1, nullptr);
  making->Set(77, nullptr);
  EXPECT_EQ(making->RecipeData()->Key, 1);
  ASSERT_EQ(hud.topTexts.size(), 1u);
  EXPECT_EQ(hud.topTexts[0], "[key:77] GameRecipeData not found");
}

TEST_F(MakingDetailTest, ASuccessfulStartOpensTheCraftRunWithTheRecordBeforeAndShowsTheNewOne) {
  items.itemCounts = {{900, 10}, {901, 5}, {101, 5000}};
  panel->OnShow("equip", std::nullopt);
  KVNF::sc_production_list_res list;
  list.set_create_tab("equip");
  *list.add_products() = Info(1, 2);
  Deliver(list);
  ASSERT_EQ(making->RecipeData()->Key, 1);
  making->OnClickMakeButton();

  KVNF::sc_production_action_res res;
  res.set_action(1);
  *res.mutable_last_product() = Info(1, 3);
  auto* unit = res.add_results();
  unit->set_make_result(2);
  unit->add_result_items()->mutable_item()->set_key(5001);
  Deliver(res);
  UIMakingCraftPanel* craft = UIMakingCraftPanel::GetDefault();
  ASSERT_NE(craft, nullptr);
  EXPECT_EQ(craft->Level()._preLevel, 2);
  EXPECT_EQ(craft->Level()._curLevel, 3);
  EXPECT_EQ(making->LevelText(), "Lv 3");
}

TEST_F(MakingDetailTest, TheSectionShowsOnceThePreviewOfWhatItMakesIsKnown) {
  items.hasItemQueryManager = true;
  making->Set(1, nullptr);
  EXPECT_FALSE(making->IsActive());
  ASSERT_EQ(items.itemInfos.size(), 1u);
  const KVNF::InvenItemInfoQuery& query = items.itemInfos[0].req.query(0);
  EXPECT_EQ(query.inven_type(), 2);
  EXPECT_EQ(query.drop_key(), 77);
  EXPECT_EQ(query.include_all_stat(), 1);
  EXPECT_TRUE(items.itemInfos[0].busyIndicator);

  items.itemInfos[0].onAnswer(KVNF::sc_management_item_info_res());  // nothing described
  EXPECT_FALSE(making->IsActive());
  KVNF::sc_management_item_info_res res;
  res.add_result()->add_item()->mutable_item()->set_key(2102);
  items.itemInfos[0].onAnswer(res);
  EXPECT_TRUE(making->IsActive());
  ASSERT_NE(making->PreviewItem(), nullptr);
  EXPECT_EQ(making->PreviewItem()->item().key(), 2102);

  making->Set(1, nullptr);  // known now: not asked again
  EXPECT_EQ(items.itemInfos.size(), 1u);
  EXPECT_TRUE(making->IsActive());
}

}  // namespace
