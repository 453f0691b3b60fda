#include "features/enchant/enchant/EnchantValueComparison.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEnchantData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/testing/EnchantAbilityRows.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "ui/framework/tween/TweenerMoveUI.h"

namespace {

constexpr int kComparedSword = 1;
constexpr int kComparedOrb = 2;
// Property ids: rarity, enchant level; id types: sub ability, item skill.
constexpr int kRarity = 10;
constexpr int kEnchantLevel = 11;
constexpr int kMainAbility = 1;
constexpr int kSubAbility = 2;
constexpr int kSkill = 7;

// A magic sword of tier 3 whose levels 1 to 6 have rules, and an orb.
class EnchantValueComparisonTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ClearRows();
    std::string steps = "[";
    for (int lv = 1; lv <= 6; ++lv)
      steps += std::string(lv > 1 ? "," : "") + R"({"uniqueId": "weapon_3_magic_)" + std::to_string(lv) + R"("})";
    tables.Add("GameItemData", R"([{"Key": 1, "sort": "weapon", "equipItemSortType": 1, "tier": 3},
                                    {"Key": 2, "sort": "orb", "tier": 3}])")
        .Add("GameItemEnchantData", steps + "]")
        .Add("GameStateViewData", R"([{"key": 301, "stateNameString": "st_301", "stateNumString": "num"},
                                      {"key": 302, "stateNameString": "st_302", "stateNumString": "num"},
                                      {"key": 304, "stateNameString": "st_304", "stateNumString": "num"},
                                      {"key": 401, "stateNameString": "st_401", "stateNumString": "num"},
                                      {"key": 402, "stateNameString": "st_402", "stateNumString": "num"},
                                      {"key": 403, "stateNameString": "st_403", "stateNumString": "num"},
                                      {"key": 404, "stateNameString": "st_404", "stateNumString": "num"},
                                      {"key": 405, "stateNameString": "st_405", "stateNumString": "num"}])")
        .Open();
    strings.texts = {{"num", "{0}"}};
    root = engine::SceneObject::CreateWith<engine::RectTransform>("values");
    values.BuildTemplate(*root);
    frames.Step();
  }
  void TearDown() override {
    ClearRows();
    EngineTest::TearDown();
  }
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GameItemEnchantData::SingleData = std::make_shared<GameItemEnchantData>();
  }
  // The item of `key` at `elv`, its sub abilities (stat, value) and, when
  // given, its skill level.
  static KVNFCopyClass::InvenItem Item(int key, int elv, std::vector<std::pair<int, float>> subs, int skillLevel = 0,
                                       std::vector<std::pair<int, float>> mains = {}) {
    KVNF::InvenItem record = InvenItemRecords::Record(7, key);
    const auto add = [&record](int id, int stat, float value) {
      KVNF::TextItem* p = record.add_property();
      p->set_id(id);
      p->set_string_id(stat);
      p->set_fvalue(value);
    };
    add(kRarity, 0, 2);
    add(kEnchantLevel, 0, static_cast<float>(elv));
    for (auto [stat, value] : mains) add(kMainAbility, stat, value);
    for (auto [stat, value] : subs) add(kSubAbility, stat, value);
    if (skillLevel > 0) add(kSkill, 900, static_cast<float>(skillLevel));
    KVNFCopyClass::InvenItem copy;
    copy.CopyEx(record);
    return copy;
  }
  static bool Shown(const engine::SceneObject* object) { return object && object->activeSelf(); }
  static bool Shown(const engine::Component* component) { return component && component->sceneObject()->activeSelf(); }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  engine::SceneObject* root = nullptr;
  EnchantValueComparison values;
};

// The arrow shows only when the level changes, and its nudge starts again
// from its first place each time.
TEST_F(EnchantValueComparisonTest, TheLevelArrowNudgesFromItsStartWhenTheLevelChanges) {
  TweenerMoveUI* tween = values.arrowMoveTween.Get();
  ASSERT_NE(tween, nullptr);
  engine::RectTransform* arrow = engine::RectTransform::Of(values.MainArrowIcon.Get());
  values.ShowBeforeEnchant(Item(kComparedSword, 1, {}), Item(kComparedSword, 2, {}));
  EXPECT_TRUE(Shown(values.MainArrowIcon.Get()));
  frames.StepSeconds(0.3);
  EXPECT_GT(arrow->anchoredPosition().x, 0.0f) << "the arrow moves";
  values.ShowBeforeEnchant(Item(kComparedSword, 1, {}), Item(kComparedSword, 2, {}));
  EXPECT_FLOAT_EQ(arrow->anchoredPosition().x, 0.0f) << "a new comparison starts the nudge again";
  values.ShowBeforeEnchant(Item(kComparedSword, 2, {}), Item(kComparedSword, 2, {}));
  EXPECT_FALSE(Shown(values.MainArrowIcon.Get()));
  EXPECT_FALSE(Shown(values.EnchantLevel_NextVal.Get()));
}

