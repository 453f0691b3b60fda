// The arena's HUD: which views it shows per PvP state, the ranked and
// friendly buttons, the waiting entries, the start countdown and the
// result view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/playfx/MirelIconCache.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/hud/RankState.h"
#include "features/pvp/hud/UIHUDPvP.h"
#include "features/pvp/hud/UIHUDPvPCharacterInformation.h"
#include "features/pvp/hud/UIHUDPvPMatch.h"
#include "features/pvp/hud/UIHUDPvPResult.h"
#include "features/pvp/hud/UIHUDPvPStart.h"
#include "features/pvp/hud/UIPvPBattleTimeLimit.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/ReturnPVPAction.h"
#include "features/pvp/model/ReturnPVPInformation.h"
#include "net/connector/records/player_reports.pb.h"
#include "services/PlatformFace.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "services/testing/RecordingUIFramework.h"
#include "data/rows/GameStadiumData.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/topbar/UIResourceBar.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using namespace UI::HUD::Pvp;
using M = MirelPvpManager;
using UI::PVP::PvpState;

// Runs the real PvP views against recording services. Packets and waiting entries are fed in by
// hand, frames are stepped explicitly, and the tests then read labels, active flags and recorded
// calls. The PvP state is static and would leak from one test into the next, so it is reset both
// before and after each.
class PvpHudTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddView<UIHUDPvP>("UIHUDPvP");
    AddView<UIHUDPvPMatch>("UIHUDPvPMatch");
    AddView<UIHUDPvPStart>("UIHUDPvPStart");
    AddView<UIHUDPvPCharacterInformation>("UIHUDPvPCharacterInformation");
    AddView<UIHUDPvPResult>("UIHUDPvPResult");
    Core::UI::Manager::Register<UIHUDPvP>();
    Core::UI::Manager::Register<UIHUDPvPMatch>();
    Core::UI::Manager::Register<UIHUDPvPStart>();
    Core::UI::Manager::Register<UIHUDPvPCharacterInformation>();
    Core::UI::Manager::Register<UIHUDPvPResult>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    // The rows hang together by "pvp_raid": stadium 501, which OpenHud sets, leads to PvP type 1,
    // whose ticket item is 7100 and whose retryOn lets the retry button appear. Ranks 5 and 6 give
    // the result view its grade names, and items 700 to 702 and 800 serve as rewards.
    tables.Add("GamePvpTypeData", R"([{"key": 1, "pvpType": "pvp_raid", "friendlyMatch": 1, "openItem": 7100,
                                       "contentType": 2, "retryOn": 1}])")
        .Add("GameStadiumData", R"([{"key": 501, "pvpType": "pvp_raid"}])")
        .Add("GamePvpData", R"([{"key": 1, "pvpType": "pvp_raid", "rank": 5, "name": "grade_5"},
                                {"key": 2, "pvpType": "pvp_raid", "rank": 6, "name": "grade_6"}])")
        .Add("GameItemData", R"([{"Key": 700, "sort": "etc"}, {"Key": 701, "sort": "etc"},
                                 {"Key": 702, "sort": "etc"}, {"Key": 800, "sort": "etc"}])")
        .Open();
    GamePvpTypeData::ReadAll();
    GameStadiumData::ReadAll();
    // Just these keys have a text, so "Gold 987.5 LP" can be spelt out in a test; the other labels
    // are compared with Key(), which asks the same recorder.
    strings.texts = {{"grade_5", "Gold"}, {"grade_6", "Silver"}, {"pvpUI_pvpLP", "{0} LP"}};
    M::ResetState();
    MirelPvpDataContext::Reset();
    Network::PVP::ReturnPVPInformation::ClearCallbacks();
  }
  void TearDown() override {
    // Views are closed and given two frames to go while the recorders and the manager's state
    // still exist; the state is reset after that, then the test bed comes down.
    Core::UI::Manager::CloseAll(true);
    frames.Step(2);
    M::ResetState();
    WidgetsTestBed::TearDown();
  }
  template <class T>
  void AddView(const std::string& root) {
    AddTemplate(std::string(T::kTemplatePath) + ".template", root, [](engine::SceneObject& r) { T::BuildTemplate(r); });
  }
  UIHUDPvP* OpenHud() {
    UIHUDPvP* hud = UIHUDPvP::OpenAndGet();
    // Stadium 501 is the row from SetUp; the frame after it lets the HUD react before a test looks
    // at it.
    if (hud) hud->Set(501);
    frames.Step();
    return hud;
  }
  // Feeds in one arena packet as the server would send it. The result part is filled for each
  // status, with an exit duration of 10 seconds, though the tests look at it only after status 3.
  static void Push(int status, std::int64_t remain = 10, int giveUp = 0) {
    KVNF::PCControlPvp p;
    p.set_status(status);
    p.set_remain_sec(remain);
    p.set_stadium_key(501);
    p.mutable_result()->set_result(1);
    p.mutable_result()->set_exit_duration(10);
    p.mutable_result()->set_is_give_up(giveUp);
    // A throwaway manager is enough: the state it changes is static and is read through M
    // afterwards.
    MirelPvpManager manager;
    manager.UpdatePCControlPvp(&p);
  }
  static KVNF::PCControlWaittingEntry Entry(int type, const std::string& id) {
    KVNF::PCControlWaittingEntry e;
    e.set_type(type);
    e.set_waitting_id(id);
    return e;
  }
  static std::string Text(const engine::Ref<engine::RichTextLabel>& label) {
    return label.Get() ? label->text() : std::string("<none>");
  }
  template <class T>
  static bool Shown(const engine::Ref<T>& part) {
    // A missing part counts as not shown, so a false result alone does not prove that the part
    // exists.
    return part.Get() && part->sceneObject()->activeSelf();
  }

  tablebuilder::FixtureTables tables;
  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes first and never refers to a dead recorder.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
};

