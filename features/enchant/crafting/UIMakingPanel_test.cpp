/*
 * Exercises the crafting window from opening to closing against recorded services: which messages
 * it sends, how the list reply becomes rows, and how cells, tabs and layout show them. The fixture
 * loads a small recipe table and makes the window; a test then usually calls OnShow, delivers the
 * server's reply with Answer, and reads rows through Keys or cells by index. The order matters,
 * because the rows are built when the reply arrives and not on opening. Later tests look at the
 * cells on their own, at the opening animation, at the placement of the parts and at the sprites.
 */
#include "features/enchant/crafting/UIMakingPanel.h"

#include <gtest/gtest.h>

#include "features/enchant/crafting/UIMakingPanelMaking.h"
#include "features/enchant/crafting/UIMakingPanelRecipeList.h"
#include "features/enchant/crafting/UIMakingRecipeItem.h"
#include "features/enchant/crafting/UIMakingRecipeSubGroupItem.h"
#include "features/enchant/crafting/UIMakingTabItem.h"
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/MirelHelper.h"
#include "data/rows/GameRecipeData.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/render/Light.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/enchant/crafting/testing/CraftingScene.h"
#include "net/connector/records/player_reports.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/testing/SampleBundleLayout.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

namespace {

// Sword recipes of tiers 0 to 2, an axe, a helm of another category, and two
// recipes only a quest shows.
constexpr const char* kUIMakingPanelTestRecipes = R"([
  {"Key": 1, "create_tap": "equip", "type_option1": "weapon", "type_option2": "sword", "tier": 1, "make_on_off": 1,
   "material_Key_1": 900, "material_count_1": 3, "money_key_1": 101, "money_count_1": 100},
  {"Key": 2, "create_tap": "equip", "type_option1": "weapon", "type_option2": "sword", "tier": 1, "make_on_off": 1,
   "material_Key_1": 900, "material_count_1": 1, "money_key_1": 101, "money_count_1": 100},
  {"Key": 3, "create_tap": "equip", "type_option1": "weapon", "type_option2": "sword", "tier": 0, "make_on_off": 1,
   "material_Key_1": 901, "material_count_1": 1},
  {"Key": 4, "create_tap": "equip", "type_option1": "weapon", "type_option2": "sword", "tier": 2, "make_on_off": 1},
  {"Key": 5, "create_tap": "equip", "type_option1": "weapon", "type_option2": "axe", "tier": 3, "make_on_off": 1},
  {"Key": 6, "create_tap": "equip", "type_option1": "armor", "type_option2": "helm", "tier": 1, "make_on_off": 1},
  {"Key": 7, "create_tap": "equip", "type_option1": "weapon", "type_option2": "sword", "tier": 1, "make_on_off": 0,
   "Filter_quest": "q1"},
  {"Key": 8, "create_tap": "equip", "type_option1": "weapon", "type_option2": "sword", "tier": 2, "make_on_off": 0,
   "Filter_quest": "q1", "Filter_quest_mission": 2},
  {"Key": 10, "create_tap": "sew", "type_option1": "cloth", "type_option2": "shirt", "tier": 1, "make_on_off": 1},
  {"Key": 11, "create_tap": "sew", "type_option1": "cloth", "type_option2": "shirt", "tier": 2, "make_on_off": 0,
   "Filter_quest": "q2", "Filter_quest_mission": 2},
  {"Key": 9, "create_tap": "cook", "type_option1": "food", "type_option2": "soup", "tier": 1, "make_on_off": 1},
  {"Key": 21, "create_tap": "housing", "type_option1": "chair", "type_option2": "wood", "tier": 1, "make_on_off": 1},
  {"Key": 22, "create_tap": "housing", "type_option1": "table", "type_option2": "wood", "tier": 1, "make_on_off": 1},
  {"Key": 23, "create_tap": "housing", "type_option1": "bed", "type_option2": "wood", "tier": 1, "make_on_off": 1},
  {"Key": 24, "create_tap": "housing", "type_option1": "lamp", "type_option2": "wood", "tier": 1, "make_on_off": 1},
  {"Key": 25, "create_tap": "housing", "type_option1": "rug", "type_option2": "wool", "tier": 1, "make_on_off": 1},
  {"Key": 26, "create_tap": "housing", "type_option1": "shelf", "type_option2": "wood", "tier": 1, "make_on_off": 1},
  {"Key": 27, "create_tap": "housing", "type_option1": "fence", "type_option2": "wood", "tier": 1, "make_on_off": 1}])";

