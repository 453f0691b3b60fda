/*
 * Checks the tooltip sections against a small set of inline rows. SetUp loads item, slot, set,
 * skill and orb rows with their strings; a test then builds a section, feeds it an item or plain
 * values, and reads back labels, colours and active flags. The set tests fill the parent section
 * and look into its slot, ability and skill children. The expected texts are put together from
 * those rows and strings, so a change to either must be carried into the assertions.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/UIItemTooltipDyeColor.h"
#include "features/tooltips/detail/UIItemTooltipEquipSetEffect.h"
#include "features/tooltips/detail/UIItemTooltipEquipSetEffectAbility.h"
#include "features/tooltips/detail/UIItemTooltipEquipSetEffectSkill.h"
#include "features/tooltips/detail/UIItemTooltipEquipSetEffectSlot.h"
#include "features/tooltips/detail/UIItemTooltipSkillItem.h"
#include "features/tooltips/detail/UIItemTooltipSymbolItem.h"
#include "features/tooltips/testing/TooltipTestBed.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UiParts.h"
#include "services/InvenType.h"

namespace {

// Property number under which a record carries its set; Part stores the set's id there.
constexpr int kSetEffect = 12;
// Property number of a granted skill. It is unrelated to the set id 7 used in the rows.
constexpr int kSkill = 7;
using Define::Inventory::kCharInven;
using Define::Inventory::kCostumeInven;

class TooltipSectionsTest : public TooltipTestBed {
 protected:
  void SetUp() override {
    TooltipTestBed::SetUp();
    // The arrays of set 7 run in parallel by index: entry 0 is 2 parts, a stat, value 12; entry 1
    // is 4 parts, skill 3001 at level 2; entry 2 is 5 parts and a buff. Orb keys are the skill key
    // and the level joined by an underscore, the same form the skill section builds for its
    // lookup.
    tables
        .Add("GameItemData", R"([
          {"Key": 900, "sort": "shape", "itemtype": "cos_body"},
          {"Key": 901, "sort": "shape", "itemtype": "cos_head"},
          {"Key": 902, "sort": "shape", "itemtype": "cos_arm"},
          {"Key": 903, "sort": "shape", "itemtype": "cos_leg"},
          {"Key": 10, "sort": "weapon", "itemtype": "sword"},
          {"Key": 11, "sort": "weapon", "itemtype": "spear"},
          {"Key": 12, "sort": "armor", "itemtype": "spear"}])")
        .Add("GameItemEquipSlotData", R"([
          {"slot": 102, "itemtype": "cos_body", "slot_type": 1},
          {"slot": 103, "itemtype": "cos_head", "slot_type": 1},
          {"slot": 115, "itemtype": "cos_arm", "slot_type": 1},
          {"slot": 116, "itemtype": "cos_leg", "slot_type": 1}])")
        .Add("GameEquipSetEffect", R"([
          {"id": 7, "setEffectName": "set_7", "setEffectMaxCount": 5, "setEffectNumArray": [2, 4, 5],
           "setEffectTypeArray": ["stat", "skill", "buff"], "typeValueArray": [0, 3001, 0],
           "effectValueArray": [12, 2, 0], "stateNameStringArray": ["st_atk", "", ""],
           "stateNumStringArray": ["pat_flat", "", ""]}])")
        .Add("GameSkillData", R"([
          {"key": 3001, "skillNameString": "sk_3001", "skillSectionKey": 2, "skillCoolTime": 1500},
          {"key": 3002, "skillNameString": "sk_3002", "skillSectionKey": 1, "skillCoolTime": 0},
          {"key": 3003, "skillNameString": "sk_3002", "skillSectionKey": 1, "skillCoolTime": 1250}])")
        .Add("GameSkillSPControlOrb", R"([
          {"primaryKey": "3001_2", "skillLevel": 2}, {"primaryKey": "3002_1", "skillLevel": 1},
          {"primaryKey": "3003_1", "skillLevel": 1}])");
    OpenTables();
    // Texts nest: pat_flat is the bare pattern "{0}", so a value of 12 after st_atk reads "Attack
    // 12", and itemUI_setNum turns 2 into "2 parts".
    strings.texts = {{"set_7", "Wind"}, {"itemUI_setNum", "{0} parts"}, {"st_atk", "Attack"}, {"pat_flat", "{0}"},
                     {"skUI_skTabPassive", "Passive"}, {"smUI_ActiveSkill", "Active"}, {"skUI_skillText", "skill"},
                     {"sk_3001", "Gale"}, {"sk_3002", "Strike"}, {"dye_tooltip_null", "cannot dye"},
                     {"dye_tooltip_none", "no dye"}};
  }

  // Makes a record of set 7 unless told otherwise. A setKey of 0 leaves the property out
  // altogether, which gives an item of no set.
  KVNF::InvenItem Part(std::int64_t id, int key, int setKey = 7) {
    KVNF::InvenItem r = Record(id, key);
    if (setKey) Property(r, kSetEffect, setKey);
    return r;
  }

  template <class T>
  T* Make(engine::SceneObject* (*build)(engine::Transform*)) {
    // Builds under the canvas and steps one frame before handing the component back, so a test
    // fills it only after that frame.
    engine::SceneObject* object = build(canvas->transform());
    frames.Step();
    return object->GetComponent<T>();
  }
};

// Six parts are worn but only 1, 2 and 3 count. The three rejected ones all use item 903, the leg,
// so accepting one of them would raise the count above 3.
TEST_F(TooltipSectionsTest, TheSetCountsOnlyPartsTheCharacterWearsInLookSlots) {
  Wear(Part(1, 900), kCharInven);
  Wear(Part(2, 901), kCostumeInven);
  Wear(Part(3, 902), kCostumeInven);
  Wear(Part(4, 903), kCostumeInven, 2, 5001);  // a servant wears it
  Wear(Part(5, 903), kCharInven, 1);           // a normal slot
  Wear(Part(6, 903, 8), kCharInven);           // another set
  auto* set = Make<UIItemTooltipEquipSetEffect>(UIItemTooltipEquipSetEffect::Build);
  // The item on display is a copy that was never worn. It only names the set, so the count stays
  // at 3.
  auto item = Copy(Part(50, 900));
  set->SetData(item.get());

  EXPECT_TRUE(set->sceneObject()->activeSelf());
  UIItemTooltipEquipSetEffectSlot* slot = set->_uiviewEquipseteffectslot.Get();
  EXPECT_EQ(slot->GetEquipSetItemCount(), 3);
  EXPECT_EQ(slot->_richTextLabelSetEffectTitle->text(), "Wind (3 / 5)");
  std::vector<int> on;
  for (std::size_t i = 0; i < slot->_elementToggleSlot.size(); ++i)
    if (slot->_elementToggleSlot[i]->IsToggle()) on.push_back(static_cast<int>(i));
  // One mark is on per counted part, so this list must be as long as the count above.
  EXPECT_EQ(on, (std::vector<int>{0, 2, 3}));

  UIItemTooltipEquipSetEffectAbility* bonus = set->_uiviewEquipseteffectability.Get();
  EXPECT_TRUE(bonus->sceneObject()->activeSelf());
  EXPECT_TRUE(bonus->_sceneObjectAbility[0]->activeSelf());
  EXPECT_EQ(bonus->_richTextLabelTitle[0]->text(), "2 parts");
  EXPECT_EQ(bonus->_richTextLabelValue[0]->text(), "Attack 12");
  // Colour 1 marks a bonus that is reached: 3 worn parts cover the 2 it needs. The next title
  // keeps colour 0, because 3 is short of 4.
  EXPECT_EQ(bonus->_richTextLabelTitle[0]->color(), bonus->_elementSaveColorTitle[0]->colors[1]);
  EXPECT_EQ(bonus->_richTextLabelValue[1]->text(), "Passive skill");
  EXPECT_EQ(bonus->_richTextLabelTitle[1]->color(), bonus->_elementSaveColorTitle[1]->colors[0]);
  EXPECT_FALSE(bonus->_sceneObjectAbility[2]->activeSelf()) << "a bonus that is no stat or skill";

  UIItemTooltipEquipSetEffectSkill* skills = set->_uiviewEquipseteffectskill.Get();
  // The skill bonus needs 4 parts and only 3 are worn, yet its skill is listed: the section tells
  // what the set offers, not what is in force.
  EXPECT_TRUE(skills->sceneObject()->activeSelf());
  EXPECT_TRUE(skills->_uiviewSkill[0]->sceneObject()->activeSelf());
  // The level comes from the effect value 2, which leads to orb row "3001_2".
  EXPECT_EQ(skills->_uiviewSkill[0]->SkillName->text(), "Gale Lv2");
  EXPECT_FALSE(skills->_uiviewSkill[1]->sceneObject()->activeSelf());
}

TEST_F(TooltipSectionsTest, AnItemOfNoSetHidesTheSetSection) {
  auto* set = Make<UIItemTooltipEquipSetEffect>(UIItemTooltipEquipSetEffect::Build);
  set->SetData(Copy(Part(50, 900)).get());
  // The section must be seen active first, or the checks for hiding below would pass on one that
  // never opened.
  ASSERT_TRUE(set->sceneObject()->activeSelf());
  set->SetData(Copy(Part(51, 900, 0)).get());
  EXPECT_FALSE(set->sceneObject()->activeSelf());
  EXPECT_FALSE(set->_uiviewEquipseteffectslot->sceneObject()->activeSelf());
  set->SetData(nullptr);
  EXPECT_FALSE(set->sceneObject()->activeSelf());
}

// Covers both SetData forms: first the skill property of an item, then a plain key and level. The
// same section is refilled each time, so leftovers from the previous skill would show.
TEST_F(TooltipSectionsTest, TheSkillSectionShowsKindLevelAndCoolTime) {
  auto* skill = Make<UIItemTooltipSkillItem>([](engine::Transform* p) { return UIItemTooltipSkillItem::Build(p); });
  KVNF::InvenItem r = Record(60, 10);
  // Skill 3001 with value 2 finds orb "3001_2"; its section 2 reads Passive, and 1500 ms reads 1.5
  // s.
  Property(r, kSkill, 3001, 2);
  skill->SetData(Copy(r).get());
  EXPECT_TRUE(skill->sceneObject()->activeSelf());
  EXPECT_EQ(skill->SkillTitle->text(), "Passive skill");
  EXPECT_EQ(skill->SkillName->text(), "Gale Lv2");
  EXPECT_EQ(skill->SkillCooltime->text(), "1.5 s");
  EXPECT_TRUE(skill->SkillCooltimeObj->activeSelf());

  // Skill 3002 has a cool time of 0, so both the label and its holder must go off after the
  // previous fill turned them on.
  skill->SetData(3002, 1);
  EXPECT_EQ(skill->SkillTitle->text(), "Active skill");
  EXPECT_FALSE(skill->SkillCooltimeObj->activeSelf());
  EXPECT_FALSE(skill->SkillCooltime->sceneObject()->activeSelf());
  skill->SetData(3003, 1);  // a half tenth rounds up, as the system's "0.0" does
  EXPECT_EQ(skill->SkillCooltime->text(), "1.3 s");

  // Switched off by hand, since a failed lookup leaves the section as it was. Skill 3002 exists,
  // but "3002_9" does not, so the fill must stop before it shows anything.
  skill->sceneObject()->SetActive(false);
  skill->SetData(3002, 9);  // no orb row
  EXPECT_FALSE(skill->sceneObject()->activeSelf());
}

TEST_F(TooltipSectionsTest, DyeColoursShowAtMostThreeOrSayWhyThereAreNone) {
  engine::SceneObject* root = UiParts::Rect(canvas->transform(), "Dye", {520, 80});
  UIItemTooltipDyeColor::BuildTemplate(*root);
  frames.Step();
  auto* dye = root->GetComponent<UIItemTooltipDyeColor>();
  struct Case {
    std::vector<std::uint32_t> colours;
    int dyeCount;
    std::string text;
    int shown;
  };
  // With no colours the dye count picks the message: 0 says the item cannot be dyed, 2 says it has
  // no dye yet. Five colours light only three images and hide the message.
  const Case cases[] = {{{}, 0, "cannot dye", 0},
                        {{}, 2, "no dye", 0},
                        {{0xFF000080u, 0x00FF00FFu, 0x0000FFFFu, 0x111111FFu, 0x222222FFu}, 2, "", 3}};
  for (const Case& c : cases) {
    dye->SetData(c.colours, c.dyeCount);
    int shown = 0;
    for (const auto& image : dye->_dyeColorImageArray) shown += image->sceneObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(dye->_impossibleText->sceneObject()->activeSelf(), c.shown == 0);
    // The message is compared only while it is visible; the empty text of the last case is just a
    // filler.
    if (c.shown == 0) {
      EXPECT_EQ(dye->_impossibleText->text(), c.text);
    }
  }
  // The packed colour holds red in its top byte and alpha in its lowest: 0xFF000080 is full red
  // with alpha 0x80, and that alpha is ignored.
  EXPECT_EQ(dye->_dyeColorImageArray[0]->color(), (engine::Color{1, 0, 0, 1})) << "alpha forced to 1";
}

// The class symbol: the men's, women's or mixed icon by the row's classes,
// greyed for classes that name neither, and available only to a wearer of
// one of those classes (a man plays here).
TEST_F(TooltipSectionsTest, TheClassSymbolPicksItsIconAndIsAvailableToTheWearersClass) {
  // Class 8 is the one the symbol matches with "humanM". Without a controlled actor no class would
  // be available, not even "all".
  SpawnPlayer(8);
  const auto men = std::make_unique<engine::Sprite>("men", 8, 8);
  const auto women = std::make_unique<engine::Sprite>("women", 8, 8);
  const auto mixed = std::make_unique<engine::Sprite>("mixed", 8, 8);
  // The order is fixed by SetClass: men, women, mixed. The test owns the sprites and the symbol
  // only borrows them.
  const std::array<engine::Sprite*, 3> classes{men.get(), women.get(), mixed.get()};
  engine::SceneObject* object = UIItemTooltipSymbolItem::Build(canvas->transform(), "SymbolClass", {0, 0});
  auto* symbol = object->GetComponent<UIItemTooltipSymbolItem>();
  symbol->InitControl();
  struct Case {
    const char* klasses;
    engine::Sprite* icon;
    bool greyed;
    bool available;
  };
  // Icon and availability are decided apart: "humanM,humanW" takes the mixed icon and still suits
  // a man, while "orc" takes the same icon greyed and banned.
  const Case cases[] = {{"humanM", men.get(), false, true},
                        {"humanW", women.get(), false, false},
                        {"all", mixed.get(), false, true},
                        {"humanM,humanW", mixed.get(), false, true},
                        {"orc", mixed.get(), true, false}};
  for (const Case& c : cases) {
    // Works on a copy of the row, so the classes can be changed without touching the loaded table.
    GameItemData row = *GameItemData::Find(10);
    row.klasses = NullableString(c.klasses);
    symbol->SetClass(row, classes);
    EXPECT_EQ(symbol->acIconImg->sprite(), c.icon) << c.klasses;
    EXPECT_EQ(symbol->acBanIconImg->sprite(), c.icon) << c.klasses;
    EXPECT_EQ(symbol->acIconImg->color(), c.greyed ? symbol->disableColor : engine::Color::White()) << c.klasses;
    EXPECT_EQ(symbol->acBanImg->activeSelf(), !c.available) << c.klasses;
  }
}

// A spear is refused as a weapon (row 11) but accepted as armor (row 12), because the type is
// looked at only when the sort is "weapon".
TEST_F(TooltipSectionsTest, OnlyKnownWeaponTypesAreUsableAndOtherSortsAlwaysAre) {
  EXPECT_TRUE(UIItemTooltipSymbolItem::IsEquipableType(*GameItemData::Find(10)));
  EXPECT_FALSE(UIItemTooltipSymbolItem::IsEquipableType(*GameItemData::Find(11)));
  EXPECT_TRUE(UIItemTooltipSymbolItem::IsEquipableType(*GameItemData::Find(12)));
}

}  // namespace
