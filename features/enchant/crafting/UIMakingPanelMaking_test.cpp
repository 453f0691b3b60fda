/*
 * Checks the making section of the crafting window by feeding it recipe rows and owned counts and
 * reading back what it shows and sends. Each fixture loads its rows, builds the window, and leaves
 * the tests to call Set with a recipe key and an optional product record. Owned counts go in
 * before Set, which works out the makable count, the slider range, the texts and the button state
 * from them. Clicks, slider moves, taps and delivered server answers then drive the section, and
 * the recorded messages, sounds, tooltips and requests show the outcome.
 */
#include "features/enchant/crafting/UIMakingPanelMaking.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "features/enchant/crafting/UIMakingConditions.h"
#include "features/enchant/crafting/UIMakingConditionsItem.h"
#include "features/enchant/crafting/UIMakingConditionsPopup.h"
#include "features/enchant/crafting/UIMakingCraftPanel.h"
#include "features/enchant/crafting/UIMakingMaterialItem.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/crafting/testing/CraftingScene.h"

namespace {

// Recipe 1 is the ordinary case: 3 of item 900, 2 of item 901 and 1000 of currency 101 for one
// make. Recipe 2 also needs a recipe item, 950, recipe 3 is free although it names a cost of 500,
// and recipe 4 asks for continent "eu" and has no currency. Tests rely on these exact numbers, so
// a change here moves their expected counts.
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

// Item 101 is the currency of recipes 1 and 3, and its icon path is what the cost's icon is loaded
// from. Item 950 has no row here; the recipe check needs only its owned count.
constexpr const char* kMaterials = R"([{"Key": 900, "stringIdx": "Ore", "sort": "material"},
  {"Key": 901, "stringIdx": "Wood", "sort": "material"},
  {"Key": 101, "stringIdx": "Gold", "sort": "inGameMoneyUser", "icon": "UI/Item/gold"}])";

// Gives its tests the four recipes above with their materials; each test sets the owned counts it
// needs.
class MakingDetailTest : public CraftingScene {
 protected:
  void SetUp() override {
    CraftingScene::SetUp();
    Rows(kRecipes, "[]", kMaterials);
    MakeWindow();
    // The text is added after the window is built and still shows, because the recipe's name is
    // looked up when Set runs.
    strings.texts["sword_name"] = "Sword";
  }
};

// Of 10 and 5 owned with 3 and 2 needed, the shares are 10 / 3 = 3 and 5 / 2 = 2, rounded down, so
// two can be made. The slider then runs from 1 to 2.
TEST_F(MakingDetailTest, MakableCountIsTheSmallestShareOfTheMaterials) {
  items.itemCounts = {{900, 10}, {901, 5}, {101, 5000}};
  making->Set(1, nullptr);
  EXPECT_EQ(making->NameText(), "Sword");
  // No product record is passed, and the level then shows as 1.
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
  // The need follows the make count, 3 x 2 = 6, and the owned count is coloured green because 10
  // covers it.
  EXPECT_EQ(making->MaterialRows()[0].countText, "<color=#379D00>10</color> / 6");
  EXPECT_EQ(platform.played.back(), "event:/se2d/ui/ui_vol_up");
  making->OnClickPlusTen();  // capped at the makable count
  EXPECT_EQ(making->MakeCount(), 2);
}

