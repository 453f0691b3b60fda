/*
 * Plays the view against a small box model on simulated frames and checks its states, effects and
 * finish count. The fixture registers the view's template and a box whose clips all last half a
 * second, and its Show helper opens a view and steps frames until the model is there. From then on
 * the times add up from fixed parts: a 0.25 second opening delay, 0.5 for a clip, then a delay of
 * 1 second, or 2 after the end clip. The steps overshoot these sums a little.
 */
#include "ui/widgets/rewards/UICommonRewardDirection.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using State = UICommonRewardDirection::AnimationState;

// Names other than these three have no clip, so a misspelt state name would break the timed tests.
std::optional<engine::Animator::ClipInfo> BoxClips(std::string_view state) {
  if (state == "start" || state == "loop" || state == "end") return engine::Animator::ClipInfo{0.5f, false};
  return std::nullopt;
}

// The box's controller asset, owned by the running test.
engine::TextAsset* boxController = nullptr;

class UICommonRewardDirectionTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    controller = std::make_unique<engine::TextAsset>("ui/rewardbox.controller", "");
    boxController = controller.get();
    strings.texts["comn_TOUCH"] = "TOUCH";
    strings.texts["questUI_dialogueSkip"] = "Skip";
    AddTemplate(std::string(UICommonRewardDirection::kTemplatePath) + ".template", "UICommonRewardDirection",
                UICommonRewardDirection::BuildTemplate);
    // The box: an animator and the effects of each rank, switched off.
    AddTemplate("FX/ui00/box.template", "box", [](engine::SceneObject& root) {
      auto* animator = root.AddComponent<engine::Animator>();
      animator->SetClipSource(BoxClips);
      // The lambda captures nothing, so it reaches the controller through the global, which must
      // be set before a box is built.
      animator->SetController(boxController);
      for (const char* name : {"fx_rare3", "fx_rare4", "fx_rare5"}) {
        engine::SceneObject* fx = engine::SceneObject::CreateWith<engine::RectTransform>(name, root.transform());
        // Starting inactive makes Lit meaningful: an effect that is on was switched on by the
        // view.
        fx->SetActive(false);
      }
    });
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  void TearDown() override {
    // Views go first, with a frame to carry the closing through, because the box's animator refers
    // to the controller freed below.
    UICommonRewardDirection::CloseAll(true);
    frames.Step();
    WidgetsTestBed::TearDown();
    boxController = nullptr;
    controller.reset();
  }
  UICommonRewardDirection* Show(int rarity, bool touch) {
    UICommonRewardDirection* view = UICommonRewardDirection::OpenAndGet();
    EXPECT_NE(view, nullptr);
    view->Show(rarity, "FX/ui00/box.template", touch, [this] { ++finished; });
    // Loading takes frames; waiting here gives the tests a model that Lit can search.
    frames.StepUntil([view] { return view->Model() != nullptr; }, 30);
    return view;
  }
  bool Lit(UICommonRewardDirection* view, const char* name) {
    engine::Transform* fx = view->Model()->transform()->Find(name);
    return fx && fx->sceneObject()->activeSelf();
  }

  std::unique_ptr<engine::TextAsset> controller;
  // Declared before stringsFace, which takes its address, and so destroyed after it.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  int finished = 0;
};

TEST_F(UICommonRewardDirectionTest, LowRanksLightTheThirdEffectAndHighOnesTheirOwn) {
  UICommonRewardDirection* view = Show(1, false);
  // Rank 1 is raised to 3, the lowest effect the box has.
  EXPECT_EQ(view->Rarity(), 3);
  EXPECT_TRUE(Lit(view, "fx_rare3"));
  EXPECT_FALSE(Lit(view, "fx_rare5"));
  UICommonRewardDirection::CloseAll(true);
  frames.Step();
  view = Show(5, false);
  EXPECT_TRUE(Lit(view, "fx_rare5"));
  EXPECT_FALSE(Lit(view, "fx_rare3"));
}

TEST_F(UICommonRewardDirectionTest, WithoutTouchItPlaysStartThenEndAndCloses) {
  UICommonRewardDirection* view = Show(4, false);
  // The model is loaded, but the 0.25 second delay still hides the content.
  EXPECT_FALSE(view->_contentRoot->activeSelf());
  frames.StepSeconds(0.3);
  EXPECT_TRUE(view->_contentRoot->activeSelf());
  EXPECT_EQ(view->CurrentState(), State::start);
  // The start clip began at 0.25 and takes 1.5 seconds with its delay, so the end clip begins at
  // 1.75; the clock now stands at about 1.9.
  frames.StepSeconds(0.6 + 1.0);  // the clip, then its end delay
  EXPECT_EQ(view->CurrentState(), State::end);  // the loop is skipped
  EXPECT_TRUE(view->_labelSkip->sceneObject()->activeSelf());
  EXPECT_TRUE(view->_buttonBackground->interactable());
  frames.StepSeconds(0.6);
  EXPECT_EQ(finished, 1);
  // The end clip was over at 2.25, so the view has been moved away but stays open until 4.25.
  EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 500000.0f);
  frames.StepSeconds(2.1);
  EXPECT_FALSE(UICommonRewardDirection::IsOpened());
  // Closing after the end delay doesn't report a second finish.
  EXPECT_EQ(finished, 1);
}

TEST_F(UICommonRewardDirectionTest, TouchToOpenWaitsAfterTheLoopForATouch) {
  UICommonRewardDirection* view = Show(4, true);
  // About 1.9 seconds in: the start clip gave way to the loop at 1.75.
  frames.StepSeconds(0.3 + 0.6 + 1.0);
  EXPECT_EQ(view->CurrentState(), State::loop);
  // The loop's clip and delay are over at 3.25, and at about 3.5 no further clip has been started.
  frames.StepSeconds(0.6 + 1.0);
  EXPECT_EQ(view->CurrentState(), State::loop);  // waits
  EXPECT_TRUE(view->_touchPrompt->activeSelf());
  ASSERT_TRUE(view->_buttonBackground->interactable());
  // A real tap at the button's centre also shows that nothing lying above the button takes the
  // touch.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(view->_buttonBackground.Get())));
  EXPECT_EQ(view->CurrentState(), State::end);
  EXPECT_FALSE(view->_touchPrompt->activeSelf());
  frames.StepSeconds(0.6);
  EXPECT_EQ(finished, 1);
}

TEST_F(UICommonRewardDirectionTest, ASkipFinishesAndClosesOnceEvenAfterTheEndClip) {
  UICommonRewardDirection* view = Show(4, false);
  frames.StepSeconds(0.3 + 0.6 + 1.0 + 0.6);  // the end clip has run: finished once
  ASSERT_EQ(finished, 1);
  // The view now sits 500000 units up, out of a tap's reach, so the click is raised directly.
  view->_buttonBackground->onClick.Invoke();  // a skip during the end's delay
  frames.Step();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(UICommonRewardDirection::IsOpened());
}

TEST_F(UICommonRewardDirectionTest, AModelArrivingAfterTheViewClosedIsReleased) {
  UICommonRewardDirection* view = UICommonRewardDirection::OpenAndGet();
  ASSERT_NE(view, nullptr);
  view->Show(4, "FX/ui00/box.template", false, [this] { ++finished; });
  // Hidden before a single frame is stepped, so the load's result has no open view to go to.
  view->Hide();
  frames.Step(5);
  EXPECT_EQ(engine::SceneObject::Find("box"), nullptr);
  // Hide is neither a finished opening nor a skip, so the callback stays unused.
  EXPECT_EQ(finished, 0);
}

}  // namespace
