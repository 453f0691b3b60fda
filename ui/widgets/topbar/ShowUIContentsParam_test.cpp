/*
 * Checks the entry's timing, moves, background fade and reuse by stepping the bed's manual clock
 * and reading a log that the callbacks write to. Most cases pop an entry, register callbacks or
 * moves, call Show or Hide and then step to either side of a delay. The pool is static, so the
 * fixture empties it after each test.
 */
#include "ui/widgets/topbar/ShowUIContentsParam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingInputCamera.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class ShowUIContentsParamTest : public widgets_test::WidgetsTestBed {
 protected:
  void TearDown() override {
    // The base goes first because it clears the timers, whose callbacks hold raw pointers to
    // entries that ClearPool then deletes.
    WidgetsTestBed::TearDown();
    ShowUIContentsParam::ClearPool();
  }
  std::vector<std::string> log;
};

TEST_F(ShowUIContentsParamTest, HideCallbacksRunInOrderAfterTheLongestDelay) {
  ShowUIContentsParam* entry = ShowUIContentsParam::Pop("t");
  entry->SetHideDelayEvent([&] { log.push_back("first"); }, 0.4f);
  // The shorter delay must neither lower the wait to 0 nor let this callback run ahead of the
  // first.
  entry->SetHideDelayEvent([&] { log.push_back("second"); }, 0.0f);
  EXPECT_FLOAT_EQ(entry->HideDelayEventTime(), 0.4f);
  entry->Show();
  entry->Hide(false);
  // 0.3 s is short of the 0.4 s wait; the next step brings the clock to 0.5 s, past it.
  frames.StepSeconds(0.3);
  EXPECT_TRUE(log.empty());
  frames.StepSeconds(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(entry->IsInUse());
}

TEST_F(ShowUIContentsParamTest, AnImmediateHideRunsTheCallbacksAtOnceWithoutMoves) {
  engine::SceneObject* moving = engine::SceneObject::CreateWith<engine::RectTransform>("Moving", canvas->transform());
  ShowUIContentsParam* entry = ShowUIContentsParam::Pop("t");
  entry->SetHideDelayEvent([&] { log.push_back("hidden"); }, 0.4f);
  entry->AddHideAnimationParam(moving, {0, 0, 0}, {100, 0, 0}, 0.3f, 0.0f, engine::Ease::OutCubic, nullptr);
  // No frame is stepped before the checks, so the callback has to run inside Hide itself.
  entry->Hide(true);
  EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
  EXPECT_FLOAT_EQ(entry->HideDelayEventTime(), 0.0f);
  EXPECT_FALSE(engine::Tween::IsTweening(moving));
}

TEST_F(ShowUIContentsParamTest, AnEntryHiddenBeforeItsShowDelayNeverRunsTheShowCallback) {
  ShowUIContentsParam* entry = ShowUIContentsParam::Pop("t");
  entry->SetShowDelayEvent(0.5f, [&] { log.push_back("shown"); });
  entry->Show();
  entry->Hide(true);
  // Well past the 0.5 s delay, so a show timer that was still alive would have fired by now.
  frames.StepSeconds(1.0);
  EXPECT_TRUE(log.empty());

  // The counterpart: the same delay without a Hide does fire, which shows that the empty log above
  // comes from hiding.
  ShowUIContentsParam* other = ShowUIContentsParam::Pop("t");
  other->SetShowDelayEvent(0.5f, [&] { log.push_back("shown"); });
  other->Show();
  frames.StepSeconds(0.6);
  EXPECT_EQ(log, (std::vector<std::string>{"shown"}));
}

TEST_F(ShowUIContentsParamTest, ShowMovesRunAndAMovingObjectStartsOver) {
  engine::SceneObject* moving = engine::SceneObject::CreateWith<engine::RectTransform>("Moving", canvas->transform());
  // A long move already under way, which the entry's own move has to replace.
  engine::Tween::Move(moving->transform(), {0, 500, 0}, 10.0f);
  ShowUIContentsParam* entry = ShowUIContentsParam::Pop("t");
  entry->AddShowAnimationParam(moving, {-200, 0, 0}, {0, 0, 0}, 0.3f, 0.1f, engine::Ease::OutCubic,
                               [&] { log.push_back("arrived"); });
  // Holds before Show, since registering the move already places the object at its start.
  EXPECT_FLOAT_EQ(moving->transform()->position().x, -200.0f);
  entry->Show();
  // One tween, not two: the 10 s move was cancelled when the new one started.
  EXPECT_EQ(engine::Tween::activeCount(), 1);
  // The move ends at 0.1 s delay plus 0.3 s travel, 0.4 s in all.
  frames.StepSeconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"arrived"}));
  // The old move headed for y = 500, so a y near 0 shows that it no longer acts.
  EXPECT_NEAR(moving->transform()->position().y, 0.0f, 1e-3f);
  EXPECT_FALSE(engine::Tween::IsTweening(moving));
}

