// The skill HUD's rewards and download: the boss appear gauge, the tower
// reward listener, the reward trails that fly to the tower reward panel,
// the split-download gauge of the prologue and the PK-area message at play
// start.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/testing/SkillHudTestBed.h"
#include "core/MirelHelper.h"
#include "engine/camera/Camera.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorld.h"
#include "util/MirelTimerEvent.h"

namespace {

using namespace skillhud_test;
using State = AssetsFace::DownloadState;

// Opens the whole skill HUD panel over recording services, so a test raises an event or calls the
// panel and then reads which service calls came out. The recorders are members, so each test
// begins with empty call lists.
class UISkillHUDRewardsTest : public SkillHudTest {
 protected:
  void SetUp() override {
    SkillHudTest::SetUp();
    // Reward trails need a main camera: without one, neither a world drop nor a UI trail starts a
    // flight.
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    panel = Open();
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    // These flags are static and outlive the test, so they are reset to keep split-download mode
    // from leaking into the next one.
    MirelHelper::isSplitDownloadRegion = false;
    MirelHelper::isLauncherSplitDownload = false;
    SkillHudTest::TearDown();
  }
  static AssetsFace::DownloadProgress Data(State state, float percent) { return {state, percent}; }
  // Finds the first trail in flight among the siblings of the template. Pool copies are created
  // under the template's parent with the name "Trail" and are active only while they fly, so null
  // means that no such copy is in the air.
  engine::RectTransform* FlyingTrail() const {
    engine::Transform* parent = panel->_trailEffect->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::Transform* child = parent->GetChild(i);
      if (child->sceneObject()->name() == "Trail" && child->sceneObject()->activeSelf()) {
        return static_cast<engine::RectTransform*>(child);
      }
    }
    return nullptr;
  }

  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  UISkillHUDPanel* panel = nullptr;
};

// Each case names status, current time, maximum time, health and the expected fill. Status 0 fills
// by time, so 15 of 60 gives 0.25 and the health of 0.9 is ignored. Statuses 1 and 2 fill by
// health, so 0.25 stays 0.25 whatever the time says.
TEST_F(UISkillHUDRewardsTest, TheBossGaugeFillsByHealthOrByTimeAndClampsWhatIsOutOfRange) {
  struct Case {
    int status, current, max;
    float hp;
    float fill;
  };
  // The edge cases are a maximum time of 0, which gives an empty gauge and not a division by zero,
  // health of 1.5 and -0.5, which clamp to 1 and 0, and NaN, which also gives 0.
  for (const Case& c : {Case{1, 10, 60, 0.25f, 0.25f}, Case{0, 15, 60, 0.9f, 0.25f}, Case{0, 15, 0, 0.9f, 0.0f},
                        Case{2, 0, 60, 1.5f, 1.0f}, Case{2, 0, 60, -0.5f, 0.0f}, Case{2, 0, 60, NAN, 0.0f}}) {
    dungeons.calls.clear();
    engine::testing::LogCapture log;
    panel->ShowBossAppearTimeGage(c.status, c.current, c.max, c.hp);
    // Comparing the whole list fixes the order of the three calls and shows that nothing else was
    // called; the list is cleared at the start of each case for that reason.
    EXPECT_EQ(dungeons.calls, (std::vector<std::string>{fmt::format("ShowBossAppearTimeGage({},0)", c.status),
                                                        fmt::format("SetBossAppearTimer({},{})", c.current, c.max),
                                                        fmt::format("SetBossAppearGauge({})", c.fill)}))
        << c.status << " " << c.hp;
  }
  panel->HideBossAppearTimeGage();
  panel->HideBossAppearTimeGageHelpMessage();
  panel->HideRewardBoxHelpMsg();
  EXPECT_TRUE(dungeons.Has("HideBossAppearTimeGage()"));
  EXPECT_TRUE(dungeons.Has("CloseBossAppearHelpMessage()"));
  EXPECT_TRUE(dungeons.Has("HideRewardBoxHelpMsg()"));
}