// Two of item 900 against a need of three give 2 / 3 = 0, which outweighs the two makes item 901
// would allow. One short material is enough to bring the whole count to 0.
TEST_F(MakingDetailTest, TooFewMaterialsGiveNothingToMake) {
  items.itemCounts = {{900, 2}, {901, 5}};
  making->Set(1, nullptr);
  EXPECT_EQ(making->MakableCount(), 0);
  EXPECT_EQ(making->MakeCount(), 0);
  EXPECT_EQ(making->CountText(), "0/0");
  EXPECT_FALSE(making->MakeButtonEnabled());
  // With a make count of 0 the row still shows the need of one make, 3, and not 3 x 0. The player
  // can so see what is short.
  EXPECT_EQ(making->MaterialRows()[0].countText, "<color=#C4452E>2</color> / 3");
  // The count has 0 as its floor here, so a further minus leaves it alone.
  making->OnClickMinus();
  EXPECT_EQ(making->MakeCount(), 0);
  making->OnClickMakeButton();
  // The refusal counts whether it was recorded as the call or as a top text; what matters beyond
  // it is that no request leaves.
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!create_sysmsg_10,3,100)") || !hud.topTexts.empty());
  EXPECT_TRUE(connector.SentOf<KVNF::cs_production_action_req>().empty());
}

TEST_F(MakingDetailTest, TheMakeButtonChecksTheRecipeBookThenTheGoldThenStarts) {
  // Four of item 900 cover recipe 2's need of one, so the absent item 950 is the one thing left to
  // refuse.
  items.itemCounts = {{900, 4}};
  making->Set(2, nullptr);
  making->OnClickMakeButton();  // the recipe book is checked before anything else
  ASSERT_EQ(hud.topTexts.size(), 1u);
  EXPECT_NE(hud.topTexts[0].find("create_sysmsg_14"), std::string::npos);

  // The materials allow two makes, but 999 is one below the cost of a single make, so the refusal
  // can only be about the gold.
  items.itemCounts = {{900, 10}, {901, 5}, {101, 999}};
  making->Set(1, nullptr);
  making->OnClickMakeButton();
  ASSERT_EQ(hud.topTexts.size(), 2u);
  EXPECT_NE(hud.topTexts[1].find("comn_FailMsg_gold"), std::string::npos);
  EXPECT_TRUE(making->GoldShort());

  // Set starts the count at one again and the plus takes it to two. Their cost, 2 x 1000, equals
  // the 2000 owned, which shows that an exact amount is enough.
  items.itemCounts[101] = 2000;
  making->Set(1, nullptr);
  making->OnClickPlus();
  making->OnClickMakeButton();
  auto sent = connector.SentOf<KVNF::cs_production_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  // The request carries the recipe's key and the chosen count, not the makable maximum as such;
  // here both happen to be 2.
  EXPECT_EQ(sent[0]->action(), 1);
  EXPECT_EQ(sent[0]->recipe_id(), 1);
  EXPECT_EQ(sent[0]->make_count(), 2);
  EXPECT_EQ(platform.played.back(), "event:/se2d/ui/ui_coin");
}

// Recipe 3 lists no materials, so there is no share to divide out and its makable count is a fixed
// 1. Its row's cost of 500 is ignored, both in the text and in the check behind the button.
TEST_F(MakingDetailTest, AFreeRecipeMakesOneAndSkipsTheGold) {
  making->Set(3, nullptr);
  EXPECT_EQ(making->MakableCount(), 1);
  EXPECT_EQ(making->MakeCount(), 1);
  EXPECT_EQ(making->GoldText(), "0");  // nothing to pay, so nothing short
  EXPECT_FALSE(making->GoldShort());
  making->OnClickMakeButton();
  EXPECT_EQ(connector.SentOf<KVNF::cs_production_action_req>().size(), 1u);
}

// Four of item 900 at one each would allow four makes. The unmet continent overrides that and
// brings both counts to 0, while the condition itself stays on show.
TEST_F(MakingDetailTest, ARecipeWithACulturalConditionCannotBeMadeWithoutTheCulture) {
  items.itemCounts = {{900, 4}};
  making->Set(4, nullptr);
  EXPECT_FALSE(making->IsAvailableDimensionCondition());
  EXPECT_FALSE(making->MakeButtonEnabled());
  EXPECT_EQ(making->CountText(), "0/0");
  EXPECT_TRUE(making->DimensionShown());
}

