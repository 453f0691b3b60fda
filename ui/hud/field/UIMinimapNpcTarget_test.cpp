/*
 * Drives the field HUD's corner view in a scripted UI scene and checks what the player would see:
 * the shown panel, list rows, tab dots, slide position and layout. A shared fixture opens the view
 * on a fake field and steps frames by hand, while recording services stand in for combat,
 * dungeons, PvP, tutorials, settings and the world map. List tests follow one path: spawn actors,
 * run a frame, refresh sight, switch to the near-target mode, then read the panel's targets. Timed
 * behaviour is checked by stepping past its delay, and service calls by comparing the recorded
 * text. A smaller fixture at the end checks how a list row loads its weapon sprite.
 */
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "net/connector/records/channel.pb.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/TutorialsFace.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/notice/MirelNoticeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelPlayer.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Sprite.h"
#include "engine/testing/PngBytes.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/field/UILocationNavigation.h"
#include "ui/hud/field/UINearTargetListItem.h"
#include "ui/hud/field/UINearTargetListPanel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "ui/hud/field/UINpcLocationPanel.h"
#include "ui/framework/ElementCopyLayout.h"
#include "ui/hud/field/testing/FieldHudTestBed.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

namespace {

using Mode = UIMinimapNpcTarget::HUDMode;
using field_test::kSearchMobType;
using field_test::kSearchPcType;

// Each test starts with a freshly opened view that has already run one frame. Actors are spawned
// by the test itself, so list sizes and orders depend only on what the test body creates.
class UIMinimapNpcTargetTest : public field_test::FieldHudTestBed {
 protected:
  void SetUp() override {
    FieldHudTestBed::SetUp();
    // The monster name form is just "{0}", so the localized name passes through unchanged and a
    // row can be compared with plain "Wolf" after its level prefix.
    strings.texts = {{"actor_wolf_name", "Wolf"}, {"searchUI_ALL", "All"}, {"nameform_mon", "{0}"}};
    view = UIMinimapNpcTarget::OpenAndGet();
    ASSERT_NE(view, nullptr);
    // One frame lets the view finish starting up; without it the tests would read tabs and panels
    // before their first state is applied.
    Frame();
  }
  void TearDown() override {
    // The floor is static and outlives the view, so a test that sets 12 or 0 would otherwise leak
    // it into the next one.
    MirelPlayer::currentFloor = 1;
    FieldHudTestBed::TearDown();
  }
  // A searchable monster `distance` units in front of the player.
  MirelActor* Monster(std::int64_t id, float distance, std::int64_t hp = 100) {
    // Distance runs along x only, and maximum HP is fixed at 100, so an HP value reads directly as
    // a percentage of the gauge.
    return SpawnOther(id, target_test::kMonsterKey, kSearchMobType, hp, 100, "Wolf", {distance, 0, 0});
  }
  void PressTab(int index) {
    UICatagoryTabItem* tab = view->_changeCatagoryTab->TabItem(index);
    // Goes through simulated input at the tab's centre rather than calling the click handler, so
    // the tab must really be visible and hit by the tap.
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(tab->sceneObject())));
  }
  UINearTargetListPanel& Near() { return *view->NearTargetListPanel(); }

  // Not owned here. A test that closes the view must fetch a new pointer before using it again.
  UIMinimapNpcTarget* view = nullptr;
};

TEST_F(UIMinimapNpcTargetTest, TheViewOpensOnTheCompass) {
  EXPECT_EQ(view->CurMode(), Mode::MiniMap);
  EXPECT_TRUE(view->_uiLocationNavigation->sceneObject()->activeSelf());
  EXPECT_FALSE(view->_targetActorPanel->activeSelf());
  EXPECT_FALSE(view->_bossBattleActorPanel->activeSelf());
  // The highlighted tab is checked apart from the panels, because the toggle and the mode are
  // separate state that must agree.
  EXPECT_TRUE(view->_changeCatagoryTab->IsToggleOn(0));
}

