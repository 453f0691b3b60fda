// The skill tree of the skill screen: each skill's model (owned and CP
// levels, level-up data, level-up marks) and the tree's rows, gaps,
// connectors, item pool and first selection.
#include "combat/ui/skillsetting/UISkillSetTreeViewPanel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "actor/MirelControlActor.h"
#include "combat/testing/CombatTestFixture.h"
#include "combat/ui/skillsetting/UISkillSetIcon.h"
#include "combat/ui/skillsetting/UISkillSetListItem.h"
#include "combat/ui/skillsetting/UISkillSetTreeViewColumn.h"
#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"
#include "combat/ui/skillsetting/testing/OwnedSkills.h"
#include "core/MirelPlayer.h"
#include "data/rows/SkillRows.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/testing/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"

namespace {

using skillsetting_test::Own;

using namespace combattest;

// Sword skills of humanM: 11 (left, level 1, two CP entries), 12 (right,
// level 5), 13 (right, level 8), 14 (left, level 30).
class UISkillSetTreeTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    self->SetActorKlassType(MirelActor::KlassType::humanM);
    // Level 10 puts the skills that need levels 1, 5 and 8 within reach and leaves 14, which needs
    // 30, out of it. The row and connector checks depend on this split.
    self->PlayerData().SetLevel(10);
    // The tree forms these two keys itself from the weapon's type name and a suffix, so the texts
    // must be stored under exactly these names.
    strings.texts["sword_1"] = "Blade";
    strings.texts["sword_2"] = "Guard";
    strings.texts["name_11"] = "Slash";
    strings.texts["cp_name_a"] = "Keen Edge";
  }
  void TearDown() override {
    // The view list and the owned skills are static and outlive the fixture. Left in place, the
    // levels one test gives the player would show up in the next.
    UISkillSettingPanelContext::ResetViewSkillItemList();
    MirelPlayer::haveSkillDataDic.clear();
    CombatTest::TearDown();
  }
  // Skill 11 carries the level data: skill levels 1 and 2 need player levels 1 and 12 and cost 2
  // and 3 points, and CP 1 has two levels that need skill levels 1 and 2. CP 2 has an icon but no
  // level rows, which the red dot test relies on. Skills 12 to 14 have one level each.
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameSkillData", R"([
          {"key": 11, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character", "styleTab": 1,
           "skillNameString": "name_11", "cpName01": "cp_name_a", "cpIcon01": "Skill/cp_a", "cpIcon02": "Skill/cp_b", "cpIcon03": "null"},
          {"key": 12, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character", "styleTab": 2},
          {"key": 13, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character", "styleTab": 2},
          {"key": 14, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character", "styleTab": 1}])")
        .Add("GameSkillKlass", R"([
          {"skillKey": 11, "actorKlass": 8, "weaponItemType": 16}, {"skillKey": 12, "actorKlass": 8, "weaponItemType": 16},
          {"skillKey": 13, "actorKlass": 8, "weaponItemType": 16}, {"skillKey": 14, "actorKlass": 8, "weaponItemType": 16}])")
        .Add("GameSkillSPControlData", R"([
          {"key": "11_1", "skillBaseKey": 11, "skillLevel": 1, "skillRequireLv": 1, "pointValue01": 2},
          {"key": "11_2", "skillBaseKey": 11, "skillLevel": 2, "skillRequireLv": 12, "pointValue01": 3},
          {"key": "12_1", "skillBaseKey": 12, "skillLevel": 1, "skillRequireLv": 5},
          {"key": "13_1", "skillBaseKey": 13, "skillLevel": 1, "skillRequireLv": 8},
          {"key": "14_1", "skillBaseKey": 14, "skillLevel": 1, "skillRequireLv": 30}])")
        .Add("GameSkillCPControlData", R"([
          {"key": "11_1_1", "skillBaseKey": 11, "skillCPNum": 1, "skillCPLevel": 1, "RequireSPLv": 1, "skillCPPoint": 4},
          {"key": "11_2_1", "skillBaseKey": 11, "skillCPNum": 1, "skillCPLevel": 2, "RequireSPLv": 2, "skillCPPoint": 6}])")
        .Add("GameSkillCPControlLevelData", R"([
          {"key": "11_1_0", "skillBaseKey": 11, "skillCPNum": 1, "skillCPLevel": 0},
          {"key": "11_1_1", "skillBaseKey": 11, "skillCPNum": 1, "skillCPLevel": 1},
          {"key": "11_1_2", "skillBaseKey": 11, "skillCPNum": 1, "skillCPLevel": 2}])");
  }


  UISkillSetTreeViewPanel* Tree() {
    engine::SceneObject* root = engine::SceneObject::Create("screen");
    // Eight rows are more than the four skills use: with the gap they fill rows 0 to 4, so nothing
    // is cut off.
    UISkillSetTreeViewPanel* tree = UISkillSetTreeViewPanel::Build(root->transform(), 8);
    // The listener is added before any SetData, so the selection the tree makes by itself after a
    // build is recorded too.
    tree->context().SkillSelected.Add([this](UISkillSetListItemContext& item) { selected.push_back(item.SkillKey); });
    return tree;
  }

  // Each recording object is declared before the ScopedFace that points at it. Members are
  // destroyed in reverse order, so the face goes first and never points at a dead object.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  SkillRows skillRows;
  ScopedFace<SkillRowsFace> skillRowsFace{&skillRows};
  UISkillSettingPanelContext screen;
  // The skill keys in the order the tree raised them; a test clears the list to watch a single
  // step.
  std::vector<int> selected;
};

