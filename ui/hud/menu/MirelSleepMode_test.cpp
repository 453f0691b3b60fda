/*
 * Runs sleep mode through the HUD menu and the scene lifecycle, with recording services in place
 * of the camera, items, platform and actors, and checks both the mode's fields and the screen's
 * widgets. The fixture starts the main and play scenes with control actor 7, a frame rate of 60
 * and the clock at zero. RunUntil moves the realtime clock and the play scene's updates together,
 * because the mode spaces its checks by one and measures idle time by the other.
 */
#include "core/MirelClock.h"
#include "ui/hud/menu/MirelSleepMode.h"

#include <gtest/gtest.h>

#include <memory>

#include "actor/ActorCodes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/UISleepMode.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using ActiveSetType = HudFace::ActiveSetType;

class MirelSleepModeTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    Ready();
    host_ = engine::SceneObject::Create("MainScene")->AddComponent<RoutineHostBehaviour>();
    core_.routineHost = host_.Get();
    // Both scene flags must be set before any Show, which otherwise returns without opening the
    // screen.
    core_.mainScene = true;
    core_.playScene = true;
    // Made before the scenes start, because the menu builds the sleep screen in answer to the main
    // scene's start.
    menu.emplace();
    SceneLifecycle::Start(LifecycleScene::Main);
    SceneLifecycle::Start(LifecycleScene::Play);
    // The end of a play scene withdraws DEFAULT, so it is granted again here; without it no check
    // would lead to sleep.
    Sleep()->SetActiveSetType(true, ActiveSetType::DEFAULT);
    actors.SetControlActor(7);
    engine::Time::SetTargetFrameRate(60);
    MirelClock::SetRealtimeSinceStartup(0.0f);
    // Follows the clock's setting, because the reset copies the current reading as the start of
    // the idle time.
    Sleep()->ResetCheckTime();
  }
  void TearDown() override {
    SceneLifecycle::End(LifecycleScene::Play);
    SceneLifecycle::End(LifecycleScene::Main);
    // The menu goes after both scenes have ended, so it still exists to answer their end.
    menu.reset();
    MenuTestBed::TearDown();
  }
  static MirelSleepMode* Sleep() { return MirelSleepMode::getDefault(); }
  UISleepMode* Screen() { return Sleep()->Screen(); }
  // Half-second checks until the realtime clock reads `seconds`.
  void RunUntil(float seconds) {
    while (MirelClock::RealtimeSinceStartup() < seconds) {
      // The clock moves before the update, so the check sees the new time. A step of 0.5 fills the
      // tick, which gives one check per step.
      MirelClock::SetRealtimeSinceStartup(MirelClock::RealtimeSinceStartup() + 0.5f);
      SceneLifecycle::Update(LifecycleScene::Play, 0.5f);
    }
  }
  static bool HudShown() { return Core::UI::Manager::GetLayer(Core::UI::Layer::Hud)->IsEnable(); }

  class RoutineHostBehaviour : public engine::Behaviour {};
  engine::Ref<RoutineHostBehaviour> host_;
  // Optional, so that SetUp can make it once the test bed is ready and TearDown can end it before
  // the bed.
  std::optional<MirelHudMenu> menu;
};