// The area keeps to the screen's top right corner, clear of the field's
// middle where the player stands.
TEST_F(UIMinimapNpcTargetTest, TheAreaSitsInTheTopRightCorner) {
  const auto corners = engine::RectTransform::Of(view->sceneObject())->GetWorldCorners();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // Corner 2 is the top right and corner 0 the bottom left, so this pins a margin of 20 from the
  // right edge and 50 from the top. The later check on corner 0 keeps the whole width in the right
  // half.
  EXPECT_FLOAT_EQ(corners[2].x, width - 20.0f);
  EXPECT_FLOAT_EQ(corners[2].y, height - 50.0f);
  EXPECT_GT(corners[0].x, width * 0.5f);
}

// The category tabs stand side by side in their row, none over another.
TEST_F(UIMinimapNpcTargetTest, TheCategoryTabsSitSideBySideWithinTheirRow) {
  const auto row = engine::RectTransform::Of(view->_changeCatagoryTab->sceneObject())->GetWorldCorners();
  float previousRight = row[0].x;
  // Only tabs 0 and 1 are measured; tab 2 belongs to boss battles. Each left edge must not precede
  // the previous right edge, with 0.01 of slack for float rounding.
  for (int i = 0; i < 2; ++i) {
    const auto tab = engine::RectTransform::Of(view->_changeCatagoryTab->TabItem(i)->sceneObject())->GetWorldCorners();
    EXPECT_GE(tab[0].x + 0.01f, previousRight) << i;
    EXPECT_LE(tab[2].x, row[2].x + 0.01f) << i;
    previousRight = tab[2].x;
  }
}