TEST_F(UISkillSetTreeTest, ASkillsModelReadsItsLevelsAndCPEntriesFromThePlayersSkills) {
  UISkillSetListItemContext item;
  // A null row is refused with an exception, so a model is filled only from a real skill row.
  EXPECT_THROW(item.SetData(nullptr), std::invalid_argument);
  item.SetData(GameSkillData::Find(11));
  EXPECT_EQ(item.CPCount, 2);  // "null" names no icon
  EXPECT_EQ(item.CPItemDatas[0].IconPath, "Skill/cp_a.png");
  EXPECT_TRUE(item.CPItemDatas[2].IsEmpty);
  // Not owned: level 0, CP entries off.
  EXPECT_EQ(item.SkillLevel, 0);
  EXPECT_EQ(item.CPItemDatas[0].ActiveState, UISkillSetCPItemData::kSkillNotOwned);
  const SPLevelUpInfo& sp = item.GetSPLevelUpInfo();
  EXPECT_EQ(sp.curSPLevel, 0);
  // The next level counts from the current one: 0 owned leads to level 1, whose row asks for
  // player level 1 and 2 points. The maximum of 2 is the highest level among the rows of skill 11.
  EXPECT_EQ(sp.nextSPLevel, 1);
  EXPECT_EQ(sp.maxSPLevel, 2);
  EXPECT_EQ(sp.requirePlayerLevel, 1);
  EXPECT_EQ(sp.requirePoint, 2);
  EXPECT_EQ(sp.name, "Slash");
  // Owned at level 1 with CP 1 learned: the CP entry is on, CP 2 only owned.
  Own(11, 1, {{1, 1}});
  // The model does not follow the player's skills by itself; it has to be told to read the levels
  // again. The rise is measured against the levels it held before, here from 0 to 1.
  item.SetSkillLevel();
  EXPECT_EQ(item.SkillLevel, 1);
  EXPECT_TRUE(item.IsSkillLevelUped) << "learning the skill is its first level-up";
  EXPECT_TRUE(item.CPItemDatas[0].IsLevelUped) << "and learning CP 1 the entry's";
  item.SetFinishSelected();
  EXPECT_EQ(item.CPItemDatas[0].ActiveState, UISkillSetCPItemData::kLearned);
  EXPECT_EQ(item.CPItemDatas[1].ActiveState, UISkillSetCPItemData::kNotLearned);
  const CPLevelUpInfo& cp = item.GetCPLevelUpInfo(1);
  EXPECT_EQ(cp.curCPLevel, 1);
  // With CP 1 at level 1 the needs come from the row for level 2, which asks for skill level 2 and
  // 6 points.
  EXPECT_EQ(cp.nextCPLevel, 2);
  EXPECT_EQ(cp.maxCPLevel, 2);
  EXPECT_EQ(cp.requireSPLevel, 2);
  EXPECT_EQ(cp.requirePoint, 6);
  EXPECT_EQ(cp.name, "Keen Edge") << "the CP's name is the text of the key its skill row holds";
  EXPECT_FALSE(item.IsCanCPLvelUp(1)) << "skill level 1 is below the needed 2";
  // Levels that rise mark the item until it has been selected.
  Own(11, 2, {{1, 2}});
  item.SetSkillLevel();
  EXPECT_TRUE(item.IsSkillLevelUped);
  EXPECT_TRUE(item.CPItemDatas[0].IsLevelUped);
  // Level 2 is the last for both the skill and CP 1, so there is no next level to describe and the
  // tooltip for it is empty.
  EXPECT_TRUE(item.GetCPLevelUpInfo(1).isMaxLevel);
  EXPECT_TRUE(item.GetSPLevelUpInfo().isMaxLevel);
  EXPECT_TRUE(item.GetSPLevelUpInfo().nextToolTip.empty());
  item.SetFinishSelected();
  EXPECT_FALSE(item.IsSkillLevelUped);
  EXPECT_FALSE(item.CPItemDatas[0].IsLevelUped);
  // Falling levels raise no mark.
  Own(11, 1);
  // The skill falls from 2 to 1 and CP 1 from 2 to 0, as this call owns the skill without any CP.
  // The read must take over the lower levels without marking them.
  item.SetSkillLevel();
  EXPECT_FALSE(item.IsSkillLevelUped);
  EXPECT_EQ(item.CurSelectedCPLevel(), 0);
}