// Holds what the tests share: the recipe table, the window and an inventory that splits the tier 1
// swords into one that can be made and one that cannot.
class MakingPanelTest : public CraftingScene {
 protected:
  void SetUp() override {
    CraftingScene::SetUp();
    Rows(kUIMakingPanelTestRecipes);
    MakeWindow();
    // 1000 of item 101 covers the cost of 100 of recipes 1 and 2. Two of item 900 are enough for
    // recipe 2, which needs 1, but not for recipe 1, which needs 3. Item 901 is absent, so recipe
    // 3 cannot be made.
    items.itemCounts = {{101, 1000}, {900, 2}};
  }
  // Plays the server's reply for a tab. Recipes not named in products have no record in it, which
  // the rows treat as level 1 and not favourite.
  void Answer(const std::string& tab, std::vector<KVNF::ProductInfo> products = {}) {
    KVNF::sc_production_list_res res;
    res.set_create_tab(tab);
    for (auto& p : products) *res.add_products() = p;
    Deliver(res);
  }
  // Flattens the rows to numbers: a recipe gives its key and a header its tier negated, so 3, -1,
  // 2 reads as recipe 3, the header of tier 1, recipe 2. The two cannot be mixed up, as the recipe
  // keys are positive and tier 0 has no header.
  std::vector<int> Keys() const {
    std::vector<int> keys;
    for (const auto& row : list->MakingItemList()) keys.push_back(row._IsParent ? -row._tier : row._key);
    return keys;
  }
  // Puts a quest into the accepted state with one flag per mission, true for a finished one; by
  // default there are two unfinished missions.
  void Accept(const std::string& quest, std::vector<bool> missions = {false, false}) {
    quests.questStates[quest] = {MirelFastBtnQuest::ACCEPTED, std::move(missions)};
  }
};

TEST_F(MakingPanelTest, OpeningTellsTheServerAndAsksForTheTabsRecordsClosingTellsAgain) {
  panel->OnShow("equip", std::nullopt);
  auto pushes = connector.SentOf<KVNF::cs_ui_interaction_push>();
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0]->ui_tagid(), "create");
  EXPECT_EQ(pushes[0]->event_type(), 0);
  auto lists = connector.SentOf<KVNF::cs_production_list_req>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->create_tab(), "equip");
  // The tabs follow the order in which the categories first appear in the table: weapon from
  // recipe 1, then armor from recipe 6. The first one is selected when no start recipe is given.
  EXPECT_EQ(panel->TabKeyList(), (std::vector<std::pair<int, std::string>>{{0, "weapon"}, {1, "armor"}}));
  EXPECT_EQ(panel->GetSelectedTabKey(), "weapon");

  panel->OnHide();
  pushes = connector.SentOf<KVNF::cs_ui_interaction_push>();
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[1]->event_type(), 1);
  // Closing also lets go of the recipes gathered for the tab.
  EXPECT_TRUE(panel->RecipeDataList().empty());
}

// The records are asked for only when the inventory subscription is
// answered; without the item model nothing is asked for.
TEST_F(MakingPanelTest, TheRecordsAreAskedForOnceTheInventorySubscriptionIsAnswered) {
  // The double now keeps the answer back, so the test decides when the subscription completes and
  // can look at the time in between.
  items.holdSubscriptions = true;
  panel->OnShow("equip", std::nullopt);
  ASSERT_EQ(items.subscriptions.size(), 1u);
  EXPECT_EQ(items.subscriptions[0].queryType, ItemsFace::kSubscribeInventory);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_production_list_req>().empty());
  items.subscriptions[0].onAnswer();
  const auto lists = connector.SentOf<KVNF::cs_production_list_req>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->create_tab(), "equip");
  panel->OnHide();

  items.hasItemQueryManager = false;
  panel->OnShow("equip", std::nullopt);
  // Both counts are totals since the start of the test, so staying at 1 means the second opening
  // neither subscribed nor asked.
  EXPECT_EQ(items.subscriptions.size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_production_list_req>().size(), 1u);
}

// Follows a reply through to the rows, the chosen recipe and the detail part. The entry first
// points at recipe 1 and then moves to recipe 2, the first makeable row after sorting.
TEST_F(MakingPanelTest, TheListReplyBuildsRowsByTierMakeableFirstAndSelectsTheFirstMakeable) {
  panel->OnShow("equip", std::nullopt);
  EXPECT_TRUE(list->MakingItemList().empty());  // built when the records arrive
  Answer("cook");                                // another tab's reply is not this window's
  EXPECT_TRUE(list->MakingItemList().empty());
  Answer("equip", {Info(2, 4)});

  ASSERT_EQ(list->SubGroupList().size(), 3u);
  EXPECT_EQ(list->SubGroupList()[0]._Instance, "favorite");
  EXPECT_EQ(list->SubGroupList()[1]._Instance, "sword");
  // Tier 0 without a header; tier 1 open, makeable 2 before unmakeable 1;
  // tier 2 collapsed; the quest-only recipe 7 is left out.
  EXPECT_EQ(Keys(), (std::vector<int>{3, -1, 2, 1, -2}));
  EXPECT_EQ(list->CurSelectRecipeKey(), 2);
  EXPECT_EQ(list->CurSelectIndex(), 2);
  EXPECT_EQ(making->RecipeData()->Key, 2);  // the detail shows it with its record
  EXPECT_EQ(making->LevelText(), "Lv 4");
  // Row 3 is recipe 1, for which the reply held no record, so the level falls back to 1.
  EXPECT_EQ(UIMakingPanelRecipeList::LevelText(list->MakingItemList()[3]), "Lv 1");
}