// Recipes of one material under each cultural condition; the player's
// culture is continent "as" and language "ko".
class MakingCultureTest : public CraftingScene {
 protected:
  // A recipe's condition and what it must lead to. "0" in either field asks for nothing. The
  // dimmed flag is expected when a continent is named and the condition as a whole is unmet, so a
  // wrong language dims the flag of a matching continent too.
  struct Case {
    const char* continent;
    const char* language;
    bool met;
    bool dimmedFlag;
  };
  // A case's place in this list gives its recipe key, 10 plus the index, and the popup test refers
  // to keys 14, 15 and 16 directly. Add new cases at the end to keep those keys. The "AS" case
  // holds the comparison to exact letter case.
  static constexpr Case kCases[] = {{"0", "0", true, false},  {"as", "0", true, false}, {"0", "ko", true, false},
                                    {"as", "ko", true, false}, {"eu", "0", false, true}, {"0", "en", false, false},
                                    {"as", "en", false, true}, {"AS", "0", false, true}};

  // Builds one recipe row per case, alike but for the key and the condition, so a difference
  // between results comes from the culture alone.
  void SetUp() override {
    CraftingScene::SetUp();
    std::string recipes = "[";
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
      if (i > 0) recipes += ",";
      recipes += R"({"Key": )" + std::to_string(10 + i) +
                 R"(, "create_tap": "equip", "make_on_off": 1, "material_Key_1": 900, "material_count_1": 1,)" +
                 R"( "continent": ")" + kCases[i].continent + R"(", "contentlanguage": ")" + kCases[i].language + R"("})";
    }
    Rows(recipes + "]");
    MakeWindow();
    items.itemCounts = {{900, 4}};
  }
};

TEST_F(MakingCultureTest, TheRecipesConditionIsMetByThePlayersContinentAndLanguage) {
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(std::string(c.continent) + "/" + c.language);
    making->Set(static_cast<int>(10 + i), nullptr);
    EXPECT_EQ(making->IsAvailableDimensionCondition(), c.met);
    EXPECT_EQ(making->MakeButtonEnabled(), c.met);
    // Four owned at one each give "1/4" when the condition is met.
    EXPECT_EQ(making->CountText(), c.met ? "1/4" : "0/0");
    EXPECT_EQ(making->DimmedFlagShown(), c.dimmedFlag);
    // The condition is shown whenever the recipe names a continent or a language, met or not; it
    // is hidden only when both are "0".
    EXPECT_EQ(making->DimensionShown(), std::string(c.continent) != "0" || std::string(c.language) != "0");
  }
}

TEST_F(MakingCultureTest, TheConditionButtonOpensThePopupWithTheRecipesConditionAndThePlayers) {
  // The two flags say which parts the recipe names, and so which parts the popup must show.
  struct Row {
    int recipe;
    ConditionData::ConditionType type;
    const char* desc;
    bool continent, language;
  };
  // Recipe 16 is as/en, 14 is eu with any language, and 15 is en with any continent: one for each
  // type of condition.
  const Row rows[] = {{16, ConditionData::ConditionType::All, "create_condition_continent_language_desc", true, true},
                      {14, ConditionData::ConditionType::Continent, "create_condition_continent_desc", true, false},
                      {15, ConditionData::ConditionType::Language, "create_condition_language_desc", false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.recipe);
    making->Set(row.recipe, nullptr);
    making->OnClickDimensionConditionInfo();
    UIMakingConditionsPopup* popup = nullptr;
    ASSERT_TRUE(UIMakingConditionsPopup::TryGetLastOpened(popup));
    EXPECT_EQ(popup->Data()._conditionType, row.type);
    EXPECT_NE(popup->DescriptionText().find(row.desc), std::string::npos);
    ASSERT_NE(popup->RecipeConditions(), nullptr);
    EXPECT_EQ(popup->RecipeConditions()->ContinentShown(), row.continent);
    EXPECT_EQ(popup->RecipeConditions()->LanguageShown(), row.language);
    ASSERT_NE(popup->MyConditions(), nullptr);
    // The player's side shows the same parts as the recipe's side, so a language the recipe does
    // not ask for is left out of both.
    EXPECT_EQ(popup->MyConditions()->LanguageShown(), row.language);
    // Recipe 15 names no continent, so the continent titles are compared only for the other two.
    // Taking 10 from the key gives back the case, such as 14 - 10 = 4 for "eu", against the
    // player's "as".
    if (row.continent) {
      EXPECT_NE(popup->RecipeConditions()->ContinentItem()->Title().find(kCases[row.recipe - 10].continent),
                std::string::npos);
      EXPECT_NE(popup->MyConditions()->ContinentItem()->Title().find("as"), std::string::npos);
    }
    // The popup is closed before the next pass, so that the last opened one found there belongs to
    // that pass's recipe.
    popup->Hide();
    frames.Step();
    EXPECT_FALSE(UIMakingConditionsPopup::IsOpened());
  }
}