// The text a key shows (the recording strings mark a key without a text).
std::string Key(const char* key) { return StringsFace::Text(key); }

TEST(RankStateTest, TheRemainingTimeIsKeptOnlyOnceThePeriodIsOver) {
  RankState state;
  int told = 0;
  state.SetOnChange([&](RankState) { ++told; });
  // Setting the listener already calls it once, so the counts below start from 1.
  EXPECT_EQ(told, 1);
  state.SetMatchableRankRemainTime(120);
  // The period is not over yet, so 120 is dropped: the value stays 0 and nobody is told.
  EXPECT_EQ(state.MatchableRankRemainTime, 0);
  EXPECT_EQ(told, 1);
  state.SetMatchableRankRemainTime(0);  // unchanged
  EXPECT_EQ(told, 1);
  // A negative time is taken even while the period runs. The telling count goes to 2 here, to 3
  // when the period ends and to 4 when 120 is at last accepted; the unchanged ticket flag adds
  // nothing.
  state.SetMatchableRankRemainTime(-1);
  EXPECT_EQ(state.MatchableRankRemainTime, -1);
  state.SetMatchableRankTimeEnd(true);
  state.SetMatchableRankRemainTime(120);
  EXPECT_EQ(state.MatchableRankRemainTime, 120);
  state.SetOwnedTicket(false);  // unchanged
  EXPECT_EQ(told, 4);
}

TEST_F(PvpHudTest, EachStateShowsItsViews) {
  UIHUDPvP* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  // Opening the HUD asks for the stage information exactly once, with the type found through
  // stadium 501.
  ASSERT_EQ(connector.SentOf<KVNF::cs_pvp_stage_info_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_pvp_stage_info_req>()[0]->pvp_type(), 1);
  EXPECT_TRUE(UIHUDPvPMatch::IsOpened());
  Push(1, 10);
  frames.Step();
  // The match panel leaves with a slide, so it counts as opened until the slide is over; the extra
  // tenth of a second keeps the check clear of the last frame.
  frames.StepSeconds(UIHUDPvPMatch::kEdgeCloseSeconds + 0.1);
  EXPECT_FALSE(UIHUDPvPMatch::IsOpened());
  ASSERT_TRUE(UIHUDPvPStart::IsOpened());
  // RemainSec still gives the 10 that was pushed, although time has been stepped since.
  EXPECT_EQ(UIHUDPvPStart::Get()->RemainSec(), 10);
  Push(2, 180);
  frames.Step();
  // Unlike the match panel, the start view is gone after a single frame.
  EXPECT_FALSE(UIHUDPvPStart::IsOpened());
  EXPECT_TRUE(UIHUDPvPCharacterInformation::IsOpened());
  EXPECT_EQ(platform.Playing(PlatformFace::MainBGM), "event:/bgm/pvp_bgm");
  EXPECT_TRUE(hud->_exitButton->sceneObject()->activeSelf());
  EXPECT_FALSE(hud->_retryButton->sceneObject()->activeSelf());
  Push(3);
  frames.Step();
  EXPECT_TRUE(UIHUDPvPResult::IsOpened());
  EXPECT_TRUE(hud->_retryButton->sceneObject()->activeSelf());  // retryOn 1
  // The exit countdown has run for one frame at this point, hence a tolerance instead of an exact
  // 10.
  EXPECT_NEAR(hud->ExitRemain(), 10, 0.1);
  frames.StepSeconds(UIHUDPvPCharacterInformation::kEdgeCloseSeconds + 0.1);
  EXPECT_FALSE(UIHUDPvPCharacterInformation::IsOpened());
  frames.StepSeconds(2);
  // At least two seconds have passed since the countdown stood at 10, which leaves 8 or less; the
  // 0.2 is slack for frame steps.
  EXPECT_LT(hud->ExitRemain(), 8.2f);
  // Status 0 leads back to the queue: the result goes and the match panel opens again.
  Push(0);
  frames.Step();
  EXPECT_FALSE(UIHUDPvPResult::IsOpened());
  EXPECT_TRUE(UIHUDPvPMatch::IsOpened());
}

TEST_F(PvpHudTest, AGivenUpMatchShowsItsResultWithoutExitCountdownOrRetry) {
  UIHUDPvP* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  Push(3, 0, 1);
  frames.Step();
  EXPECT_TRUE(UIHUDPvPResult::IsOpened());
  // The retry button stays hidden although the type's retryOn is 1, so giving up outweighs the
  // table.
  EXPECT_FALSE(hud->_retryButton->sceneObject()->activeSelf());
  // The value itself does not matter here, only that a second later it is still the same, which
  // shows that no countdown runs.
  const float before = hud->ExitRemain();
  frames.StepSeconds(1);
  EXPECT_FLOAT_EQ(hud->ExitRemain(), before);
}