TEST_F(MirelSleepModeTest, IdleBeyondTheLimitSleepsAndTheSliderWakes) {
  Sleep()->SetToSleepModeTime(MirelSleepMode::ToSleepModeTimeOf(0));
  // The limit is 300 s and must be exceeded: the check at 300.0 still stays awake and the one at
  // 300.5 sleeps.
  RunUntil(299.0f);
  EXPECT_FALSE(Sleep()->_isSleepMode);
  RunUntil(301.0f);
  ASSERT_TRUE(Sleep()->_isSleepMode);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_TRUE(Screen()->IsShow());
  EXPECT_EQ(engine::Time::targetFrameRate(), 10);
  EXPECT_FALSE(HudShown());
  EXPECT_EQ(camera.Count("SetClearCameraLayer"), 1);
  EXPECT_TRUE(camera.Has("SetGameCameraEnabled(false)")) << "the game camera stops drawing";
  EXPECT_EQ(platform.Count("HideShownEventWebview"), 1) << "an open event panel is hidden";
  // Released short of the end: the slider springs back and the frame rate drops again.
  Screen()->_slider->SetValue(0.5f);
  // SetValue notifies, so the drag itself brings back the saved rate of 60. SetValueWithoutNotify
  // below places the slider without that effect, leaving the release alone to be tested.
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  Screen()->_slider->SetValueWithoutNotify(0.94f);
  Screen()->OnSliderReleased();
  EXPECT_FLOAT_EQ(Screen()->_slider->value(), 0.0f);
  EXPECT_EQ(engine::Time::targetFrameRate(), 10);
  EXPECT_TRUE(Sleep()->_isSleepMode);
  // At 0.95 sleep mode ends and the saved frame rate returns.
  Screen()->_slider->SetValueWithoutNotify(0.95f);
  Screen()->OnSliderReleased();
  EXPECT_FALSE(Sleep()->_isSleepMode);
  EXPECT_FALSE(Screen()->IsShow());
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_TRUE(HudShown());
  EXPECT_EQ(camera.Count("RevertCameraLayer"), 1);
  EXPECT_TRUE(camera.Has("SetGameCameraEnabled(true)"));
}

TEST_F(MirelSleepModeTest, TheLimitsOfTheStoredOption) {
  EXPECT_EQ(MirelSleepMode::ToSleepModeTimeOf(0), 300.0f);
  EXPECT_EQ(MirelSleepMode::ToSleepModeTimeOf(1), 1600.0f);
  EXPECT_EQ(MirelSleepMode::ToSleepModeTimeOf(2), 3600.0f);
  EXPECT_EQ(MirelSleepMode::ToSleepModeTimeOf(7), 300.0f);
}

// The settings' start-up read sets the limit without restarting the idle
// count; a change of the option restarts it.
TEST_F(MirelSleepModeTest, OnlyAChangedLimitRestartsTheIdleClock) {
  Sleep()->SetToSleepModeTime(300.0f);
  RunUntil(200.0f);
  // False keeps the count that began at 0, so the check at 250.5 already exceeds the new limit.
  Sleep()->SetToSleepModeTime(250.0f, false);
  RunUntil(251.0f);
  EXPECT_TRUE(Sleep()->_isSleepMode) << "idle since the start, past the new limit";
  Sleep()->Hide(false);
  RunUntil(300.0f);
  // The Hide at 251 restarted the count once. Without a second restart here the limit of 100 would
  // be passed at 351.5, and the expectation at 399 would fail; with it, sleep comes at 400.5.
  Sleep()->SetToSleepModeTime(100.0f, true);
  RunUntil(399.0f);
  EXPECT_FALSE(Sleep()->_isSleepMode);
  RunUntil(401.0f);
  EXPECT_TRUE(Sleep()->_isSleepMode);
}

TEST_F(MirelSleepModeTest, AKeyHeldAtACheckRestartsTheIdleClock) {
  Sleep()->SetToSleepModeTime(300.0f);
  RunUntil(200.0f);
  input.source().PressKey(engine::KeyCode::Space);
  frames.Step();
  // One check with the key down, at 200.5, restarts the count. Otherwise the mode would sleep at
  // 300.5; now 500.5 is exactly 300 s idle and still awake, and 501 sleeps.
  RunUntil(200.5f);
  input.source().ReleaseKey(engine::KeyCode::Space);
  frames.Step();
  RunUntil(450.0f);
  EXPECT_FALSE(Sleep()->_isSleepMode);
  RunUntil(501.0f);
  EXPECT_TRUE(Sleep()->_isSleepMode);
}