TEST_F(UIMinimapNpcTargetTest, TheNearTabListsAtMostEightTargetsNumberedByDistance) {
  // Spawn order runs against distance: id 100 stands at 6.0, 107 at 2.5 and 110 at 1.0. Ids 108 to
  // 110 are nearest of all yet fall outside the limit of eight, which shows that the cut happens
  // before the sort.
  for (int i = 0; i < 11; ++i) Monster(100 + i, 1.0f + 0.5f * static_cast<float>(10 - i));
  Frame();
  Sight();
  PressTab(1);
  Frame();
  EXPECT_EQ(view->CurMode(), Mode::Near_Target);
  EXPECT_TRUE(view->_targetActorPanel->activeSelf());
  ASSERT_EQ(Near().Targets().size(), 8u);
  // The scan keeps the first eight in sight, then the nearest of them goes first.
  EXPECT_EQ(Near().Targets()[0]->InstanceID(), 107);
  EXPECT_EQ(Near().Targets()[7]->InstanceID(), 100);
  EXPECT_EQ(Near().TargetOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  UINearTargetListItem* first = Near().ShownRow(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->orderText->text(), "1");
  EXPECT_EQ(first->nameText->text(), "[Lv.5]Wolf");
  // Opening the list also starts the search effect in combat, and the search must already have
  // ended once the rows are up.
  EXPECT_TRUE(combat.Has("PlayTargetSearchingProjector()"));
  EXPECT_FALSE(Near().IsSearching());
  // Every row is a tutorial target answering its actor's row key.
  EXPECT_TRUE(tutorials.Has(std::string("RegisterDynamicTarget(") + first->button->sceneObject()->name() + "," +
                            UINearTargetListItem::kTutorialTag + ")"));
  // The row answers with the actor's table key, not its instance id, so a tutorial can point at a
  // kind of monster whichever one was spawned.
  EXPECT_EQ(std::get<int>(first->GetTutorialDynamicItemValue(UINearTargetListItem::kValueTypeKeyInt, "")),
            target_test::kMonsterKey);
}

// The near-target list stands in the minimap, yet hiding the whole contents
// top bar hides it with the bar's smaller panels.
TEST_F(UIMinimapNpcTargetTest, TheNearListClosesWithTheContentsTopBar) {
  ASSERT_NE(MakeContentsTopbar(), nullptr);
  Monster(100, 2.0f);
  Frame();
  Sight();
  PressTab(1);
  Frame();
  ASSERT_TRUE(Near().IsShow());
  // The near list is not a child of the bar, so this covers the link between the two. Closing must
  // also empty the targets, not merely hide the rows.
  UIContentsTopbar::Hide(true, false);
  EXPECT_FALSE(Near().IsShow());
  EXPECT_TRUE(Near().Targets().empty());
}

// Level 30 at distance 6 goes before level 20 at distance 5, and both precede a monster at
// distance 1. Distance therefore decides nothing between players of different levels, nor between
// a player and a monster.
TEST_F(UIMinimapNpcTargetTest, PlayersComeFirstByLevelAndFarActorsAreNotListed) {
  MirelActor* low = SpawnOther(200, field_test::kScoutKey, kSearchPcType, 100, 100, "Low", {5, 0, 0});
  MirelActor* high = SpawnOther(201, field_test::kScoutKey, kSearchPcType, 100, 100, "High", {6, 0, 0});
  low->PlayerData().SetLevel(20);
  high->PlayerData().SetLevel(30);
  Monster(202, 1.0f);
  Monster(203, 50.0f);  // out of sight
  Frame();
  Sight();
  view->SetHUDMode(Mode::Near_Target, true, true);
  ASSERT_EQ(Near().Targets().size(), 3u);
  EXPECT_EQ(Near().Targets()[0]->InstanceID(), 201);
  EXPECT_EQ(Near().Targets()[1]->InstanceID(), 200);
  EXPECT_EQ(Near().Targets()[2]->InstanceID(), 202);
}

// Cut to four decimals the distances are 3.0002, 3.0000 and 3.0000. Ids 101 and 102 tie, so 101
// stays ahead although 102 is slightly nearer, and 100 comes last. A sort that is not stable, or
// that compares raw floats, would break this order.
TEST_F(UIMinimapNpcTargetTest, DistancesThatCutToOneTenThousandthAreEqualAndKeepTheScanOrder) {
  Monster(100, 3.0002f);
  Monster(101, 3.00004f);
  Monster(102, 3.00001f);
  Frame();
  Sight();
  view->SetHUDMode(Mode::Near_Target, true, true);
  std::vector<std::int64_t> listed;
  for (const auto& actor : Near().Targets()) listed.push_back(actor->InstanceID());
  EXPECT_EQ(listed, (std::vector<std::int64_t>{101, 102, 100}));
}

TEST_F(UIMinimapNpcTargetTest, PlayersOfOneLevelComeByTheirFpHighestFirst) {
  MirelActor* nearer = SpawnOther(300, field_test::kScoutKey, kSearchPcType, 100, 100, "Near", {5, 0, 0});
  MirelActor* farther = SpawnOther(301, field_test::kScoutKey, kSearchPcType, 100, 100, "Far", {6, 0, 0});
  Frame();
  Sight();
  struct Case {
    int nearLevel, nearFp, farLevel, farFp;
    std::int64_t first;
  };
  // The first two cases swap the FP at equal level. The third gives the higher level far less FP,
  // 100 against 900, and it still wins. In the last everything ties and 300 leads, being both
  // nearer and spawned first.
  for (const Case& c : {Case{30, 500, 30, 900, 301}, Case{30, 900, 30, 500, 300}, Case{31, 100, 30, 900, 300},
                        Case{30, 700, 30, 700, 300}}) {
    SCOPED_TRACE(testing::Message() << c.nearLevel << ":" << c.nearFp << " / " << c.farLevel << ":" << c.farFp);
    nearer->PlayerData().SetLevel(c.nearLevel);
    nearer->PlayerData().SetPower(0, 0, c.nearFp);
    farther->PlayerData().SetLevel(c.farLevel);
    farther->PlayerData().SetPower(0, 0, c.farFp);
    view->SetHUDMode(Mode::Near_Target, true, true);
    ASSERT_EQ(Near().Targets().size(), 2u);
    EXPECT_EQ(Near().Targets()[0]->InstanceID(), c.first);
    // Returning to the compass makes the next round's call a real mode change, so the list is
    // built again from the new levels and FP.
    view->SetHUDMode(Mode::MiniMap, true, true);
  }
}

TEST_F(UIMinimapNpcTargetTest, AMonsterWhoseHpFallsToZeroLeavesTheListAndTheOthersKeepTheirNumbers) {
  Monster(100, 1.0f);
  MirelActor* second = Monster(101, 2.0f);
  Monster(102, 3.0f);
  Frame();
  Sight();
  view->SetHUDMode(Mode::Near_Target, true, true);
  ASSERT_EQ(Near().Targets().size(), 3u);
  // No frame or new scan follows: the list reacts to the HP change itself, so the row is gone as
  // soon as the call returns.
  SetHp(*second, 0);
  ASSERT_EQ(Near().Targets().size(), 2u);
  EXPECT_EQ(Near().Targets()[1]->InstanceID(), 102);
  // The numbers are not closed up after a removal. The third monster moves to row 1 but keeps
  // number 3, so the number a player has already read stays with the same target.
  EXPECT_EQ(Near().TargetOrder(), (std::vector<int>{1, 3}));
  EXPECT_EQ(Near().ShownRow(1)->orderText->text(), "3");
  // A change that leaves HP above zero moves the row's gauge only.
  MirelActor* third = Near().Targets()[1].Get();
  // 40 of 100 HP gives a fill of 0.4, and the row keeps its place.
  SetHp(*third, 40);
  EXPECT_FLOAT_EQ(Near().ShownRow(1)->hpFillImage->fillAmount(), 0.4f);
}

TEST_F(UIMinimapNpcTargetTest, AMonstersRowDarkensWhileItsLootBelongsToAnotherGroup) {
  MirelActor* wolf = Monster(100, 1.0f);
  Frame();
  Sight();
  view->SetHUDMode(Mode::Near_Target, true, true);
  UINearTargetListItem* row = Near().ShownRow(0);
  ASSERT_NE(row, nullptr);
  EXPECT_FLOAT_EQ(row->buttonImage->color().a, 0.0f) << "no owners";
  EXPECT_FALSE(row->ownershipIconImage->activeSelf());
  struct Case {
    std::vector<std::int64_t> members;
    float overlayAlpha;
    bool owned;
  };
  // The cases run in order on one row: owners without the player darken it, owners including the
  // player clear the overlay and show the icon, and an empty owner list takes the icon away again.
  for (const Case& c : {Case{{55, 56}, 0.5f, false}, Case{{55, MirelControlActor::ControlActorId()}, 0.0f, true},
                        Case{{}, 0.0f, false}}) {
    SCOPED_TRACE(c.members.size());
    KVNF::PCUpdate update;
    // The change flag is set even when no members follow, so an empty list arrives as a real
    // update meaning nobody owns the loot.
    update.set_item_ownership_change(1);
    for (std::int64_t member : c.members) update.add_item_ownership_members(member);
    wolf->PlayerData().SetPlayerData(update, 0);
    EXPECT_FLOAT_EQ(row->buttonImage->color().a, c.overlayAlpha);
    EXPECT_EQ(row->ownershipIconImage->activeSelf(), c.owned);
  }
}

TEST_F(UIMinimapNpcTargetTest, ADownedActorIsListedOnlyWhileItCanStillBeRescued) {
  MirelActor* dead = Monster(100, 1.0f);
  MirelActor* downed = SpawnOther(200, field_test::kScoutKey, kSearchPcType, 100, 100, "Downed", {2, 0, 0});
  Monster(101, 3.0f);
  dead->PlayerData().SetServerActorState(ServerActorState::Dead);
  downed->PlayerData().SetServerActorState(ServerActorState::Groggy);
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*downed);
  ASSERT_NE(plate, nullptr);
  plate->SetGroggy(20000, 99, true);
  // Confirms the setup before the list is read; otherwise a missing row could come from the head
  // plate rather than from the list's own filter.
  ASSERT_TRUE(plate->IsPossibleRescue());
  Frame();
  Sight();
  view->SetHUDMode(Mode::Near_Target, true, true);
  std::vector<std::int64_t> listed;
  for (const auto& actor : Near().Targets()) listed.push_back(actor->InstanceID());
  // The dead monster is dropped although it is nearest. The downed player stays and leads at
  // distance 2, ahead of the living monster at 3.
  EXPECT_EQ(listed, (std::vector<std::int64_t>{200, 101}));
}