// The countdown animation waits for the last four seconds, then plays at
// the speed that makes its longest clip last them; with four seconds or
// less left it plays at once.
TEST_F(PvpHudTest, TheStartCountdownAnimatesTheLastFourSeconds) {
  ASSERT_NE(OpenHud(), nullptr);
  Push(1, 10);
  frames.Step();
  UIHUDPvPStart* start = UIHUDPvPStart::Get();
  ASSERT_NE(start, nullptr);
  ASSERT_NE(start->_animator.Get(), nullptr);
  // Ten seconds less the last four puts the start of the animation at about 6 seconds. At 5.8 it
  // must not run yet, and 0.4 later, at 6.2, it must.
  frames.StepSeconds(5.8);
  EXPECT_FALSE(start->IsCountingDown());
  frames.StepSeconds(0.4);
  ASSERT_TRUE(start->IsCountingDown());
  const engine::Animator& animator = *start->_animator;
  // Speed is clip length over the time to fill: a longest clip of 8 seconds would have to play at
  // speed 2 to end after four.
  EXPECT_FLOAT_EQ(animator.speed(), UIHUDPvPStart::LongestClipLength() / UIHUDPvPStart::kCountDownRemainTime);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(UIHUDPvPStart::kCountDownState));
  // The label rounds up: about 3.8 seconds are left here and it reads 4; two seconds later about
  // 1.8 are left and it reads 2.
  EXPECT_EQ(Text(start->_countLabel), "4");
  frames.StepSeconds(2);
  EXPECT_EQ(Text(start->_countLabel), "2");
  // This brings the total to about 10.4 seconds, just past the pushed 10, so the clip must have
  // reached its end.
  frames.StepSeconds(2.2);
  EXPECT_GE(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "over when the fight starts";

  // 4 is the boundary itself and 3 lies below it. The view is closed at once and opened anew for
  // each, so a countdown left from the round before cannot pass for a new one.
  for (const std::int64_t remain : {3, 4}) {
    UIHUDPvPStart::CloseAll(true);
    frames.Step();
    UIHUDPvPStart* soon = UIHUDPvPStart::OpenAndGet();
    ASSERT_NE(soon, nullptr);
    soon->SetTime(remain);
    frames.Step();
    EXPECT_TRUE(soon->IsCountingDown()) << remain;
  }
}

// Leaving the queue states, the match panel slides out past the edge and
// goes only once the slide has ended; queued again meanwhile, it slides
// back in and stays.
TEST_F(PvpHudTest, TheMatchPanelSlidesOutBeforeItGoes) {
  ASSERT_NE(OpenHud(), nullptr);
  frames.StepSeconds(0.5);
  UIHUDPvPMatch* match = UIHUDPvPMatch::Get();
  ASSERT_NE(match, nullptr);
  ASSERT_NE(match->_edgeClose.Get(), nullptr);
  using Core::UI::View::Element::PlayType;
  // The state is set on the manager directly, without a packet, so only the HUD's reaction to the
  // change is at work.
  M::SetPvpState(PvpState::MatchedSuccess);
  frames.Step();
  EXPECT_EQ(match->_edgeClose->LastPlayType(), PlayType::Close);
  EXPECT_TRUE(UIHUDPvPMatch::IsOpened()) << "still sliding";
  frames.StepSeconds(UIHUDPvPMatch::kEdgeCloseSeconds + 0.1);
  EXPECT_FALSE(UIHUDPvPMatch::IsOpened());

  // A cancelled match brings the panel back. It has to be fetched again, as the earlier pointer
  // belongs to a panel that has closed.
  M::SetPvpState(PvpState::MatchedCancel);
  frames.StepSeconds(0.5);
  match = UIHUDPvPMatch::Get();
  ASSERT_NE(match, nullptr);
  M::SetPvpState(PvpState::MatchedSuccess);
  frames.Step();
  // Only one frame lies between leaving and returning, so the slide out is still under way when
  // the panel is wanted again.
  M::SetPvpState(PvpState::MatchedCancel);
  // The wait is longer than a whole slide, so a close still pending from the first change would
  // have taken the panel away by now.
  frames.StepSeconds(UIHUDPvPMatch::kEdgeCloseSeconds + 0.3);
  ASSERT_TRUE(UIHUDPvPMatch::IsOpened()) << "opened again while sliding out";
  // The same object is still there: the panel turned round and was not closed and replaced by a
  // new one.
  EXPECT_EQ(UIHUDPvPMatch::Get(), match);
  EXPECT_EQ(match->_edgeClose->LastPlayType(), PlayType::Open);
}