TEST_F(MakingPanelTest, WithoutMakeableRowsTheFirstRecipeOfTheFirstTierStaysSelected) {
  // With nothing owned, recipes 1 and 2 fail on the money and recipe 3 on its material. Recipe 4
  // needs nothing, but its tier 2 is collapsed and it has no row, so it is not picked. The
  // selection stays on recipe 1, the first recipe of the first tier listed, even though tier 0
  // sorts above it.
  items.itemCounts.clear();
  panel->OnShow("equip", std::nullopt);
  Answer("equip");
  EXPECT_EQ(list->GetSelectedRecipeKey(), 1);
}

// Clicking the same header twice must bring back the first list. The axe sub-group has a single
// recipe of tier 3, and choosing it opens that tier without a further click.
TEST_F(MakingPanelTest, HeadersToggleTiersAndSubGroupsOpenTheirLowestTier) {
  panel->OnShow("equip", std::nullopt);
  Answer("equip");
  list->OnClickedTier(2);
  EXPECT_EQ(Keys(), (std::vector<int>{3, -1, 2, 1, -2, 4}));
  list->OnClickedTier(2);
  EXPECT_EQ(Keys(), (std::vector<int>{3, -1, 2, 1, -2}));
  list->OnClickedSubGroup("axe");
  EXPECT_EQ(Keys(), (std::vector<int>{-3, 5}));
}

// Marks recipe 1, a sword of tier 1, and recipe 5, an axe of tier 3, so the favourites come from
// two sub-groups. Headers show for tiers without a marked recipe too, as -2 does. The unmarked
// tier 0 recipe 3 leaves no trace, having no header.
TEST_F(MakingPanelTest, FavouriteModeHeadsEveryTierAndListsOnlyMarkedRecipes) {
  panel->OnShow("equip", std::nullopt);
  Answer("equip", {Info(1, 1, true), Info(5, 1, true)});
  list->OnClickedSubGroup("favorite");
  EXPECT_EQ(Keys(), (std::vector<int>{-1, 1, -2, -3}));  // tier 3 of the axe is collapsed
  list->OnClickedTier(3);
  EXPECT_EQ(Keys(), (std::vector<int>{-1, 1, -2, -3, 5}));
}

// Recipes 7 and 8 both name q1, and 8 also names mission 2, which is still unfinished. They
// replace the ordinary recipes, and since both are weapons the armor tab goes as well.
TEST_F(MakingPanelTest, AnAcceptedQuestNarrowsTheWindowToItsRecipes) {
  Accept("q1");
  panel->OnShow("equip", std::nullopt);
  EXPECT_TRUE(panel->ExistAcceptedQuestIDs());
  ASSERT_EQ(panel->RecipeDataList().size(), 2u);
  EXPECT_EQ(panel->RecipeDataList()[0]->Key, 7);
  EXPECT_EQ(panel->TabKeyList().size(), 1u);
}

// Checks the two ways a quest stops counting. First q2 is accepted, but its second mission, the
// one recipe 11 names, is finished; then the missions are open but the quest is already
// completable. In the first case both sew recipes stay in the data list.
TEST_F(MakingPanelTest, AQuestWhoseMissionIsDoneOrThatIsNotAcceptedDoesNotNarrow) {
  Accept("q2", {false, true});
  panel->OnShow("sew", std::nullopt);
  EXPECT_FALSE(panel->ExistAcceptedQuestIDs());
  EXPECT_EQ(panel->RecipeDataList().size(), 2u);
  quests.questStates["q2"] = {MirelFastBtnQuest::COMPLETABLE, {false, false}};
  panel->OnShow("sew", std::nullopt);
  EXPECT_FALSE(panel->ExistAcceptedQuestIDs());
}

TEST_F(MakingPanelTest, AStartRecipeOfAnAcceptedQuestOpensTheWindowAtIt) {
  Accept("q1");
  panel->OnShow("equip", 8);
  ASSERT_NE(panel->BeginningRecipe(), nullptr);
  Answer("equip");
  EXPECT_EQ(list->GetSelectedRecipeKey(), 8);
  // Recipe 7 is also shown by the quest, but it belongs to tier 1, which is closed, so only its
  // header appears. Recipe 8 then stands third, which gives the index 2 expected below.
  EXPECT_EQ(Keys(), (std::vector<int>{-1, -2, 8}));  // the start recipe's tier is the open one
  EXPECT_EQ(list->CurSelectIndex(), 2);
}

// Recipe 6 is the only armor recipe, so the selected tab proves that the start recipe chose it.
// Recipe 7 is passed over when its quest is not accepted, and the window opens on the first
// category as if no recipe had been given.
TEST_F(MakingPanelTest, AStartRecipeSelectsItsCategoryAndAFilteredOneIsIgnored) {
  panel->OnShow("equip", 6);
  EXPECT_EQ(panel->GetSelectedTabKey(), "armor");
  panel->OnShow("equip", 7);  // a quest recipe without the quest
  EXPECT_EQ(panel->BeginningRecipe(), nullptr);
  EXPECT_EQ(panel->GetSelectedTabKey(), "weapon");
}