TEST_F(MirelSleepModeTest, AWithdrawnPermissionWakesAndRestartsTheClock) {
  Sleep()->Show();
  ASSERT_TRUE(Screen()->IsShow());
  MirelClock::SetRealtimeSinceStartup(40.0f);
  // DEFAULT is not in this list; the play scene's end withdraws it in the last test.
  HudFace::ActiveSetType blocked[] = {ActiveSetType::TUTORIAL, ActiveSetType::LOADING_SCREEN, ActiveSetType::RECONNECT};
  for (ActiveSetType type : blocked) {
    Sleep()->Show();
    menu->SetActiveSetType(false, type);
    EXPECT_FALSE(Sleep()->_isSleepMode);
    EXPECT_FALSE(Screen()->IsShow());
    EXPECT_FLOAT_EQ(Sleep()->_checkStartUpTime, 40.0f);
    EXPECT_FALSE(Sleep()->IsActive());
    // While not allowed nothing sleeps, however long.
    Sleep()->SetToSleepModeTime(1.0f);
    // With a limit of 1 s the third of these ten checks would sleep if the permissions were not
    // tested first.
    RunUntil(MirelClock::RealtimeSinceStartup() + 5.0f);
    EXPECT_FALSE(Sleep()->_isSleepMode);
    // A reading other than 40 shows that the grant restarts the count too, not just the
    // withdrawal. The clock then returns to 40 for the next type's expectation.
    MirelClock::SetRealtimeSinceStartup(60.0f);
    menu->SetActiveSetType(true, type);
    EXPECT_FLOAT_EQ(Sleep()->_checkStartUpTime, 60.0f);
    MirelClock::SetRealtimeSinceStartup(40.0f);
  }
  // The shortcut's Show enters without testing the permissions.
  menu->SetActiveSetType(false, ActiveSetType::TUTORIAL);
  Sleep()->Show();
  EXPECT_TRUE(Screen()->IsShow());
}

TEST_F(MirelSleepModeTest, TheScreenFollowsTheCharactersState) {
  Sleep()->Show();
  struct Case {
    std::optional<int> state;
    bool deadOrGroggy;
    int status;
    const char* key;
  };
  // Idle with the dead flag gives 2 because the state is not a battle one; no state and no flag
  // falls through to 0.
  for (const Case& c : {Case{MirelActorStateType::Skill, false, 1, "sleepmode_status_02"},
                        Case{MirelActorStateType::Attack, false, 1, "sleepmode_status_02"},
                        Case{MirelActorStateType::Idle, true, 2, "sleepmode_status_03"},
                        Case{std::nullopt, false, 0, "sleepmode_status_01"}}) {
    if (c.state) {
      actors.currentStates[7] = *c.state;
    } else {
      actors.currentStates.erase(7);
    }
    actors.controlActorDeadOrGroggy = c.deadOrGroggy;
    // A single check is enough, since a sleeping mode recomputes the status each time and pushes
    // it to the screen.
    RunUntil(MirelClock::RealtimeSinceStartup() + 0.5f);
    EXPECT_EQ(Sleep()->_actorStatus, c.status);
    EXPECT_EQ(Screen()->_statusText->text(), std::string("W!") + c.key);
    // Exactly one of the three objects may be active, the one at the status's index.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Screen()->_statusObjects[i]->activeSelf(), i == c.status);
  }
}