// During the fight the time-limit widget counts its seconds down in both
// layouts; its buttons fold and unfold it; it goes with the fight, and a
// hidden widget counts no more.
TEST_F(PvpHudTest, TheFightsTimeLimitCountsDownWhileTheFightLasts) {
  UIHUDPvP* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  UIPvPBattleTimeLimit* limit = hud->_battleTimeLimit.Get();
  ASSERT_NE(limit, nullptr);
  EXPECT_FALSE(limit->sceneObject()->activeSelf());
  Push(2, 180);
  frames.Step();
  ASSERT_TRUE(limit->sceneObject()->activeSelf());
  EXPECT_EQ(Text(limit->_title), Key("pvpUI_battleTime"));
  EXPECT_TRUE(limit->_openLayout->activeSelf());
  EXPECT_FALSE(limit->_closeLayout->activeSelf());
  // There is one time text for each layout, the unfolded and the folded, and both must show the
  // same time.
  ASSERT_EQ(limit->_timeTexts.size(), 2u);
  const std::string atStart = Text(limit->_timeTexts[0]);
  // Only the start of the text is compared, because the exact second depends on the frames
  // stepped. 180 seconds would read 03:00, but one frame later less than that is left and the text
  // begins with 02.
  EXPECT_EQ(atStart.substr(0, 3), "02:") << atStart;
  frames.StepSeconds(30);
  const std::string later = Text(limit->_timeTexts[0]);
  // 180 less 30 and the frame before leaves just under 150 seconds, which reads 02:29; the prefix
  // leaves room for a few frames more.
  EXPECT_EQ(later.substr(0, 4), "02:2") << later;
  EXPECT_EQ(Text(limit->_timeTexts[1]), later);
  // The close button belongs to the unfolded layout and folds it; the open button then brings it
  // back.
  limit->_closeButton->onClick.Invoke();
  EXPECT_FALSE(limit->_openLayout->activeSelf());
  EXPECT_TRUE(limit->_closeLayout->activeSelf());
  limit->_openButton->onClick.Invoke();
  EXPECT_TRUE(limit->_openLayout->activeSelf());

  Push(3);
  frames.Step();
  EXPECT_FALSE(limit->sceneObject()->activeSelf());
  // The text at the fight's end is kept, so that five seconds later an unchanged text proves that
  // the hidden widget has stopped counting.
  const std::string atEnd = Text(limit->_timeTexts[0]);
  frames.StepSeconds(5);
  EXPECT_EQ(Text(limit->_timeTexts[0]), atEnd) << "stopped with the widget";
}

// The fighters' view counts the fight down on its own timer; closed with
// its animation, it slides out past the edge and goes once the slide ends.
TEST_F(PvpHudTest, TheFightersViewCountsTheFightDownAndSlidesOut) {
  ASSERT_NE(OpenHud(), nullptr);
  Push(2, 180);
  frames.Step();
  UIHUDPvPCharacterInformation* fighters = UIHUDPvPCharacterInformation::Get();
  ASSERT_NE(fighters, nullptr);
  // 180 less 30.5 leaves about 149.5 seconds, which reads 02:29.
  frames.StepSeconds(30.5);
  EXPECT_EQ(Text(fighters->_timeLabel).substr(0, 4), "02:2") << Text(fighters->_timeLabel);
  // With false the view may play its closing slide; the tests pass true where a view has to go
  // without one.
  UIHUDPvPCharacterInformation::CloseAll(false);
  frames.Step();
  ASSERT_NE(fighters->_edgeClose.Get(), nullptr);
  EXPECT_EQ(fighters->_edgeClose->LastPlayType(), Core::UI::View::Element::PlayType::Close);
  EXPECT_TRUE(UIHUDPvPCharacterInformation::IsOpened()) << "still sliding";
  frames.StepSeconds(UIHUDPvPCharacterInformation::kEdgeCloseSeconds + 0.1);
  EXPECT_FALSE(UIHUDPvPCharacterInformation::IsOpened());
}

// The match panel shows the raid ticket's holdings and a red dot that
// follows the PvP notice while it is shown.
TEST_F(PvpHudTest, TheMatchPanelShowsTheTicketHoldingsAndThePvpNoticeRedDot) {
  ASSERT_NE(OpenHud(), nullptr);
  UIHUDPvPMatch* match = UIHUDPvPMatch::Get();
  ASSERT_NE(match, nullptr);
  ASSERT_NE(match->_resourceView.Get(), nullptr);
  // 7100 is the openItem of the fixture's PvP type, so the panel takes its ticket from the table.
  EXPECT_EQ(match->_resourceView->ItemKey(), 7100);
  EXPECT_FALSE(match->_redDot->activeSelf());
  for (const bool lit : {true, false}) {
    // Here hud is the recorder inherited from the test bed; in most other tests a local of the
    // same name hides it. Changing a notice state tells nobody by itself, so the listeners are
    // called by hand.
    hud.noticeStates[UIHUDPvPMatch::kNoticeKey] = lit;
    for (auto& [token, listener] : hud.noticeListeners) listener();
    EXPECT_EQ(match->_redDot->activeSelf(), lit);
  }
  // Other listeners may be registered too, so the check is that the number falls by one, not that
  // it reaches zero.
  const std::size_t listening = hud.noticeListeners.size();
  UIHUDPvPMatch::CloseAll(true);
  frames.Step(2);
  EXPECT_EQ(hud.noticeListeners.size(), listening - 1) << "hidden, it stops listening";
}

