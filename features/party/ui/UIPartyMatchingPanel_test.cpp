/*
 * Drives the waiting panel on its own template, with recorders taking the place of the services it
 * calls. Entries reach it through the static events of MirelControlActor or by direct calls to its
 * listener methods. Results are read from the panel's state and parts, from what its subscribers
 * heard, or from the requests and calls the recorders kept. Waiting time follows the clock value a
 * test sets, while the fold animation moves on only when a test steps frames.
 */
#include "core/MirelClock.h"
#include "features/party/ui/UIPartyMatchingPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/MirelControlActor.h"
#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/model/MirelPartyManager.h"
#include "net/connector/records/freefight.pb.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/tween/TweenerMoveUI.h"

namespace {

class PartyMatchingPanelTest : public engine::testing::EngineTest {
 protected:
  // The string table and the clock are filled before the template is built, so the panel finds
  // them from its first moment. The fixture never shows the panel; a test that needs it visible
  // calls Show itself.
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed start of 100 seconds lets a test name the time passed: setting the clock to 140
    // later means 40 seconds since an entry came in.
    MirelClock::SetRealtimeSinceStartup(100.0f);
    strings.texts = {{"comn_RemainingTime_Second_limit", "{0} s"}};
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIPartyMatchingPanel");
    UIPartyMatchingPanel::BuildTemplate(*object);
    panel = object->GetComponent<UIPartyMatchingPanel>();
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    // The player id is static and outlives the fixture, so the 1001 set by the cancel test would
    // otherwise carry over into later tests.
    MirelPlayer::instanceId = -1;
    EngineTest::TearDown();
  }
  // Durations stay unset here; a test that checks the time sets the one it needs, in milliseconds.
  static KVNF::PCControlWaittingEntry Entry(const std::string& id, int type, int status = 0) {
    KVNF::PCControlWaittingEntry e;
    e.set_waitting_id(id);
    e.set_type(type);
    e.set_status(status);
    return e;
  }

  // Each recorder stands before the ScopedFace that holds its address. Members are destroyed in
  // reverse order, so the face goes first and never points at a dead recorder.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  UIPartyMatchingPanel* panel = nullptr;
};

TEST_F(PartyMatchingPanelTest, EntriesReachTheSubscribersWithTheirWaitingState) {
  EXPECT_FALSE(panel->IsShow()) << "hidden until shown";
  // Sent through the actor's event and not the panel's method, so the panel's own registration is
  // covered too, while it is still hidden. It comes before Subscribe so that there is a current
  // entry to tell.
  MirelControlActor::EventWaittingEntryAdd().Invoke(Entry("QUEST#q1", 1));
  std::vector<int> heard;
  const engine::EventToken token =
      panel->Subscribe([&](const KVNF::PCControlWaittingEntry*, int state) { heard.push_back(state); });
  EXPECT_EQ(heard, std::vector<int>{1}) << "a current entry is told at once";
  MirelControlActor::EventWaittingEntryUpdate().Invoke(Entry("QUEST#q1", 1));
  // Reason 1 would be heard as state 3 if this removal were taken for the current entry.
  MirelControlActor::EventWaittingEntryDelete().Invoke(Entry("MAP#7", 2), 1);
  EXPECT_EQ(heard, (std::vector<int>{1, 2})) << "another entry's removal is ignored";
  // Reason 7 lies outside 1 to 3, so the state is the catch-all 100 and not 2 + 7 = 9.
  MirelControlActor::EventWaittingEntryDelete().Invoke(Entry("QUEST#q1", 1), 7);
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 100}));
  EXPECT_EQ(panel->CurrentEntry(), nullptr);
  panel->Unsubscribe(token);
  MirelControlActor::EventWaittingEntryAdd().Invoke(Entry("QUEST#q2", 1));
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(PartyMatchingPanelTest, TheTimeCountsWaitedOrLeft) {
  // With status 2 and a limit of 30000 ms the panel counts what is left: 30 seconds at the moment
  // of arrival.
  KVNF::PCControlWaittingEntry deadline = Entry("PARTY#1", 5, 2);
  deadline.set_expire_duration(30000);
  panel->EventWaittingEntryAddListener(deadline);
  panel->Show();
  EXPECT_TRUE(panel->IsShow());
  EXPECT_FALSE(panel->_cancelButton->interactable());
  EXPECT_EQ(panel->TimeText(), "30 s");
  // 40 seconds after arrival 30 - 40 gives -10, which is shown without its sign as "10 s".
  MirelClock::SetRealtimeSinceStartup(140.0f);
  EXPECT_EQ(panel->TimeText(), "10 s") << "past the deadline it counts up again";

  KVNF::PCControlWaittingEntry waited = Entry("QUEST#q1", 1, 0);
  waited.set_duration(65000);
  // The update carries another id than the current entry and still replaces it. It also restarts
  // the count at clock 140: 65000 ms plus 0 seconds reads "01:05", where a start kept at 100 would
  // give "01:45".
  panel->EventWaittingEntryUpdateListener(waited);
  panel->Show();
  EXPECT_EQ(panel->TimeText(), "01:05");
}

