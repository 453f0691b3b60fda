/*
 * Tests the detail tooltip's stat rows against small tables, and the icon of a single row. The
 * first fixture builds containers with fixed numbers of rows; a test then writes property entries
 * into a record, copies it, runs a fill and reads the texts, colours and visibility of the rows.
 * The icon fixture packs a sprite, and its test steps frames until the row shows it.
 */
#include "features/tooltips/detail/UIItemDetailTooltipAbilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "features/tooltips/testing/TooltipTestBed.h"
#include "ui/framework/UiParts.h"

namespace {

// These match the values of TextItemIDType, so renumbering the enum breaks the tests.
constexpr int kMain = 1, kSub = 2, kDefault = 8, kBeauty = 15, kHousingLevel = 17, kItemLevel = 18, kMachine = 20;

class DetailTooltipAbilitiesTest : public TooltipTestBed {
 protected:
  void SetUp() override {
    TooltipTestBed::SetUp();
    // Item 10 requires level 30; item 11 has no required level, so no level row comes before its
    // beauty points. Stat 2 is the one shown as a percentage.
    tables
        .Add("GameItemData", R"([{"Key": 10, "sort": "weapon", "itemtype": "sword", "requireLv": 30},
                                 {"Key": 11, "sort": "housing", "itemtype": "table"}])")
        .Add("GameStateViewData", R"([
          {"key": 1, "stateNameString": "st_atk", "stateNumString": "pat_flat"},
          {"key": 2, "stateNameString": "st_crit", "stateNumString": "pat_pct"},
          {"key": 3, "stateNameString": "st_def", "stateNumString": "pat_flat"},
          {"key": 4, "stateNameString": "st_ilv", "stateNumString": "pat_flat"},
          {"key": 5, "stateNameString": "st_beauty", "stateNumString": "pat_flat"}])");
    OpenTables();
    strings.texts = {{"pat_flat", "{0}"}, {"pat_pct", "{0}%"}, {"st_atk", "Attack"}, {"st_crit", "Critical"},
                     {"st_def", "Defence"}, {"equip_equiplv", "Level"}, {"minigame_statview", "Game"}};
    // The row counts matter: one level row makes the inherent fill grow, two sub-option rows leave
    // a third key without a row, and three game-machine rows hold the heading and two stats.
    abilities.acLevelItems = Container("acLevelItems", 1);
    abilities.acOptionItems = Container("acOptionItems", 3);
    abilities.acSubOptionItems = Container("acSubOptionItems", 2);
    abilities._sceneObjectGameMachine = Container("_sceneObjectGameMachine", 3);
    for (auto* row : abilities._sceneObjectGameMachine->GetComponentsInChildren<UIItemTooltipAbilityItem>(true))
      abilities._uiViewAbilityText.emplace_back(row);
    frames.Step();
    // Rows must exist before they are collected; clearing then hides them, so a row a fill leaves
    // alone stays hidden.
    abilities.CollectRows();
    abilities.ClearRows();
  }

  engine::SceneObject* Container(const char* name, int rows) {
    engine::SceneObject* c = UiParts::Rect(canvas->transform(), name, {520, 200});
    for (int i = 0; i < rows; ++i) UIItemTooltipAbilityItem::Build(c->transform());
    return c;
  }
  static std::string Left(const UIItemTooltipAbilityItem* row) { return row->LeftValue->text(); }
  static bool Shown(const UIItemTooltipAbilityItem* row) { return row->sceneObject()->activeSelf(); }

  UIItemDetailTooltipAbilities abilities;
};

TEST_F(DetailTooltipAbilitiesTest, MainOptionsReadAsRangesOrWithTheirEnchantBonus) {
  KVNF::InvenItem r = Record(1, 10);
  // The arguments after the record are kind, stat key, value, maximum and enchant bonus.
  Property(r, kMain, 2, 5, 10, 4);
  Property(r, kMain, 0, 9);  // no stat: no row
  Property(r, kDefault, 1, 7, 0, 3);
  auto item = Copy(r);
  abilities.SetMainOption(*item);
  const auto& rows = abilities.MainOptions();
  // The entry has both a maximum and a bonus of 4; the range is shown and the bonus is not.
  EXPECT_EQ(Left(rows[0].Get()), "5%~10%");
  EXPECT_EQ(rows[0]->AbilityName->text(), "Critical");
  EXPECT_EQ(Left(rows[1].Get()), "7<color=#e46100> (+3)</color>");
  // Three entries but two rows filled, since the one with key 0 is skipped.
  EXPECT_FALSE(Shown(rows[2].Get()));
}

