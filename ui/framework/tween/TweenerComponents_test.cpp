/*
 * Runs single tween components through whole passes in simulated time. Make adds a component to a
 * switched-off object, configures it and switches the object on, which also starts it when
 * isAutoPlay_ is left true; calling OnStart after that is therefore a restart. Results are read
 * from the animated object and from log, which gathers the completion callbacks in the order they
 * ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/tween/TweenerActiveControl.h"
#include "ui/framework/tween/TweenerAlphaCanvasUI.h"
#include "ui/framework/tween/TweenerAttachTemplateUI.h"
#include "ui/framework/tween/TweenerMoveUI.h"
#include "ui/framework/tween/TweenerScale.h"
#include "ui/framework/tween/TweenerShakeUI.h"
#include "ui/framework/tween/TweenerSizeUI.h"
#include "ui/framework/tween/TweenerSpriteAnimationUI.h"
#include "ui/framework/tween/TweenerTextColorUI.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class TweenerComponentsTest : public engine::testing::EngineTest {
 protected:
  SceneObject* Ui(const std::string& name, SceneObject* parent = nullptr) {
    return SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
  }
  // A component added to an inactive object, configured, then enabled.
  template <class T, class F>
  T* Make(SceneObject* object, F configure) {
    // On an active object OnEnable could start the tween with default settings, before configure
    // has run.
    object->SetActive(false);
    T* t = object->AddComponent<T>();
    configure(*t);
    object->SetActive(true);
    return t;
  }
  std::vector<std::string> log;
};

TEST_F(TweenerComponentsTest, AOnePassMoveAutoPlaysAndReportsItsCompletionOnce) {
  SceneObject* o = Ui("Moving");
  auto* move = Make<TweenerMoveUI>(o, [](TweenerMoveUI& t) {
    t.from_ = {0, 0, 0};
    t.to_ = {100, 50, 0};
    t.repeat_ = 1;
  });
  move->finishEvent_.Add([&] { log.push_back("event"); });
  frames.StepSeconds(0.5);
  // Half of the default 1 s at linear ease: 100 * 0.5 = 50.
  EXPECT_NEAR(engine::RectTransform::Of(o)->anchoredPosition().x, 50.0f, 2.0f);
  move->OnStart(nullptr, [&] { log.push_back("finish"); });  // a restart from from_
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(o)->anchoredPosition().x, 0.0f);
  frames.StepSeconds(1.2);
  // One event only: the auto-played run was cancelled by the restart and reported nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"finish", "event"}));
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(o)->anchoredPosition().x, 100.0f);
}

TEST_F(TweenerComponentsTest, WithTheDefaultRepeatATweenRunsForeverAndSkipLandsANewOnePass) {
  SceneObject* o = Ui("Moving");
  auto* move = Make<TweenerMoveUI>(o, [](TweenerMoveUI& t) { t.to_ = {100, 0, 0}; });
  move->OnStart(nullptr, [&] { log.push_back("finish"); });
  frames.StepSeconds(3.5);
  // 3.5 s is more than three passes of 1 s, and none counts as completion.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(move->tween_.IsActive());

  // A repeat of 0 is one pass as well, like 1.
  move->repeat_ = 0;
  move->OnStart(nullptr, [&] { log.push_back("finish"); });
  frames.Step();
  // Sets the duration to zero, so the next step lands on to_ and completes.
  move->TweenSkip();
  frames.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"finish"}));
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(o)->anchoredPosition().x, 100.0f);
}

TEST_F(TweenerComponentsTest, ATimedSwitchTurnsObjectsAndTurnsBackTheRevertingOnes) {
  SceneObject* root = Ui("Root");
  SceneObject* on = Ui("On", root);
  SceneObject* off = Ui("Off", root);
  SceneObject* stays = Ui("Stays", root);
  auto* control = Make<TweenerActiveControl>(Ui("Control", root), [&](TweenerActiveControl& t) {
    t.isAutoPlay_ = false;
    t.delay_ = 0.5f;
    t.duration_ = 2.0f;
    // The null entry checks that a missing object is passed over; stays has no revert, so it must
    // remain on.
    t.activeList_ = {{on, true}, {stays, false}, {nullptr, true}};
    t.deactiveList_ = {{off, true}};
  });
  control->OnStart(nullptr, [&] { log.push_back("finish"); });
  // startReset_ hides the active list at once, before the delay.
  EXPECT_FALSE(on->activeSelf());
  frames.StepSeconds(0.6);
  EXPECT_TRUE(on->activeSelf() && stays->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  // Now at 2.6 s, past the revert at 0.5 + 2.0 = 2.5 s.
  frames.StepSeconds(2.0);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(stays->activeSelf() && off->activeSelf());
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenerComponentsTest, AShakeInStepsEndsAtItsStartPlusTheOffsetAndLeavesNoListener) {
  SceneObject* o = Ui("Shaking");
  engine::RectTransform::Of(o)->SetAnchoredPosition({10, 20});
  auto* shake = Make<TweenerShakeUI>(o, [](TweenerShakeUI& t) {
    t.isAutoPlay_ = false;
    t.repeat_ = 1;
    t.intensity_ = {5, 5};
    t.durationPerShakingCount_ = 4;
    t.moveOffset_ = {30, 0};
  });
  shake->OnStart(nullptr, nullptr);
  shake->TweenStop(o);  // cut short
  // The cancelled shake may have left the object displaced, and the next one takes its start from
  // here.
  engine::RectTransform::Of(o)->SetAnchoredPosition({10, 20});
  shake->OnStart(nullptr, nullptr);
  // Still one listener after two starts: the cut-short run must not leave its own behind.
  EXPECT_EQ(shake->finishEvent_.Count(), 1u);
  frames.StepSeconds(1.2);
  // {10, 20} + {30, 0}; the shaking itself must not remain in the position.
  EXPECT_EQ(engine::RectTransform::Of(o)->anchoredPosition(), (Vector2{40, 20}));
  EXPECT_EQ(shake->finishEvent_.Count(), 0u);
}

TEST_F(TweenerComponentsTest, ASpriteSequencePassTakesTheFrameTimeOfEverySprite) {
  // Owns the sprites for the whole test, since sprites_ is filled from raw pointers.
  std::vector<std::unique_ptr<engine::Sprite>> owned;
  SceneObject* o = Ui("Anim");
  o->AddComponent<engine::Image>();
  auto* anim = Make<TweenerSpriteAnimationUI>(o, [&](TweenerSpriteAnimationUI& t) {
    t.isAutoPlay_ = false;
    t.repeat_ = 1;
    // Here duration_ is the time of one sprite: 8 * 0.1 = 0.8 s, so the pass is unfinished at 0.7
    // s and done by 0.9 s.
    t.duration_ = 0.1f;
    for (int i = 0; i < 8; ++i) {
      owned.push_back(std::make_unique<engine::Sprite>("s" + std::to_string(i), 4, 4));
      t.sprites_.emplace_back(owned.back().get());
    }
  });
  anim->OnStart(nullptr, [&] { log.push_back("done"); });
  frames.StepSeconds(0.7);
  EXPECT_TRUE(log.empty());
  frames.StepSeconds(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenerComponentsTest, ASizeWithAnOvershootingEasePassesItsEndBeforeSettling) {
  SceneObject* o = Ui("Sized");
  auto* size = Make<TweenerSizeUI>(o, [](TweenerSizeUI& t) {
    t.isAutoPlay_ = false;
    t.repeat_ = 1;
    t.from_ = {0, 0};
    t.to_ = {100, 100};
    t.easingType_ = TweenerType::easeOutBack;
  });
  size->OnStart(nullptr, nullptr);
  float widest = 0.0f;
  // Samples each step because the overshoot is gone by the end; 40 steps outlast the default 1 s.
  for (int i = 0; i < 40; ++i) {
    frames.Step();
    widest = std::max(widest, engine::RectTransform::Of(o)->sizeDelta().x);
  }
  EXPECT_GT(widest, 100.0f);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(o)->sizeDelta().x, 100.0f);
}

TEST_F(TweenerComponentsTest, ARestartedCanvasFadeRunsOneTween) {
  SceneObject* o = Ui("Faded");
  o->AddComponent<engine::CanvasGroup>();
  auto* fade = Make<TweenerAlphaCanvasUI>(o, [](TweenerAlphaCanvasUI& t) { t.repeat_ = 1; });
  fade->OnStart(nullptr, nullptr);
  // Enabling started the first fade and OnStart the second, so 1 shows that the first was
  // cancelled.
  EXPECT_EQ(engine::Tween::activeCount(), 1);
}

TEST_F(TweenerComponentsTest, ATextTweenWithoutAPlainLabelStartsNothing) {
  auto* tint = Make<TweenerTextColorUI>(Ui("NoText"), [](TweenerTextColorUI& t) { t.repeat_ = 1; });
  tint->OnStart(nullptr, [&] { log.push_back("finish"); });
  frames.StepSeconds(1.5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine::Tween::activeCount(), 0);
}

TEST_F(TweenerComponentsTest, AScaleAtTheEnginesCapacitySetsTheEndScaleAtOnce) {
  SceneObject* o = Ui("Scaled");
  // Long calls fill the engine up, so the scale can't get a tween of its own.
  std::vector<engine::TweenHandle> fillers;
  while (!engine::Tween::IsAtCapacity()) fillers.push_back(engine::Tween::DelayedCall(nullptr, 100.0f, nullptr));
  auto* scale = Make<TweenerScale>(o, [](TweenerScale& t) {
    t.isAutoPlay_ = false;
    t.to_ = {2, 2, 2};
  });
  scale->OnStart(nullptr, nullptr);
  EXPECT_EQ(o->transform()->localScale(), (Vector3{2, 2, 2}));
  // Frees the slots that the fillers would hold for 100 s.
  engine::Tween::CancelAll();
}

TEST_F(TweenerComponentsTest, AnAttachedTemplateAppearsAfterOneDelay) {
  SceneObject* parent = Ui("Parent");
  engine::TemplateRegistry::Register("test:Badge", [](engine::SceneObject& root, const engine::TemplateParams&) {
    // Place needs a RectTransform on the copy, or to_ would be ignored.
    root.ReplaceTransform<engine::RectTransform>();
  });
  engine::Template templ("Badge", "test:Badge", "Badge", true, {});
  auto* attach = Make<TweenerAttachTemplateUI>(Ui("Attacher", parent), [&](TweenerAttachTemplateUI& t) {
    t.isAutoPlay_ = false;
    t.repeat_ = 1;
    t.delay_ = 0.5f;
    t.template_ = &templ;
    t.to_ = {12, 34, 0};
  });
  attach->OnStart(nullptr, [&] { log.push_back("attached"); });
  frames.StepSeconds(0.4);
  EXPECT_EQ(attach->LastAttached(), nullptr);
  // At 0.6 s the copy must exist; a delay applied twice would bring it at 1 s.
  frames.StepSeconds(0.2);
  ASSERT_NE(attach->LastAttached(), nullptr);
  // targetTransform_ is unset, so the copy goes under the attacher's own parent.
  EXPECT_EQ(attach->LastAttached()->transform()->parent(), parent->transform());
  EXPECT_EQ(engine::RectTransform::Of(attach->LastAttached())->anchoredPosition(), (Vector2{12, 34}));
  EXPECT_EQ(log, (std::vector<std::string>{"attached"}));
}

}  // namespace
