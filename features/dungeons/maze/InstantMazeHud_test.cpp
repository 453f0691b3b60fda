/*
 * Steps the maze's two timed HUD parts, the remaining-time clock and the single message line,
 * through simulated frames and reads what they show. Each test builds its widget under the test
 * canvas, starts it and lets the frame stepper pass the time, so no real waiting is involved. The
 * two round differently: the clock counts a started second as a whole one, while the message line
 * drops the fraction.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/maze/UIHUDInstantMazeMessage.h"
#include "features/dungeons/maze/UIHUDInstantMazeRemainTime.h"
#include "services/testing/RecordingStrings.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class InstantMazeHudTest : public widgets_test::WidgetsTestBed {
 protected:
  // The text is in place before a test builds a clock, which takes its default description from
  // it.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    strings.texts = {{"bossFight_bossroomOpenTime", "Boss room opens"}};
  }
  RecordingStrings strings;
  // Declared after the recorder it points to: members are destroyed in reverse order, so the face
  // goes first.
  ScopedFace<StringsFace> stringsFace{&strings};
};

TEST_F(InstantMazeHudTest, TheClockShowsMinutesAndSecondsWithoutHours) {
  // The clock drops the fraction and adds one second: 3724 becomes 3725, which is 1:02:05, and the
  // hour is left out. Likewise 29.5 becomes 30.
  EXPECT_EQ(UIHUDInstantMazeRemainTime::ClockText(3724.0f), "02:05");
  EXPECT_EQ(UIHUDInstantMazeRemainTime::ClockText(29.5f), "00:30");
  EXPECT_EQ(UIHUDInstantMazeRemainTime::ClockText(28.5f), "00:29");
  UIHUDInstantMazeRemainTime* clock = UIHUDInstantMazeRemainTime::Build(canvas->transform());
  frames.Step();
  EXPECT_FALSE(clock->_root->activeSelf());
  EXPECT_EQ(clock->_timeText->text(), "-");
  clock->PlayRemainTimer(3725.0f);
  EXPECT_TRUE(clock->_root->activeSelf());
  frames.Step();
  EXPECT_EQ(clock->_timeText->text().substr(0, 3), "02:");
  clock->StopRemainTimer();
  EXPECT_FALSE(clock->_root->activeSelf());
}

TEST_F(InstantMazeHudTest, TheLastHalfMinuteBlinksAndTheEndHidesTheClock) {
  UIHUDInstantMazeRemainTime* clock = UIHUDInstantMazeRemainTime::Build(canvas->transform());
  clock->PlayRemainTimer(31.0f);
  // 30.6 seconds are left, shown as 00:31. After 1.9 more, 28.7 are left, shown as 00:29 and
  // inside the blinking range.
  frames.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(clock->_timeText->color().a, 1.0f) << "00:31 does not blink";
  frames.StepSeconds(1.9);
  EXPECT_EQ(clock->_timeText->text(), "00:29");
  EXPECT_LT(clock->_timeText->color().a, 1.0f);
  frames.StepSeconds(30.0);
  EXPECT_FALSE(clock->_root->activeSelf());
  EXPECT_FLOAT_EQ(clock->_timeText->color().a, 1.0f);
}

TEST_F(InstantMazeHudTest, AClockStoppedWhileBlinkingStartsItsNextRunFullyShown) {
  UIHUDInstantMazeRemainTime* clock = UIHUDInstantMazeRemainTime::Build(canvas->transform());
  clock->PlayRemainTimer(20.0f);
  frames.StepSeconds(0.3);
  ASSERT_LT(clock->_timeText->color().a, 1.0f);
  // The stop falls in mid-blink, with the text partly transparent; that alpha must not carry over
  // into the next run.
  clock->StopRemainTimer();
  clock->PlayRemainTimer(600.0f);
  frames.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(clock->_timeText->color().a, 1.0f) << "ten minutes left do not blink";
}

TEST_F(InstantMazeHudTest, ATouchOpensTheDescriptionForTenSeconds) {
  UIHUDInstantMazeRemainTime* clock = UIHUDInstantMazeRemainTime::Build(canvas->transform());
  clock->PlayRemainTimer(100.0f);
  EXPECT_EQ(clock->_descText->text(), "Boss room opens");
  clock->_button->onClick.Invoke();
  EXPECT_TRUE(clock->_descText->sceneObject()->activeSelf());
  frames.StepSeconds(10.5);
  EXPECT_FALSE(clock->_descText->sceneObject()->activeSelf());
  // The first tap opens the description again and the second closes it without waiting for the ten
  // seconds.
  clock->_button->onClick.Invoke();
  clock->_button->onClick.Invoke();
  EXPECT_FALSE(clock->_descText->sceneObject()->activeSelf());
  clock->SetTimerText("Exit soon");
  EXPECT_EQ(clock->_descText->text(), "Exit soon");
  clock->SetTimerText("");
  EXPECT_EQ(clock->_descText->text(), "Boss room opens");
}

TEST_F(InstantMazeHudTest, AMessageLineCountsDownWholeSecondsThenHides) {
  UIHUDInstantMazeMessage* line = UIHUDInstantMazeMessage::Build(canvas->transform(), "message0");
  // Hidden first, so that the countdown from 0 can be seen to leave the line hidden.
  line->sceneObject()->SetActive(false);
  line->ShowMessageWithCountdown("Wave in {0}", 0);
  EXPECT_FALSE(line->sceneObject()->activeSelf());
  line->ShowMessageWithCountdown("Wave in {0}", 10);
  EXPECT_TRUE(line->sceneObject()->activeSelf());
  // 9.9 seconds are left and the fraction is dropped, so the line reads 9; after 9.5 more, 0.4
  // reads as 0.
  frames.StepSeconds(0.1);
  EXPECT_EQ(line->Text(), "Wave in 9");
  frames.StepSeconds(9.5);
  EXPECT_EQ(line->Text(), "Wave in 0");
  frames.StepSeconds(1.0);
  EXPECT_FALSE(line->sceneObject()->activeSelf());
  EXPECT_EQ(line->Text(), "Wave in 0") << "the text stays";
  line->ShowMessage("Boss!");
  EXPECT_TRUE(line->sceneObject()->activeSelf());
  line->Hide();
  EXPECT_FALSE(line->sceneObject()->activeSelf());
  EXPECT_EQ(line->Text(), "");
}

}  // namespace