TEST_F(MakingPanelTest, ANewCategoryDropsTheDetailsRecipeUntilItsListArrives) {
  panel->OnShow("equip", std::nullopt);
  Answer("equip");
  ASSERT_NE(making->RecipeData(), nullptr);
  panel->OnChangeTabScrollRect(1, "armor");
  // The old recipe must not stay in the detail while the new category waits for its records; it
  // comes back only with the reply, as recipe 6.
  EXPECT_EQ(making->RecipeData(), nullptr);
  EXPECT_TRUE(platform.played.back() == "event:/es2d/ui/select_tab");
  EXPECT_EQ(connector.SentOf<KVNF::cs_production_list_req>().size(), 2u);
  Answer("equip");
  EXPECT_EQ(making->RecipeData()->Key, 6);
}

// The request carries the wanted state, not the present one. Recipe 2 is marked and so asks for
// false, while recipe 1 has no record, counts as unmarked and asks for true.
TEST_F(MakingPanelTest, TheStarAsksToFlipTheMark) {
  panel->OnShow("equip", std::nullopt);
  Answer("equip", {Info(2, 1, true)});
  list->OnClickedFavorite(list->MakingItemList()[2]);  // recipe 2, marked
  list->OnClickedFavorite(list->MakingItemList()[3]);  // recipe 1, no record
  auto sent = connector.SentOf<KVNF::cs_production_action_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->action(), 3);
  EXPECT_FALSE(sent[0]->favorite());
  EXPECT_TRUE(sent[1]->favorite());
}

// The columns' cells: the sub-groups with the chosen one marked and the
// favourites' star, the tier headers with their open or close icon, and
// the recipes with their level, selection, star and cannot-make looks; a
// touch on a cell does what a click on its row does.
// A step finds a tab, a sub-group, a tier header or a recipe by the key the
// cell shows now; a cell reused from a header for a recipe answers as the
// recipe only.
TEST_F(MakingPanelTest, ATutorialStepFindsEachMakingCellByTheKeyItShowsNow) {
  panel->OnShow("equip", std::nullopt);
  Answer("equip", {Info(2, 4, true)});
  ASSERT_EQ(Keys(), (std::vector<int>{3, -1, 2, 1, -2}));
  UIMakingRecipeItem* header = list->RecipeCell(1);
  ASSERT_NE(header, nullptr);
  // Turns the cell of the tier 1 header into one for recipe 1, as recycling would. Its former key
  // tear_1 must then find nothing, which the last case checks.
  header->SetRecipe(GameRecipeData::Find(1), {}, "", false, true, nullptr, nullptr);
  engine::Transform* content = panel->TabContent();
  ASSERT_NE(content, nullptr);
  struct Case {
    const char* tag;
    int keyInt;
    const char* keyStr;
    // Null means that no cell may answer to the key.
    engine::SceneObject* found;
  } cases[] = {{UIMakingTabItem::kTutorialTag, 0, "armor",
                UIMakingTabItem::At(*content, 1, {200, 56}, {210, 0})->sceneObject()},
               {UIMakingRecipeSubGroupItem::kTutorialTag, 0, "sword", list->SubGroupCell(1)->_button->sceneObject()},
               {UIMakingRecipeItem::kTutorialTag, 2, "", list->RecipeCell(2)->_recipeButton->sceneObject()},
               {UIMakingRecipeItem::kTutorialHeaderTag, 0, "tear_2",
                list->RecipeCell(4)->_headerButton->sceneObject()},
               {UIMakingRecipeItem::kTutorialHeaderTag, 0, "tear_1", nullptr}};
  // Recipes are looked up by their number, the other cells by their string key, so each case
  // leaves the unused one at 0 or empty.
  for (const Case& c : cases) {
    EXPECT_EQ(widgetsTutorials.FindTarget(c.tag, 0, c.keyInt, c.keyStr), c.found)
        << c.tag << " " << c.keyInt << c.keyStr;
  }
}