TEST_F(PvpHudTest, TheRankedButtonFollowsTicketSeasonAndMatching) {
  UIHUDPvP* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  UIHUDPvPMatch* match = UIHUDPvPMatch::Get();
  ASSERT_NE(match, nullptr);
  // No season and no ticket yet.
  EXPECT_FALSE(match->_rankButton->interactable());
  // The label names the first obstacle in order: the season being over comes before the missing
  // ticket, although both hold here.
  EXPECT_EQ(Text(match->_rankLabel), Key("pvpUI_seasonEnd_Btn"));
  KVNF::sc_pvp_stage_info_res info;
  info.set_pvp_type(1);
  info.set_pvp_status(1);
  info.set_remain_sec(3600);
  Network::PVP::ReturnPVPInformation module;
  // The reply is handed straight to the receiving module. With an hour of the season left, the
  // first obstacle is gone and the missing ticket becomes the label.
  module.Receive(0, info);
  frames.Step();
  EXPECT_EQ(Text(match->_rankLabel), Key("pvpUI_ticket_empty"));
  EXPECT_FALSE(match->_rankButton->interactable());
  // Two tickets remove the last obstacle, and the button changes at once, without a frame being
  // stepped.
  hud->RefreshTicketCount(7100, 2);
  EXPECT_TRUE(match->_rankButton->interactable());
  EXPECT_EQ(Text(match->_rankLabel), Key("pvpHUD_ranking"));
  M::SetPvpState(PvpState::MatchingFriendly);
  // While a friendly match is searched for, the ranked button is locked and the friendly one turns
  // into its cancel button.
  EXPECT_FALSE(match->_rankButton->interactable());
  EXPECT_EQ(Text(match->_friendlyLabel), Key("pvpHUD_friendly_cancel"));
  match->OnClickFriendly();
  const auto sent = connector.SentOf<KVNF::cs_pvp_stage_control_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->control_type(), 4);  // cancel the search under way
  EXPECT_EQ(sent[0]->matching_type(), 2);
  // The tickets run out while the search is on. Once the state is back to None, the label has to
  // show the new count and not the one from before the search.
  hud->RefreshTicketCount(7100, 0);
  M::SetPvpState(PvpState::None);
  EXPECT_EQ(Text(match->_rankLabel), Key("pvpUI_ticket_empty"));
}

TEST_F(PvpHudTest, WaitingEntriesMoveTheState) {
  UIHUDPvP* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  // An id without a number, or with "x" for one, is ignored, so the state stays None although the
  // step given is the one that starts a ranked search below.
  hud->RefreshWaiting(Entry(4, "PVP"), 2);
  EXPECT_EQ(M::CurrentState(), PvpState::None);
  hud->RefreshWaiting(Entry(4, "PVP#x"), 2);
  EXPECT_EQ(M::CurrentState(), PvpState::None);
  // For type 4 the id chooses the queue, PVP for ranked and PVPNORANK for friendly. The second
  // argument gives the step: 1 and 2 both mean searching here, 4 ends the search and 3 means
  // matched.
  hud->RefreshWaiting(Entry(4, "PVP#12"), 2);
  EXPECT_EQ(M::CurrentState(), PvpState::MatchingRank);
  hud->RefreshWaiting(Entry(4, "PVPNORANK#12"), 1);
  EXPECT_EQ(M::CurrentState(), PvpState::MatchingFriendly);
  hud->RefreshWaiting(Entry(4, "PVP#12"), 4);
  EXPECT_EQ(M::CurrentState(), PvpState::None);
  hud->RefreshWaiting(Entry(4, "PVP#12"), 3);
  EXPECT_EQ(M::CurrentState(), PvpState::MatchedSuccess);
  // Type 101 leads to the waiting for entry whatever the id looks like: "room" has neither a PVP
  // part nor a number.
  hud->RefreshWaiting(Entry(101, "room"), 1);
  EXPECT_EQ(M::CurrentState(), PvpState::PvpEnterWait);
}

// The number of a PvP waiting id is its second part split at '#', a
// signed integer with white space around it; anything else moves nothing.
TEST_F(PvpHudTest, AWaitingIdCountsByTheIntegerOfItsSecondPart) {
  UIHUDPvP* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  const struct {
    const char* id;
    // The accepted ids show that a third part is ignored and that a sign or spaces are allowed.
    // The refused ones have a letter after the digits, an empty number, a value above the 32-bit
    // limit of 2147483647 and a first part that is no PvP queue.
    PvpState state;
  } cases[] = {
      {"PVP#12#3", PvpState::MatchingRank},  {"PVPNORANK#-5", PvpState::MatchingFriendly},
      {"PVP# 7 ", PvpState::MatchingRank},   {"PVP#+7", PvpState::MatchingRank},
      {"PVP#12x#3", PvpState::None},         {"PVP#", PvpState::None},
      {"PVP#99999999999", PvpState::None},   {"RAID#12", PvpState::None},
  };
  for (const auto& c : cases) {
    // A refused id leaves the state as it was, so without this reset a case expecting None would
    // still see the MatchingRank of the case before.
    M::ResetState();
    hud->RefreshWaiting(Entry(4, c.id), 2);
    EXPECT_EQ(M::CurrentState(), c.state) << c.id;
  }
}