TEST_F(UIMinimapNpcTargetTest, TappingAPlayersRowMakesItThePkTarget) {
  SpawnOther(200, field_test::kScoutKey, kSearchPcType, 100, 100, "Rival", {3, 0, 0});
  Frame();
  Sight();
  view->SetHUDMode(Mode::Near_Target, true, true);
  UINearTargetListItem* row = Near().ShownRow(0);
  ASSERT_NE(row, nullptr);
  // Invokes the button directly, so this covers the row's handler and not hit testing. The handler
  // must both hand the actor to PvP and mark the row as selected.
  row->button->onClick.Invoke();
  EXPECT_TRUE(pvp.Has("SetPKTarget(200)"));
  EXPECT_TRUE(row->selectedFrame->activeSelf());
}

TEST_F(UIMinimapNpcTargetTest, AListedActorsNumberShowsOverItsHeadAndLeavesWithTheList) {
  MirelActor* wolf = Monster(100, 1.0f);
  MirelActorHeadInfo* head = MirelActorHeadInfo::Find(*wolf);
  ASSERT_NE(head, nullptr);
  head->SetOnwerActor(wolf);
  Frame();
  Sight();
  view->SetHUDMode(Mode::Near_Target, true, true);
  // The list number is put on its own line before the nickname, hence the search for "1" followed
  // by a line break.
  EXPECT_NE(head->DisplayNickname().find("1\n"), std::string::npos) << head->DisplayNickname();
  view->SetHUDMode(Mode::MiniMap, false, false);
  // Hiding the list has to take the number off the actor's head plate too, since the plate belongs
  // to the actor and outlives the list.
  Near().Hide();
  EXPECT_TRUE(Near().Targets().empty());
  EXPECT_EQ(head->DisplayNickname().find("1\n"), std::string::npos) << head->DisplayNickname();
}