// Compares the cells with the rows index by index and then clicks them. Recipe 2 is given level 4
// and a mark, so its cell differs from that of recipe 1 in level, star, selection and makeability
// at once.
TEST_F(MakingPanelTest, TheCellsShowTheRowsAndTheirTouchesActOnThem) {
  panel->OnShow("equip", std::nullopt);
  Answer("equip", {Info(2, 4, true)});
  ASSERT_EQ(Keys(), (std::vector<int>{3, -1, 2, 1, -2}));
  UIMakingRecipeSubGroupItem* favorite = list->SubGroupCell(0);
  UIMakingRecipeSubGroupItem* sword = list->SubGroupCell(1);
  ASSERT_NE(favorite, nullptr);
  ASSERT_NE(sword, nullptr);
  // Which of the two stars shows depends on the selected look, so either one will do here; what
  // matters is that the favourites row has a star and the sword row none.
  EXPECT_TRUE(favorite->_selectedStar->activeSelf() || favorite->_deselectedStar->activeSelf());
  EXPECT_FALSE(favorite->IsSelected());
  EXPECT_TRUE(sword->IsSelected());
  EXPECT_EQ(sword->Label(), "sword");
  EXPECT_FALSE(sword->_deselectedStar->activeSelf());

  struct Case {
    int index;
    bool header, selected, canMake, star;
  };
  const Case cases[] = {{0, false, false, false, false},  // recipe 3 lacks its material
                        {1, true, false, false, false},
                        {2, false, true, true, true},
                        {3, false, false, false, false},
                        {4, true, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    UIMakingRecipeItem* cell = list->RecipeCell(c.index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->_headerPart->activeSelf(), c.header);
    EXPECT_EQ(cell->_recipePart->activeSelf(), !c.header);
    if (c.header) {
      // Keys gives a header as its negated tier, so negating it again yields the tier: row 4 holds
      // -2 and the label must be tear_2.
      const int tier = -Keys()[static_cast<std::size_t>(c.index)];
      EXPECT_EQ(cell->Label(), "tear_" + std::to_string(tier));
      // An open tier offers the close icon and a collapsed one the open icon, so just one of the
      // two may show.
      EXPECT_EQ(cell->_closeIcon->activeSelf(), tier == 1) << "tier 1 is open";
      EXPECT_EQ(cell->_openIcon->activeSelf(), tier != 1);
      continue;
    }
    EXPECT_EQ(cell->RecipeKey(), Keys()[static_cast<std::size_t>(c.index)]);
    EXPECT_EQ(cell->_selectedPanel->activeSelf(), c.selected);
    EXPECT_EQ(cell->_starIcon->activeSelf(), c.star);
    // There are two cannot-make backgrounds, one for the plain and one for the selected look. A
    // makeable recipe shows neither.
    EXPECT_EQ(cell->_cannotMakeBg->activeSelf(), !c.canMake && !c.selected);
    EXPECT_EQ(cell->_cannotMakeSelectedBg->activeSelf(), !c.canMake && c.selected);
  }
  // The recipe's picture is loaded at once, never left waiting on a later load.
  const UIInvenItem* icon = list->RecipeCell(2)->_invenItem->GetComponent<UIInvenItem>();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->itemIconImg.IsAsyncLoading());
  EXPECT_TRUE(icon->itemIconImg.active());
  EXPECT_EQ(list->RecipeCell(2)->_levelText->text(), "Lv 4");
  EXPECT_EQ(list->RecipeCell(3)->_levelText->text(), "Lv 1");

  // Recipe 1 cannot be made, yet it can be selected. The click must move the selection off recipe
  // 2 and swap the plain cannot-make background for the selected one.
  list->RecipeCell(3)->_recipeButton->onClick.Invoke();
  EXPECT_EQ(list->GetSelectedRecipeKey(), 1);
  EXPECT_TRUE(list->RecipeCell(3)->_selectedPanel->activeSelf());
  EXPECT_TRUE(list->RecipeCell(3)->_cannotMakeSelectedBg->activeSelf());
  EXPECT_FALSE(list->RecipeCell(2)->_selectedPanel->activeSelf());
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_select"));
  list->RecipeCell(4)->_headerButton->onClick.Invoke();
  EXPECT_EQ(Keys(), (std::vector<int>{3, -1, 2, 1, -2, 4}));
  list->SubGroupCell(0)->_button->onClick.Invoke();
  // Only recipe 2 is marked. Tier 2 was opened just before, but recipe 4 is unmarked and stays
  // out, while the header -3 comes from the axe sub-group.
  EXPECT_EQ(Keys(), (std::vector<int>{-1, 2, -2, -3}));  // the favourites of every sub-group
}

// The name, the level, the tier label and the sub-group's label are drawn over their row's button
// and only show: a tap on them reaches the button.
TEST_F(MakingPanelTest, ATapOnARowsTextsReachesTheRowsButton) {
  // Taps are given as screen positions, so the window has to stand under the canvas, and a frame
  // is stepped below before positions are read.
  panel->transform()->SetParent(canvas->transform(), false);
  panel->OnShow("equip", std::nullopt);
  Answer("equip", {Info(2, 4, true)});
  ASSERT_EQ(Keys(), (std::vector<int>{3, -1, 2, 1, -2}));
  frames.Step();
  auto centre = [](const engine::Component* part) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(part->sceneObject()));
  };
  // Recipe 2 is selected from the start. Tapping recipe 1 first moves the selection away, so the
  // following tap on recipe 2 has a change to show.
  input.Tap(centre(list->RecipeCell(3)->_levelText.Get()));
  EXPECT_EQ(list->GetSelectedRecipeKey(), 1);
  input.Tap(centre(list->RecipeCell(2)->_nameText.Get()));
  EXPECT_EQ(list->GetSelectedRecipeKey(), 2);
  input.Tap(centre(list->RecipeCell(4)->_headerLabel.Get()));
  EXPECT_EQ(Keys(), (std::vector<int>{3, -1, 2, 1, -2, 4}));
  // The favourites row is not the chosen one, so its visible text is the deselected label.
  input.Tap(centre(list->SubGroupCell(0)->_deselectedLabel.Get()));
  EXPECT_EQ(Keys(), (std::vector<int>{-1, 2, -2, -3}));  // the favourites of every sub-group
}