// Every third level with a further rule draws the sub options again: the
// note says so, with the question mark and its own text when one is added.
TEST_F(EnchantValueComparisonTest, TheOptionNoteTellsARerollFromAnAddedOption) {
  struct Case {
    const char* name;
    int resultLevel;
    int resultSubs;
    bool note;
    bool reroll;  // "the options are drawn again"
    bool added;   // the question mark and "an option is added"
  };
  const Case cases[] = {
      {"level 3, as many options", 3, 1, true, true, false},
      {"level 3, one more option", 3, 2, true, false, true},
      {"level 2: no note", 2, 1, false, false, false},
      {"level 6: no rule for level 7", 6, 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int, float>> after = {{30, 5.0f}};
    if (c.resultSubs > 1) after.push_back({31, 2.0f});
    values.ShowBeforeEnchant(Item(kComparedSword, c.resultLevel - 1, {{30, 4.0f}}),
                             Item(kComparedSword, c.resultLevel, after));
    EXPECT_EQ(Shown(values.optionDesc.Get()), c.note);
    if (!c.note) continue;
    EXPECT_EQ(Shown(values.optionEnchnatDescText.Get()), c.reroll);
    EXPECT_EQ(Shown(values.optionAddDescText.Get()), c.added);
    EXPECT_EQ(Shown(values.question_mark_icon.Get()), c.added);
    if (c.reroll) {
      EXPECT_EQ(values.optionEnchnatDescText->text(), "W!enchantUI_RndEnchant");
    }
    if (c.added) {
      EXPECT_EQ(values.optionAddDescText->text(), "W!enchantUI_OptionAdd");
    }
  }
}

// An orb's enchant raises its skill: the skill rows show in place of the
// sub options, and only while both sides carry the skill.
TEST_F(EnchantValueComparisonTest, AnOrbShowsItsSkillInPlaceOfTheSubOptions) {
  EXPECT_TRUE(EnchantValueComparison::IsOrb(Item(kComparedOrb, 1, {})));
  EXPECT_FALSE(EnchantValueComparison::IsOrb(Item(kComparedSword, 1, {})));
  EXPECT_FALSE(EnchantValueComparison::IsOrb(nullptr));
  ASSERT_EQ(values.skills.size(), 2u);

  values.ShowBeforeEnchant(Item(kComparedOrb, 1, {{30, 4.0f}}, 1), Item(kComparedOrb, 2, {{30, 5.0f}}, 2));
  EXPECT_TRUE(Shown(values.Skills.Get()));
  EXPECT_FALSE(Shown(values.SubAbilities.Get()));
  values.ShowAfterEnchant(Item(kComparedOrb, 1, {}, 1), Item(kComparedOrb, 2, {}));
  EXPECT_FALSE(Shown(values.Skills.Get())) << "the result lost its skill";

  values.ShowBeforeEnchant(Item(kComparedSword, 1, {{30, 4.0f}}), Item(kComparedSword, 2, {{30, 5.0f}}));
  EXPECT_FALSE(Shown(values.Skills.Get()));
  EXPECT_TRUE(Shown(values.SubAbilities.Get()));
}

// Main rows follow the current item's entries in order: an entry the
// preview lacks leaves its row hidden, entries past the last row are not
// shown, an unchanged value has no next text. Main rows carry no arrow
// mark; sub rows do.
TEST_F(EnchantValueComparisonTest, MainRowsCompareEachCurrentStatWithThePreview) {
  for (const auto& row : values.mainAbils) EXPECT_FALSE(row->_objArrowIcon->activeSelf());
  for (const auto& row : values.subAbils) EXPECT_TRUE(row->_objArrowIcon->activeSelf());
  values.ShowBeforeEnchant(
      Item(kComparedSword, 1, {}, 0, {{401, 10.0f}, {402, 7.0f}, {403, 1.0f}, {404, 3.0f}, {405, 1.0f}}),
      Item(kComparedSword, 2, {}, 0, {{404, 2.0f}, {401, 12.0f}, {403, 1.0f}, {405, 9.0f}}));
  enchant_test::ExpectAbilityRows(values.mainAbils,
        {{true, "W!st_401", "10", "12", true, false, false, false, "2"},
         {false},
         {true, "W!st_403", "1", "", false, false, false, false, ""},
         {true, "W!st_404", "3", "2", false, true, false, false, "1"}},
        0, "main");
}

// Before an enchant that re-rolls nothing, a sub row shows the next value
// and its arrow only for a change; an option the item lacks has a blank
// row. After a success a new option shows "-" before it, with the new
// mark and the glow.
TEST_F(EnchantValueComparisonTest, SubRowsShowChangesBeforeAndNewOptionsAfter) {
  values.ShowBeforeEnchant(Item(kComparedSword, 1, {{301, 5.0f}, {302, 3.0f}}),
                           Item(kComparedSword, 2, {{302, 4.0f}, {301, 5.0f}, {304, 2.0f}}));
  EXPECT_TRUE(Shown(values.SubAbilities.Get()));
  enchant_test::ExpectAbilityRows(values.subAbils,
        {{true, "W!st_302", "3", "4", false, false, true, false, ""},
         {true, "W!st_301", "5", "", false, false, false, false, ""},
         {true, "", "", "", false, false, false, false, ""},
         {false}},
        0, "before");

  values.ShowAfterEnchant(Item(kComparedSword, 1, {{301, 5.0f}, {302, 3.0f}}),
                          Item(kComparedSword, 2, {{302, 4.0f}, {301, 5.0f}, {304, 2.0f}}));
  EXPECT_FALSE(Shown(values.optionDesc.Get()));
  enchant_test::ExpectAbilityRows(values.subAbils,
        {{true, "W!st_302", "3", "4", true, false, true, false, "1"},
         {true, "W!st_301", "5", "", false, false, false, false, ""},
         {true, "W!st_304", "-", "2", false, false, false, true, ""},
         {false}},
        0, "after");
}

}  // namespace