// Folding animates the open panel into the folded button (moved and
// shrunk), which shows at the animation's end; opening grows it back.
TEST_F(PartyMatchingPanelTest, FoldingAndOpeningAnimateThePanel) {
  panel->EventWaittingEntryAddListener(Entry("QUEST#q1", 1, 0));
  panel->Show();
  engine::RectTransform* open = engine::RectTransform::Of(panel->_openPanel.Get());
  // Both places are read before the first fold, because the animation moves the open panel itself
  // and its resting place could not be read back afterwards.
  const engine::Vector2 openAt = open->anchoredPosition();
  const engine::Vector2 foldAt = engine::RectTransform::Of(panel->_foldedButton->sceneObject())->anchoredPosition();
  // The state changes at once, ahead of the animation, so the checks up to the first frame step
  // see the fold under way.
  panel->OnClickFoldingButton();
  EXPECT_EQ(panel->CurrentState(), UIPartyMatchingPanel::State::Fold);
  EXPECT_TRUE(panel->_openPanel->activeSelf()) << "the panel is seen shrinking";
  EXPECT_FALSE(panel->_foldedButton->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_titleText->enabled());
  // 0.3 seconds is longer than kFoldSeconds (0.2), so the animation has ended and its completion
  // has swapped the panel for the button.
  frames.StepSeconds(0.3);
  EXPECT_FALSE(panel->_openPanel->activeSelf());
  EXPECT_TRUE(panel->_foldedButton->sceneObject()->activeSelf());
  EXPECT_NEAR(open->anchoredPosition().x, foldAt.x, 1e-3f);
  EXPECT_NEAR(open->localScale().x, UIPartyMatchingPanel::kFoldedScale, 1e-3f);
  EXPECT_FALSE(panel->_tweenMove->enabled());

  // Opening swaps the parts at the start and not at the end: the button goes at once and the panel
  // grows in its place.
  panel->OnClickFoldingButton();
  EXPECT_EQ(panel->CurrentState(), UIPartyMatchingPanel::State::Open);
  EXPECT_TRUE(panel->_openPanel->activeSelf());
  EXPECT_FALSE(panel->_foldedButton->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->_titleText->enabled());
  frames.StepSeconds(0.3);
  EXPECT_TRUE(panel->_openPanel->activeSelf());
  EXPECT_NEAR(open->anchoredPosition().x, openAt.x, 1e-3f);
  EXPECT_NEAR(open->localScale().x, 1.0f, 1e-3f);

  // A fold interrupted by hiding leaves nothing running: shown again, the
  // panel stands open in its place.
  panel->OnClickFoldingButton();
  // No frame has run since the click, so the fold is caught at its very start.
  panel->Hide();
  panel->Show();
  // A tween left running would use these frames to shrink the panel to 0.1 and hide it, which the
  // next checks would catch.
  frames.StepSeconds(0.3);
  EXPECT_TRUE(panel->_openPanel->activeSelf());
  EXPECT_NEAR(open->anchoredPosition().x, openAt.x, 1e-3f);
  EXPECT_NEAR(open->localScale().x, 1.0f, 1e-3f);
}