// Recipe 1 asks for no continent or language and its materials suffice, yet without the player's
// actor the condition does not count as met. Having nothing to ask for is therefore not enough by
// itself.
TEST_F(MakingDetailTest, WithoutThePlayersActorTheConditionStaysUnmet) {
  actors.controlActorId = -1;
  items.itemCounts = {{900, 10}, {901, 5}};
  making->Set(1, nullptr);
  EXPECT_FALSE(making->IsAvailableDimensionCondition());
  EXPECT_FALSE(making->MakeButtonEnabled());
}

// One of item 901 against a need of two makes the makable count 0, but each row is judged on its
// own: the first stays green and the second turns red. Both show the need of one make.
TEST_F(MakingDetailTest, MaterialRowsShowTheItemTheCountsAndOpenTheItemsSummary) {
  items.itemCounts = {{900, 10}, {901, 1}, {101, 5000}};
  making->Set(1, nullptr);
  making->SetActive(true);
  UICommonScrollView<UIMakingMaterialItem>* list = making->MaterialList();
  ASSERT_NE(list, nullptr);
  UIMakingMaterialItem* first = list->Get(0);
  UIMakingMaterialItem* second = list->Get(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->ItemKey(), 900);
  EXPECT_NE(first->NameText().find("Ore"), std::string::npos);
  EXPECT_EQ(first->CountText(), "<color=#379D00>10</color> / 3");
  EXPECT_EQ(second->CountText(), "<color=#C4452E>1</color> / 2");
  first->OnClick();
  EXPECT_TRUE(tooltips.Has("ShowItemSummary(900)"));
}

// A tap anywhere on a material row, its icon and texts included, opens the
// item's summary.
TEST_F(MakingDetailTest, ATapOnAMaterialRowsIconOrTextsOpensTheItemsSummary) {
  // Taps go by position on the screen, so the window has to hang under the canvas, and a frame has
  // to pass, before the row's parts are looked up and tapped.
  panel->transform()->SetParent(canvas->transform(), false);
  items.itemCounts = {{900, 10}, {901, 1}, {101, 5000}};
  making->Set(1, nullptr);
  making->SetActive(true);
  frames.Step();
  UIMakingMaterialItem* first = making->MaterialList()->Get(0);
  ASSERT_NE(first, nullptr);
  for (const char* part : {"itemIcon", "nameText", "countText"}) {
    SCOPED_TRACE(part);
    // Cleared for each part, since the call left by an earlier tap would satisfy the check for a
    // later one.
    tooltips.calls.clear();
    engine::Transform* shown = first->transform()->Find(part);
    ASSERT_NE(shown, nullptr);
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(shown->sceneObject())));
    EXPECT_TRUE(tooltips.Has("ShowItemSummary(900)"));
  }
}

