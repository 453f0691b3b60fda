/*
 * Checks the skill screen's context against small tables made for the purpose: which skills a
 * weapon lists and in what order, which level-up state a selection gets, and what the server's
 * answers do to the skill map and the slots. The fixture supplies a humanM player of level 10,
 * readable captions and a slot manager. The skill list, the skill map and the owned items are
 * static, so they are emptied after each test. The expected numbers follow from the rows in
 * AddTables and the level in SetUp.
 */
#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"

#include <gtest/gtest.h>

#include "actor/MirelControlActor.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/testing/CombatTestFixture.h"
#include "combat/skill/MirelControlStateManager.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "core/MirelPlayer.h"
#include "net/connector/records/skill.pb.h"
#include "services/testing/RecordingStrings.h"

namespace {

using namespace combattest;
using Ctx = UISkillSettingPanelContext;

// Character skills 1 to 5: 1 to 4 humanM sword skills needing levels 20,
// 5, none and 5; 5 is a humanW sword skill; 6 is not a character skill.
class UISkillSettingPanelContextTest : public CombatTest {
 protected:
  // The class decides which skills pass the class filter, and level 10 is what the SP cases below
  // are measured against.
  void SetUp() override {
    CombatTest::SetUp();
    self->SetActorKlassType(MirelActor::KlassType::humanM);
    self->PlayerData().SetLevel(10);
    strings.texts["skUILvUp_SPpopupBtn"] = "Learn";
    strings.texts["skUILvUp_CPpopupBtn"] = "Refine";
    strings.texts["skUI_spLvBtnText_GetSk"] = "Needs level {0}";
    // The trailing space matters: this text is joined directly to the next one, giving "Skill
    // level 4 needed".
    strings.texts["skUI_cpLvUpBtnText_GetLv"] = "Skill level {0} ";
    strings.texts["smUI_NeedSoulStone"] = "needed";
    strings.texts["skUI_cpLvBtnText_Max"] = "Fully refined";
  }

  // The cached skill list would otherwise hand the next test rows made from this test's tables,
  // and leftover items or skills would change its states.
  void TearDown() override {
    Ctx::ResetViewSkillItemList();
    MirelPlayer::dicHaveCommonItem.clear();
    MirelPlayer::haveSkillDataDic.clear();
    CombatTest::TearDown();
  }