TEST_F(ShowUIContentsParamTest, TheBackgroundFadesToItsAlphaOverTheFadeTime) {
  engine::SceneObject* raw = engine::SceneObject::CreateWith<engine::RectTransform>("Blur", canvas->transform());
  // Starts inactive so that the activation in SetBackGroundImage can be seen.
  raw->SetActive(false);
  auto* back = engine::SceneObject::CreateWith<engine::RectTransform>("Back", canvas->transform())
                   ->AddComponent<engine::Image>();
  ShowUIContentsParam* entry = ShowUIContentsParam::Pop("t");
  engine::Texture2D blur("blur", 8, 8);
  camera.blurBackTexture = &blur;
  auto* image = raw->AddComponent<engine::RawImage>();
  entry->SetBackGroundImage(image, back);
  EXPECT_TRUE(raw->activeSelf());
  // The raw image shows the game camera's blurred picture.
  EXPECT_EQ(image->texture(), &blur);
  entry->Show();
  // Half of the 1.2 s fade gives an alpha of about 0.294, between the two bounds.
  frames.StepSeconds(0.6);
  EXPECT_GT(back->color().a, 0.2f);
  EXPECT_LT(back->color().a, ShowUIContentsParam::kBackgroundAlpha);
  // 1.4 s in total is past the end of the fade, so the finish event has set the exact alpha.
  frames.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(back->color().a, ShowUIContentsParam::kBackgroundAlpha);
}

TEST_F(ShowUIContentsParamTest, APooledEntryComesBackClean) {
  ShowUIContentsParam* entry = ShowUIContentsParam::Pop("old");
  const std::string showKey = entry->ShowGuidStr();
  entry->IsActiveTopbarBtn = false;
  entry->ResourceKeys = {1, 2};
  entry->HasResourceKeys = true;
  entry->SetHideDelayEvent([] {}, 0.2f);
  entry->Guid = 99;
  // The immediate hide also returns the entry to the pool, which lets the next Pop hand it out
  // again.
  entry->Hide(true);
  ShowUIContentsParam* again = ShowUIContentsParam::Pop("new");
  // The checks below mean something only if this is the same object, hence the ASSERT.
  ASSERT_EQ(again, entry);
  EXPECT_EQ(again->TitleStr, "new");
  EXPECT_EQ(again->ShowGuidStr(), showKey);
  EXPECT_TRUE(again->IsActiveTopbarBtn && again->IsActiveTopbarUI && again->IsActiveTopbarBackImage);
  EXPECT_FALSE(again->HasResourceKeys);
  EXPECT_EQ(again->HideEventCount(), 0u);
  EXPECT_EQ(again->Guid, -1);
  // Both pops were served from a single batch of 10, so nothing more was made.
  EXPECT_EQ(ShowUIContentsParam::MadeCount(), ShowUIContentsParam::kPoolBatch);
}

}  // namespace
