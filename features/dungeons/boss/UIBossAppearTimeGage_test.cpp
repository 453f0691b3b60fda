#include "features/dungeons/boss/UIBossAppearTimeGage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/playfx/MirelIconCache.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingStrings.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Gauge = UIBossAppearTimeGage;

class BossAppearTimeGageTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    // The remaining-time texts hold {0} where the number goes. "Closes in" and "{0} s" together
    // give the "Closes in 40 s" expected further down.
    strings.texts = {{"tower_bossStart", "Boss appears"},
                     {"tower_bossWaitMsg", "Wait for the rift"},
                     {"map_ordeal_bosstime", "Boss time"},
                     {"ordeal_bosCoolTime", "Cool time"},
                     {"ordeal_noti01", "n1"},
                     {"ordeal_noti02", "n2"},
                     {"ordeal_noti03", "n3"},
                     {"ordeal_UI_tower_open_close", "Closes in"},
                     {"ordeal_UI_tower_close_open", "Opens in"},
                     {"comn_RemainingTime_Second", "{0} s"},
                     {"comn_RemainingTime_MinuteOnly", "{0} min"},
                     {"comn_RemainingTime_OnlyHour", "{0} h"},
                     {"comn_RemainingTime_Day", "{0} d"}};
    host = engine::testing::UiTestScene::MakeRect("BossAppearTimeGage", canvas->transform(), {0, 0}, {300, 40})
               ->sceneObject();
    gauge = &Gauge::On(*host);
  }
  // The boss gauge requests asked of the world map, as "tower:begin-end".
  std::vector<std::string> Requests() const {
    std::vector<std::string> out;
    for (const std::string& call : worldMap.calls) {
      // The cut removes the 23 characters of the prefix and the closing bracket, leaving for
      // example "3:1-5".
      if (call.starts_with("SendTTowerBossGaugeReq(")) out.push_back(call.substr(23, call.size() - 24));
    }
    return out;
  }

  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  engine::SceneObject* host = nullptr;
  Gauge* gauge = nullptr;
};

TEST_F(BossAppearTimeGageTest, TheGaugeIsMadeOnceOnItsHost) {
  EXPECT_EQ(&Gauge::On(*host), gauge);
  // An equal pointer alone would not rule out a second component on the host, so the components
  // are counted too.
  EXPECT_EQ(host->GetComponents<Gauge>().size(), 1u);
}

TEST_F(BossAppearTimeGageTest, GaugeFillAndTimerTexts) {
  gauge->SetGauge(30, 60);
  EXPECT_FLOAT_EQ(gauge->_bossGauge->fillAmount(), 0.5f);
  // A maximum of zero has no ratio to show; the bar is expected to be empty.
  gauge->SetGauge(5, 0);
  EXPECT_FLOAT_EQ(gauge->_bossGauge->fillAmount(), 0.0f);
  // 3725 seconds are one hour, two minutes and five seconds. The hours part appears only when
  // there are hours: 125 seconds give just "02:05".
  EXPECT_EQ(Gauge::TimerText(3725), "01:02:05");
  EXPECT_EQ(Gauge::TimerText(125), "02:05");
  EXPECT_EQ(Gauge::TimerText(26 * 3600), "26:00:00") << "a day and two hours count as hours";
}

TEST_F(BossAppearTimeGageTest, TheKindFollowsTheStatus) {
  gauge->Show(0, 3);
  EXPECT_EQ(gauge->CurGaugeType(), Gauge::BossGaugeType::Boss_Appear_Gauge);
  EXPECT_EQ(gauge->_titleText->text(), "Boss appears");
  EXPECT_EQ(gauge->DescLines(), (std::vector<std::string>{"Wait for the rift"}));
  // The order of the statuses matters here: 2 turns the cover on, which lets the following 3 prove
  // that it is turned off again.
  gauge->Show(2, 3);
  EXPECT_EQ(gauge->CurGaugeType(), Gauge::BossGaugeType::Boss_Hp_Gauge);
  EXPECT_EQ(gauge->_titleText->text(), "Cool time");
  EXPECT_TRUE(gauge->_inactiveObj->activeSelf());
  EXPECT_EQ(gauge->DescLines(), (std::vector<std::string>{"n1", "n2", "n3"}));
  gauge->Show(3, 3);
  EXPECT_FALSE(gauge->_inactiveObj->activeSelf()) << "status 3 after 2 hides the cover";
  EXPECT_TRUE(gauge->_bossDeathIcon->sceneObject()->activeSelf());
  EXPECT_EQ(gauge->_titleText->text(), "Boss time");
  // Statuses 2 and 3 each bring three lines, so lines left over from the show before would make
  // six.
  EXPECT_EQ(gauge->DescLines().size(), 3u) << "lines go back to the pool before the next show";
}