// Looks at the row object on the screen, not just the row data, after the count has changed: its
// text must be refreshed to 3 x 2 = 6 without a new Set.
TEST_F(MakingDetailTest, MaterialRowsAskForTheNeedOfTheMakeCount) {
  items.itemCounts = {{900, 10}, {901, 5}, {101, 5000}};
  making->Set(1, nullptr);
  making->SetActive(true);
  making->OnClickMax();
  ASSERT_NE(making->MaterialList(), nullptr);
  ASSERT_NE(making->MaterialList()->Get(0), nullptr);
  EXPECT_EQ(making->MaterialList()->Get(0)->CountText(), "<color=#379D00>10</color> / 6");
}

// The text's key is built around the tab the window was shown with. A tab without an explanation
// opens no box, so the number of boxes stays at 1.
TEST_F(MakingDetailTest, TheInfoButtonExplainsTheCraftingTab) {
  panel->OnShow("cook", std::nullopt);
  making->OnClickInfoButton();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find("create_cook_info"), std::string::npos);
  panel->OnShow("unknowntab", std::nullopt);
  making->OnClickInfoButton();
  EXPECT_EQ(ui.boxes.size(), 1u);
}

// Key 77 matches no recipe row; that it is also recipe 1's drop group key has no bearing. The
// failed lookup is reported and recipe 1 stays selected, so its content and its data still agree.
TEST_F(MakingDetailTest, AnUnknownRecipeKeepsThePreviousContent) {
  items.itemCounts = {{900, 10}, {901, 5}};
  making->Set(1, nullptr);
  making->Set(77, nullptr);
  EXPECT_EQ(making->RecipeData()->Key, 1);
  ASSERT_EQ(hud.topTexts.size(), 1u);
  EXPECT_EQ(hud.topTexts[0], "[key:77] GameRecipeData not found");
}

// Forgetting the recipe changes nothing on the screen; a tap on the make
// button then neither asks nor refuses.
TEST_F(MakingDetailTest, WithoutARecipeTheSectionStaysAsShownAndItsMakeButtonDoesNothing) {
  panel->transform()->SetParent(canvas->transform(), false);
  items.itemCounts = {{900, 10}, {901, 5}, {101, 5000}};
  making->Set(1, nullptr);
  making->SetActive(true);
  frames.Step();
  engine::Transform* content = making->transform()->Find("content");
  engine::Transform* make = content ? content->Find("makeButton") : nullptr;
  ASSERT_NE(make, nullptr);
  // The content has to be visible beforehand, or the later check that it stays visible would say
  // nothing.
  ASSERT_TRUE(content->sceneObject()->activeInHierarchy());

  // Unlike an unknown key, -1 drops the recipe data, and does so without a message. The shown
  // texts are left over from recipe 1, so the button must go by the data and not by what is on the
  // screen.
  making->Set(-1, nullptr);
  frames.Step();
  EXPECT_EQ(making->RecipeData(), nullptr);
  EXPECT_TRUE(content->sceneObject()->activeInHierarchy());
  EXPECT_EQ(making->NameText(), "Sword");
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(make->sceneObject())));
  EXPECT_TRUE(connector.SentOf<KVNF::cs_production_action_req>().empty());
  EXPECT_TRUE(hud.topTexts.empty());
}

