/*
 * Drives the revive slot through the skill panel that owns it, with simulated frames and taps. The
 * tests cover the count and the unlimited image, the gauge and the end of the cool-down, the
 * tooltip, and the way from the panel's slot refresh to this view. Records come from one helper
 * and stay shared with the test, which can therefore read what the timer writes back.
 */
#include "combat/ui/hud/UIReviveSlot.h"

#include <gtest/gtest.h>

#include "combat/skill/GameSkillSlot.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/testing/SkillHudTestBed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace {

using namespace skillhud_test;

class UIReviveSlotTest : public SkillHudTest {
 protected:
  void SetUp() override {
    SkillHudTest::SetUp();
    panel = Open();
    // A fatal failure here keeps the test body from running on a null panel.
    ASSERT_NE(panel, nullptr);
    revive = panel->_uiReviveSlot.Get();
    ASSERT_NE(revive, nullptr);
  }
  // Times are in milliseconds, and `duration` is the part of the cool-down still to run.
  static std::shared_ptr<GameSkillSlot> Revive(int state, float coolTime, float duration, int count, int maxCount) {
    auto slot = AddSlot(9001, 1, SkillSlotType::Reivive);
    slot->state = state;
    slot->coolTime = coolTime;
    slot->duration = duration;
    slot->count = count;
    slot->max_count = maxCount;
    return slot;
  }
  static bool Shown(const engine::Component* c) { return c && c->sceneObject()->activeSelf(); }

  UISkillHUDPanel* panel = nullptr;
  UIReviveSlot* revive = nullptr;
};

TEST_F(UIReviveSlotTest, CountedUsesShowTheCountAndUnlimitedUsesTheirImage) {
  panel->SetReviveSlot(Revive(0, 0, 0, 2, 3));
  EXPECT_TRUE(Shown(revive->_countText.Get()));
  EXPECT_EQ(revive->_countText->text(), "2");
  EXPECT_FALSE(revive->_unlimitedImage->activeSelf());
  // Both count and maximum are 0 here; the zero maximum is what selects the unlimited image.
  panel->SetReviveSlot(Revive(0, 0, 0, 0, 0));
  EXPECT_FALSE(Shown(revive->_countText.Get()));
  EXPECT_TRUE(revive->_unlimitedImage->activeSelf());
}

TEST_F(UIReviveSlotTest, TheGaugeStartsWhereTheCoolDownStandsAndItsEndReadiesTheSharedSlot) {
  const auto slot = Revive(2, 30000, 10000, 1, 1);
  panel->SetReviveSlot(slot);
  frames.Step();
  // 20 of 30 seconds have passed at the start, hence 2/3; five seconds later it is 25/30.
  EXPECT_NEAR(revive->_coolTimeGauge->fillAmount(), 2.0f / 3.0f, 0.01f);
  frames.StepSeconds(5);
  EXPECT_NEAR(revive->_coolTimeGauge->fillAmount(), 25.0f / 30.0f, 0.01f);
  // The state changes only when the timer ends, not while it runs.
  EXPECT_EQ(slot->state, 2);
  // 5 + 5.1 seconds is just past the 10 that remained, so the finish handler has run.
  frames.StepSeconds(5.1);
  EXPECT_EQ(slot->state, 0);
  EXPECT_FLOAT_EQ(slot->duration, 0.0f);
}

TEST_F(UIReviveSlotTest, NoCoolTimeStartsNoTimerEvenWhileCooling) {
  const auto slot = Revive(2, 0, 0, 1, 1);
  // A value that the slot would not set itself here, so finding it unchanged shows that no timer
  // touched the gauge.
  revive->_coolTimeGauge->SetFillAmount(0.25f);
  panel->SetReviveSlot(slot);
  frames.StepSeconds(1);
  EXPECT_FLOAT_EQ(revive->_coolTimeGauge->fillAmount(), 0.25f);
  EXPECT_EQ(slot->state, 2);
}

TEST_F(UIReviveSlotTest, TheTooltipOpensFromTheCountAndClosesOnTheNextPress) {
  panel->SetReviveSlot(Revive(0, 0, 0, 1, 1));
  frames.Step();
  input.Tap(ScreenPoint(revive->_countButton.Get()));
  ASSERT_TRUE(revive->_tooltip->activeSelf());
  EXPECT_EQ(revive->_tooltipText->text(), "Revives you where you fell");
  // The slot's Update looks at mouse button 0, so the closing press is made with the mouse and the
  // opening taps without it.
  input.SetUseMouse(true);
  input.Tap({5.0f, 5.0f});
  EXPECT_FALSE(revive->_tooltip->activeSelf()) << "a press anywhere closes it";
  input.SetUseMouse(false);
  input.Tap(ScreenPoint(revive->_countButton.Get()));
  ASSERT_TRUE(revive->_tooltip->activeSelf());
  // Closing by direct call works without any press.
  revive->HideTooltip();
  EXPECT_FALSE(revive->_tooltip->activeSelf());
}

TEST_F(UIReviveSlotTest, TheSlotManagersRefreshHandsTheReviveSlotToThePanel) {
  const auto slot = Revive(0, 0, 0, 4, 5);
  EXPECT_FALSE(panel->OnUpdateSkillSlot(9001, kSword, *slot)) << "the refresh ends with the revive slot";
  // The view holds the very record that was passed in, not a copy, which lets the cool-down's end
  // reach it.
  EXPECT_EQ(revive->Slot(), slot);
  EXPECT_EQ(revive->_countText->text(), "4");
}

}  // namespace