TEST_F(DetailTooltipAbilitiesTest, SubOptionsOfOneStatAddUpAndKeysBeyondTheRowsAreDropped) {
  KVNF::InvenItem r = Record(1, 10);
  Property(r, kSub, 1, 2);
  Property(r, kSub, 3, 1);
  Property(r, kSub, 1, 3);
  Property(r, kSub, 2, 8);  // a third key, two rows
  abilities.SetSubOption(*Copy(r));
  const auto& rows = abilities.SubOptions();
  ASSERT_EQ(rows.size(), 2u);
  // 2 and 3 of stat 1 add up; the 8 of stat 2 comes third and finds no row.
  EXPECT_EQ(Left(rows[0].Get()), "5");
  EXPECT_EQ(Left(rows[1].Get()), "1");
  EXPECT_TRUE(abilities.acSubOptionItems->activeSelf());
  abilities.SetSubOption(*Copy(Record(2, 10)));
  EXPECT_FALSE(abilities.acSubOptionItems->activeSelf());
}

TEST_F(DetailTooltipAbilitiesTest, InherentRowsGrowAndTheRequiredLevelTurnsRedAboveTheTarget) {
  KVNF::InvenItem r = Record(1, 10);
  Property(r, kItemLevel, 4, 100);
  Property(r, kItemLevel, 4, 110);
  Property(r, kHousingLevel, 4, 3);
  auto item = Copy(r);
  // One level row and three entries need four rows. The target of 20 is below the required 30.
  abilities.SetInherentOption(*item, true, 20);
  const auto& rows = abilities.ItemLevels();
  ASSERT_EQ(rows.size(), 4u) << "one template row, three created";
  EXPECT_EQ(rows[0]->AbilityName->text(), "Level");
  EXPECT_EQ(Left(rows[0].Get()), "30");
  EXPECT_EQ(rows[0]->LeftValue->color(), engine::Color::Red());
  EXPECT_EQ(Left(rows[1].Get()), "3") << "housing levels come first";
  EXPECT_EQ(Left(rows[3].Get()), "110");
  // The same rows are filled again: 30 is not below 30, so the red must give way to the default.
  abilities.SetInherentOption(*item, true, 30);
  EXPECT_EQ(rows[0]->LeftValue->color(), rows[0]->textDefaultColor);
}

TEST_F(DetailTooltipAbilitiesTest, HousingItemsShowBeautyPointsNotTheItemLevel) {
  KVNF::InvenItem r = Record(1, 11);
  // Filter 16 selects beauty points, so the item level of 100 is not even counted and the single
  // row is enough.
  r.set_filter(16);
  Property(r, kItemLevel, 4, 100);
  Property(r, kBeauty, 5, 40);
  abilities.SetInherentOption(*Copy(r), true, 1);
  EXPECT_EQ(Left(abilities.ItemLevels()[0].Get()), "40");
  EXPECT_EQ(abilities.ItemLevels().size(), 1u);
}