// The HUD hears the party matching panel's entries (the current one at
// once, through its subscription) and stops hearing them when it goes.
TEST_F(PvpHudTest, TheHudFollowsThePartyMatchingPanelUntilItIsDestroyed) {
  UIHUDPvP* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(guildsParties.partyMatchingListeners.size(), 1u);
  // The token is copied before the HUD closes, since the list is empty afterwards and the
  // unsubscribe call has to name this very token.
  const std::uint64_t token = guildsParties.partyMatchingListeners.begin()->first;
  // Calling the stored listener plays the part of the party panel; the state moves without
  // RefreshWaiting being called by the test.
  guildsParties.partyMatchingListeners.begin()->second(Entry(4, "PVP#3"), 1);
  EXPECT_EQ(M::CurrentState(), PvpState::MatchingRank);
  guildsParties.partyMatchingListeners.begin()->second(Entry(4, "PVP#3"), 3);
  EXPECT_EQ(M::CurrentState(), PvpState::MatchedSuccess);
  UIHUDPvP::CloseAll(true);
  frames.Step(2);
  EXPECT_TRUE(guildsParties.Has("UnsubscribePartyMatching(" + std::to_string(token) + ")"));
  EXPECT_TRUE(guildsParties.partyMatchingListeners.empty());
}

// Around the arena: queued, the bag's top button greys and a tap on it says
// why; in the arena the HUD menu and the portrait slide away; the skill
// HUD's revive slot and PK button stay hidden while the arena's HUD is up,
// and the minimap's panel comes back when it goes.
TEST_F(PvpHudTest, TheHudAroundTheArenaFollowsTheState) {
  UIHUDPvP* view = OpenHud();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(combat.Has("SetViewReviveSlot(false)"));
  EXPECT_TRUE(combat.Has("SetViewPKSettingButton(false)"));
  EXPECT_TRUE(hud.Has("SetHudMenuTopButtonDisabled(0,false)"));
  // Recorded calls pile up, so they are cleared before each step; otherwise a call from opening
  // the HUD could satisfy a later check.
  hud.calls.clear();
  view->RefreshWaiting(Entry(4, "PVP#12"), 2);
  EXPECT_TRUE(hud.Has("SetHudMenuTopButtonDisabled(0,true)"));
  EXPECT_TRUE(hud.Has("PlayHudMenuAnimation(true)"));
  // The recorder keeps the click handler that came with the disabled button, so the tap can be
  // played by calling it.
  ASSERT_TRUE(hud.disabledTopButtonClick);
  hud.disabledTopButtonClick();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(pvpUI_matching_uiLock)"));
  hud.calls.clear();
  // Entering the arena now slides the menu away, whereas being queued still kept it in view.
  view->RefreshWaiting(Entry(101, "room"), 1);
  EXPECT_TRUE(hud.Has("PlayHudMenuAnimation(false)"));
  EXPECT_TRUE(hud.Has("PlayCharacterInformationEdge(false)"));
  hud.calls.clear();
  // A cancelled entry puts the state back to None, which gives the bag button and the portrait
  // back.
  view->RefreshWaiting(Entry(4, "PVP#12"), 4);
  EXPECT_TRUE(hud.Has("SetHudMenuTopButtonDisabled(0,false)"));
  EXPECT_TRUE(hud.Has("PlayCharacterInformationEdge(true)"));
  combat.calls.clear();
  UIHUDPvP::CloseAll(true);
  frames.Step(2);
  EXPECT_TRUE(combat.Has("SetViewReviveSlot(true)"));
  EXPECT_TRUE(combat.Has("SetViewPKSettingButton(true)"));
  EXPECT_TRUE(hud.Has("ShowMinimapHudPanel()"));
}

TEST_F(PvpHudTest, TheResultShowsTheGradesPointsAndRewardsAndReportsItself) {
  UIHUDPvPResult* result = UIHUDPvPResult::OpenAndGet();
  ASSERT_NE(result, nullptr);
  KVNF::PCControlPvp_Result r;
  r.set_result(2);
  r.set_rank(5);
  // The grade before is the rank less its change: 5 - (-1) = 6, which is the sprite expected for
  // the earlier picture.
  r.set_rank_change(-1);
  r.set_add_point(-12.5f);
  r.set_total_point(987.5f);
  result->Set(r, {}, 1);
  EXPECT_EQ(Text(result->_resultLabel), Key("pvpHUD_lose"));
  EXPECT_TRUE(platform.Played("event:/se2d/pvp/lose"));
  EXPECT_TRUE(Shown(result->_beforeRank));
  EXPECT_TRUE(Shown(result->_arrow));
  EXPECT_EQ(result->_beforeRank->sprite(), MirelIconCache::GetRankSprite(6)) << "the grade before the fall";
  EXPECT_EQ(result->_currentRank->sprite(), MirelIconCache::GetRankSprite(5));
  EXPECT_EQ(Text(result->_addLabel), "-12.5");
  // The line joins the grade's name for rank 5 with the points put into "{0} LP".
  EXPECT_EQ(Text(result->_totalLabel), "Gold 987.5 LP");
  // Neither list holds a reward, so both groups are hidden, and for the same reason the call below
  // plays no sound.
  EXPECT_FALSE(result->_pvpRewardGroup->activeSelf());
  EXPECT_FALSE(result->_rankUpGroup->activeSelf());
  result->OnPlaySoundRewardOut();
  EXPECT_FALSE(platform.Played("event:/se2d/pvp/reward_out"));
  const auto reports = connector.SentOf<KVNF::cs_ui_interaction_push>();
  // Showing the result reports it to the server once.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]->ui_tagid(), "pvp_result");
  EXPECT_EQ(reports[0]->event_type(), 1);
  // The point animation counts the loss to nothing.
  result->OnPointAnimation(1.0f);
  frames.StepSeconds(1.2);
  EXPECT_EQ(Text(result->_addLabel), "+0");
  // While counting, the labels show whole numbers: the total ends on 987.5 and reads 987, where
  // the still label read 987.5.
  EXPECT_EQ(Text(result->_totalLabel), "Gold 987 LP");
  // The same view is filled again with no points and no change of grade; the parts shown the first
  // time have to be hidden again, not merely left alone.
  r.set_add_point(0);
  r.set_rank_change(0);
  result->Set(r, {}, 1);
  EXPECT_FALSE(Shown(result->_addLabel));
  EXPECT_FALSE(Shown(result->_beforeRank));
  EXPECT_FALSE(Shown(result->_arrow));
}