TEST_F(UISkillSetTreeTest, AlternatingSidesTakeConsecutiveRowsAndSameSidesLeaveAGap) {
  UISkillSetTreeViewPanel* tree = Tree();
  screen.SetWeaponType(kSword);
  tree->SetData(screen);
  // SetData alone only records the request, because a tree that has not started does not build.
  Tick();  // the tree starts and builds
  ASSERT_EQ(tree->ActiveItems().size(), 4u);
  // 11 left (row 0), 12 right (row 1), 13 right again (gap row 2, row 3),
  // 14 left (row 4).
  const auto& rows = tree->uiTreeViewColumn;
  EXPECT_EQ(rows[0]->Direction, UISkillSetTreeViewColumn::kLeft);
  EXPECT_EQ(rows[1]->Direction, UISkillSetTreeViewColumn::kRight);
  // The gap row carries no skill, so its side stays empty even though its connector is lit.
  EXPECT_EQ(rows[2]->Direction, UISkillSetTreeViewColumn::kEmpty);
  EXPECT_TRUE(rows[2]->nextLine->activeSelf()) << "the gap's connector lights for a reached skill";
  EXPECT_EQ(rows[3]->Direction, UISkillSetTreeViewColumn::kRight);
  EXPECT_EQ(rows[4]->Direction, UISkillSetTreeViewColumn::kLeft);
  EXPECT_TRUE(rows[3]->IsEnable());
  // The row is still filled for a skill out of reach: 14 needs level 30 against the player's 10,
  // so it takes row 4 but is not enabled.
  EXPECT_FALSE(rows[4]->IsEnable()) << "level 30 is out of reach";
  EXPECT_FALSE(rows[3]->nextLine->activeSelf()) << "the next skill is out of reach";
  // The item hangs under the right-hand part of its row, so it is the parent and not a position
  // that puts it on its side.
  EXPECT_EQ(tree->ActiveItems()[1]->transform()->parent(), rows[1]->rightRowTransform.Get());
  EXPECT_EQ(tree->leftSkillsTitleText->text(), "Blade");
  EXPECT_EQ(tree->rightSkillsTitleText->text(), "Guard");
  // The first skill is selected; an unowned one shows "Lv0", dimmed.
  EXPECT_EQ(selected, std::vector<int>{11});
  UISkillSetIcon* icon = tree->ActiveItems()[0]->uiSkillSetSkillIcon.Get();
  EXPECT_EQ(icon->ActiveState(), UISkillSetIcon::kDimmed);
  EXPECT_EQ(icon->descText->text(), "Lv0");
  // Skill 11 names "null" as its third CP icon, so the third entry of the strip is hidden as a
  // whole.
  EXPECT_FALSE(tree->ActiveItems()[0]->uiSkillSetBuffIconArray[2]->root->activeSelf());
}