TEST_F(PartyMatchingPanelTest, TheCancelFitsTheEntrysKind) {
  // The player is 1001 and the leader below is 2002, so the player is in the party without leading
  // it. In that position a party board wait is answered with a message and no request.
  MirelPlayer::instanceId = 1001;
  MirelPartyManager party;
  KVNF::Party member;
  member.set_id(3);
  member.mutable_info()->set_leader_id(2002);
  for (std::int64_t id : {1001, 2002}) member.add_members()->set_id(id);
  party.PartyInit(&member);
  panel->EventWaittingEntryAddListener(Entry("BOARD#1", UIPartyMatchingPanel::kPartyBoard));
  panel->OnClickCancelButton();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(party_board_msg_00)"));
  EXPECT_TRUE(connector.SentOf<KVNF::cs_partyboard_cancel_req>().empty());

  // Without a party the same entry, still current, can be cancelled by the player.
  party.PartyInit(nullptr);
  panel->OnClickCancelButton();
  EXPECT_EQ(connector.SentOf<KVNF::cs_partyboard_cancel_req>().size(), 1u);

  // A kind without a request of its own goes out as the general waiting action, carrying the
  // entry's id and type and kCancel (2).
  panel->EventWaittingEntryAddListener(Entry("MAP#7", 2));
  panel->OnClickCancelButton();
  const auto sent = connector.SentOf<KVNF::cs_waitting_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->id(), "MAP#7");
  EXPECT_EQ(sent[0]->type(), 2);
  EXPECT_EQ(sent[0]->action(), 2);
}

TEST_F(PartyMatchingPanelTest, APvpWaitIsCancelledByTheStageControlOfItsStadiumAndMatchType) {
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  struct Case {
    const char* id;
    const char* sent;  // none: nothing is sent
  };
  // The part before the first "#" picks the match type (PVP is 1, PVPNORANK is 2) and the part
  // after it is the stadium number; anything behind a second "#" is ignored. An absent or
  // non-numeric stadium, or another prefix, sends nothing.
  const Case cases[] = {{"PVP#12", "SendPvpStageControl(12,4,1)"},
                        {"PVPNORANK#12", "SendPvpStageControl(12,4,2)"},
                        {"PVP#12#x", "SendPvpStageControl(12,4,1)"},
                        {"PVP", nullptr},
                        {"PVP#", nullptr},
                        {"PVP#x1", nullptr},
                        {"ARENA#12", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The recorder keeps adding calls, so it is emptied for each case; otherwise a case that sends
    // nothing would see the call of the one before.
    pvp.calls.clear();
    panel->EventWaittingEntryAddListener(Entry(c.id, UIPartyMatchingPanel::kPvp));
    panel->OnClickCancelButton();
    if (c.sent) {
      EXPECT_EQ(pvp.calls, std::vector<std::string>{c.sent});
    } else {
      EXPECT_TRUE(pvp.calls.empty());
    }
  }
  // Checked once for all cases: a PvP wait does not fall back to the general request, even when
  // its id can't be read.
  EXPECT_TRUE(connector.SentOf<KVNF::cs_waitting_action_req>().empty());
  // The wait to enter the stadium is not the panel's to cancel.
  panel->EventWaittingEntryAddListener(Entry("PVP#12", UIPartyMatchingPanel::kStadiumEntry));
  // The id is one that was cancelled above, so it is the kind that stops the request here.
  panel->OnClickCancelButton();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_waitting_action_req>().empty());
}

}  // namespace