TEST_F(UIMinimapNpcTargetTest, TheMinimapTabClickedTwiceSlidesNarrowAndBackAndIgnoresClicksMidSlide) {
  const float wide = view->_moveContent->localPosition().x;
  EXPECT_TRUE(view->IsShowMode(UIMinimapNpcTarget::ShowMode::MinShow));
  // The view starts out wide while its recorded mode is already MinShow, so this click changes the
  // mode to MaxShow and the next one is the first to narrow it.
  view->OnClickCatagoryTab(0, true);  // the first click only asks for the wide position
  EXPECT_TRUE(view->IsShowMode(UIMinimapNpcTarget::ShowMode::MaxShow));
  // A slide takes 0.4 seconds by default, so half a second always outlasts it and the next click
  // is accepted.
  frames.StepSeconds(0.5);
  view->OnClickCatagoryTab(0, true);
  EXPECT_TRUE(view->IsShowMode(UIMinimapNpcTarget::ShowMode::MinShow));
  // No time has passed since the previous click, so the slide is still running and the mode must
  // not flip back.
  view->OnClickCatagoryTab(0, true);  // mid-slide: ignored
  EXPECT_TRUE(view->IsShowMode(UIMinimapNpcTarget::ShowMode::MinShow));
  frames.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(view->_moveContent->localPosition().x, view->_minShowModeTarget->localPosition().x);
  view->OnClickCatagoryTab(0, true);
  frames.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(view->_moveContent->localPosition().x, wide);
}

TEST_F(UIMinimapNpcTargetTest, TheFloorShowsInATowerAndFloorZeroShowsTheUnionTabs) {
  MirelPlayer::currentFloor = 12;
  // Writing the static floor notifies nobody; the canvas callback is what makes the view read it
  // again and update both the text and the tab art.
  view->OnChangeHUDCanvasState(true);
  EXPECT_EQ(view->_activeFloorText->text(), "12F");
  EXPECT_TRUE(view->_minimapTabTowerArray[0]->activeSelf());
  EXPECT_FALSE(view->_minimapTabUnionArray[0]->activeSelf());
  MirelPlayer::currentFloor = 0;
  view->OnChangeHUDCanvasState(true);
  EXPECT_EQ(view->_activeFloorText->text(), "");
  EXPECT_EQ(view->_inactiveFloorText->text(), "");
  EXPECT_TRUE(view->_minimapTabUnionArray[0]->activeSelf());
}

