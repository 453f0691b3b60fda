// The assembled client's forced tutorial against the local servers, on the
// manual clock over loopback: after play start the field server sends the
// sample world's first tutorial, which waits for the quest row of the quest
// HUD to show, frames it with its bubble and asks for a tap on the screen
// (the overlay blocks the screen around the row's focus), and then ends;
// the client's start and finish reports reach the server, which records
// them for the character.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "features/tutorials/overlay/UITutorial.h"
#include "features/tutorials/play/MirelTutorialManager.h"
#include "services/TutorialsFace.h"
#include "tests/tutorials/TutorialRoadTest.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/menu/MirelSleepMode.h"

namespace {

constexpr int kFirstTutorial = 100;
constexpr int kFinger = 7;

bool SleepAllowedByTutorials() {
  return (MirelSleepMode::getDefault()->_activeSetType & static_cast<int>(HudFace::ActiveSetType::TUTORIAL)) != 0;
}


TEST_F(TutorialRoadTest, TheForcedTutorialPlaysThroughItsStepsEachCompletedByTheTapItAsksFor) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return TutorialsFace::Get().IsPlayingNormal(); }, 1200))
      << "the field server's tutorial never started";
  EXPECT_TRUE(Force().IsTutorialPlayingByKey(kFirstTutorial));
  EXPECT_FALSE(SleepAllowedByTutorials()) << "power saving may start during the forced tutorial";

  // The check step passes once the quest row shows; the tap step then
  // focuses the row and waits.
  ASSERT_TRUE(Pump([] { return WaitsForInput(); }, 1200)) << "the tap step never waited, at " << Force().CurStepIndex();
  ASSERT_EQ(Force().CurStepIndex(), 1);
  engine::SceneObject* target = MirelTutorialManager::getDefault()->TargetControl().CurrentSceneObject();
  ASSERT_NE(target, nullptr);
  ASSERT_NE(target->GetComponentInParent<UIHUDQuestMission>(), nullptr) << "the target is not the quest row's button";
  EXPECT_FALSE(Pump([] { return Force().CurStepIndex() != 1; }, 60)) << "the step went on without its tap";
  EXPECT_EQ(servers_.FieldCount("cs_quest_action_req"), 0u) << "the framed quest row was acted on";
  UITutorial* overlay = UITutorial::Instance();
  ASSERT_NE(overlay, nullptr) << "no tutorial overlay on the tutorial canvas";
  EXPECT_TRUE(overlay->IsShow());
  EXPECT_TRUE(overlay->IsUntouchableScreen()) << "the screen around the focus is not blocked";

  // The tap it asks for, anywhere on the screen: a touch on the step's
  // bubble, lifted on the next frame.
  ASSERT_NE(overlay->_bubble.Get(), nullptr);
  ASSERT_TRUE(overlay->_bubble->sceneObject()->activeInHierarchy()) << "the step's bubble does not show";
  const auto corners = overlay->_bubble->GetWorldCorners();
  const engine::Vector2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  // The bubble shows whole beside the framed row: whatever of the HUD lies
  // under it (the quest list's next row), the overlay is on top there.
  for (const float fx : {0.1f, 0.5f, 0.9f}) {
    for (const float fy : {0.1f, 0.5f, 0.9f}) {
      const engine::Vector2 point{corners[0].x + (corners[2].x - corners[0].x) * fx,
                                  corners[0].y + (corners[2].y - corners[0].y) * fy};
      engine::SceneObject* top = TopmostAt(point);
      ASSERT_NE(top, nullptr);
      EXPECT_NE(top->GetComponentInParent<UITutorial>(), nullptr)
          << top->name() << " is drawn over the bubble at " << point.x << "," << point.y;
    }
  }
  engine::Input::manualSource().BeginTouch(kFinger, at);
  frames_.Step();
  engine::Input::manualSource().EndTouch(kFinger);
  ASSERT_TRUE(Pump([] { return !TutorialsFace::Get().IsPlayingNormal(); }, 600)) << "the tutorial did not end";
  EXPECT_TRUE(SleepAllowedByTutorials()) << "the tutorial's end left power saving blocked";
  // Its overlay went with it, on a canvas of its own: the HUD stays.
  EXPECT_FALSE(overlay->IsShow());
  EXPECT_TRUE(UIManager::Instance()->IsViewCanvas(UICanvasType::HUD)) << "the tutorial's end hid the HUD";
  EXPECT_EQ(servers_.FieldCount("cs_quest_action_req"), 0u) << "the tap reached the quest row below";

  // The server heard the start and the finish and keeps them.
  ASSERT_TRUE(Pump([&] { return Recorded().contains("finished"); }, 600)) << Recorded().dump();
  EXPECT_EQ(Recorded()["started"], nlohmann::json::array({kFirstTutorial}));
  EXPECT_EQ(Recorded()["finished"], nlohmann::json::array({kFirstTutorial}));
}

}  // namespace
