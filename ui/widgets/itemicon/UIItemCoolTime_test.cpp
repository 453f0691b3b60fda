/*
 * Tests the cool-time display against the real timer, stepping frames and reading the text, the
 * fill and the object's active flag. The fixture builds the display by hand and supplies short
 * strings for the minute and second formats.
 */
#include "ui/widgets/itemicon/UIItemCoolTime.h"

#include <gtest/gtest.h>

#include "data/strings/GameStringCommon.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/testing/StringFixture.h"
#include "util/MirelTimerEvent.h"

namespace {

class CoolTimeDisplay : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameStringCommon::ReleaseDefault();
    // The timer advances only when Update is called, so this hook ties it to the stepped frames.
    timerHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("_uiItemCoolTime");
    fill = object->AddComponent<engine::Image>();
    text = engine::SceneObject::CreateWith<engine::RectTransform>("text", object->transform())
               ->AddComponent<engine::RichTextLabel>();
    display = object->AddComponent<UIItemCoolTime>();
    display->acCoolTimeImg = fill;
    display->acCoolTimeText = text;
    // Starts hidden, as an idle display is, so Play has to show it.
    object->SetActive(false);
  }
  void TearDown() override {
    // Timers are kept outside the display, so they are cleared here to keep them out of the next
    // test.
    MirelTimerEvent::ClearVariables();
    engine::Engine::RemoveFrameHook(timerHook_);
    GameStringCommon::ReleaseDefault();
    EngineTest::TearDown();
  }

  ui_test::StringFixture strings{R"([{"key": "comn_RemainingTime_MinuteOnly", "text": "{0} min"},
                                     {"key": "comn_RemainingTime_Second", "text": "{0} s"}])"};
  engine::Image* fill = nullptr;
  engine::RichTextLabel* text = nullptr;
  UIItemCoolTime* display = nullptr;
  int timerHook_ = 0;
};

TEST_F(CoolTimeDisplay, ShowsWholeMinutesThenSecondsAndHidesAtTheEnd) {
  display->Play(0.0f, 3700.0f);
  EXPECT_TRUE(display->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(display->RemainTime(), 3700.0f);
  frames.Step();
  EXPECT_EQ(text->text(), "61 min");  // not the minutes within the hour
  // Playing again replaces the running time. After one frame slightly less than 10 s is left,
  // which reads 9 because the fraction is dropped.
  display->Play(0.0f, 10.0f);
  frames.Step();
  EXPECT_EQ(text->text(), "9 s");
  EXPECT_GT(fill->fillAmount(), 0.99f);
  frames.StepSeconds(10.5);
  EXPECT_FALSE(display->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(display->RemainTime(), 0.0f);
}

TEST_F(CoolTimeDisplay, StopEndsItAtOnce) {
  display->Play(2.0f, 5.0f);
  display->Stop();
  EXPECT_FALSE(display->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(display->RemainTime(), 0.0f);
  // A timer still running would call back during these frames; the display must stay hidden.
  frames.Step(3);
  EXPECT_FALSE(display->sceneObject()->activeSelf());
}

}  // namespace