TEST_F(MirelSleepModeTest, TheBagCountsLooseItemsAndAnUnsentCapacityReadsEmpty) {
  items.hasItemQueryManager = true;
  // The items are not marked as equipped, so the owner key alone decides whether they count.
  auto item = [](int ownerKey) {
    auto made = std::make_shared<KVNF::InvenItem>();
    made->mutable_item()->set_key(1);
    made->set_owner_actorkey(ownerKey);
    return made;
  };
  // The third item has owner key 5 and is skipped, which leaves two.
  items.invenLists[2] = {item(0), item(0), item(5)};
  Sleep()->Show();
  RunUntil(MirelClock::RealtimeSinceStartup() + 0.5f);
  EXPECT_EQ(Sleep()->_invenCurSize, 2);
  EXPECT_EQ(Screen()->_invenSizeText->text(), "2/0");
  // A capacity of 0 has to give an empty normal gauge, not a full one, although two items are in
  // the bag.
  EXPECT_FLOAT_EQ(Screen()->_invenGaugeNormal->fillAmount(), 0.0f);
  EXPECT_TRUE(Screen()->_invenGaugeNormal->sceneObject()->activeSelf());
  // The capacity arrives with the next change of the bag: now full.
  items.invenMaxCounts[2] = 2;
  items.RaiseChangedItems(2);
  // The event updates only the cached counts; the text and gauges follow at the next check.
  RunUntil(MirelClock::RealtimeSinceStartup() + 0.5f);
  EXPECT_EQ(Screen()->_invenSizeText->text(), "2/2");
  EXPECT_TRUE(Screen()->_invenGaugeFull->sceneObject()->activeSelf());
  EXPECT_FALSE(Screen()->_invenGaugeNormal->sceneObject()->activeSelf());
  EXPECT_EQ(Screen()->_invenSizeText->color(), Screen()->_limitTextColor);
  // Leaving drops the listener.
  Screen()->_slider->SetValueWithoutNotify(1.0f);
  Screen()->OnSliderReleased();
  // The list is empty because Hide unsubscribes before it closes the screen.
  EXPECT_TRUE(items.changedItemEvents.empty());
}

TEST_F(MirelSleepModeTest, APotionOutOfStockIsStillShownWhenNoneIsLeft) {
  items.hasUseItemManager = true;
  // Both HP entries are out of stock, so the first one is kept, while the servant entry is stocked
  // and taken directly.
  items.useItems = {UseItemEntry{.itemKey = 11, .potionType = 1, .slotState = 2, .hasInvenItem = true, .totalAmount = 0},
                    UseItemEntry{.itemKey = 12, .potionType = 1, .slotState = 2, .hasInvenItem = false},
                    UseItemEntry{.itemKey = 21, .potionType = 2, .slotState = 0, .hasInvenItem = true, .totalAmount = 5}};
  Sleep()->Show();
  // Show fills both potions itself, so the fields can be read before any check; the texts below
  // need one.
  ASSERT_TRUE(Sleep()->_hpUseItem.has_value());
  EXPECT_EQ(Sleep()->_hpUseItem->itemKey, 11);
  EXPECT_EQ(Sleep()->_summonHPItem->itemKey, 21);
  RunUntil(MirelClock::RealtimeSinceStartup() + 0.5f);
  EXPECT_EQ(Screen()->_potionCountText->text(), "0");
  EXPECT_EQ(Screen()->_potionCountText->color(), Screen()->_limitTextColor);
  EXPECT_EQ(Screen()->_summonPotionCountText->text(), "5");
  // A stocked potion later takes the slot.
  items.useItems[1].slotState = 0;
  items.RaiseUseItemUpdate();
  // No check runs in between: the update event alone chooses the potion again, and 12 now wins
  // over the earlier 11.
  EXPECT_EQ(Sleep()->_hpUseItem->itemKey, 12);
}

TEST_F(MirelSleepModeTest, ThePlaySceneEndWakesAndWithdrawsItsPermission) {
  Sleep()->Show();
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(Sleep()->_isSleepMode);
  EXPECT_FALSE(Screen()->IsShow());
  // The other permissions are still granted; losing DEFAULT alone is enough to make this false.
  EXPECT_FALSE(Sleep()->IsActive());
  // Started again so that the End in TearDown has a running play scene to close.
  SceneLifecycle::Start(LifecycleScene::Play);
}

}  // namespace
}  // namespace hud_menu_test