TEST_F(UISkillSetTreeTest, PressesSelectTheSkillOrACPEntryAndRefreshesRedrawOnlyTheSelection) {
  UISkillSetTreeViewPanel* tree = Tree();
  screen.SetWeaponType(kSword);
  tree->SetData(screen);
  Tick();
  UISkillSetListItem* first = tree->ActiveItems()[0].Get();
  UISkillSetListItem* second = tree->ActiveItems()[1].Get();
  // Switching the toggle on stands in for a press and runs the same path as one.
  second->uiSkillSetSkillIcon->toggle->SetIsOn(true);
  EXPECT_EQ(selected, (std::vector<int>{11, 12}));
  first->uiSkillSetBuffIconArray[1]->toggle->SetIsOn(true);
  // The icon array counts from 0 and CurSelectedCPIndex from 1, so array entry 1 is CP 2.
  EXPECT_EQ(first->context().CurSelectedCPIndex, 2);
  // Pressing a CP entry of another item selects the skill that owns the entry, so 11 is raised
  // again after 12.
  EXPECT_EQ(selected.back(), 11);
  // A change answer for a skill that is not selected redraws its item only.
  selected.clear();
  Own(12, 1);
  tree->ApplyDataItem(12);
  // Skill 11 is the selected one, so the redraw of 12 must not raise the event; otherwise the
  // detail parts would jump to a skill nobody pressed.
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(second->uiSkillSetSkillIcon->descText->text(), "Lv1");
  Own(11, 1);
  tree->ApplyDataItem(11);
  // For the selected skill the redraw repeats the event, which is how the detail parts learn of
  // the new level.
  EXPECT_EQ(selected, std::vector<int>{11});
}

TEST_F(UISkillSetTreeTest, TheRedDotsFollowTheSkillNoticesAndALevelUpRaisesTheCPEntrysOwn) {
  // Owned before the tree is built, so level 1 is what the item starts from and not a rise that
  // would raise a CP notice.
  Own(11, 1);
  // Notices are stored as a pair of kind and key; for a new skill the key is the skill's own.
  hud.skillNotices.insert({UISkillSetListItemContext::kNoticeNew, 12});
  UISkillSetTreeViewPanel* tree = Tree();
  screen.SetWeaponType(kSword);
  tree->SetData(screen);
  Tick();
  UISkillSetListItem* slash = tree->ActiveItems()[0].Get();
  UISkillSetListItem* guard = tree->ActiveItems()[1].Get();
  EXPECT_FALSE(slash->uiSkillSetSkillIcon->red_dot->activeSelf());
  EXPECT_TRUE(guard->uiSkillSetSkillIcon->red_dot->activeSelf()) << "a new skill";
  UISkillSetCPItemData& first = slash->context().CPItemDatas[0];
  UISkillSetCPItemData& second = slash->context().CPItemDatas[1];
  EXPECT_FALSE(slash->uiSkillSetBuffIconArray[0]->red_dot->activeSelf());
  // The slash levels up: its first CP entry can level up now, and says so;
  // the second (no CP levels) cannot.
  Own(11, 2);
  // Skill level 1 already met the need of the first CP level, so it is the rise to 2 found by this
  // refresh that raises the notice.
  tree->ApplyDataItem(11);
  EXPECT_TRUE(hud.skillNotices.count({UISkillSetListItemContext::kNoticeCPLevelUp, first.UniqueKey()}));
  EXPECT_FALSE(hud.skillNotices.count({UISkillSetListItemContext::kNoticeCPLevelUp, second.UniqueKey()}));
  EXPECT_TRUE(slash->uiSkillSetBuffIconArray[0]->red_dot->activeSelf());
  // Without a level-up a notice that leads nowhere is marked seen; one that
  // still can level up stays.
  hud.skillNotices.insert({UISkillSetListItemContext::kNoticeCPLevelUp, second.UniqueKey()});
  // The skill stays at level 2 here, so this refresh sees no rise and only sorts the notices
  // already present.
  tree->ApplyDataItem(11);
  EXPECT_FALSE(hud.skillNotices.count({UISkillSetListItemContext::kNoticeCPLevelUp, second.UniqueKey()}));
  EXPECT_TRUE(hud.skillNotices.count({UISkillSetListItemContext::kNoticeCPLevelUp, first.UniqueKey()}));
}