TEST_F(PvpHudTest, TheResultsShowAnimationCountsThePointsAndPlaysItsKeyFrameSounds) {
  struct Case {
    int rankChange;
    int rewards;
    long rankIn;  // the grade pictures' sounds: each key frame after a change, else from the third only
    bool rewardOut;
  };
  // The first case has a fall in grade and two rewards, so all three key frames sound and the
  // rewards are heard; the second has neither, which leaves one picture sound and no reward sound.
  for (const Case& c : {Case{-1, 2, 3, true}, Case{0, 0, 1, false}}) {
    UIHUDPvPResult* result = UIHUDPvPResult::OpenAndGet();
    ASSERT_NE(result, nullptr);
    // The view has just opened, and the case before left its sounds in the list, so the count
    // starts from an empty one.
    platform.played.clear();
    KVNF::PCControlPvp_Result r;
    r.set_result(1);
    r.set_rank(5);
    r.set_rank_change(c.rankChange);
    r.set_add_point(3);
    r.set_total_point(103);
    // The keys become 700 and 701, both of which have a row in the item table.
    for (int i = 0; i < c.rewards; ++i) r.add_add_list()->mutable_item()->set_key(700 + i);
    result->Set(r, {}, 1);
    EXPECT_EQ(Text(result->_addLabel), "+3") << "nothing counts before the view starts";
    frames.StepSeconds(UIHUDPvPResult::kRewardOutAt + 0.2);
    EXPECT_EQ(Text(result->_addLabel), "+0") << c.rankChange;
    EXPECT_EQ(Text(result->_totalLabel), "Gold 103 LP");
    EXPECT_TRUE(platform.Played("event:/se2d/pvp/point_count"));
    EXPECT_EQ(std::count(platform.played.begin(), platform.played.end(), "event:/se2d/pvp/reward_in"), c.rankIn);
    EXPECT_EQ(platform.Played("event:/se2d/pvp/reward_out"), c.rewardOut);
    // Closing at once and stepping two frames lets the next case start with a view whose show
    // animation has not run.
    UIHUDPvPResult::CloseAll(true);
    frames.Step(2);
  }
}

TEST_F(PvpHudTest, TheResultsTwoCountsTickOnTheirOwn) {
  UIHUDPvPResult* result = UIHUDPvPResult::OpenAndGet();
  ASSERT_NE(result, nullptr);
  platform.played.clear();
  KVNF::PCControlPvp_Result r;
  r.set_result(3);
  r.set_rank(5);
  // The total starts from 102.5 - 2.5 = 100. The still labels read +2.5 and 102.5, so the first
  // whole numbers, 2 and 100, already count as changes.
  r.set_add_point(2.5f);
  r.set_total_point(102.5f);
  result->Set(r, {}, 1);
  frames.StepSeconds(UIHUDPvPResult::kPointSeconds + 0.2);
  EXPECT_EQ(Text(result->_addLabel), "+0");
  EXPECT_EQ(Text(result->_totalLabel), "Gold 102 LP");
  // The addition reads 2, 1, 0 and the total 100, 101, 102: both change in
  // the first frame, and each of the six changes is heard.
  EXPECT_EQ(std::count(platform.played.begin(), platform.played.end(), "event:/se2d/pvp/point_count"), 6);
  UIHUDPvPResult::CloseAll(true);
  frames.Step(2);
}