TEST_F(BossAppearTimeGageTest, TheBossMarkAndItsDeathCopyShowTheBossGradeIcon) {
  RecordingAssets loader;
  ScopedFace<AssetsFace> loaderFace{&loader};
  // The icon cache is shared beyond this test, so it is emptied first; icons loaded earlier would
  // defeat the check for a missing sprite.
  MirelIconCache::ResetForTests();
  gauge->Show(0, 0);
  EXPECT_EQ(gauge->_bossIcon->sprite(), nullptr) << "no icon tables yet: the plain frame stays";
  MirelIconCache::InitPlaySceneSprites();
  // The loads asked for by the cache finish only here, so the show that follows is the first that
  // can find the icon.
  loader.CompleteAll(/*reverse=*/false);
  gauge->Show(3, 0);
  ASSERT_NE(gauge->_bossIcon->sprite(), nullptr);
  EXPECT_EQ(gauge->_bossIcon->sprite()->name(), "UI/Mirel2/RuntimeLoad/qb_ingame_monster_boss_slot.png");
  EXPECT_EQ(gauge->_bossDeathIcon->sprite(), gauge->_bossIcon->sprite());
  // The cache is emptied again while the local loader still exists, so that later tests start
  // without these sprites.
  MirelIconCache::ResetForTests();
}

TEST_F(BossAppearTimeGageTest, TheAppearTimerFillsAndAsksAgainAtItsEnd) {
  gauge->Show(0, 0);
  gauge->SetReReqInfo(3, 1, 5);
  gauge->SetTimer(0, 2);
  frames.StepSeconds(1.0);
  // Half of the two seconds has passed, so the fill should be near 0.5; the lower bound leaves
  // room for frame steps.
  EXPECT_GT(gauge->_bossGauge->fillAmount(), 0.4f);
  EXPECT_EQ(gauge->_timerText->text(), "00:01");
  EXPECT_TRUE(Requests().empty());
  // With this step 2.5 seconds have passed in total, beyond the end of the two-second wait.
  frames.StepSeconds(1.5);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0], "3:1-5");
}

TEST_F(BossAppearTimeGageTest, NothingIsAskedAfterHideOrWithoutFloors) {
  gauge->Show(1, 0);
  gauge->SetReReqInfo(3, 1, 5);
  gauge->SetTimer(0, 1);
  // Hide comes before any frame is stepped, so the one-second wait is cut off at its start.
  gauge->Hide();
  EXPECT_FALSE(host->activeSelf());
  frames.StepSeconds(2.0);
  EXPECT_TRUE(Requests().empty());
  gauge->Show(1, 0);
  // This second wait does run out, but SetReReqInfo is not called again, so there are no floors to
  // ask for.
  gauge->SetTimer(0, 1);
  frames.StepSeconds(2.0);
  EXPECT_TRUE(Requests().empty()) << "Hide cleared the floor range";
}

TEST_F(BossAppearTimeGageTest, TheRemainingTimeMessageNamesOpeningOrClosing) {
  gauge->Show(1, 0);
  gauge->SetTimer(0, 41);
  // Half a second into the wait 40.5 seconds are left, and the message gives the whole 40.
  frames.StepSeconds(0.5);
  EXPECT_EQ(gauge->RemainTimeMessage(), "Closes in 40 s");
  // Only the status changes here. The remaining time is kept from the running wait, and the
  // wording goes from closing to opening.
  gauge->Show(2, 0);
  EXPECT_EQ(gauge->RemainTimeMessage(), "Opens in 40 s");
  gauge->SetTimer(0, 200);
  // 199.5 seconds are left, which is three minutes and a rest that the message drops.
  frames.StepSeconds(0.5);
  EXPECT_EQ(gauge->RemainTimeMessage(), "Opens in 3 min");
  // The largest unit the wait reaches: whole hours under a day, whole days from one on.
  gauge->SetTimer(0, 2 * 3600 + 1801);
  // The wait was set to 9001 seconds, so 9000.5 are left, just over two and a half hours. Rounding
  // to the nearest hour would give 3; the expected 2 shows that the rest is cut off.
  frames.StepSeconds(0.5);
  EXPECT_EQ(gauge->RemainTimeMessage(), "Opens in 2 h");
  gauge->SetTimer(0, 3 * 86400 + 5 * 3600 + 1);
  // Three days, five hours and half a second are left, and the hours are dropped in the same way.
  frames.StepSeconds(0.5);
  EXPECT_EQ(gauge->RemainTimeMessage(), "Opens in 3 d");
}

TEST_F(BossAppearTimeGageTest, TheHelpMessageClosesAfterItsTime) {
  gauge->Show(0, 0);
  gauge->OnClickHelpMessage();
  EXPECT_TRUE(gauge->IsHelpMessageShown());
  EXPECT_TRUE(combat.Has("HideRewardBoxHelpMsg()"));
  frames.StepSeconds(3.5);
  EXPECT_FALSE(gauge->IsHelpMessageShown());
  gauge->OnClickHelpMessage();
  // No frame is stepped between the click and this call, so it is the button and not the timer
  // that closes the message.
  gauge->OnClickHelpMessageCloseBtn();
  EXPECT_FALSE(gauge->IsHelpMessageShown());
}

}  // namespace