// One tab per category, the selected one in its active look; a touch on
// another selects it and asks for the list again.
// Every mark of the list's cells draws in a look of its own: none is an
// image left in its plain white before a sprite.
TEST_F(MakingPanelTest, NoPartOfTheListsCellsIsABareWhiteImage) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("cells");
  UIMakingRecipeItem::BuildTemplate(root->transform());
  UIMakingRecipeSubGroupItem::BuildTemplate(root->transform());
  // The cells are examined as BuildTemplate leaves them, with no data set, so a mark has to look
  // right before any row has filled it.
  for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
    const engine::Color c = image->color();
    // An image without a sprite passes if it is tinted or fully transparent; what fails is opaque
    // or half-transparent plain white.
    const bool bareWhite = !image->sprite() && c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a > 0.0f;
    EXPECT_FALSE(bareWhite) << image->sceneObject()->name();
  }
}

// A favourite recipe's star is the inventory's star mark, loaded once and
// let go with the cell.
TEST_F(MakingPanelTest, AFavouriteRecipeShowsTheInventorysStar) {
  RecordingAssets assets;
  // Puts the recording double in place of the assets service for this test, so that loads and
  // releases can be counted.
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("cells");
  auto* item = UIMakingRecipeItem::BuildTemplate(root->transform())->GetComponent<UIMakingRecipeItem>();
  auto recipe = std::make_shared<GameRecipeData>();
  recipe->Key = 1;
  auto info = std::make_shared<KVNF::ProductInfo>();
  item->SetRecipe(recipe, info, "", false, true, {}, {});
  EXPECT_FALSE(item->_starIcon->activeSelf());
  const auto starLoads = [&assets] {
    return std::count(assets.syncLoads.begin(), assets.syncLoads.end(), UIMakingRecipeItem::kStarSpritePath);
  };
  EXPECT_EQ(starLoads(), 0);
  // The cell was given this same record object, so the next SetRecipe sees the mark. It is then
  // called twice to show that a cell filled again does not load the star a second time.
  info->set_favorite(true);
  for (int time = 0; time < 2; ++time) item->SetRecipe(recipe, info, "", false, true, {}, {});
  EXPECT_TRUE(item->_starIcon->activeSelf());
  engine::Image* star = item->_starIcon->GetComponent<engine::Image>();
  ASSERT_NE(star, nullptr);
  EXPECT_NE(star->sprite(), nullptr);
  EXPECT_EQ(star->color().b, 1.0f) << "the sprite drawn in its own colours";
  EXPECT_EQ(starLoads(), 1);
  // Clears the log first, so the release found below can only come from destroying the cell.
  assets.calls.clear();
  engine::Lifecycle::Destroy(*root);
  frames.Step();
  EXPECT_TRUE(assets.Has("ReleaseAsset(true)"));
}

// Checks both tabs before and after a touch, so a look that stayed on the old tab would show. The
// title is built from the category key, while Label gives the key itself.
TEST_F(MakingPanelTest, TheCategoryTabsShowTheCategoriesAndATouchSelectsOne) {
  panel->OnShow("equip", std::nullopt);
  engine::Transform* content = panel->TabContent();
  ASSERT_NE(content, nullptr);
  UIMakingTabItem* weapon = UIMakingTabItem::At(*content, 0, {200, 56}, {210, 0});
  UIMakingTabItem* armor = UIMakingTabItem::At(*content, 1, {200, 56}, {210, 0});
  EXPECT_EQ(weapon->Label(), "weapon");
  EXPECT_EQ(weapon->Title()->text(), "W!type_option1_weapon");
  EXPECT_TRUE(weapon->IsActiveLook());
  EXPECT_FALSE(armor->IsActiveLook());
  EXPECT_EQ(std::get<std::string>(armor->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyString, "")), "armor");
  // Opening has already asked for the list, so the touch is measured as one request more than this
  // count.
  const std::size_t asked = connector.SentOf<KVNF::cs_production_list_req>().size();
  armor->TabButton()->onClick.Invoke();
  EXPECT_EQ(panel->GetSelectedTabKey(), "armor");
  EXPECT_TRUE(armor->IsActiveLook());
  EXPECT_FALSE(weapon->IsActiveLook());
  EXPECT_EQ(connector.SentOf<KVNF::cs_production_list_req>().size(), asked + 1);
}