// Covers both ways a gauge change can arrive: with init false a reward is queued through
// AddTowerReward, with init true the waiting ones are skipped and the state is set directly.
TEST_F(UISkillHUDRewardsTest, TheControlActorsTowerGaugesQueueOrShowAtOnce) {
  KVNF::PCTtowerGauge ordeal;
  ordeal.set_gauge_type(2);
  KVNF::PCTtowerGauge reward;
  reward.add_reward_item_list();
  reward.set_reward_grade(3);
  reward.set_jackpot_value(7);
  const auto changed = [this](const KVNF::PCTtowerGauge* info, bool init) {
    panel->OnChangedTowerRewaredInfoListener(info, init);
  };
  changed(&ordeal, false);
  // Gauge type 2 with no reward items triggers the ordeal clear step before the reward is queued.
  EXPECT_EQ(dungeons.calls, (std::vector<std::string>{"ShowOrdealClearProcess()", "AddTowerReward(true)"}));
  // Rewards read the boss clear step only where there is one.
  dungeons.calls.clear();
  changed(&reward, true);
  EXPECT_EQ(dungeons.calls, (std::vector<std::string>{"SkipAllTowerRewards()", "SetTowerRewardDirect(true)"}));
  // With a boss clear step present, the same reward message also passes on its grade 3 and jackpot
  // 7 and opens the box, all before the tower rewards are skipped and set.
  dungeons.hasBossClearStep = true;
  dungeons.calls.clear();
  changed(&reward, true);
  EXPECT_EQ(dungeons.calls,
            (std::vector<std::string>{"SetBossClearRewardData(3,7)", "OpenBossClearRewardBoxAtOnce()",
                                      "SkipAllTowerRewards()", "SetTowerRewardDirect(true)"}));
  dungeons.calls.clear();
  // A null gauge is accepted and queued as false.
  changed(nullptr, false);
  // The skip event arrives through the item service and clears the whole queue; neither its drop
  // type nor its actor id shows up in the call.
  items.RaiseSkipDropItem(16, 9);
  EXPECT_EQ(dungeons.calls, (std::vector<std::string>{"AddTowerReward(false)", "SkipAllTowerRewards()"}));
}

TEST_F(UISkillHUDRewardsTest, ADropTrailFliesToTheRewardPanelOnlyWhileAnEntryIsQueued) {
  items.RaiseDropItemTrail(UISkillHUDRewardTrails::REWARD_EXP, {0, 0, 10}, panel->TowerRewardPanel()->transform());
  // With nothing queued the drop is dropped silently: no flight and no sound.
  EXPECT_EQ(panel->RewardTrails().ActiveCount(), 0);
  EXPECT_EQ(platform.Count("Play3dShot"), 0);
  // Two entries are queued so that the end of the test can show that one landing uses up exactly
  // one of them.
  dungeons.towerRewards = {1, 1};
  items.RaiseDropItemTrail(UISkillHUDRewardTrails::REWARD_EXP, {0, 0, 10}, panel->TowerRewardPanel()->transform());
  ASSERT_EQ(panel->RewardTrails().ActiveCount(), 1);
  EXPECT_EQ(platform.Count("Play3dShot(event:/se2d/ui/ui_bosspackage_effect"), 1);
  engine::RectTransform* trail = FlyingTrail();
  ASSERT_NE(trail, nullptr);
  // Child 0 is the EXP trail and child 1 the level-up trail, and the drop type shows just one of
  // them.
  EXPECT_TRUE(trail->GetChild(0)->sceneObject()->activeSelf());
  EXPECT_FALSE(trail->GetChild(1)->sceneObject()->activeSelf());
  // Within 1.5 s it lands on the panel, which fills its next entry.
  frames.StepSeconds(1.6);
  EXPECT_EQ(panel->RewardTrails().ActiveCount(), 0);
  // After landing the trail is hidden again, so it no longer counts as flying.
  EXPECT_EQ(FlyingTrail(), nullptr);
  EXPECT_TRUE(dungeons.Has("PlayNextTowerReward(16)"));
  EXPECT_EQ(dungeons.towerRewards.size(), 1u);
}

// Seven trails at once are more than the five copies and the template together, so the pool has to
// make new ones. No reward entry is queued here, because SetTrail does not ask for one as the drop
// listener does.
TEST_F(UISkillHUDRewardsTest, UITrailsComeFromThePoolWhichGrowsWhenEmpty) {
  for (int i = 0; i < 7; ++i) {
    panel->SetTrail(UISkillHUDRewardTrails::REWARD_LEVELUP, {100.0f + i, 100, 0}, nullptr);
  }
  EXPECT_EQ(panel->RewardTrails().ActiveCount(), 7);
  engine::RectTransform* trail = FlyingTrail();
  ASSERT_NE(trail, nullptr);
  EXPECT_FALSE(trail->GetChild(0)->sceneObject()->activeSelf());
  EXPECT_TRUE(trail->GetChild(1)->sceneObject()->activeSelf());
  // The longest flight takes 1.5 s, so 1.6 s lands all seven whatever durations were drawn.
  frames.StepSeconds(1.6);
  EXPECT_EQ(panel->RewardTrails().ActiveCount(), 0);
  // Each landing reports to the panel separately, even when several trails fly at the same time.
  EXPECT_EQ(dungeons.Count("PlayNextTowerReward(17)"), 7);
}