TEST_F(UIMinimapNpcTargetTest, ASpectatorSwitchShowsTheBossPanelAndItsTab) {
  view->SetBattleModeHUD(true, false);
  EXPECT_EQ(view->CurMode(), Mode::Battle_Spectator);
  EXPECT_TRUE(view->_bossBattleActorPanel->activeSelf());
  EXPECT_FALSE(view->_uiLocationNavigation->sceneObject()->activeSelf());
  EXPECT_TRUE(view->_changeCatagoryTab->TabItem(2)->sceneObject()->activeSelf());
  EXPECT_FALSE(view->_changeCatagoryTab->TabItem(1)->sceneObject()->activeSelf());
  EXPECT_TRUE(view->IsBattleListPending());
  // The battle list is filled by a delayed call after one second. Stepping 1.1 seconds passes that
  // delay, and the pending flag must then be cleared.
  frames.StepSeconds(1.1);
  EXPECT_FALSE(view->IsBattleListPending());
  // The count is 0 because no boss records were given to this view; the delayed call still goes
  // out with the empty list.
  EXPECT_TRUE(dungeons.Has("SetBossBattleBosses(0)")) << "the battle list shows the kept bosses";
  view->SetBattleModeHUD(false, false);
  EXPECT_EQ(view->CurMode(), Mode::MiniMap);
  EXPECT_TRUE(view->_changeCatagoryTab->TabItem(1)->sceneObject()->activeSelf());
}

TEST_F(UIMinimapNpcTargetTest, TheKeptFightersAndBossesReachTheBattleList) {
  // Drops whatever was recorded while the view opened, so that the exact comparisons below see
  // only this test's calls.
  dungeons.calls.clear();
  KVNF::PCControlTTowerDungeon state;
  state.add_selected_players(11);
  state.add_selected_players(12);
  view->UpdateDungeonPlayerStatus(state);
  google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor> bosses;
  bosses.Add()->set_aid(90);
  view->UpdateDungeonBossStatus(bosses);
  EXPECT_EQ(dungeons.calls, (std::vector<std::string>{"SetBossBattlePlayers(2)", "SetBossBattleBosses(1)"}));
  dungeons.calls.clear();
  // Takes no arguments, so the same counts of 2 and 1 can only come from the records the view
  // kept. Players go out before bosses.
  view->SetBattleList();
  EXPECT_EQ(dungeons.calls, (std::vector<std::string>{"SetBossBattlePlayers(2)", "SetBossBattleBosses(1)"}));
  dungeons.calls.clear();
  view->ResetDungeonPlayerStatus();
  EXPECT_EQ(dungeons.calls, (std::vector<std::string>{"ResetBossBattle()"}));
}

TEST_F(UIMinimapNpcTargetTest, ThePrologueHidesTheTabsAndTheCompassOutsideInstantDungeons) {
  view->ChangeProllogueUI(true);
  EXPECT_FALSE(view->_changeCatagoryTab->sceneObject()->activeSelf());
  EXPECT_FALSE(view->_uiLocationNavigation->sceneObject()->activeSelf());
  view->ChangeProllogueUI(false);
  EXPECT_TRUE(view->_changeCatagoryTab->sceneObject()->activeSelf());
  // In an instant dungeon the same prologue call must leave the tabs showing.
  dungeons.isAreaInstantDungeon = true;
  view->ChangeProllogueUI(true);
  EXPECT_TRUE(view->_changeCatagoryTab->sceneObject()->activeSelf());
}