TEST_F(PvpHudTest, TheResultsRewardsAreItemIconsUnderTheirGroups) {
  UIHUDPvPResult* result = UIHUDPvPResult::OpenAndGet();
  ASSERT_NE(result, nullptr);
  KVNF::PCControlPvp_Result r;
  r.set_result(1);
  r.set_rank(5);
  for (int key : {700, 701, 702}) {
    KVNF::InvenItem& item = *r.add_add_list();
    item.mutable_item()->set_key(key);
    item.mutable_item()->set_count(2);
  }
  KVNF::PvpFirstRewardInfo first;
  first.set_rank(5);
  first.add_first_reward_list()->mutable_item()->set_key(800);
  KVNF::PvpFirstRewardInfo none;
  none.set_rank(4);
  KVNF::PvpFirstRewardInfo next;
  next.set_rank(3);
  next.add_first_reward_list()->mutable_item()->set_key(701);
  next.add_first_reward_list()->mutable_item()->set_key(702);
  result->Set(r, {first, none, next}, 1);
  EXPECT_TRUE(result->_pvpRewardGroup->activeSelf());
  EXPECT_TRUE(result->_rankUpGroup->activeSelf());
  ASSERT_EQ(result->_pvpRewardItems.size(), 3u) << "every reward, past any fixed number of rows";
  // The first-reward lists hold one, none and two items, 1 + 0 + 2 = 3 icons in a single row of
  // all grades.
  ASSERT_EQ(result->_rankUpItems.size(), 3u) << "an entry without a list adds nothing";
  EXPECT_EQ(result->_pvpRewardItems[0]->transform()->parent(), result->_pvpRewardItemParent.Get());
  {
    RecordingTooltips tooltips;
    ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
    UIInvenItem* second = result->_pvpRewardItems[1]->GetComponent<UIInvenItem>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Index, 1) << "a reward's index is its place in the list";
    // The click handler is called directly with the icon's own index, as a tap would do.
    second->OnClickedInvenItem(second, second->Index, true);
    ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
    EXPECT_EQ(tooltips.lastIconTooltip->parent, result->_tooltipAnchor.Get()) << "the tooltip opens at the anchor";
    EXPECT_EQ(result->_rankUpItems[0]->GetComponent<UIInvenItem>()->Index, 0);
    // A later grade's icons count from its own list's start.
    EXPECT_EQ(result->_rankUpItems[1]->GetComponent<UIInvenItem>()->Index, 0);
    EXPECT_EQ(result->_rankUpItems[2]->GetComponent<UIInvenItem>()->Index, 1);
  }
  result->OnPlaySoundRewardOut();
  // With rewards present the same call is heard, unlike in the result without any.
  EXPECT_TRUE(platform.Played("event:/se2d/pvp/reward_out"));
  r.clear_add_list();
  // A second Set replaces the icons of the first instead of adding to them, and empty lists leave
  // none.
  result->Set(r, {}, 1);
  EXPECT_TRUE(result->_pvpRewardItems.empty()) << "the icons went back to the pool";
  EXPECT_FALSE(result->_rankUpGroup->activeSelf());
}

TEST_F(PvpHudTest, ThePointCountTicksOnceForEachValueTheAdditionAndTheTotalShow) {
  UIHUDPvPResult* result = UIHUDPvPResult::OpenAndGet();
  ASSERT_NE(result, nullptr);
  KVNF::PCControlPvp_Result r;
  r.set_result(3);
  r.set_rank(5);
  // The still label already reads +3, so the first change is to 2 and the addition gives three
  // ticks. The total falls from 100 back to 97 and then climbs, which gives four: 3 + 4 = 7.
  r.set_add_point(3);
  r.set_total_point(100);
  result->Set(r, {}, 1);
  const auto ticks = [this] {
    return std::count(platform.played.begin(), platform.played.end(), "event:/se2d/pvp/point_count");
  };
  // Sounds played up to here are subtracted, so only the animation started next is counted.
  const auto before = ticks();
  result->OnPointAnimation(1.0f);
  frames.StepSeconds(1.2);
  // The addition shows 2, 1 and 0; the total starts from 97 and shows 97,
  // 98, 99 and 100.
  EXPECT_EQ(ticks() - before, 7);
  EXPECT_EQ(Text(result->_addLabel), "+0");
  EXPECT_EQ(Text(result->_totalLabel), "Gold 100 LP");
}

TEST_F(PvpHudTest, ARankUpRewardTakesItsPlaceWithinItsOwnEntry) {
  UIHUDPvPResult* result = UIHUDPvPResult::OpenAndGet();
  ASSERT_NE(result, nullptr);
  KVNF::PCControlPvp_Result r;
  r.set_result(1);
  r.set_rank(6);
  KVNF::PvpFirstRewardInfo fifth;
  fifth.set_rank(5);
  fifth.add_first_reward_list()->mutable_item()->set_key(800);
  fifth.add_first_reward_list()->mutable_item()->set_key(701);
  KVNF::PvpFirstRewardInfo sixth;
  sixth.set_rank(6);
  sixth.add_first_reward_list()->mutable_item()->set_key(702);
  result->Set(r, {fifth, sixth}, 1);
  ASSERT_EQ(result->_rankUpItems.size(), 3u);
  std::vector<int> indices;
  for (const engine::Ref<engine::SceneObject>& item : result->_rankUpItems) {
    indices.push_back(item->GetComponent<UIInvenItem>()->Index);
  }
  // The three icons stand in one list at places 0, 1 and 2, but the index starts again with each
  // entry: 0 and 1 for rank 5, then 0 for rank 6.
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 0}));
}

}  // namespace