TEST_F(UISkillSetTreeTest, AWeaponChangeReturnsTheItemsToThePoolBySide) {
  UISkillSetTreeViewPanel* tree = Tree();
  screen.SetWeaponType(kSword);
  tree->SetData(screen);
  Tick();
  ASSERT_EQ(tree->ActiveItems().size(), 4u);
  screen.SetWeaponType(kBow);  // no bow skills
  tree->SetData(screen);
  // No Tick is needed: the tree has started, so the new weapon type rebuilds it inside SetData.
  EXPECT_TRUE(tree->ActiveItems().empty());
  // All four items wait in the pool, two for the left side (11 and 14) and two for the right (12
  // and 13).
  EXPECT_EQ(tree->PoolCount(), 4);
  screen.SetWeaponType(kSword);
  tree->SetData(screen);
  EXPECT_EQ(tree->ActiveItems().size(), 4u);
  // The second sword build needs two items on each side again, which is just what the pool holds,
  // so it ends empty and no fifth item is made.
  EXPECT_EQ(tree->PoolCount(), 0) << "pooled items serve again";
  // Disabling forgets the weapon: the same weapon builds again.
  tree->sceneObject()->SetActive(false);
  // Only the weapon type is forgotten while the tree is off. Without that, the SetData below would
  // find the same sword and return before building.
  tree->sceneObject()->SetActive(true);
  selected.clear();
  tree->SetData(screen);
  EXPECT_EQ(selected, std::vector<int>{11});
}

TEST_F(UISkillSetTreeTest, ATreeWithTooFewRowsPlacesTheSkillsThatFitAndStops) {
  engine::SceneObject* root = engine::SceneObject::Create("short screen");
  UISkillSetTreeViewPanel* tree = UISkillSetTreeViewPanel::Build(root->transform(), 3);
  tree->context().SkillSelected.Add([this](UISkillSetListItemContext& item) { selected.push_back(item.SkillKey); });
  screen.SetWeaponType(kSword);
  // Sets the log level for this test to Warning, the level at which the tree reports that its rows
  // ran out.
  engine::ScopedLogLevel warnings(engine::LogLevel::Warning);
  engine::testing::LogCapture log;
  tree->SetData(screen);
  Tick();
  // Rows 0 and 1 take 11 and 12; 13 would need row 3 after the gap row 2.
  ASSERT_EQ(tree->ActiveItems().size(), 2u);
  // Skill 13 is the third of four, so the message also counts one skill after it. Skill 14 is not
  // tried once 13 has found no row.
  EXPECT_TRUE(log.Contains("3 rows hold no row for skill 13")) << "the short template is reported";
  EXPECT_EQ(tree->ActiveItems()[1]->SkillKey(), 12);
  // Running out of rows ends only the placing; the items that fit are still bound and the first
  // one is selected.
  EXPECT_EQ(selected, std::vector<int>{11});
}