// The world map's red dot on the compass tab and on the compass itself:
// lit with the notice of the world-map button while the play scene runs and
// the world map may open; it follows the notice tree.
TEST_F(UIMinimapNpcTargetTest, TheWorldMapsRedDotFollowsItsNoticeWhileTheWorldMapMayOpen) {
  // The notice tree's sources and targets, as the HUD menu registers them.
  struct NoticeTree {
    // Keeps the current registry, installs one holding the HUD menu's classes, then resets the
    // observers so that none stays bound to the old registry.
    NoticeTree() : previous(Core::DataObserver::DataObserverRegistry::Load()) {
      auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
      MirelHudMenu::AddDataObserverClasses(*registry);
      Core::DataObserver::DataObserverRegistry::Install(registry);
      Core::DataObserver::DataObserver::Reset();
    }
    // The notice manager is released before the old registry returns, and the reset comes last so
    // that later tests start from the restored one.
    ~NoticeTree() {
      MirelNoticeManager::ReleaseDefault();
      Core::DataObserver::DataObserverRegistry::Install(previous);
      Core::DataObserver::DataObserver::Reset();
    }
    std::shared_ptr<const Core::DataObserver::DataObserverRegistry> previous;
  } tree;
  // The view from the fixture was opened before this notice tree existed, so it is closed and
  // opened again to register with the new one.
  UIMinimapNpcTarget::CloseAll(true);
  Frame();
  view = UIMinimapNpcTarget::OpenAndGet();
  ASSERT_NE(view, nullptr);
  Frame();
  engine::SceneObject* tabDot = view->_changeCatagoryTab->TabItem(0)->acNotice.Get();
  engine::SceneObject* compassDot = view->_uiLocationNavigation->_floorRewardAlarm.Get();
  ASSERT_NE(tabDot, nullptr);
  ASSERT_NE(compassDot, nullptr);
  MirelNoticeManager& notices = *MirelNoticeManager::getDefault();
  notices.SetNotice("ttower_notice", true);
  EXPECT_FALSE(tabDot->activeSelf()) << "no play scene yet";
  core_.playScene = true;
  worldMap.showConditions = true;
  // The notice is already on from the earlier step. Turning it off and on again produces a fresh
  // change for the dots to follow under the new conditions.
  notices.SetNotice("ttower_notice", false);
  notices.SetNotice("ttower_notice", true);
  EXPECT_TRUE(tabDot->activeSelf());
  EXPECT_TRUE(compassDot->activeSelf());
  worldMap.showConditions = false;
  // Changing the world-map condition sends no notice, so the view is asked directly to work out
  // the dot again.
  view->ShowNoticeMinimap();
  EXPECT_FALSE(tabDot->activeSelf());
  worldMap.showConditions = true;
  notices.SetNotice("ttower_notice", false);
  EXPECT_FALSE(tabDot->activeSelf());
  EXPECT_FALSE(compassDot->activeSelf());
}

// The compass tutorials bring the compass back; the world map's own one
// keeps the world map shut until it stops. A closed view hears none.
TEST_F(UIMinimapNpcTargetTest, TheCompassTutorialsShowTheCompassAndTheWorldMapOneKeepsItShut) {
  engine::Button* worldmap = view->_uiLocationNavigation->_buttonBg.Get();
  ASSERT_NE(worldmap, nullptr);
  for (int key : {UIMinimapNpcTarget::kCompassTutorial, UIMinimapNpcTarget::kWorldmapTutorial}) {
    SCOPED_TRACE(key);
    // Leaves the compass first, so that finding the compass mode afterwards proves the tutorial
    // event brought it back.
    view->SetHUDMode(Mode::Near_Target, false, false);
    tutorials.RaiseTutorialEvent(key, TutorialsFace::kTutorialSetStep);
    EXPECT_EQ(view->CurMode(), Mode::MiniMap);
  }
  EXPECT_FALSE(worldmap->interactable());
  // The loop ended on the world-map tutorial, which holds the button shut. Stopping the other
  // tutorial must not release that hold; only stopping key 10 does.
  tutorials.RaiseTutorialEvent(UIMinimapNpcTarget::kCompassTutorial, TutorialsFace::kTutorialStop);
  EXPECT_FALSE(worldmap->interactable());
  tutorials.RaiseTutorialEvent(UIMinimapNpcTarget::kWorldmapTutorial, TutorialsFace::kTutorialStop);
  EXPECT_TRUE(worldmap->interactable());
  view->SetHUDMode(Mode::Near_Target, false, false);
  // Key 7 is neither of the two compass tutorials, so the mode must stay as it was.
  tutorials.RaiseTutorialEvent(7, TutorialsFace::kTutorialSetStep);
  EXPECT_EQ(view->CurMode(), Mode::Near_Target);
  UIMinimapNpcTarget::CloseAll(true);
  Frame();
  // A listener left behind would be called for a view that is gone, so closing has to unregister
  // it.
  EXPECT_TRUE(tutorials.tutorialListeners.empty());
}

