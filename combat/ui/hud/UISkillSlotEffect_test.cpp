/*
 * Checks the slot effect on an icon built from the HUD template, stepping frames in place of real
 * time. The tests start a cool time or a particle, step past or short of its end and read the
 * fill, the count and the active flags. Several also check that the layer itself goes inactive
 * once nothing on it is shown. Waits for an end run about a tenth of a second over the nominal
 * time.
 */
#include "combat/ui/hud/UISkillSlotEffect.h"

#include <gtest/gtest.h>

#include "combat/ui/hud/UISkillHUDPanelTemplate.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "combat/ui/hud/testing/SkillHudTestBed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "util/MirelTimerEvent.h"

namespace {

using skillhud_test::SkillHudTest;

class UISkillSlotEffectTest : public SkillHudTest {
 protected:
  void SetUp() override {
    SkillHudTest::SetUp();
    holder = engine::SceneObject::CreateWith<engine::RectTransform>("Holder", canvas->transform());
    holder->SetActive(false);
    icon = UISkillHUDPanelTemplate::BuildSlotIcon<UISkillSlotIcon>(holder->transform(), "Slot", {0, 0});
    holder->SetActive(true);
    effect = icon->SlotEffect();
    // A fatal failure in SetUp keeps the test body from running, so the tests use effect without a
    // check.
    ASSERT_NE(effect, nullptr);
    frames.Step();
  }

  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
  bool LayerActive() const { return effect->sceneObject()->activeSelf(); }