TEST_F(UISkillHUDRewardsTest, TheTrailCurveEasesInAndOutFromStartToEnd) {
  EXPECT_FLOAT_EQ(UISkillHUDRewardTrails::EaseInOutQuart(0.0f), 0.0f);
  // A quarter of the time covers only 8 * 0.25^4 = 0.03125 of the way, which is the slow start of
  // the ease.
  EXPECT_FLOAT_EQ(UISkillHUDRewardTrails::EaseInOutQuart(0.25f), 8.0f * std::pow(0.25f, 4.0f));
  EXPECT_FLOAT_EQ(UISkillHUDRewardTrails::EaseInOutQuart(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(UISkillHUDRewardTrails::EaseInOutQuart(1.0f), 1.0f);
  const engine::Vector3 s(0, 0, 0), c(0, 10, 0), e(10, 0, 0);
  EXPECT_EQ(UISkillHUDRewardTrails::Bezier(s, c, e, 0.0f), s);
  EXPECT_EQ(UISkillHUDRewardTrails::Bezier(s, c, e, 1.0f), e);
  // Halfway, x is 0.25 * 10 = 2.5 and y is 0.5 * 10 = 5: the curve is pulled towards the control
  // point but does not reach it.
  EXPECT_EQ(UISkillHUDRewardTrails::Bezier(s, c, e, 0.5f), engine::Vector3(2.5f, 5.0f, 0.0f));
}

// The states None and Check show 0% even though the progress says 0.5, and both completed states
// show a full gauge although it says 0.3. Only Download and Unzip use the number, with one
// decimal, so 0.125 reads 12.5%.
TEST_F(UISkillHUDRewardsTest, TheDownloadGaugeShowsEachStateAsPercentAndFill) {
  // The final text is looked up by key, so the string has to be in place before the All_Completed
  // case runs.
  strings.texts["comn_complete"] = "Complete";
  UISkillHUDDownloadGauge& gauge = panel->DownloadGauge();
  struct Case {
    State state;
    float percent;
    const char* text;
    float fill;
  };
  for (const Case& c : {Case{State::None, 0.5f, "0%", 0.0f}, Case{State::Check, 0.5f, "0%", 0.0f},
                        Case{State::Download, 0.125f, "DL:12.5%", 0.125f}, Case{State::Unzip, 0.5f, "EX:50.0%", 0.5f},
                        Case{State::Download_Completed, 0.3f, "DL:100%", 1.0f},
                        Case{State::All_Completed, 0.3f, "Complete", 1.0f}}) {
    gauge.OnDownloadStateChanged(Data(c.state, c.percent));
    EXPECT_EQ(gauge._downloadPercentText->text(), c.text);
    EXPECT_FLOAT_EQ(gauge._downloadGauge->fillAmount(), c.fill) << c.text;
  }
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(resource_download_complete)"));
  // The completed download is reported to the server.
  EXPECT_EQ(assets.Count("ReportDownloadCompleted"), 1);
}

TEST_F(UISkillHUDRewardsTest, TheGaugeFollowsARunningDownloadUntilItsOwnerStopsListening) {
  MirelHelper::isSplitDownloadRegion = true;
  MirelHelper::isLauncherSplitDownload = true;
  UISkillHUDDownloadGauge& gauge = panel->DownloadGauge();
  // The download is already running when the prologue UI opens, so the gauge has to pick up 25% at
  // once and not wait for the next progress event.
  assets.ChangeDownloadProgress(State::Download, 0.25f);
  gauge.ChangePrologueUI(true);
  EXPECT_EQ(gauge._downloadPercentText->text(), "DL:25.0%");
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(resource_download_desc)"));
  ASSERT_TRUE(gauge.IsListening());
  assets.ChangeDownloadProgress(State::Unzip, 0.5f);
  EXPECT_EQ(gauge._downloadPercentText->text(), "EX:50.0%");
  EXPECT_FLOAT_EQ(gauge._downloadGauge->fillAmount(), 0.5f);
  // Everything in: reported, and the prologue portal only where the server opened it.
  assets.ChangeDownloadProgress(State::All_Completed, 1.0f);
  EXPECT_EQ(assets.Count("ReportDownloadCompleted"), 1);
  gauge.RemoveDownloadEvent();
  EXPECT_FALSE(gauge.IsListening());
  // The service's own list is checked too, since a listener left there could still call the gauge
  // after its owner is done with it.
  EXPECT_TRUE(assets.progressListeners.empty());
  assets.ChangeDownloadProgress(State::Download, 0.75f);
  // A change after the removal must leave the text alone.
  EXPECT_NE(gauge._downloadPercentText->text(), "DL:75.0%");
}

TEST_F(UISkillHUDRewardsTest, TheCompletedDownloadOpensThePrologueExitOfThePlayersCapsuleWhereTheServerOpenedIt) {
  constexpr int kDownloadExit = MirelPortalIdent::EVENT_OPEN_JUMP_DLCOMPLETE;
  actors.controlActorId = 7;
  actors.AddActor(7, "PROLOGUE");
  // Three portals tell the conditions apart: the right capsule with another type, the right
  // capsule with the download exit, and another capsule with the download exit. Only the second
  // may open.
  world.portalIdents[{"PROLOGUE", 1}].portalType = 1;
  world.portalIdents[{"PROLOGUE", 2}].portalType = kDownloadExit;
  world.portalIdents[{"OTHER", 1}].portalType = kDownloadExit;
  // All portals start closed, so one found open later was opened by the gauge.
  for (auto& [key, portal] : world.portalIdents) portal.IsOpen = false;
  UISkillHUDDownloadGauge& gauge = panel->DownloadGauge();
  // Closed by the server: the exit stays shut.
  gauge.OnDownloadStateChanged(Data(State::All_Completed, 1.0f));
  EXPECT_FALSE((world.portalIdents[{"PROLOGUE", 2}].IsOpen));
  // Opened by the server: only the download exit of the player's capsule opens.
  assets.prologuePortalOpen = true;
  gauge.OnDownloadStateChanged(Data(State::All_Completed, 1.0f));
  EXPECT_TRUE((world.portalIdents[{"PROLOGUE", 2}].IsOpen));
  EXPECT_FALSE((world.portalIdents[{"PROLOGUE", 1}].IsOpen));
  EXPECT_FALSE((world.portalIdents[{"OTHER", 1}].IsOpen));
  // Without a player actor nothing opens.
  world.portalIdents[{"PROLOGUE", 2}].IsOpen = false;
  // The server's permission from the step above still stands, so the missing actor is the only
  // thing that can keep the exit shut.
  actors.controlActorId = -1;
  gauge.OnDownloadStateChanged(Data(State::All_Completed, 1.0f));
  EXPECT_FALSE((world.portalIdents[{"PROLOGUE", 2}].IsOpen));
}

TEST_F(UISkillHUDRewardsTest, WithoutSplitDownloadThePrologueReportsTheDownloadAndShowsNoGauge) {
  panel->ChangePrologueUI(true);
  EXPECT_FALSE(panel->DownloadGauge()._downloadObject->activeSelf());
  // Outside split-download mode there is nothing to wait for, so entering the prologue reports
  // completion right away and keeps the gauge hidden.
  EXPECT_EQ(assets.Count("ReportDownloadCompleted"), 1);
  // In split-download mode the gauge shows; with no download running it
  // listens to nothing.
  MirelHelper::isSplitDownloadRegion = true;
  MirelHelper::isLauncherSplitDownload = true;
  panel->ChangePrologueUI(true);
  EXPECT_TRUE(panel->DownloadGauge()._downloadObject->activeSelf());
  EXPECT_FALSE(panel->DownloadGauge().IsListening());
  panel->ChangePrologueUI(false);
  // Leaving the prologue hides the gauge even though split-download mode is still on.
  EXPECT_FALSE(panel->DownloadGauge()._downloadObject->activeSelf());
  // The button opens the download popup in its prologue mode.
  panel->DownloadGauge()._downloadButton->onClick.Invoke();
  EXPECT_TRUE(assets.Has("ShowDownloadPopup(true)"));
  ASSERT_FALSE(platform.played.empty());
  // Only the last sound is compared, because opening the HUD may have played others before it.
  EXPECT_EQ(platform.played.back(), "event:/es2d/ui/UI_common_click") << "the download button's click sound";
}

}  // namespace
