/*
 * Drives the equip area with local slots filled by hand and checks what it draws, plays and sends.
 * A test pushes skills into the slot manager, calls Refresh to bring them into the area, then acts
 * through SetData and the click handlers. The recording services collect the requests, sounds and
 * effect loads that the checks count. Slots 1 to 3 are open and slot 4 is locked in every test,
 * and two of the three skills are owned, so refusals can be tested beside the cases that succeed.
 */
#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actor/MirelControlActor.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelControlStateManager.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/testing/CombatTestFixture.h"
#include "core/MirelPlayer.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/testing/LogCapture.h"
#include "net/connector/records/skill.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "combat/ui/skillsetting/UISkillSlotListItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

namespace {

using namespace combattest;

// Skills 1101 to 1103 with icons; the sword set of humanM is index 3, slot
// n opens with content 20 + n - 1.
constexpr int kUISkillSetEquipSlotTestSlash = 1101, kThrust = 1102, kSteady = 1103;

class UISkillSetEquipSlotTest : public CombatTest {
 protected:
  // The texts are set before the Tick, because Start reads the overlay text once. Content 23 is
  // not opened, which locks slot 4, and 1103 is left unowned for the refusal cases.
  void SetUp() override {
    CombatTest::SetUp();
    self->SetActorKlassType(MirelActor::KlassType::humanM);
    for (int key : {20, 21, 22}) tutorials.openContents.insert(key);
    strings.texts["skUI_skTabOnehand"] = "One-hand";
    strings.texts["skUI_equipNoneWeapon"] = "Hold a weapon";
    for (int key : {kUISkillSetEquipSlotTestSlash, kThrust}) Own(key);
    area = UISkillSetEquipSlot::Build(nullptr);
    Tick();  // its start
  }

  // The skill dictionary is static, so without this the owned skills would carry over into the
  // next test.
  void TearDown() override {
    MirelPlayer::haveSkillDataDic.clear();
    CombatTest::TearDown();
  }

  // The single weapon row gives index 3 for humanM with a sword. A bow finds no row, which the
  // missing-row test relies on.
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameSkillData", R"([{"key": 1101, "skillIcon": "Skill/slash", "Attribute": "fire"},
                               {"key": 1102, "skillIcon": "Skill/thrust"},
                               {"key": 1103, "skillIcon": "Skill/steady"}])")
        .Add("GameSkillWeaponType", R"([{"index": 3, "klass": "humanM", "itemType": "sword", "iconRes": "null"}])")
        .Add("GameContentsMapData", R"([
          {"key": 20, "contentsType": "charSkillSlot", "contentsLv": 1, "conditionValue01_i": 1},
          {"key": 21, "contentsType": "charSkillSlot", "contentsLv": 2, "conditionValue01_i": 10},
          {"key": 22, "contentsType": "charSkillSlot", "contentsLv": 3, "conditionValue01_i": 20},
          {"key": 23, "contentsType": "charSkillSlot", "contentsLv": 4, "conditionValue01_i": 30}])");
  }

  // The area looks only for the key in the dictionary when it decides on ownership, so the level
  // has no bearing on that check.
  static void Own(int key) {
    auto skill = std::make_shared<KVNF::Skill>();
    skill->set_key(key);
    skill->set_level(1);
    MirelPlayer::haveSkillDataDic[key] = skill;
  }

  const std::vector<CollectionsFace::SkillChange>& Sent() const { return collections.skillChanges; }

  // Each recorder is declared before the ScopedFace that points at it. Members are destroyed in
  // reverse order, so the recorder outlives its face. As members they also exist before SetUp
  // builds the area.
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  // The growth requests, where the slot requests go.
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
  MirelControlStateManager states;
  // The manager is constructed from states, so states has to be declared first.
  MirelSkillSlotManager slots{states};
  // How often slot n's equip effect was asked for (its template never
  // comes, so each play asks again), and whether its ready effect shows.
  int EquipPlays(int n) const {
    // The item's instance id is part of the text counted, so effects asked for by different slots
    // are told apart.
    return assets.Count("InstantiateAsync(" + std::to_string(area->Item(n).GetInstanceID()) + "," +
                        UISkillListItem::kEquipEffect);
  }
  bool ReadyShown(int n) const {
    const engine::Transform* ready = area->Item(n)._effSkillSlotReady.Get();
    return ready && ready->sceneObject()->activeSelf();
  }

  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  UISkillSetEquipSlot* area = nullptr;
};

