// The edit-start transition: the screen closes in 0.2 seconds, the handler
// runs once, and after PalyEnd it opens 0.1 seconds later over 0.2 seconds
// and the view closes itself; without PalyEnd it opens again by itself.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/privateland/edit/start/UIPrivateLandEditingStart.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UI::PrivateLand::UIPrivateLandEditingStart;
using Phase = UIPrivateLandEditingStart::Phase;

class EditingStartTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // At 0.025 seconds a frame, closing and opening take about eight updates each and the wait
    // about four, which lets the checks sit clear of the phase changes.
    frames.SetFrameDelta(0.025);
    AddTemplate(std::string(UIPrivateLandEditingStart::kTemplatePath) + ".template", "UIPrivateLandEditingStart",
                [](engine::SceneObject& r) { UIPrivateLandEditingStart::BuildTemplate(r); });
    Core::UI::Manager::Register<UIPrivateLandEditingStart>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  void TearDown() override {
    // The views are closed and given two frames while the test bed still exists; the base
    // tear-down comes last.
    Core::UI::Manager::CloseAll(true);
    frames.Step(2);
    WidgetsTestBed::TearDown();
  }
  static float PictureWidth(const UIPrivateLandEditingStart& view) {
    return engine::RectTransform::Of(view._image.Get())->sizeDelta().x;
  }
};

TEST_F(EditingStartTest, ClosesCallsItsHandlerOnceAndOpensAfterPalyEnd) {
  UIPrivateLandEditingStart* view = UIPrivateLandEditingStart::OpenAndGet();
  ASSERT_NE(view, nullptr);
  int finished = 0;
  view->SetOnPalyStartFinish([&] { ++finished; });
  frames.Step();
  EXPECT_EQ(view->CurrentPhase(), Phase::Closing);
  EXPECT_TRUE(view->_barLeft->sceneObject()->activeSelf());
  // At most 0.125 seconds have passed after this step, so the picture is still shrinking; the next
  // 0.15 carry it past 0.2.
  frames.StepSeconds(0.1);
  EXPECT_GT(PictureWidth(*view), 0.0f);
  frames.StepSeconds(0.15);
  EXPECT_EQ(view->CurrentPhase(), Phase::Closed);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(PictureWidth(*view), 0.0f);
  // At scale 0 a side bar is 1280 / 2 + 4 = 644 wide, so the two meet in the middle.
  EXPECT_GE(engine::RectTransform::Of(view->_barLeft.Get())->sizeDelta().x, 640.0f) << "the bars cover the screen";
  frames.StepSeconds(1.0);
  EXPECT_EQ(finished, 1) << "once per opening";

  view->PalyEnd();
  // Three frames make 0.075 seconds, short of the 0.1 second _delay; the two after them go past
  // it.
  frames.StepSeconds(0.075);
  EXPECT_EQ(view->CurrentPhase(), Phase::Waiting);
  frames.StepSeconds(0.05);
  EXPECT_EQ(view->CurrentPhase(), Phase::Opening);
  frames.StepSeconds(0.25);
  EXPECT_FALSE(UIPrivateLandEditingStart::IsOpened()) << "open again, the view closes";
}

// No handler is set and PalyEnd is not called from here, so only the timeout in Update can reopen
// the screen.
TEST_F(EditingStartTest, WithoutAnAnswerTheScreenOpensAgainByItself) {
  UIPrivateLandEditingStart* view = UIPrivateLandEditingStart::OpenAndGet();
  ASSERT_NE(view, nullptr);
  frames.StepSeconds(0.3);
  ASSERT_EQ(view->CurrentPhase(), Phase::Closed);
  frames.StepSeconds(UIPrivateLandEditingStart::kReopenSeconds - 1.0);
  EXPECT_EQ(view->CurrentPhase(), Phase::Closed);
  // The screen has been closed for about 9.1 seconds; 1.5 more cover the rest of the 10, the 0.1
  // second wait and the 0.2 second opening.
  frames.StepSeconds(1.5);
  EXPECT_FALSE(UIPrivateLandEditingStart::IsOpened());
}

}  // namespace