  engine::SceneObject* holder = nullptr;
  UISkillSlotIcon* icon = nullptr;
  UISkillSlotEffect* effect = nullptr;
};

TEST_F(UISkillSlotEffectTest, ACoolTimeFillsFromItsStartShowsTheSecondsAndEndsWithTheActivationParticle) {
  int finished = 0;
  // Starts 4 of 10 seconds in, so 6 seconds are left and the fill is 1 - 4/10 = 0.6.
  effect->PlayCoolTime(4000, 10000, [&] { ++finished; }, true, true);
  EXPECT_TRUE(LayerActive());
  EXPECT_TRUE(effect->coolTimeImg->sceneObject()->activeSelf());
  EXPECT_NEAR(effect->coolTimeImg->fillAmount(), 0.6f, 0.01f);
  EXPECT_EQ(effect->coolTimeText->text(), "6 s");
  // Now at 5.5 of 10 seconds: the fill is 0.45, and the 4.5 seconds left are cut down to 4, not
  // rounded up.
  frames.StepSeconds(1.5);
  EXPECT_NEAR(effect->coolTimeImg->fillAmount(), 0.45f, 0.02f);
  EXPECT_EQ(effect->coolTimeText->text(), "4 s");
  // 6.1 seconds after the start, just over the 6 that were left.
  frames.StepSeconds(4.6);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(effect->coolTimeImg->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(effect->coolTimeImg->fillAmount(), 0.0f);
  EXPECT_TRUE(Shown(effect->activation_effect)) << "the slot is ready again";
  frames.StepSeconds(1.1);
  EXPECT_FALSE(Shown(effect->activation_effect)) << "the activation particle stays one second";
}

TEST_F(UISkillSlotEffectTest, TheCountGoesWithTheFillAtTheEndOfACoolTime) {
  struct Case {
    const char* name;
    bool stopEarly;
  };
  for (const Case& c : {Case{"runs out", false}, Case{"stopped", true}}) {
    // No activation particle here, as it would keep the layer active for another second and fail
    // the last check.
    effect->PlayCoolTime(0, 2000, nullptr, true, false);
    EXPECT_TRUE(effect->coolTimeText->sceneObject()->activeInHierarchy()) << c.name;
    EXPECT_EQ(effect->coolTimeText->text(), "2 s") << c.name;
    frames.StepSeconds(c.stopEarly ? 0.5 : 2.1);
    if (c.stopEarly) effect->StopCoolTime();
    // The finish step switches off the image and not the text's own flag, so the test asks about
    // the hierarchy.
    EXPECT_FALSE(effect->coolTimeText->sceneObject()->activeInHierarchy()) << c.name;
    EXPECT_FALSE(LayerActive()) << c.name << ": nothing of the slot effect stays on the icon";
  }
}

TEST_F(UISkillSlotEffectTest, ACoolTimeWithoutACountShowsNoEarlierCount) {
  effect->PlayCoolTime(0, 1000, nullptr, true, false);
  frames.StepSeconds(1.1);
  // The first cool time left the count's own flag on; this one has to switch it off.
  effect->PlayCoolTime(0, 5000, nullptr, false, false);
  EXPECT_TRUE(effect->coolTimeImg->sceneObject()->activeSelf());
  EXPECT_FALSE(effect->coolTimeText->sceneObject()->activeInHierarchy());
}

TEST_F(UISkillSlotEffectTest, TheCountShowsHoursMinutesOrSeconds) {
  struct Case {
    float remaining;
    const char* text;
  };
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and just the hour is shown; 125 seconds lose
  // their 5 odd seconds the same way.
  for (const Case& c : {Case{3725.0f, "1"}, Case{125.0f, "2 min"}, Case{59.9f, "59 s"}, Case{0.0f, "0 s"}}) {
    EXPECT_EQ(UISkillSlotEffect::RemainingText(c.remaining), c.text) << c.remaining;
  }
}

TEST_F(UISkillSlotEffectTest, ACoolTimeThatStartsPastItsEndStartsNothing) {
  bool finished = false;
  effect->PlayCoolTime(12000, 10000, [&] { finished = true; }, true, true);
  frames.StepSeconds(1);
  // The early return comes before the timer, the image and the callback are touched.
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(effect->PlayCoolTimeHash()));
  EXPECT_FALSE(effect->coolTimeImg->sceneObject()->activeSelf());
  EXPECT_FALSE(finished);
}

TEST_F(UISkillSlotEffectTest, ResettingTheIconEndsItsCoolTimeThroughTheFinishStep) {
  bool finished = false;
  effect->PlayCoolTime(0, 30000, [&] { finished = true; }, true, true);
  frames.Step();
  // Reset reaches StopCoolTime in the base class, which runs the finish step within the call, so
  // no frame is stepped before the checks.
  icon->Reset();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(Shown(effect->activation_effect));
  EXPECT_FALSE(effect->coolTimeImg->sceneObject()->activeSelf());
  frames.StepSeconds(1.1);
  EXPECT_FALSE(Shown(effect->activation_effect));
}

TEST_F(UISkillSlotEffectTest, TheTwoReserveColoursShareOneHideTimer) {
  effect->ShowParticle(SkillSlotParticleType::Reserve_Server, 3.0f);
  EXPECT_TRUE(Shown(effect->reserve_yellow_effect));
  EXPECT_TRUE(LayerActive());
  frames.StepSeconds(1);
  effect->ShowParticle(SkillSlotParticleType::Control_SkillBtn, 1.0f);
  EXPECT_FALSE(Shown(effect->reserve_yellow_effect));
  EXPECT_TRUE(Shown(effect->reserve_green_effect));
  // At 2.1 seconds the green one's second is over, while the replaced yellow timer would have run
  // until 3.
  frames.StepSeconds(1.1);
  EXPECT_FALSE(Shown(effect->reserve_green_effect)) << "the later display's hide replaced the earlier one";
  EXPECT_FALSE(LayerActive()) << "no child is shown: the layer goes inactive";
}

TEST_F(UISkillSlotEffectTest, UseAndActiveHideTheReservesAndOtherKindsHideThemToo) {
  effect->ShowParticle(SkillSlotParticleType::Reserve_Client, 0.0f);
  EXPECT_TRUE(Shown(effect->reserve_green_effect));
  effect->ShowParticle(SkillSlotParticleType::Use, 0.5f);
  EXPECT_FALSE(Shown(effect->reserve_green_effect));
  EXPECT_TRUE(Shown(effect->use_effect));
  frames.StepSeconds(0.6);
  EXPECT_FALSE(Shown(effect->use_effect));
  effect->ShowParticle(SkillSlotParticleType::Reserve_Server, 0.0f);
  EXPECT_TRUE(Shown(effect->reserve_yellow_effect)) << "without a play time the yellow one stays";
  frames.StepSeconds(4);
  EXPECT_TRUE(Shown(effect->reserve_yellow_effect));
  // Ready has no case of its own in ShowParticle and takes the default branch, which hides both
  // reserves.
  effect->ShowParticle(SkillSlotParticleType::Ready, 0.0f);
  EXPECT_FALSE(Shown(effect->reserve_yellow_effect));
  EXPECT_FALSE(LayerActive());
}

TEST_F(UISkillSlotEffectTest, TheUnlockParticleStaysEightSeconds) {
  effect->PlayUnLockSkillSlotEffect();
  EXPECT_TRUE(Shown(effect->eff_ui_unlockskillslot));
  frames.StepSeconds(7.5);
  EXPECT_TRUE(Shown(effect->eff_ui_unlockskillslot));
  frames.StepSeconds(0.6);
  EXPECT_FALSE(Shown(effect->eff_ui_unlockskillslot));
  EXPECT_FALSE(LayerActive());
}

}  // namespace