TEST_F(DetailTooltipAbilitiesTest, TheComparisonColoursHigherAndLowerValuesAndHidesEqualOnes) {
  KVNF::InvenItem shown = Record(1, 10);
  Property(shown, kMain, 0, 1);  // a stat-less entry before the others must not shift the rows
  Property(shown, kMain, 1, 50);
  Property(shown, kMain, 2, 10);
  Property(shown, kMain, 3, 5);
  KVNF::InvenItem worn = Record(2, 10);
  Property(worn, kMain, 1, 40);
  Property(worn, kMain, 2, 10);
  Property(worn, kSub, 3, 8);  // the worn item's first entry of that stat, of any kind
  Property(worn, kMain, 3, 1);
  auto a = Copy(shown), b = Copy(worn);
  abilities.SetMainOption(*a);
  // Runs after the fill, whose values it compares: 50 against 40 gives 10, and 10 against 10 gives
  // no difference to show.
  abilities.SetDiffItem(b, *a);
  const auto& rows = abilities.MainOptions();
  EXPECT_EQ(rows[0]->RightValue->text(), "10");
  EXPECT_TRUE(rows[0]->RightValue->enabled());
  EXPECT_EQ(rows[0]->RightValue->color(), UIItemTooltipAbilityItem::kHigherColor);
  EXPECT_TRUE(rows[0]->DiffArrow->enabled());
  EXPECT_FALSE(rows[1]->RightValue->enabled()) << "equal values";
  EXPECT_FALSE(rows[1]->DiffArrow->enabled());
  EXPECT_FALSE(rows[1]->DiffValue->transform()->parent()->sceneObject()->activeSelf());
  // 5 less 8, the sub-option entry, as it precedes the main entry of 1 in the worn item's record.
  EXPECT_EQ(rows[2]->RightValue->text(), "-3");
  EXPECT_EQ(rows[2]->RightValue->color(), UIItemTooltipAbilityItem::kLowerColor);
  EXPECT_EQ(abilities.DiffInvenItem(), b.get());
}

TEST_F(DetailTooltipAbilitiesTest, GameMachineStatsFillTheRowsUnderTheirHeading) {
  KVNF::InvenItem r = Record(1, 10);
  Property(r, kMachine, 1, 2);
  Property(r, kMachine, 3, 4);
  Property(r, kMachine, 1, 1);
  abilities.SetGameMachine(*Copy(r));
  EXPECT_TRUE(abilities._sceneObjectGameMachine->activeSelf());
  const auto& rows = abilities._uiViewAbilityText;
  EXPECT_EQ(rows[0]->AbilityName->text(), "Game");
  // 2 and 1 of stat 1, in the row below the heading.
  EXPECT_EQ(Left(rows[1].Get()), "3");
  EXPECT_EQ(Left(rows[2].Get()), "4");
  abilities.SetGameMachine(*Copy(Record(2, 10)));
  EXPECT_FALSE(abilities._sceneObjectGameMachine->activeSelf());
}

TEST_F(DetailTooltipAbilitiesTest, ThePreviewListsEverySubOptionOneByOneWithItsRange) {
  KVNF::InvenItem r = Record(1, 10);
  Property(r, kSub, 1, 2, 6);
  Property(r, kSub, 1, 3);
  Property(r, kSub, 2, 1);
  abilities.SetDummyOption(*Copy(r));
  const auto& rows = abilities.SubOptions();
  // Two rows from the container and one grown, because the two entries of stat 1 are not added up.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Left(rows[0].Get()), "2~6");
  // Without a maximum the value stands alone.
  EXPECT_EQ(Left(rows[1].Get()), "3");
  EXPECT_EQ(Left(rows[2].Get()), "1%");
}

}  // namespace

namespace {

class AbilityRowIconTest : public TooltipTestBed {
 protected:
  void SetUp() override {
    TooltipTestBed::SetUp();
    // SetIcon is given the file name without folder or extension, so the two must agree.
    AddAsset("UI/Mirel/Item_Icon/stat_atk.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    Pack();
  }
};

// A row's icon is hidden until a stat gives it one; then it shows.
TEST_F(AbilityRowIconTest, AStatIconShowsOnceItArrives) {
  engine::SceneObject* object = UIItemTooltipAbilityItem::Build(canvas->transform());
  object->SetActive(true);
  auto* row = object->GetComponent<UIItemTooltipAbilityItem>();
  frames.Step();
  ASSERT_NE(row->AbilityIcon.Get(), nullptr);
  EXPECT_FALSE(row->AbilityIcon->sceneObject()->activeSelf());
  row->SetIcon("stat_atk");
  // The sprite is not expected at once after SetIcon, so a few frames pass before it is checked.
  for (int i = 0; i < 5; ++i) frames.Step();
  EXPECT_NE(row->AbilityIcon->sprite(), nullptr);
  EXPECT_TRUE(row->AbilityIcon->sceneObject()->activeSelf());
}

}  // namespace