// Two layout variants that place the sliding content at x 10 and x 20.
Core::UI::View::Element::ElementCopyLayout* AddLayouts(engine::SceneObject& view) {
  auto* copy = view.AddComponent<Core::UI::View::Element::ElementCopyLayout>();
  for (float x : {10.0f, 20.0f}) {
    engine::SceneObject* variant = engine::SceneObject::CreateWith<engine::RectTransform>("UIMinimapNpcTarget");
    engine::RectTransform::Of(variant)->SetSizeDelta({360, 460});
    engine::SceneObject* move = engine::SceneObject::CreateWith<engine::RectTransform>("moveContent");
    move->transform()->SetParent(variant->transform(), false);
    // Set after parenting, so the position is relative to the variant. The two x values differ to
    // let a test tell from the content's position which variant was applied.
    engine::RectTransform::Of(move)->SetAnchoredPosition({x, 0});
    copy->resources.emplace_back(variant);
  }
  return copy;
}

float ContentX(UIMinimapNpcTarget& view) {
  return engine::RectTransform::Of(view._moveContent->sceneObject())->anchoredPosition().x;
}

TEST_F(UIMinimapNpcTargetTest, TheSettingsLayoutIsAppliedAtStartAndOnEachChange) {
  // Built by hand rather than opened, so the variants can be attached and the setting chosen
  // before the first frame starts the view. Setting 1 selects the second variant, x 20.
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIMinimapNpcTarget");
  UIMinimapNpcTarget::BuildTemplate(*root);
  AddLayouts(*root);
  settings.layout = 1;
  Frame();
  UIMinimapNpcTarget& fresh = *root->GetComponent<UIMinimapNpcTarget>();
  EXPECT_FLOAT_EQ(ContentX(fresh), 20.0f);
  fresh.SetLayout(0);
  EXPECT_FLOAT_EQ(ContentX(fresh), 10.0f);
  fresh.SetLayout(5);  // no such variant: the layout stays
  EXPECT_FLOAT_EQ(ContentX(fresh), 10.0f);
  // This root was created by the test itself, so the test also destroys it before going on with
  // the fixture's view.
  engine::SceneObject::DestroyImmediate(root);

  const float before = ContentX(*view);
  view->SetLayout(1);  // a view without variants keeps its layout
  EXPECT_FLOAT_EQ(ContentX(*view), before);
}

// The rows' weapon icon by item type: the bed's sword row names the icon
// "null" in the runtime folder.
class NearTargetRowWeaponTest : public field_test::FieldHudTestBed {
 protected:
  void AddTemplates() override {
    // A tiny image is enough, as only whether a sprite arrives is checked, not its content.
    AddAsset("UI/Mirel2/RuntimeLoad/null.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
  }
};

TEST_F(NearTargetRowWeaponTest, TheWeaponSpriteOfAnItemTypeLoadsForTheRowAndNoneWithoutARow) {
  engine::SceneObject* root = UINearTargetListItem::Build(nullptr);
  UINearTargetListItem* row = root->GetComponent<UINearTargetListItem>();
  struct Case {
    const char* type;
    bool found;
  };
  for (const Case& c : {Case{"", false}, Case{"axe", false}, Case{"sword", true}}) {
    // The flag is kept apart from the sprite because a failed lookup must still call back, with
    // null. Checking the pointer alone could not tell that from no answer at all.
    bool answered = false;
    engine::Sprite* got = nullptr;
    row->GetWeaponSprite(c.type, [&](engine::Sprite* sprite) {
      answered = true;
      got = sprite;
    });
    // Loading may finish in a later frame, so a few are run before the answer is checked.
    Frame(3);
    EXPECT_TRUE(answered) << c.type;
    EXPECT_EQ(got != nullptr, c.found) << c.type;
  }
  engine::SceneObject::DestroyImmediate(root);
}

}  // namespace
