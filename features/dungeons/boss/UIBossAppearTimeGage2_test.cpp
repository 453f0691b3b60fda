/*
 * Runs the gauge on stepped frames, with recorders in place of the combat, connector and world map
 * services. The tests read the labels directly, and read the request sent at the end of a wait
 * from the world map's call log.
 */
#include "features/dungeons/boss/UIBossAppearTimeGage2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Gauge2 = UIBossAppearTimeGage2;

class BossAppearTimeGage2Test : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    host = engine::testing::UiTestScene::MakeRect("BossAppearTimeGage2", canvas->transform(), {0, 0}, {300, 40})
               ->sceneObject();
    gauge = &Gauge2::On(*host);
    // One frame lets Start run, so the texts are written and the help button has its listener
    // before a test body begins.
    frames.Step();
  }
  // The boss gauge requests asked of the world map, as "tower:begin-end".
  std::vector<std::string> Requests() const {
    std::vector<std::string> out;
    for (const std::string& call : worldMap.calls) {
      // The prefix is 23 characters long, and the closing bracket makes 24:
      // "SendTTowerBossGaugeReq(3:2-4)" has 29, which leaves the five of "3:2-4".
      if (call.starts_with("SendTTowerBossGaugeReq(")) out.push_back(call.substr(23, call.size() - 24));
    }
    return out;
  }

  RecordingCombat combat;
  // Each ScopedFace stands after the recorder it points to. Members are destroyed in reverse
  // order, so the recorder outlives it.
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  engine::SceneObject* host = nullptr;
  Gauge2* gauge = nullptr;
};

TEST_F(BossAppearTimeGage2Test, ItsFixedTextsAreWrittenOnItsFirstFrameWithTheHelpHidden) {
  EXPECT_EQ(&Gauge2::On(*host), gauge);
  EXPECT_EQ(gauge->_titleText->text(), Gauge2::kTitleText);
  EXPECT_EQ(gauge->_helpMessageText->text(), Gauge2::kHelpText);
  EXPECT_FALSE(gauge->IsHelpMessageShown());
}

TEST_F(BossAppearTimeGage2Test, TheWaitCountsMinutesAndSecondsWithinTheHourAndAsksAgainAtItsEnd) {
  gauge->Show();
  gauge->SetReReqInfo(3, 2, 4);
  gauge->SetHP(0, 3725);
  frames.StepSeconds(0.5);
  EXPECT_EQ(gauge->_minuteTimeText->text(), "02") << "3724 s left is an hour, 2 min and 4 s: the hour wraps";
  EXPECT_EQ(gauge->_secondTimeText->text(), "04");
  EXPECT_TRUE(Requests().empty());
  // This step alone is longer than the whole wait, so the finish must have fired, and it must have
  // fired once.
  frames.StepSeconds(3726.0);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0], "3:2-4");
}

TEST_F(BossAppearTimeGage2Test, NoWaitLeftStartsNothingAndHideForgetsTheFloors) {
  gauge->Show();
  gauge->SetReReqInfo(3, 2, 4);
  gauge->SetHP(10, 10);
  frames.StepSeconds(1.0);
  EXPECT_EQ(gauge->_minuteTimeText->text(), "");
  gauge->SetHP(0, 1);
  // The first wait is cut off before its second has passed. The next one runs to its end, but with
  // the floor range back at zero.
  gauge->Hide();
  EXPECT_FALSE(host->activeSelf());
  gauge->Show();
  gauge->SetHP(0, 1);
  frames.StepSeconds(2.0);
  EXPECT_TRUE(Requests().empty()) << "Hide stopped the wait and cleared the floor range";
}

TEST_F(BossAppearTimeGage2Test, TheHelpShowsForItsTimeOverTheRewardBoxHelp) {
  gauge->_helpMessageBtn->onClick.Invoke();
  EXPECT_TRUE(gauge->IsHelpMessageShown());
  EXPECT_TRUE(combat.Has("HideRewardBoxHelpMsg()"));
  // 3.5 seconds lie just past the 3.2 the help stays open.
  frames.StepSeconds(3.5);
  EXPECT_FALSE(gauge->IsHelpMessageShown());
}

}  // namespace