TEST_F(UISkillSetTreeTest, AnIconsStateSetsItsMarksAlphaAndLookAndATurnOffHidesItsRedDot) {
  engine::SceneObject* root = engine::SceneObject::Create("icons");
  UISkillSetIcon* icon = UISkillSetIcon::Build(root->transform(), "Icon");
  Tick();
  // Each case gives the expected look of one state. The flag on covers the on mark and the level
  // text together, and alpha covers both the icon and the attribute colour. The flag grey says
  // only whether the icon image has a material: it has one for kDimmed and kOn but none for
  // kNotOwned.
  struct Case {
    int state;
    bool on, dim, grey;
    float alpha;
  } cases[] = {{UISkillSetIcon::kNotOwned, false, false, false, 0.5f},
               {UISkillSetIcon::kDimmed, false, true, true, 0.5f},
               {UISkillSetIcon::kOn, true, false, true, 1.0f}};
  // The states run in sequence on the same icon, so each one must also undo what the state before
  // it set.
  for (const Case& c : cases) {
    icon->SetActiveIcon(c.state);
    EXPECT_EQ(icon->on->activeSelf(), c.on) << c.state;
    EXPECT_EQ(icon->dimImage->activeSelf(), c.dim) << c.state;
    EXPECT_EQ(icon->descText->sceneObject()->activeSelf(), c.on) << c.state;
    EXPECT_FLOAT_EQ(icon->iconImage->color().a, c.alpha) << c.state;
    EXPECT_FLOAT_EQ(icon->attributeColorImage->color().a, c.alpha) << c.state;
    EXPECT_EQ(icon->iconImage->material() != nullptr, c.grey) << c.state;
  }
  // The notice is switched on first, so the red dot has something to lose when the toggle goes off
  // at the end.
  icon->SetNotice(true);
  icon->toggle->SetIsOn(true);
  EXPECT_TRUE(icon->toggleOnImage->activeSelf());
  icon->toggle->SetIsOn(false);
  EXPECT_FALSE(icon->toggleOnImage->activeSelf());
  EXPECT_FALSE(icon->red_dot->activeSelf()) << "turning the icon off hides its red dot";
}

TEST_F(UISkillSetTreeTest, AReusedIconShowsNothingOfItsFormerSkillUntilTheNewSpriteArrives) {
  engine::SceneObject* root = engine::SceneObject::Create("icons");
  UISkillSetIcon* icon = UISkillSetIcon::Build(root->transform(), "Icon");
  icon->SetIcon("Skill/slash.png");
  // Loads finish only when the test says so, which lets it look at the icon between the request
  // and the arrival of the sprite.
  assets.CompleteAll();
  EXPECT_TRUE(icon->iconImage->enabled());
  icon->SetIcon("Skill/guard.png");
  EXPECT_FALSE(icon->iconImage->enabled()) << "the old sprite is not shown for the new skill";
  assets.CompleteAll();
  EXPECT_TRUE(icon->iconImage->enabled());
  icon->SetIcon("Skill/guard.png");  // the same path shows at once
  EXPECT_TRUE(icon->iconImage->enabled());
  // Nothing is pending after the repeated path, so the sprite already held was used and no second
  // load was started.
  EXPECT_TRUE(assets.pending.empty());
  icon->SetIcon("");  // no icon: nothing shows and nothing loads
  EXPECT_FALSE(icon->iconImage->enabled());
  EXPECT_TRUE(assets.pending.empty());
}

TEST_F(UISkillSetTreeTest, AnIconsSpriteOvertakenByAnotherPathIsHandedBackAtOnce) {
  engine::SceneObject* root = engine::SceneObject::Create("icons");
  UISkillSetIcon* icon = UISkillSetIcon::Build(root->transform(), "Icon");
  icon->SetIcon("Skill/slash.png");
  // The second path is set while the first load is still pending, so both sprites arrive in the
  // call below and the first one is no longer wanted.
  icon->SetIcon("Skill/guard.png");
  assets.CompleteAll();
  // Exactly one release is expected: the overtaken slash sprite goes back, while the guard sprite
  // stays in use on the icon.
  ASSERT_EQ(assets.released.size(), 1u);
  EXPECT_NE(assets.released[0].find("slash"), std::string::npos) << assets.released[0];
  ASSERT_TRUE(icon->iconImage->sprite());
  EXPECT_TRUE(icon->iconImage->enabled());
}

TEST_F(UISkillSetTreeTest, AnIconAnswersATutorialItsSkillKey) {
  engine::SceneObject* root = engine::SceneObject::Create("icons");
  UISkillSetIcon* icon = UISkillSetIcon::Build(root->transform(), "Icon");
  icon->SetSkillKey(1101);
  // What a tutorial's target register finds on the icon's object.
  auto* item = dynamic_cast<ITutorialDynamicItem*>(icon->sceneObject()->GetComponent<UISkillSetIcon>());
  // The cast goes from the component found on the object to the tutorial interface, so it fails if
  // the icon stops implementing it.
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, ""), TutorialDynamicValue(1101));
  // The icon answers the key request with the skill key it was given, while the index request gets
  // -1.
  EXPECT_EQ(item->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, ""), TutorialDynamicValue(-1));
}

}  // namespace