// Follows the whole path: the list answer selects recipe 1 with its level 2 record, the button
// asks for the make, and the action answer brings a level 3 record. The craft run needs both
// levels, so the old record has to be read before the new one replaces it; otherwise both would be
// 3.
TEST_F(MakingDetailTest, ASuccessfulStartOpensTheCraftRunWithTheRecordBeforeAndShowsTheNewOne) {
  items.itemCounts = {{900, 10}, {901, 5}, {101, 5000}};
  panel->OnShow("equip", std::nullopt);
  KVNF::sc_production_list_res list;
  list.set_create_tab("equip");
  *list.add_products() = Info(1, 2);
  // Set is not called here; the list's arrival is what selects the recipe.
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

// The cost shows beside the icon of its currency, once that has loaded; a
// recipe without a currency row shows none.
TEST_F(MakingDetailTest, TheCostShowsTheIconOfItsCurrency) {
  items.itemCounts = {{101, 5000}, {900, 3}, {901, 2}};
  making->Set(1, nullptr);
  engine::Image* icon = making->GoldIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->enabled()) << "no bare image while the icon loads";
  // The icon loads over frames, so it is looked for only after a few have passed.
  frames.Step(3);
  ASSERT_NE(icon->sprite(), nullptr);
  EXPECT_TRUE(icon->enabled());
  // The old sprite must go as well as be hidden, or recipe 1's currency would linger on a recipe
  // that has none.
  making->Set(4, nullptr);  // no currency
  EXPECT_EQ(icon->sprite(), nullptr);
  EXPECT_FALSE(icon->enabled());
}

// With the item query manager present, Set asks what the recipe's drop group makes and keeps the
// section hidden until an answer describes an item. The drop key sent, 77, comes from recipe 1's
// row.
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

  // An answer without an item does not open the section, and the same callback can still take a
  // later answer that has one.
  items.itemInfos[0].onAnswer(KVNF::sc_management_item_info_res());  // nothing described
  EXPECT_FALSE(making->IsActive());
  KVNF::sc_management_item_info_res res;
  res.add_result()->add_item()->mutable_item()->set_key(2102);
  items.itemInfos[0].onAnswer(res);
  EXPECT_TRUE(making->IsActive());
  ASSERT_NE(making->PreviewItem(), nullptr);
  EXPECT_EQ(making->PreviewItem()->item().key(), 2102);
  EXPECT_TRUE(tooltips.Has("ShowItemDetailPanelForMaking(UIItemDetailTooltipInvenPanel,0)"))
      << "the detail panel shows the made item";

  // Emptied so that the last check proves a fresh call for the second Set, which reuses the
  // preview already held.
  tooltips.calls.clear();
  making->Set(1, nullptr);  // known now: not asked again
  EXPECT_EQ(items.itemInfos.size(), 1u);
  EXPECT_TRUE(making->IsActive());
  EXPECT_TRUE(tooltips.Has("ShowItemDetailPanelForMaking(UIItemDetailTooltipInvenPanel,0)"));
}

}  // namespace

namespace {

// Recipe 20 takes its chances from rate key 7, which has rows for three levels. Recipe 21 uses
// rate key 1, which has no rows below.
constexpr const char* kRatedRecipes = R"([
  {"Key": 20, "create_tap": "equip", "make_on_off": 1, "continent": "0", "contentlanguage": "0", "rarity_rate_key": 7,
   "make_exp": 10, "material_Key_1": 900, "material_count_1": 1},
  {"Key": 21, "create_tap": "equip", "make_on_off": 1, "continent": "0", "contentlanguage": "0", "rarity_rate_key": 1,
   "material_Key_1": 900, "material_count_1": 1}])";
// One row for each level of rate key 7. A level's experience need stands in the row of the level
// being reached, so level 1 fills toward the 200 in the level 2 row, not the 50 in its own.
constexpr const char* kRates = R"([
  {"uniqueId": "7_1", "rarity_rate_key": 7, "experience_lv": 1, "create_lv_exp": 50, "successful": 90, "big_successful": 5.5,
   "rarity_view": true, "Rarity1": 60, "Rarity2": 30, "big_Rarity4": 10},
  {"uniqueId": "7_2", "rarity_rate_key": 7, "experience_lv": 2, "create_lv_exp": 200, "successful": 80, "big_successful": 8,
   "rarity_view": false, "Rarity1": 50},
  {"uniqueId": "7_3", "rarity_rate_key": 7, "experience_lv": 3, "create_lv_exp": 0, "successful": 70, "big_successful": 10}])";