TEST_F(UISkillSetEquipSlotTest, DrawsTheWeaponsSlotsFromTheLocalSlotsWithLockedSlotsLeftEmpty) {
  slots.PushSkillSlot(kUISkillSetEquipSlotTestSlash, 1, kSword, SkillSlotType::Active);
  // Slot 4 is filled although it is locked, so the check below shows that the lock keeps the skill
  // away and not an empty slot.
  slots.PushSkillSlot(kThrust, 4, kSword, SkillSlotType::Active);
  slots.PushSkillSlot(kSteady, 2, kBow, SkillSlotType::Active);
  // The context starts at kNone, so this is a weapon change: slot 1 goes from no skill to 1101
  // without raising the effect flag.
  area->Refresh(kSword);
  EXPECT_EQ(area->Item(1).SkillKey(), kUISkillSetEquipSlotTestSlash);
  EXPECT_TRUE(area->Item(1).ItemActive());
  EXPECT_TRUE(area->Item(1).acRemoveBtn->sceneObject()->activeSelf());
  EXPECT_EQ(area->Item(1).IconPath(), "Skill/slash.png");
  EXPECT_FALSE(area->Item(2).ItemActive()) << "the bow's slot is not the sword's";
  EXPECT_TRUE(area->Item(4).IsLocked);
  EXPECT_EQ(area->Item(4).SkillKey(), -1) << "a locked slot shows no skill";
  EXPECT_EQ(area->WeaponIcon(), 0);
  EXPECT_EQ(area->weaponNameText->text(), "One-hand");
  EXPECT_EQ(area->acSkillSlotDisableBgText->text(), "Hold a weapon");
  EXPECT_FALSE(area->context().IsInit);
  EXPECT_EQ(EquipPlays(1), 0) << "a new weapon type plays no equip effect";
}

TEST_F(UISkillSetEquipSlotTest, TheEquipEffectPlaysOnlyForASlotWhoseSkillChangedOnTheSameWeapon) {
  slots.PushSkillSlot(kUISkillSetEquipSlotTestSlash, 1, kSword, SkillSlotType::Active);
  area->Refresh(kSword);
  // Slot 1 goes from 1101 to 1102 and slot 2 from empty to 1101. Both entries differ from the last
  // Refresh on the same weapon, so each plays its effect with one sound, two sounds in all.
  slots.RemoveSkillSlot(kUISkillSetEquipSlotTestSlash);
  slots.PushSkillSlot(kThrust, 1, kSword, SkillSlotType::Active);
  slots.PushSkillSlot(kUISkillSetEquipSlotTestSlash, 2, kSword, SkillSlotType::Active);
  area->Refresh(kSword);
  EXPECT_EQ(EquipPlays(1), 1);
  EXPECT_EQ(EquipPlays(2), 1);
  EXPECT_EQ(std::count(platform.played.begin(), platform.played.end(), UISkillSetEquipSlot::kEquipSound), 2);
  // The keys are now equal and ShowSlot has lowered the flags, so the count stays at 1.
  area->Refresh(kSword);
  EXPECT_EQ(EquipPlays(1), 1) << "played once";
}

TEST_F(UISkillSetEquipSlotTest, ReadyMarksShowOnOpenSlotsNotHoldingTheOwnedSelection) {
  slots.PushSkillSlot(kUISkillSetEquipSlotTestSlash, 2, kSword, SkillSlotType::Active);
  area->Refresh(kSword);
  // No Refresh follows, since SetData updates the marks itself. Slots 1 and 3 are open and do not
  // hold 1101, so they are marked.
  area->SetData(kUISkillSetEquipSlotTestSlash, true);
  EXPECT_TRUE(ReadyShown(1));
  EXPECT_FALSE(ReadyShown(2)) << "the slot holding the selection";
  EXPECT_TRUE(ReadyShown(3));
  EXPECT_FALSE(ReadyShown(4)) << "locked";
  // No slot holds 1103, so the missing ownership alone turns the marks off on the open slots.
  area->SetData(kSteady, false);
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(ReadyShown(n)) << n;
}

TEST_F(UISkillSetEquipSlotTest, EquipTakesTheOtherSkillOutLocallyAndSendsTheSlotSave) {
  slots.PushSkillSlot(kThrust, 1, kSword, SkillSlotType::Active);
  area->Refresh(kSword);
  area->SetData(kUISkillSetEquipSlotTestSlash, true);
  // Slot 1 holds 1102 and the selection is 1101, which is owned, so the click passes every guard.
  // Thrust leaves the local slots, and the request names Slash with slot 1 as its value.
  area->OnClickSlotItemEvent(1, true);
  EXPECT_FALSE(MirelControlActorSkillSlot::GetSlotByKey(kThrust)) << "taken out of the local slots";
  const auto& sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].action, UISkillSetEquipSlot::kActionSlotSave);
  EXPECT_EQ(sent[0].key, kUISkillSetEquipSlotTestSlash);
  EXPECT_EQ(sent[0].value, 1);
  EXPECT_EQ(sent[0].weaponIndex, 3);
  EXPECT_FALSE(sent[0].bcommit);
}