  // Skill 2 has weapon mask 48, which is 16 + 32, so it belongs to both sword and bow. Skill 3 has
  // no level-1 row on purpose, and skill 6 matches class and weapon so that its division alone
  // keeps it out. Weapon indexes 3 and 4 are the ones that slots can name.
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameSkillData", R"([
          {"key": 1, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character"},
          {"key": 2, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character"},
          {"key": 3, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character"},
          {"key": 4, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character"},
          {"key": 5, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character"},
          {"key": 6, "skillView": 1, "skillSectionKey": 1, "skillDivision": "monster"}])")
        .Add("GameSkillKlass", R"([
          {"skillKey": 1, "actorKlass": 8, "weaponItemType": 16}, {"skillKey": 2, "actorKlass": 8, "weaponItemType": 48},
          {"skillKey": 3, "actorKlass": 8, "weaponItemType": 16}, {"skillKey": 4, "actorKlass": 8, "weaponItemType": 16},
          {"skillKey": 5, "actorKlass": 16, "weaponItemType": 16}, {"skillKey": 6, "actorKlass": 8, "weaponItemType": 16}])")
        .Add("GameSkillSPControlData", R"([
          {"key": "1_1", "skillBaseKey": 1, "skillLevel": 1, "skillRequireLv": 20},
          {"key": "2_1", "skillBaseKey": 2, "skillLevel": 1, "skillRequireLv": 5},
          {"key": "4_1", "skillBaseKey": 4, "skillLevel": 1, "skillRequireLv": 5}])")
        .Add("GameSkillWeaponType", R"([{"index": 3, "klass": "humanM", "itemType": "sword", "iconRes": "null"},
                                        {"index": 4, "klass": "humanM", "itemType": "bow", "iconRes": "null"}])");
  }

  // Reduces a list to its keys, so one comparison covers both content and order.
  static std::vector<int> Keys(const GameSkillData::List& list) {
    std::vector<int> keys;
    for (const auto& row : list) keys.push_back(row->key);
    return keys;
  }

  static void AddSkill(google::protobuf::RepeatedPtrField<KVNF::Skill>* list, int key, int level) {
    KVNF::Skill* skill = list->Add();
    skill->set_key(key);
    skill->set_level(level);
  }
  // The list and the change answer are separate message types with the same slot field, hence the
  // template.
  template <class Res>
  static void AddSlot(Res& res, int type, int slot, int skill) {
    KVNF::SkillSlot* s = res.add_slots();
    s->set_type(type);
    s->set_slot(slot);
    s->set_skill(skill);
  }
  // Gives -1 for a skill that is not in the map, which differs from the level 0 of a default-made
  // skill.
  static int Level(int key) {
    const auto it = MirelPlayer::haveSkillDataDic.find(key);
    return it == MirelPlayer::haveSkillDataDic.end() ? -1 : it->second->level();
  }

  // The state manager is declared first because the slot manager is constructed from it; members
  // are made in declaration order and destroyed in reverse.
  MirelControlStateManager states;
  MirelSkillSlotManager slots{states};
  Ctx ctx;
};

TEST_F(UISkillSettingPanelContextTest, TheWeaponListHoldsTheClasssSkillsOfTheWeaponByLevelOneRequirement) {
  ASSERT_EQ(Keys(Ctx::ViewSkillItemList()), (std::vector<int>{1, 2, 3, 4, 5}));
  ctx.SetWeaponType(kSword);
  // Equal requirements keep the list's order; a skill without a level-1
  // row comes last.
  EXPECT_EQ(Keys(ctx.WeaponSkillData()), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(ctx.WeaponSkillData()[2]->skillRequireLv, 20) << "the tree reads the requirement from the row";
  EXPECT_EQ(ctx.WeaponItemTypeStr(), "sword");
  // Only skill 2 has the bow bit 32 in its mask, so the sword skills must be gone after the
  // change.
  ctx.SetWeaponType(kBow);
  EXPECT_EQ(Keys(ctx.WeaponSkillData()), (std::vector<int>{2}));
  EXPECT_EQ(ctx.WeaponItemTypeStr(), "bow") << "the text follows the weapon";
  // 256 is in no row's mask and has no name, so both the list and the text have to drop the bow's
  // values.
  ctx.SetWeaponType(256);
  EXPECT_TRUE(ctx.WeaponSkillData().empty());
  EXPECT_EQ(ctx.WeaponItemTypeStr(), "");
}

TEST_F(UISkillSettingPanelContextTest, WithoutAPlayerTheListStaysEmptyAndASelectionChangesNothing) {
  MirelControlActor::SetControlActor(nullptr);
  ctx.SetWeaponType(kSword);
  EXPECT_TRUE(ctx.WeaponSkillData().empty());
  SPLevelUpInfo sp;
  sp.key = 1;
  // With a player this would give kMaxReached, so the unchanged kPointsLacking below shows that
  // the selection was refused.
  sp.isMaxLevel = true;
  ctx.SelectSP(sp);
  EXPECT_TRUE(ctx.SelectedSPLvUpInfo.IsEmpty());
  EXPECT_EQ(ctx.SelectedLvUpBtnState, Ctx::kPointsLacking);
  // The control actor is shared static state, so the fixture's own actor is put back before
  // tear-down.
  MirelControlActor::SetControlActor(self);
}

TEST_F(UISkillSettingPanelContextTest, SPSelectionStatesFollowTheFirstConditionThatHolds) {
  // The second case sits on both limits, level 10 for 10 and 3 points for 3, and must pass. The
  // last one has points to spare, which shows that the level is asked before the points.
  struct Case {
    const char* what;
    bool max;
    int requireLevel, cost, owned, state;
    const char* text;
    const char* points;
  } cases[] = {
      {"maximum", true, 5, 3, 9, Ctx::kMaxReached, "", "7"},
      {"enough points", false, 10, 3, 3, Ctx::kCanLevelUp, "Learn", "3"},
      {"points lacking", false, 5, 4, 3, Ctx::kPointsLacking, "Learn", "4"},
      {"level lacking though points suffice", false, 11, 1, 9, Ctx::kLevelLacking, "Needs level 11", "7"},
  };
  for (const Case& c : cases) {
    // A marker value: the cases that still expect "7" are the branches that leave the point text
    // alone.
    ctx.SelectedLvUpReqPointText = "7";
    MirelPlayer::dicHaveCommonItem[Ctx::kSPItem] = c.owned;
    SPLevelUpInfo sp;
    sp.key = 1;
    sp.isMaxLevel = c.max;
    sp.requirePlayerLevel = c.requireLevel;
    sp.requirePoint = c.cost;
    ctx.SelectSP(sp);
    EXPECT_EQ(ctx.SelectedLvUpBtnState, c.state) << c.what;
    EXPECT_EQ(ctx.SelectedLvUpBtnText, c.text) << c.what;
    EXPECT_EQ(ctx.SelectedLvUpReqPointText, c.points) << c.what;
    EXPECT_EQ(ctx.SelectedSPLvUpInfo.key, 1) << c.what;
  }
}

TEST_F(UISkillSettingPanelContextTest, CPSelectionStatesPayWithAPAndNeedTheSkillLevel) {
  // The maximum case also meets the level and the cost, so it shows that the maximum is checked
  // first. The second case is exactly on both limits.
  struct Case {
    const char* what;
    bool max;
    int skillLevel, requireSkillLevel, cost, owned, state;
    const char* text;
  } cases[] = {
      {"maximum", true, 1, 1, 1, 9, Ctx::kMaxReached, "Fully refined"},
      {"enough AP", false, 3, 3, 2, 2, Ctx::kCanLevelUp, "Refine"},
      {"AP lacking", false, 3, 2, 5, 2, Ctx::kPointsLacking, "Refine"},
      {"skill level lacking", false, 2, 4, 1, 9, Ctx::kLevelLacking, "Skill level 4 needed"},
  };
  for (const Case& c : cases) {
    MirelPlayer::dicHaveCommonItem[Ctx::kAPItem] = c.owned;
    // With no SP owned, a check against the wrong item would turn the "enough AP" case into
    // kPointsLacking.
    MirelPlayer::dicHaveCommonItem[Ctx::kSPItem] = 0;
    CPLevelUpInfo cp;
    cp.key = 1;
    cp.cpIndex = 2;
    cp.isMaxLevel = c.max;
    cp.curSPLevel = c.skillLevel;
    cp.requireSPLevel = c.requireSkillLevel;
    cp.requirePoint = c.cost;
    ctx.SelectCP(cp);
    EXPECT_EQ(ctx.SelectedLvUpBtnState, c.state) << c.what;
    EXPECT_EQ(ctx.SelectedLvUpBtnText, c.text) << c.what;
    EXPECT_EQ(ctx.SelectedCPLvUpInfo.cpIndex, 2) << c.what;
  }
}

TEST_F(UISkillSettingPanelContextTest, TheSkillListAnswerReplacesTheSkillMapAndPlacesItsSlots) {
  // Skill 9 is planted beforehand and is not in the answer, so it survives only if the map is
  // merged instead of replaced.
  MirelPlayer::haveSkillDataDic[9] = std::make_shared<const KVNF::Skill>();
  KVNF::sc_skill_list_res res;
  AddSkill(res.mutable_active(), 1, 2);
  AddSkill(res.mutable_passive(), 7, 1);
  AddSlot(res, 3, 1, 1);
  AddSlot(res, 4, 2, 2);
  // Type 99 has no weapon row in the tables, while 3 and 4 stand for humanM's sword and bow.
  AddSlot(res, 99, 3, 3);
  Ctx::ApplySkillList(res);
  EXPECT_EQ(Level(9), -1) << "the old map is cleared";
  EXPECT_EQ(Level(1), 2);
  EXPECT_EQ(Level(7), 1);
  EXPECT_TRUE(MirelControlActorSkillSlot::GetSlotByWeaponTypeSlotIndex(kSword, 1, SkillSlotType::Active));
  EXPECT_TRUE(MirelControlActorSkillSlot::GetSlotByWeaponTypeSlotIndex(kBow, 2, SkillSlotType::Active));
  EXPECT_FALSE(MirelControlActorSkillSlot::GetSlotByKey(3)) << "a weapon index without a row is skipped";
}

TEST_F(UISkillSettingPanelContextTest, TheSkillChangeAnswerUpdatesAddsAndDeletesSkillsWithTheirSlots) {
  KVNF::sc_skill_list_res list;
  AddSkill(list.mutable_active(), 1, 1);
  AddSkill(list.mutable_active(), 2, 1);
  AddSlot(list, 3, 1, 2);
  Ctx::ApplySkillList(list);
  KVNF::sc_skill_change_res res;
  // The addition is filled in before the update, yet the returned keys must be 1 and then 4: the
  // order comes from the lists, not from the calls.
  AddSkill(res.mutable_add_list(), 4, 1);
  AddSkill(res.mutable_update_list(), 1, 3);
  res.add_del_list(2);
  // The new skill gets slot 2 while the deleted one held slot 1, so the old slot has to be emptied
  // by the deletion and not by being overwritten.
  AddSlot(res, 3, 2, 4);
  EXPECT_EQ(Ctx::ApplySkillChange(res), (std::vector<int>{1, 4}));
  EXPECT_EQ(Level(1), 3);
  EXPECT_EQ(Level(4), 1);
  EXPECT_EQ(Level(2), -1);
  EXPECT_FALSE(MirelControlActorSkillSlot::GetSlotByKey(2)) << "a deleted skill leaves its slot";
  EXPECT_TRUE(MirelControlActorSkillSlot::GetSlotByKey(4));
}

TEST_F(UISkillSettingPanelContextTest, APlayerWithoutAWeaponStartsOnTheSwordTab) {
  EXPECT_EQ(Ctx::StartingTab(), 0);
}

}  // namespace