// Loads the rated recipes and their rates; the tests pass different records to reach the different
// levels.
class MakingChancesTest : public CraftingScene {
 protected:
  void SetUp() override {
    CraftingScene::SetUp();
    Rows(kRatedRecipes, kRates);
    MakeWindow();
  }
};

TEST_F(MakingChancesTest, TheLevelsRateRowGivesTheChancesAndTheRaritiesItCanMake) {
  making->Set(20, nullptr);  // no record: level 1, no experience
  EXPECT_TRUE(making->SuccessShown());
  EXPECT_EQ(making->SuccessText(), "90%");
  EXPECT_EQ(making->BigSuccessText(), "5.5%");
  EXPECT_TRUE(making->RaritiesShown());
  // Rarities 1 and 2 come from the ordinary chances and rarity 4 from the big success column, so
  // the marks join both sets. Index 3 stands for rarity 4.
  const std::array<bool, 5> marks{true, true, false, true, false};
  EXPECT_EQ(making->RarityMarks(), marks);
  EXPECT_FLOAT_EQ(making->ExpFill(), 0.0f);
}

TEST_F(MakingChancesTest, TheExperienceBarFillsTowardTheNextLevelsNeed) {
  // Level 1 with 100 experience.
  making->Set(20, std::make_shared<const KVNF::ProductInfo>(Info(20, 1, false, 100)));
  EXPECT_FLOAT_EQ(making->ExpFill(), 0.5f);  // 100 of level 2's 200
  EXPECT_EQ(making->SuccessText(), "90%");
  making->Set(20, std::make_shared<const KVNF::ProductInfo>(Info(20, 2, false, 0)));
  // The level 2 row does give a chance for rarity 1; its rarity_view of false is what hides them,
  // while the success chances stay.
  EXPECT_FALSE(making->RaritiesShown());  // level 2 does not show its rarities
  EXPECT_EQ(making->SuccessText(), "80%");
  making->Set(20, std::make_shared<const KVNF::ProductInfo>(Info(20, 3, false, 40)));
  EXPECT_FLOAT_EQ(making->ExpFill(), 1.0f);  // no level 4: full with a record
}

// The bar is full even without a record, where recipe 20 without one shows an empty bar.
TEST_F(MakingChancesTest, ARecipeOfTheFixedRateShowsAFullBarAndNoChances) {
  making->Set(21, nullptr);
  EXPECT_FLOAT_EQ(making->ExpFill(), 1.0f);
  EXPECT_FALSE(making->SuccessShown());
  EXPECT_FALSE(making->RaritiesShown());
}

}  // namespace

namespace {

// Both materials allow ten makes, 30 / 3 and 20 / 2, so the slider ends at 10. Buttons and
// dragging share one route through the slider, which keeps its position and the make count equal:
// 7 after the drag, 6 after the minus.
TEST_F(MakingDetailTest, TheSliderRunsFromTheMakeCountToTheMakeableCountAndDraggingItSetsTheCount) {
  items.itemCounts = {{900, 30}, {901, 20}, {101, 50000}};
  making->Set(1, nullptr);  // ten of the first material's three
  engine::Slider* slider = making->MakeCountSlider();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->minValue(), 1.0f);
  EXPECT_FLOAT_EQ(slider->maxValue(), 10.0f);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  slider->SetValue(7);  // a drag
  EXPECT_EQ(making->MakeCount(), 7);
  EXPECT_EQ(making->CountText(), "7/10");
  EXPECT_EQ(platform.played.back(), "event:/se2d/ui/ui_vol_up");
  making->OnClickMinus();
  EXPECT_EQ(making->MakeCount(), 6);
  EXPECT_FLOAT_EQ(slider->value(), 6.0f);
  // The same recipe set again does not keep the earlier count of 6, and the slider must go back
  // with it.
  making->Set(1, nullptr);  // a new look at the recipe starts again at one
  EXPECT_EQ(making->MakeCount(), 1);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

}  // namespace