// The window opens over the blurred game camera with the tooltips at its
// anchor; its body slides from the origin to the target marker while the
// backdrop fades to just under 0.3; closing brings the lights back.
TEST_F(MakingPanelTest, TheWindowSlidesInOverTheBlurredCameraAndClosingBringsTheLightsBack) {
  camera.gameCamera = engine::Vector3{0, 0, 0};
  // The two times are static and shared with other tests; they are kept here and put back once the
  // animation has ended.
  const float savedShow = MirelHelper::uiAnimShowTime;
  const float savedWait = MirelHelper::uiAnimWaitShowTime;
  MirelHelper::uiAnimShowTime = 0.5f;
  MirelHelper::uiAnimWaitShowTime = 0.1f;
  // A recognisable position, so that the x of 300 read back from the tooltips can only be the
  // anchor's.
  panel->_tooltipAnchor->SetPosition({300, 20, 0});
  panel->OnShow("equip", std::nullopt);
  EXPECT_TRUE(camera.Has("CaptureBlurBackGroundImage()"));
  EXPECT_TRUE(panel->_blurBackground->enabled());
  // The capture shows tinted dark, as under the other blurred screens.
  const engine::Color tint = panel->_blurBackground->color();
  EXPECT_LT(tint.r + tint.g + tint.b, 0.5f);
  EXPECT_GT(tint.a, 0.9f);
  for (engine::Component* backdrop : {static_cast<engine::Component*>(panel->_blurBackground.Get()),
                                      static_cast<engine::Component*>(panel->_darkBackground.Get())}) {
    const engine::RectTransform* rect = engine::RectTransform::Of(backdrop->sceneObject());
    // Anchors at the two opposite corners with no extra size stretch a rect over its whole parent.
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0})) << "the backdrops cover the screen";
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{0, 0}));
  }
  ASSERT_TRUE(tooltips.position.has_value());
  EXPECT_EQ(tooltips.position->x, 300.0f);
  const engine::Vector2 origin = panel->_originMarker->anchoredPosition();
  const engine::Vector2 target = panel->_targetMarker->anchoredPosition();
  EXPECT_EQ(panel->_rootPanel->anchoredPosition().x, origin.x);
  EXPECT_EQ(panel->_darkBackground->color().a, 0.0f);
  // Starts below any possible alpha, so the first frame passes; from then on the fade may stand
  // still but not go back. The limit of 600 frames keeps a stuck animation from hanging the test.
  float last = -1.0f;
  for (int frame = 0; frame < 600 && panel->IsShowAnimationPlaying(); ++frame) {
    frames.Step();
    const float alpha = panel->_darkBackground->color().a;
    EXPECT_GE(alpha, last);
    last = alpha;
  }
  EXPECT_FALSE(panel->IsShowAnimationPlaying());
  EXPECT_EQ(panel->_rootPanel->anchoredPosition().x, target.x);
  // The final value lies strictly below the constant, so the check is a range, from above 0.25 to
  // below kDarkBackgroundAlpha, and not an equality.
  EXPECT_LT(panel->_darkBackground->color().a, UIMakingPanel::kDarkBackgroundAlpha);
  EXPECT_GT(panel->_darkBackground->color().a, 0.25f);
  MirelHelper::uiAnimShowTime = savedShow;
  MirelHelper::uiAnimWaitShowTime = savedWait;

  engine::SceneObject* sun = engine::SceneObject::Create("mainLight");
  world.mainLight = sun->AddComponent<engine::Light>();
  // Switched off by hand, so that finding it on afterwards shows that OnHide did it.
  world.mainLight->SetEnabled(false);
  panel->OnHide();
  EXPECT_TRUE(world.Has("EnableFocusSpotLight(true)"));
  EXPECT_TRUE(world.mainLight->enabled());
}

// The category tabs run in a strip of their own above the recipe list and
// beside the recipe's detail; the strip's content is as wide as the strip
// with a few tabs and wider with many, so that it scrolls to the last.
TEST_F(MakingPanelTest, TheCategoryTabsScrollInTheirStripAboveTheListBesideTheDetail) {
  panel->OnShow("equip", std::nullopt);
  frames.Step();
  const engine::RectTransform* strip = engine::RectTransform::Of(panel->_tabScrollView->sceneObject());
  const engine::RectTransform* content = engine::RectTransform::Of(panel->TabContent()->sceneObject());
  ASSERT_EQ(panel->TabKeyList().size(), 2u);
  EXPECT_EQ(content->sizeDelta().x, strip->rect().width);

  engine::Transform* body = panel->_rootPanel->sceneObject()->transform();
  const Area tabs = AreaOf(strip->sceneObject());
  const Area recipes = AreaOf(body->Find("recipeList")->sceneObject());
  const Area detail = AreaOf(body->Find("making")->Find("content")->sceneObject());
  EXPECT_FALSE(tabs.Overlaps(recipes));
  EXPECT_FALSE(tabs.Overlaps(detail));
  EXPECT_FALSE(recipes.Overlaps(detail));
  EXPECT_GE(recipes.top, recipes.bottom);
  EXPECT_LE(tabs.right, detail.left);

  // The window is closed and opened again on the same objects, so strip and content stay valid and
  // now show the width for the seven categories.
  panel->OnHide();
  panel->OnShow("housing", std::nullopt);
  frames.Step();
  ASSERT_EQ(panel->TabKeyList().size(), 7u);
  const float tabsWidth = content->sizeDelta().x;
  EXPECT_GT(tabsWidth, strip->rect().width);
  // Tabs are named by a prefix and their index from 0, so the seventh ends in 6.
  const engine::Transform* last = panel->TabContent()->Find(std::string(UIMakingTabItem::kNamePrefix) + "6");
  ASSERT_NE(last, nullptr);
  const Area lastTab = AreaOf(last->sceneObject());
  const Area all = AreaOf(content->sceneObject());
  EXPECT_LE(lastTab.right, all.right + 0.5f) << "the last tab lies inside the content the strip scrolls";
}