TEST_F(UISkillSetEquipSlotTest, EquipSendsNothingInTheCasesThatForbidIt) {
  slots.PushSkillSlot(kUISkillSetEquipSlotTestSlash, 2, kSword, SkillSlotType::Active);
  area->Refresh(kSword);
  // Each case stops at a different guard of the handler. The request list is not emptied between
  // cases, so a request sent by one would fail the later ones too.
  struct Case {
    const char* what;
    int selected;
    int slot;
    bool value;
  } cases[] = {{"released", kUISkillSetEquipSlotTestSlash, 1, false},          {"locked slot", kUISkillSetEquipSlotTestSlash, 4, true},
               {"nothing selected", -1, 1, true},       {"the slot holds the selection", kUISkillSetEquipSlotTestSlash, 2, true},
               {"the skill is not owned", kSteady, 1, true}, {"no such slot", kUISkillSetEquipSlotTestSlash, 5, true}};
  for (const Case& c : cases) {
    // The flag agrees with what SetUp made owned, but the handler does not read it; the unowned
    // case is refused because 1103 is not in the player's dictionary.
    area->SetData(c.selected, c.selected == kUISkillSetEquipSlotTestSlash);
    area->OnClickSlotItemEvent(c.slot, c.value);
    EXPECT_TRUE(Sent().empty()) << c.what;
  }
}

TEST_F(UISkillSetEquipSlotTest, TakingOutRemovesTheLocalSlotAndSendsSlotZero) {
  slots.PushSkillSlot(kUISkillSetEquipSlotTestSlash, 1, kSword, SkillSlotType::Active);
  area->Refresh(kSword);
  // A -1 as either key or index ends the handler before the removal, so slot 1 is still filled for
  // the real call further down.
  area->OnClickSlotItemRemoveEvent(-1, 1);
  area->OnClickSlotItemRemoveEvent(kUISkillSetEquipSlotTestSlash, -1);
  EXPECT_TRUE(Sent().empty());
  area->OnClickSlotItemRemoveEvent(kUISkillSetEquipSlotTestSlash, 1);
  EXPECT_FALSE(MirelControlActorSkillSlot::GetSlotByKey(kUISkillSetEquipSlotTestSlash));
  const auto& sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].key, kUISkillSetEquipSlotTestSlash);
  // Slot 0 asks for the skill to be taken out, where equipping sends the slot number from 1 to 4.
  EXPECT_EQ(sent[0].value, 0);
  EXPECT_EQ(sent[0].weaponIndex, 3);
}

TEST_F(UISkillSetEquipSlotTest, WithoutAWeaponRowTakingOutSendsNothingAndTheMissingRowIsLogged) {
  // Steady is not owned, but taking out does not ask for ownership, so the missing weapon row is
  // what stops the request.
  slots.PushSkillSlot(kSteady, 1, kBow, SkillSlotType::Active);
  area->Refresh(kBow);
  // The index is looked up at the click and not during Refresh, so a capture started here still
  // sees the error.
  engine::ScopedLogLevel errors(engine::LogLevel::Error);
  engine::testing::LogCapture log;
  area->OnClickSlotItemRemoveEvent(kSteady, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(log.Contains(
      "UISkillSetEquipSlot.Context - not found GameSkillWeaponType, actorKlassStr : humanM, weaponItemTypeStr : bow"));
}

TEST_F(UISkillSetEquipSlotTest, EmptyingAllSendsTheCommittedResetOnlyWhenASlotIsHeld) {
  // With no slot held, the handler returns before it removes or sends anything.
  area->Refresh(kSword);
  area->OnClickEquipResetButton();
  EXPECT_TRUE(Sent().empty()) << "no slot held";
  // Two held slots still lead to one request, as the reset covers the whole weapon type. The
  // handler redraws by itself, so the items are checked without another Refresh.
  slots.PushSkillSlot(kUISkillSetEquipSlotTestSlash, 1, kSword, SkillSlotType::Active);
  slots.PushSkillSlot(kThrust, 3, kSword, SkillSlotType::Active);
  area->Refresh(kSword);
  area->OnClickEquipResetButton();
  const auto& sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].action, UISkillSetEquipSlot::kActionSlotReset);
  EXPECT_EQ(sent[0].weaponIndex, 3);
  EXPECT_TRUE(sent[0].bcommit);
  EXPECT_FALSE(area->Item(1).ItemActive()) << "redrawn";
  EXPECT_FALSE(area->Item(3).ItemActive());
}

TEST_F(UISkillSetEquipSlotTest, WeaponNamesAndIconsForTheFourWeaponsAndNoneForOthers) {
  // kNone is 4, a bit that none of the four icon types 16, 32, 8 and 64 contains, so no icon
  // shows. It is not in the name order either, which gives the empty name.
  area->Refresh(UISkillSetEquipSlot::kNone);
  EXPECT_EQ(area->WeaponIcon(), -1);
  EXPECT_EQ(area->weaponNameText->text(), "");
  EXPECT_EQ(area->context().GetWeaponName(UISkillSetEquipSlot::kFist), "");
  const std::pair<int, int> icons[] = {{kSword, 0}, {kBow, 1}, {UISkillSetEquipSlot::kWand, 2},
                                       {UISkillSetEquipSlot::kCball, 3}};
  // One area goes through all the types, which also checks that the previous icon is hidden.
  // WeaponIcon returns the first active one, so a sword icon left on would give 0 where the bow
  // expects 1.
  for (const auto& [type, icon] : icons) {
    area->Refresh(type);
    EXPECT_EQ(area->WeaponIcon(), icon) << type;
  }
}

}  // namespace
