/*
 * Drives an alarm box built from the scene template through its showings, button presses and
 * countdown line, with the launcher strings loaded for each test. Presses are made by calling the
 * click methods directly. The lambdas passed to a showing raise the fixture's counters, so a count
 * tells how many presses got through.
 */
#include "launcher/UIAlramPanel.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "launcher/LauncherSceneTemplate.h"
#include "launcher/LauncherStringAsset.h"
#include "launcher/LauncherStringTable.h"
#include "util/DateTime.h"

namespace {

class UIAlramPanelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LauncherStringTable::Load(LauncherStringAsset::Text());
    box_ = LauncherSceneTemplate::AlarmBox(engine::SceneObject::Create("Canvas")->transform());
    box_->sceneObject()->SetActive(true);  // set-up, then hidden
  }
  void TearDown() override {
    // The string table is static, so it is emptied here to keep one test's texts from the next.
    LauncherStringTable::Reset();
    EngineTest::TearDown();
  }
  UIAlramPanel* box_ = nullptr;
  int left_ = 0;
  int right_ = 0;
  int center_ = 0;
};

TEST_F(UIAlramPanelTest, SetUpHidesTheBoxAndTheButtonsWork) {
  EXPECT_FALSE(box_->sceneObject()->activeSelf());
  box_->ShowAlramTwoButton("T", "M", "L", "R", [&] { ++left_; }, [&] { ++right_; });
  EXPECT_TRUE(box_->sceneObject()->activeSelf());
  EXPECT_EQ(box_->title(), "T");
  EXPECT_EQ(box_->leftText(), "L");
  EXPECT_TRUE(box_->isTwoButton());
  // Left, then right on the same showing: only the left callback runs.
  box_->OnClickedLeft();
  box_->OnClickedRight();
  EXPECT_EQ(left_, 1);
  EXPECT_EQ(right_, 0);
  EXPECT_FALSE(box_->IsClickedRightButton());
  box_->Hide();
  EXPECT_FALSE(box_->sceneObject()->activeSelf());
  EXPECT_TRUE(box_->IsClickedLeftButton());  // read after it closed

  box_->ShowAlramOneButton("T", "M", "OK", [&] { ++center_; });
  EXPECT_FALSE(box_->IsClickedLeftButton());  // a new showing clears the flags
  EXPECT_FALSE(box_->isTwoButton());
  box_->OnClickedCenter();
  box_->OnClickedCenter();
  EXPECT_EQ(center_, 1);
}

TEST_F(UIAlramPanelTest, TheCountdownShowsHoursMinutesAndSecondsWithoutDays) {
  for (const char* none : {"", "0"}) {
    box_->ShowAlramTwoButton("T", "M", none, "L", "R", {}, {});
    // Both values count as no target time, so the box opens without its countdown line.
    EXPECT_FALSE(box_->timeShown()) << none;
  }
  // One day, two hours, three minutes and four seconds from now.
  DateTime target = DateTime::Now().AddSeconds(((24 + 2) * 60 + 3) * 60 + 4 + 30);
  // The format has no seconds, so up to 59 are lost from the 93814 s offset. At least 93755 s
  // remain; less one day of 86400 s that is 7355 s, or 02:02:35, so the hour still reads 02 after
  // the step below.
  box_->ShowAlramTwoButton("T", "M", target.Format("yy-MM-dd HH:mm"), "L", "R", {}, {});
  EXPECT_TRUE(box_->timeShown());
  frames.StepSeconds(1.05);
  const std::string line = box_->timeText();
  ASSERT_TRUE(line.starts_with(LauncherStringTable::GetString("msg_lefttime") + ": 02:")) << line;
}

}  // namespace