// Laid out as the sample bundle lays the window out in the running client,
// the tab strip stands above the list and the detail, its viewport (and
// the mask cutting the tabs) as wide as the strip.
TEST_F(MakingPanelTest, InTheSampleLayoutTheTabStripStandsAboveTheListAndTheDetail) {
  std::string error;
  // Stops here if the layout cannot be applied, since the positions below would then be those of
  // the built template.
  ASSERT_TRUE(ui_test::SampleBundleLayout::ApplyOverScreen(*panel->sceneObject(), "UIMakingPanel", &error)) << error;
  panel->OnShow("housing", std::nullopt);
  frames.Step();
  const engine::RectTransform* strip = engine::RectTransform::Of(panel->_tabScrollView->sceneObject());
  engine::Transform* body = panel->_rootPanel->sceneObject()->transform();
  const Area tabs = AreaOf(strip->sceneObject());
  const Area viewport = AreaOf(panel->_tabScrollView->viewport()->sceneObject());
  EXPECT_EQ(viewport.left, tabs.left);
  EXPECT_EQ(viewport.right, tabs.right);
  const Area recipes = AreaOf(body->Find("recipeList")->sceneObject());
  const Area detail = AreaOf(body->Find("making")->sceneObject());
  EXPECT_FALSE(tabs.Overlaps(recipes));
  EXPECT_FALSE(tabs.Overlaps(detail));
  EXPECT_FALSE(recipes.Overlaps(detail));
  // Half a unit of tolerance lets the strip touch the list's upper edge after rounding.
  EXPECT_GT(tabs.bottom, recipes.top - 0.5f);
  const engine::Transform* first = panel->TabContent()->Find(std::string(UIMakingTabItem::kNamePrefix) + "0");
  ASSERT_NE(first, nullptr);
  // Tests a point one unit inside the tab's lower left corner, because a point exactly on the edge
  // could fall either way.
  EXPECT_TRUE(tabs.Contains(AreaOf(first->sceneObject()).left + 1, AreaOf(first->sceneObject()).bottom + 1))
      << "the first tab shows in the strip";
}

}  // namespace
namespace {

// The sample bundle set's description, where every picture it gives
// stands as a quoted address.
std::string SampleBundleSet() {
  std::string error;
  const std::optional<std::string> text =
      engine::Files::ReadText(std::filesystem::path(MIREL_BUNDLEPACKER_SAMPLE_DIR) / "patchset.json", &error);
  EXPECT_TRUE(text.has_value()) << error;
  return text.value_or(std::string());
}

// The marks of the list's cells (the tier header's open and close marks,
// a favourite's star and the favourites' row stars) draw their sprites,
// and the sample bundles hold every one the cells ask for.
TEST_F(MakingPanelTest, EveryMarkOfTheListsCellsDrawsASpriteTheBundlesHold) {
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("cells");
  // Three cells under one root cover the five marks: a header for the open and close icons, a
  // marked recipe for its star, and the favourites row for its two stars.
  auto* header = UIMakingRecipeItem::BuildTemplate(root->transform())->GetComponent<UIMakingRecipeItem>();
  auto* recipe = UIMakingRecipeItem::BuildTemplate(root->transform())->GetComponent<UIMakingRecipeItem>();
  auto* favorites =
      UIMakingRecipeSubGroupItem::BuildTemplate(root->transform())->GetComponent<UIMakingRecipeSubGroupItem>();
  header->SetHeader(1, false, {});
  auto row = std::make_shared<GameRecipeData>();
  row->Key = 1;
  auto info = std::make_shared<KVNF::ProductInfo>();
  info->set_favorite(true);
  recipe->SetRecipe(row, info, "", false, true, {}, {});
  favorites->SetData("favorite", false, {});

  const std::string bundles = SampleBundleSet();
  for (engine::SceneObject* mark : {header->_openIcon.Get(), header->_closeIcon.Get(), recipe->_starIcon.Get(),
                                    favorites->_selectedStar.Get(), favorites->_deselectedStar.Get()}) {
    ASSERT_NE(mark, nullptr);
    SCOPED_TRACE(mark->name());
    engine::Image* image = mark->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->sprite(), nullptr);
  }
  // Without this the loop below would pass even if nothing had been loaded.
  EXPECT_FALSE(assets.syncLoads.empty());
  // The quotes are part of the search, so a path that is merely a piece of a longer address does
  // not count as found.
  for (const std::string& path : assets.syncLoads)
    EXPECT_NE(bundles.find('"' + path + '"'), std::string::npos) << path;

  assets.calls.clear();
  // Destroying the root takes the three cells with it, and the frame after it lets their releases
  // be recorded before they are counted.
  engine::Lifecycle::Destroy(*root);
  frames.Step();
  EXPECT_EQ(assets.released.size(), 5u) << "the open and close marks, the star and the two row stars go with their cells";
}

}  // namespace
