/*
 * Drives the NPC dialog player through its windows and checks pages, buttons and the packets it
 * sends. A test logs quests into the manager, opens a dialog by actor or quest id, lets frames
 * pass and presses buttons through their click events. Server answers are built by hand and fed to
 * the manager, which finds the waiting callback by the context number of the request. Menu, simple
 * window and post-accept calls land in fixture members or test locals instead of real UI. Time
 * moves only when a test steps it, so each wait is an exact number of frames or seconds.
 */
#include "features/quests/dialog/MirelDialogManager.h"

#include <gtest/gtest.h>

#include "data/strings/NPCSceneData.h"
#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBase.h"
#include "features/quests/dialog/DialogRichText.h"
#include "features/quests/dialog/MirelDialogAutoNext.h"
#include "features/quests/dialog/UINPCGameDialog.h"
#include "features/quests/dialog/UIQuestPreviewRewardPanel.h"
#include "features/quests/dialog/UIScenarioGameDialog.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/hud/UIQuestRewardPanel.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/testing/UITestBed.h"
#include "util/MirelTimerEvent.h"

namespace {

// Two different ids for one NPC: 500 is the spawned actor passed to the dialog calls, 5001 the
// data key that the tables below use in occur_nid, finish_nid and NPC_key01. SetUp ties them
// together, so a quest row naming 500 would not match the elder.
constexpr std::int64_t kElder = 500;
constexpr int kElderKey = 5001;

// Fixture that holds a whole dialog stack: recorded game faces, in-memory quest tables, the quest
// manager and the dialog player. The player's hooks write into menuShown, menuHide and postAccept,
// which the tests read back.
class DialogPlayer : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // Delayed actions advance only when MirelTimerEvent::Update runs, so it is hooked into each
    // stepped frame. The returned id is kept because TearDown needs it to remove the hook.
    timerHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
    // The two window paths get a ".template" suffix here, while the label path further down is
    // used as it stands. All three are added before Pack.
    AddTemplate(std::string(UINPCGameDialog::kTemplatePath) + ".template", "UINPCGameDialog",
                UINPCGameDialog::BuildTemplate);
    AddTemplate(std::string(UIScenarioGameDialog::kTemplatePath) + ".template", "UIScenarioGameDialog",
                UIScenarioGameDialog::BuildTemplate);
    AddTemplate(UIQuestPreviewRewardPanel::kLabelTemplatePath, UIQuestPreviewRewardPanel::kLabelBuilder,
                UIQuestPreviewRewardPanel::BuildGroupLabelTemplate);
    Pack();
    faces.SpawnPlayer(10, "Hero");
    RecordingActors::Actor& elder = faces.actors.AddActor(kElder);
    elder.info.gameActorDataKey = kElderKey;
    dialog.hooks.isMenuShown = [this] { return menuShown; };
    // Keeps the hide callback in place of drawing a menu, so that hideMenu can later report the
    // close back to the dialog. The float argument is ignored.
    dialog.hooks.showMenu = [this](std::function<void()> onHide, float) {
      menuShown = true;
      menuHide = std::move(onHide);
    };
    // The flag is cleared before the callback runs: if the callback asks to hide the menu again,
    // the second call stops at the guard instead of recursing. The counter goes up even when no
    // menu is shown.
    dialog.hooks.hideMenu = [this] {
      ++menuHides;
      if (!menuShown) return;
      menuShown = false;
      if (menuHide) menuHide();
    };
    // Records quest and state as one string, for example "q1/PostAccept", so a test can compare
    // the whole list of calls at once.
    dialog.hooks.showPostAccept = [this](const std::string& id, const std::string& stat) {
      postAccept.push_back(id + "/" + stat);
    };
  }
  // Templates, timers and the auto-advance default are reached through static calls, so they would
  // outlive the fixture and leak into the next test. They are released while the engine is still
  // up; the base class tears down last.
  void TearDown() override {
    KVUI::UITemplateBehaviourManager::ReleaseAll();
    MirelTimerEvent::ClearVariables();
    MirelDialogAutoNext::ReleaseDefault();
    engine::Engine::RemoveFrameHook(timerHook_);
    UITestBed::TearDown();
  }

  // The list holds a single quest. A test that needs two quests with a state at the same time
  // builds its own list.
  void Login(const std::string& id, int status) { manager.SetData(QuestRecords::LoginList({QuestRecords::Quest(id, status)})); }
  // Frames until the page's text has appeared.
  void TypeOut() {
    // Frames alone do not advance the dialog in this fixture, so the condition itself calls Update
    // with the frame's time before asking whether text is still typing. A failed assertion leaves
    // only this helper; the calling test goes on.
    ASSERT_TRUE(frames.StepUntil([this] {
      dialog.Update(static_cast<float>(frames.frameDelta()));
      return !dialog.IsTyping();
    }));
  }
  // Steps the engine first and the dialog second, once per frame. At the default rate 60 frames
  // make 2 s, so 10 frames are a third of a second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      frames.Step();
      dialog.Update(static_cast<float>(frames.frameDelta()));
    }
  }
  UINPCGameDialog* Window() { return UINPCGameDialog::GetDefault(); }
  // Asks for activeInHierarchy, not the button's own flag, so a button under a hidden parent
  // counts as not shown. A missing button also gives false.
  static bool Shown(const engine::Ref<engine::Button>& button) {
    return button.Get() && button->sceneObject()->activeInHierarchy();
  }
  // Returns all quest requests recorded so far, not just the new ones; a test that sends more than
  // once must compare with an earlier count.
  std::vector<const KVNF::cs_quest_action_req*> Sent() { return faces.connector.SentOf<KVNF::cs_quest_action_req>(); }

  QuestsTestFaces faces;
  // Members are built in this order and destroyed in reverse. Each recorder comes before the
  // ScopedFace that points to it, so the pointer never outlives its target.
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  // Each quest varies one thing. q_empty has no scene rows, q_auto skips the accept button,
  // q_nobody has a speaker without an actor row. The c_ and n_ rows are pairs: n_npc names c_npc
  // in prequest_id, so completing c_npc can lead on to it. The n_ rows differ in what decides the
  // follow-up: n_ui has occur_type UI, n_away names NPC 9999, which is never spawned, and n_high
  // has quest_showlv 11.
  QuestRowTables rows{{.quests = R"([
      {"quest_id": "q1", "quest_tab": "main", "occur_type": "npc", "finish_type": "npc", "occur_nid": 5001,
       "finish_nid": 5001},
      {"quest_id": "q_auto", "quest_tab": "main", "occur_type": "npc", "Occur_btn_skip": 1},
      {"quest_id": "q_reward", "quest_tab": "main", "finish_type": "npc", "finish_nid": 5001, "finish_rewardKey": 7},
      {"quest_id": "q_empty", "quest_tab": "main", "occur_type": "npc"},
      {"quest_id": "q_scen", "quest_tab": "main", "occur_type": "scenario"},
      {"quest_id": "q_nobody", "quest_tab": "main", "occur_type": "npc"},
      {"quest_id": "q_cam", "quest_tab": "main", "occur_type": "npc"},
      {"quest_id": "q_before", "quest_tab": "main", "occur_type": "npc", "occur_beforeScene": "Cut/before"},
      {"quest_id": "c_none", "quest_tab": "main", "occur_type": "npc", "finish_nid": 5001},
      {"quest_id": "c_npc", "quest_tab": "main", "occur_type": "npc", "finish_nid": 5001},
      {"quest_id": "n_npc", "quest_tab": "main", "occur_type": "npc", "occur_nid": 5001, "prequest_id": "c_npc",
       "nextQuest_start": 1, "Quest_onoff": 1},
      {"quest_id": "c_done", "quest_tab": "main", "occur_type": "npc", "finish_nid": 5001},
      {"quest_id": "n_done", "quest_tab": "main", "finish_nid": 5001, "prequest_id": "c_done", "nextQuest_start": 1,
       "Quest_onoff": 1},
      {"quest_id": "c_ui", "quest_tab": "main", "occur_type": "npc", "finish_nid": 5001},
      {"quest_id": "n_ui", "quest_tab": "main", "occur_type": "UI", "occur_nid": 5001, "prequest_id": "c_ui",
       "nextQuest_start": 1, "Quest_onoff": 1},
      {"quest_id": "c_away", "quest_tab": "main", "occur_type": "npc", "finish_nid": 5001},
      {"quest_id": "n_away", "quest_tab": "main", "occur_type": "npc", "occur_nid": 9999, "prequest_id": "c_away",
       "nextQuest_start": 1, "Quest_onoff": 1},
      {"quest_id": "c_high", "quest_tab": "main", "occur_type": "npc", "finish_nid": 5001},
      {"quest_id": "n_high", "quest_tab": "main", "occur_type": "npc", "occur_nid": 5001, "prequest_id": "c_high",
       "nextQuest_start": 1, "Quest_onoff": 1, "quest_showlv": 11}])",
                       .actors = R"([{"key": 5001, "stringKey": "actor_elder", "type": "npc", "klass": "npc"},
                                     {"key": 1, "stringKey": "actor_first"},
                                     {"key": 6001, "stringKey": "actor_smith", "type": "npc", "klass": "npc"}])",
                       .scenes = R"([
      {"UniqueID": "a1", "Quest_id": "q1", "Quest_Stat": "Accept", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_1"},
      {"UniqueID": "a2", "Quest_id": "q1", "Quest_Stat": "Accept", "talk_Actor": 0, "NPC_key01": 5001, "stringidx": "line_2"},
      {"UniqueID": "p1", "Quest_id": "q1", "Quest_Stat": "PostAccept", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_2"},
      {"UniqueID": "c1", "Quest_id": "q1", "Quest_Stat": "Complete", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_done"},
      {"UniqueID": "b1", "Quest_id": "q_auto", "Quest_Stat": "Accept", "talk_Actor": 5, "stringidx": "line_2"},
      {"UniqueID": "r1", "Quest_id": "q_reward", "Quest_Stat": "Complete", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_done"},
      {"UniqueID": "n1", "Quest_id": "q_nobody", "Quest_Stat": "Accept", "talk_Actor": 2, "NPC_key02": 777, "stringidx": "line_2"},
      {"UniqueID": "v1", "Quest_id": "q_cam", "Quest_Stat": "Accept", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_1",
       "cameraCutscene": "Cut/elder_view"},
      {"UniqueID": "v2", "Quest_id": "q_cam", "Quest_Stat": "Accept", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_2",
       "cameraCutscene": "Cut/elder_view"},
      {"UniqueID": "f1", "Quest_id": "q_before", "Quest_Stat": "Accept", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_1"},
      {"UniqueID": "s1", "Quest_id": "q_scen", "Quest_Stat": "Accept", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_1"},
      {"UniqueID": "k1", "Quest_id": "c_none", "Quest_Stat": "Complete", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_done"},
      {"UniqueID": "k2", "Quest_id": "c_none", "Quest_Stat": "PostAccept", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_2"},
      {"UniqueID": "k3", "Quest_id": "c_npc", "Quest_Stat": "Complete", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_done"},
      {"UniqueID": "k4", "Quest_id": "c_done", "Quest_Stat": "Complete", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_done"},
      {"UniqueID": "k5", "Quest_id": "c_ui", "Quest_Stat": "Complete", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_done"},
      {"UniqueID": "k6", "Quest_id": "c_away", "Quest_Stat": "Complete", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_done"},
      {"UniqueID": "k7", "Quest_id": "c_high", "Quest_Stat": "Complete", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "line_done"}])",
                       .systemValues = R"([{"id": 121, "value": 3000}])",
                       .strings = R"([{"key": "line_1", "text": "Hello <b>there</b>"}, {"key": "line_2", "text": "Take this"},
                                      {"key": "actor_elder_name", "text": "Elder"}, {"key": "line_done", "text": "Well done"},
                                      {"key": "actor_first_name", "text": "First"},
                                      {"key": "actor_smith_name", "text": "Old\nSmith"},
                                      {"key": "UI_helpMsg", "text": "How can I help?"}])"}};
  // The manager must come before autoQuest and dialog, which take it in their constructors, and
  // after the tables it works with.
  QuestManager manager;
  QuestAutoQuest autoQuest{manager};
  MirelDialogManager dialog{manager, autoQuest};
  bool menuShown = false;
  std::function<void()> menuHide;
  int menuHides = 0;
  std::vector<std::string> postAccept;

 private:
  int timerHook_ = 0;
};

// The quest an NPC menu choice left on the NPC is played once, in the window its state calls for, whatever the NPC's own
// quests are.
TEST_F(DialogPlayer, AQuestLeftByTheNpcMenuChoicePlaysInItsOwnWindowOnce) {
  Login("q_scen", QuestStat::ACTIVE);
  // q_scen names no NPC in its row, so nothing in the tables links it to the elder. It plays only
  // because its id was left on the actor, and its occur_type "scenario" picks the scenario window.
  faces.actors.runQuestIds[kElder] = "q_scen";
  dialog.PlayDialogByActor(kElder);
  EXPECT_EQ(dialog.CurrentQuestId(), "q_scen");
  ASSERT_NE(UIScenarioGameDialog::GetDefault(), nullptr);
  EXPECT_TRUE(UIScenarioGameDialog::GetDefault()->IsShow()) << "the quest's start window";
  EXPECT_TRUE(faces.actors.runQuestIds[kElder].empty()) << "taken off the NPC";
}

TEST_F(DialogPlayer, TheAcceptDialogPlaysItsPagesAndTheAcceptButtonSendsTheAcceptance) {
  Login("q1", QuestStat::ACTIVE);
  dialog.PlayDialogByActor(kElder);
  ASSERT_TRUE(menuShown);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->IsShow());
  EXPECT_EQ(dialog.CurrentQuestId(), "q1");
  EXPECT_EQ(dialog.CurrentFocusActorKey(), kElderKey);
  // The name is looked up in steps: key 5001 has the stringKey "actor_elder", and the string
  // "actor_elder_name" holds "Elder".
  EXPECT_EQ(Window()->parts._nickNameText->text(), "Elder");
  EXPECT_TRUE(Shown(Window()->parts._buttonImmediatelyShowText)) << "show-all while the text types";
  TypeOut();
  // The text keeps its bold tags; they are part of the string handed to the text component, not
  // shown characters.
  EXPECT_EQ(Window()->parts.Text(), "Hello <b>there</b>");
  EXPECT_TRUE(Shown(Window()->parts._buttonNext));
  EXPECT_TRUE(Shown(Window()->parts._buttonSkip));
  EXPECT_FALSE(Shown(Window()->parts._questAcceptBtn));

  Frames(10);  // past the button guard
  Window()->parts._buttonNext->onClick.Invoke();
  // Row a2 has talk_Actor 0, which means the player, even though its NPC_key01 still names the
  // elder.
  EXPECT_EQ(Window()->parts._nickNameText->text(), "Hero") << "the player speaks the second line";
  TypeOut();
  EXPECT_EQ(Window()->parts.Text(), "Take this");
  EXPECT_FALSE(Shown(Window()->parts._buttonNext)) << "the last page";
  EXPECT_TRUE(Shown(Window()->parts._questAcceptBtn));

  // The dialog ends on the click itself: no server answer is fed in before the checks. Action 0 is
  // the acceptance, and the post-accept lines are offered in the same step.
  Window()->parts._questAcceptBtn->onClick.Invoke();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), 0);
  EXPECT_EQ(Sent()[0]->quest_id(), "q1");
  EXPECT_EQ(postAccept, std::vector<std::string>{"q1/PostAccept"});
  EXPECT_FALSE(menuShown) << "the dialog ends";
  EXPECT_EQ(dialog.CurrentQuestId(), "");
  EXPECT_FALSE(Window()->IsShow());
}

TEST_F(DialogPlayer, TheLastAcceptPageShowsTheQuestsRewardPreviewAndTheNextDialogResetsIt) {
  // Rewards are filed by quest id and arrive before the dialog opens. One reward with one item for
  // q1 is what gives the preview its single entry later.
  KVNF::sc_reward_info_res rewards;
  KVNF::RewardInfo* reward = rewards.add_reward();
  reward->set_quest_id("q1");
  reward->add_item()->mutable_item()->set_key(100);
  manager.OnRewardInfoRes(rewards);
  Login("q1", QuestStat::ACTIVE);
  dialog.PlayDialogByQuestID("q1", kElder);
  TypeOut();
  UIQuestPreviewRewardPanel* preview = Window()->GetQuestRewardPanel();
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(preview->IsShow()) << "not before the last page";
  Frames(10);
  Window()->parts._buttonNext->onClick.Invoke();
  TypeOut();
  ASSERT_TRUE(preview->IsShow());
  EXPECT_EQ(preview->CurrentQuestId(), "q1");
  EXPECT_EQ(preview->Rewards().size(), 1u);
  // Reset is called directly, in place of opening a second dialog. It must hide the panel and also
  // clear its quest id, or the next quest would start with q1's preview.
  Window()->Reset();
  EXPECT_FALSE(preview->IsShow());
  EXPECT_EQ(preview->CurrentQuestId(), "");
}

TEST_F(DialogPlayer, SkipShowsTheLastPageAndTheSameQuestIsNotOpenedTwice) {
  Login("q1", QuestStat::ACTIVE);
  dialog.PlayDialogByQuestID("q1", kElder);
  TypeOut();
  dialog.PlayDialogByQuestID("q1", kElder);  // already on screen: nothing
  // Still on the first page, a1: the repeated call neither restarts the dialog nor moves it on.
  EXPECT_EQ(dialog.CurrentNPCSceneData()->UniqueID.str(), "a1");
  Frames(10);
  Window()->parts._buttonSkip->onClick.Invoke();
  EXPECT_EQ(dialog.CurrentNPCSceneData()->UniqueID.str(), "a2");
  // Counts the pages after the current one, so it is zero while a2 is on screen.
  EXPECT_EQ(dialog.RemainingPages(), 0u);
  // Show-all jumps to the whole text, then the buttons of the last page.
  Window()->DoClickSpaceKey();
  EXPECT_FALSE(dialog.IsTyping());
  EXPECT_EQ(Window()->parts.Text(), "Take this");
  EXPECT_TRUE(Shown(Window()->parts._questAcceptBtn));
}

TEST_F(DialogPlayer, AQuestWithoutRowsOrStateEndsItsDialogAtOnce) {
  // Covers both ways to have nothing to play: q_empty has a state but no scene rows, q1 has scene
  // rows but no state. In both cases the menu must not stay open and no request goes out.
  Login("q_empty", QuestStat::ACTIVE);
  dialog.PlayDialogByQuestID("q_empty", kElder);
  EXPECT_FALSE(menuShown);
  EXPECT_EQ(dialog.CurrentQuestId(), "");
  dialog.PlayDialogByQuestID("q1", kElder);  // no client state for it
  EXPECT_FALSE(menuShown);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DialogPlayer, ASkippedAcceptButtonAcceptsTwoSecondsAfterTheTextAndASpeakerBeyondTheSlotsIsActorOne) {
  Login("q_auto", QuestStat::ACTIVE);
  dialog.PlayDialogByQuestID("q_auto", kElder);
  // talk_Actor 5 speaks as actor key 1.
  EXPECT_EQ(Window()->parts._nickNameText->text(), "First");
  TypeOut();
  EXPECT_FALSE(Shown(Window()->parts._questAcceptBtn)) << "no button: the accept goes by itself";
  // The wait runs on frames alone, without dialog.Update. The two steps bracket the two seconds:
  // nothing is sent at 1.9 s, and the acceptance is out at 2.1 s.
  frames.StepSeconds(1.9);
  EXPECT_TRUE(Sent().empty());
  frames.StepSeconds(0.2);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), 0);
  EXPECT_EQ(Sent()[0]->quest_id(), "q_auto");
}

TEST_F(DialogPlayer, APageWhoseSpeakerHasNoRowStopsAtAnEmptyName) {
  Login("q_nobody", QuestStat::ACTIVE);
  // Row n1 has talk_Actor 2, which picks NPC_key02, here 777, a key with no actor row. The window
  // opens, but the page stops before typing although its text line_2 exists. No actor is passed
  // either, so there is none to fall back on.
  dialog.PlayDialogByQuestID("q_nobody", std::nullopt);
  EXPECT_TRUE(Window()->IsShow());
  EXPECT_EQ(Window()->parts._nickNameText->text(), "");
  EXPECT_FALSE(dialog.IsTyping());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DialogPlayer, TheTypewriterShowsOneCharacterPerIntervalWhateverTheFrameRate) {
  Login("q1", QuestStat::ACTIVE);
  // One character takes 0.023 s, so a frame of 0.046 s must show two, and two frames four.
  // Starting the dialog may already show some text, hence the count taken first. Tags are left out
  // of both counts, and the 11 shown characters of "Hello there" leave room for the growth.
  frames.SetFrameDelta(0.046);  // two characters a frame
  dialog.PlayDialogByQuestID("q1", kElder);
  const int afterStart = DialogRichText::VisibleLength(Window()->parts.Text());
  Frames(2);
  const int shown = DialogRichText::VisibleLength(Window()->parts.Text());
  EXPECT_EQ(shown - afterStart, 4) << Window()->parts.Text();
}

TEST_F(DialogPlayer, AutoAdvancePressesNextAfterTheAdvanceTimeOnlyWhileSwitchedOn) {
  Login("q1", QuestStat::ACTIVE);
  // Stored before the dialog opens, because the window reads the preference on its first run.
  engine::Prefs::Instance().SetInt(DialogWindowParts::kAutoNextSaveKey, 1);
  dialog.PlayDialogByQuestID("q1", kElder);
  TypeOut();
  ASSERT_TRUE(MirelDialogAutoNext::getDefault()->IsActive);
  Frames(60);  // 2 s of 3
  EXPECT_EQ(dialog.CurrentNPCSceneData()->UniqueID.str(), "a1");
  MirelDialogAutoNext::getDefault()->IsActive = false;
  Frames(60);
  EXPECT_EQ(dialog.CurrentNPCSceneData()->UniqueID.str(), "a1") << "the count stands still";
  MirelDialogAutoNext::getDefault()->IsActive = true;
  // Shows that the count was paused, not reset: 60 frames before the pause and 31 now make 91,
  // just over 3 s. Had it started again, 31 frames would be about 1 s and the page would stay.
  Frames(31);
  EXPECT_EQ(dialog.CurrentNPCSceneData()->UniqueID.str(), "a2");
}

TEST_F(DialogPlayer, AutoAdvanceWaitsWhileTheFieldEntryIsAskedFor) {
  Login("q1", QuestStat::ACTIVE);
  engine::Prefs::Instance().SetInt(DialogWindowParts::kAutoNextSaveKey, 1);
  dialog.PlayDialogByQuestID("q1", kElder);
  TypeOut();
  ASSERT_TRUE(MirelDialogAutoNext::getDefault()->IsActive);
  Frames(60);  // 2 s of 3
  MirelEnterPacketContext& entry = *MirelEnterPacketContext::getDefault();
  entry.SetIsReqPlayStart(true);
  // 28 frames are 0.93 s, kept below one second because the request only counts as asked for that
  // long.
  Frames(28);  // within the request's second
  entry.SetIsReqPlayStart(false);
  // The running count is now 60 + 20 = 80 frames, about 2.7 s. If the 28 waiting frames had
  // counted, it would be 108 and the page would already have turned. The 11 frames below bring it
  // to 91, past 3 s.
  Frames(20);
  EXPECT_EQ(dialog.CurrentNPCSceneData()->UniqueID.str(), "a1") << "the count stood still while asked for";
  Frames(11);
  EXPECT_EQ(dialog.CurrentNPCSceneData()->UniqueID.str(), "a2");
}

TEST_F(DialogPlayer, AnArmedAutoAdvanceOfAWindowThatIsGoneFiresIntoNothing) {
  Login("q1", QuestStat::ACTIVE);
  engine::Prefs::Instance().SetInt(DialogWindowParts::kAutoNextSaveKey, 1);
  dialog.PlayDialogByQuestID("q1", kElder);
  TypeOut();
  ASSERT_TRUE(Shown(Window()->parts._buttonNext));
  engine::Object::Destroy(Window()->sceneObject());
  // The step lets the destruction take effect, so that GetDefault no longer finds the window when
  // the countdown runs out.
  frames.Step();
  ASSERT_EQ(UINPCGameDialog::GetDefault(), nullptr);
  // Ten seconds are well past the 3 s advance time, so the armed action does fire. It must cope
  // with the missing window and leave the dialog on its page.
  MirelDialogAutoNext::getDefault()->ManualUpdate(10.0f);
  EXPECT_EQ(dialog.CurrentNPCSceneData()->UniqueID.str(), "a1");
}

TEST_F(DialogPlayer, AStoredToggleOfTwoReadsAsOffAndTheToggleStoresItsState) {
  // Only 1 means on. Any reading of the value as "not zero" would switch auto-advance on here.
  engine::Prefs::Instance().SetInt(DialogWindowParts::kAutoNextSaveKey, 2);
  Login("q1", QuestStat::ACTIVE);
  dialog.PlayDialogByQuestID("q1", kElder);
  frames.Step();  // the window's first run reads the preference
  EXPECT_FALSE(MirelDialogAutoNext::getDefault()->IsActive);
  EXPECT_TRUE(Window()->parts._autoNextOff->activeSelf());
  Window()->parts._autoNextSetButton->onClick.Invoke();
  EXPECT_TRUE(MirelDialogAutoNext::getDefault()->IsActive);
  EXPECT_EQ(engine::Prefs::Instance().GetInt(DialogWindowParts::kAutoNextSaveKey), 1);
  EXPECT_TRUE(Window()->parts._autoNextOn->activeSelf());
}

TEST_F(DialogPlayer, ACompletionWithARewardHidesTheTextAndClosesAfterTenSecondsWithoutItsPanel) {
  Login("q_reward", QuestStat::COMPLETABLE);
  int touchLocks = 0;
  dialog.hooks.lockQuestHudTouches = [&touchLocks] { ++touchLocks; };
  dialog.PlayDialogByQuestID("q_reward", kElder);
  EXPECT_TRUE(dialog.IsCompletedQuest());
  TypeOut();
  ASSERT_TRUE(Shown(Window()->parts._questFinishBtn));
  Window()->parts._questFinishBtn->onClick.Invoke();
  EXPECT_EQ(touchLocks, 1) << "the quest HUD takes no touch for a moment";
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 3);
  EXPECT_NE(sent[0]->context(), 0) << "the answer must find its callback";
  // The answer carries the context of the recorded request, since the manager uses it to find the
  // dialog's callback. The result is left unset and so reads as 0, success.
  KVNF::sc_quest_action_res res;
  res.set_quest_id("q_reward");
  res.set_action(3);
  res.set_context(sent[0]->context());
  manager.On_sc_quest_action_res(AGENTTYPE::FIELD, sent[0]->context(), res);
  // Only the text part is hidden; the window's menu stays open until the reward is done with. No
  // reward panel is shown in this test, so the ten-second timer has to end the dialog.
  EXPECT_FALSE(Window()->parts._dialogRoot->activeSelf()) << "the text hides for the reward";
  EXPECT_TRUE(menuShown);
  EXPECT_EQ(faces.hud.Count("CloseAllSpeechBubbles"), 0);
  frames.StepSeconds(10.1);
  EXPECT_FALSE(menuShown);
  EXPECT_EQ(faces.hud.Count("CloseAllSpeechBubbles"), 1) << "the dialog's end closes the speech balloons";
}

TEST_F(DialogPlayer, ACompletionDialogWaitsForItsRewardPanelOnceThePanelShows) {
  Login("q_reward", QuestStat::COMPLETABLE);
  dialog.PlayDialogByQuestID("q_reward", kElder);
  TypeOut();
  ASSERT_TRUE(Shown(Window()->parts._questFinishBtn));
  Window()->parts._questFinishBtn->onClick.Invoke();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  KVNF::sc_quest_action_res res;
  res.set_quest_id("q_reward");
  res.set_action(3);
  res.set_context(sent[0]->context());
  manager.On_sc_quest_action_res(AGENTTYPE::FIELD, sent[0]->context(), res);
  // SetUp registers no template for this panel, so it is built by hand on a new object. It is
  // shown after the answer and before the ten seconds are over, which is what keeps the timer from
  // closing the dialog.
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIQuestRewardPanel");
  UIQuestRewardPanel::BuildTemplate(*root);
  UIQuestRewardPanel* panel = root->GetComponent<UIQuestRewardPanel>();
  ASSERT_NE(panel, nullptr);
  panel->Show(nullptr, false);
  frames.StepSeconds(10.1);
  EXPECT_TRUE(menuShown) << "the panel, not the timer, ends the dialog";
}

TEST_F(DialogPlayer, TheScenarioWindowReplacesTheNpcWindow) {
  Login("q1", QuestStat::ACTIVE);
  Login("q_scen", QuestStat::ACTIVE);
  // One list with both quests, so that q1 still has its state when the second dialog takes over.
  manager.SetData(QuestRecords::LoginList(
      {QuestRecords::Quest("q1", QuestStat::ACTIVE), QuestRecords::Quest("q_scen", QuestStat::ACTIVE)}));
  dialog.PlayDialogByQuestID("q1", kElder);
  ASSERT_TRUE(Window()->IsShow());
  dialog.PlayDialogByQuestID("q_scen", kElder);
  ASSERT_NE(UIScenarioGameDialog::GetDefault(), nullptr);
  EXPECT_TRUE(UIScenarioGameDialog::GetDefault()->IsShow());
  EXPECT_FALSE(Window()->IsShow());
  EXPECT_EQ(dialog.CurrentQuestId(), "q_scen");
}

TEST(DialogRichTextTest, CutsAfterShownCharactersAndKeepsEveryTag) {
  // Three characters of "Hi ", three of "red" and the "!" make 7; tags count for nothing. Cutting
  // at 4 keeps "Hi r" and still closes the color tag, so a half-typed text never has an open tag.
  // A lone "<" is ordinary text, and a limit beyond the end returns the whole string.
  EXPECT_EQ(DialogRichText::VisibleLength("Hi <color=#ff0000>red</color>!"), 7);
  EXPECT_EQ(DialogRichText::Cut("Hi <color=#ff0000>red</color>!", 4), "Hi <color=#ff0000>r</color>");
  EXPECT_EQ(DialogRichText::Cut("ab", 0), "");
  EXPECT_EQ(DialogRichText::Cut("a < b", 9), "a < b");
}

// A page's camera view plays with the HUD's content panels kept and the page
// shows a moment after the view starts; a page naming the view already on
// screen shows at once.
TEST_F(DialogPlayer, APageWaitsForItsCameraViewUnlessThatViewIsAlreadyOnScreen) {
  Login("q_cam", QuestStat::ACTIVE);
  dialog.PlayDialogByQuestID("q_cam", kElder);
  EXPECT_EQ(camera.Count("PlayKeepingContents"), 1);
  EXPECT_EQ(camera.playing, "Cut/elder_view");
  EXPECT_TRUE(camera.Has("PlayKeepingContents(Cut/elder_view,3,INGAME)"));
  ASSERT_NE(Window(), nullptr);
  // The window already exists at this point, so the speaker's name is what tells whether the page
  // has been filled in.
  EXPECT_NE(Window()->parts._nickNameText->text(), "Elder") << "the page waits for the view";
  Frames(10);
  EXPECT_EQ(Window()->parts._nickNameText->text(), "Elder");
  TypeOut();
  Frames(10);
  Window()->parts._buttonNext->onClick.Invoke();
  EXPECT_EQ(camera.Count("PlayKeepingContents"), 1) << "the same view is not restarted";
  TypeOut();
  EXPECT_EQ(Window()->parts.Text(), "Take this");
}

// A quest's before-scene plays in the capsule of the field entry; its first
// page shows once the scene stops.
TEST_F(DialogPlayer, ABeforeScenePlaysInTheEntrysCapsuleAndTheDialogStartsWhenItStops) {
  MirelEnterPacketContext& entry = *MirelEnterPacketContext::getDefault();
  // The entry context is a shared default, not part of the fixture, so its value is put back at
  // the end for the tests that follow.
  const std::string saved = entry.CapusleCUID();
  entry.SetCapusleCUID("capsule_7");
  Login("q_before", QuestStat::ACTIVE);
  dialog.PlayDialogByQuestID("q_before", kElder);
  EXPECT_TRUE(camera.Has("Play(Cut/before,capsule_7,3,INGAME,false)"));
  ASSERT_NE(Window(), nullptr);
  EXPECT_NE(Window()->parts._nickNameText->text(), "Elder") << "the dialog waits for the scene";
  // No frame is stepped before the next check: the first page is shown from within the stop
  // itself.
  camera.Stop();
  EXPECT_EQ(Window()->parts._nickNameText->text(), "Elder");
  entry.SetCapusleCUID(saved);
}

// The simple quest window offers a quest at once, or once the playing cut
// scene stops; a window that refuses it leaves the accept to be sent.
TEST_F(DialogPlayer, TheSimpleWindowOffersAQuestOnceTheCutSceneStops) {
  std::vector<std::string> offered;
  bool shows = true;
  // True means the window took the quest, false that it refused. The lambda reads "shows" at the
  // time of the call, so switching it to false before the cut scene stops makes only the delayed
  // offer a refusal.
  dialog.hooks.showSimpleWindow = [&](const std::string& id) -> std::optional<bool> {
    offered.push_back(id);
    return shows;
  };
  dialog.ShowNPCInteractionSimple("q1");
  EXPECT_EQ(offered, std::vector<std::string>{"q1"});
  camera.loaded = true;  // a cut scene plays
  dialog.ShowNPCInteractionSimple("q_empty");
  EXPECT_EQ(offered.size(), 1u);
  shows = false;
  camera.StopCutScene();
  EXPECT_EQ(offered, (std::vector<std::string>{"q1", "q_empty"}));
  const auto sent = faces.connector.SentOf<KVNF::cs_quest_action_req>();
  // One request only: q1 was taken by the window and sends nothing, while the refused q_empty is
  // accepted directly with action 0.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->quest_id(), "q_empty");
  EXPECT_EQ(sent[0]->action(), 0);
}

// A hand-in's answer decides what follows: a refusal or a follow-up above the
// player's level ends the dialog; a follow-up whose NPC stands in the field is
// played for that NPC; a "ui" follow-up goes to the simple quest window; a
// follow-up whose NPC is away leaves the dialog open; without a follow-up the
// dialog ends, offering no post-accept lines (a complete dialog never takes
// them, only an accept dialog does).
TEST_F(DialogPlayer, AHandInsAnswerEndsTheDialogOrChainsTheFollowUpQuest) {
  // One row per outcome: the quest handed in, its follow-up with its state, the server's result,
  // then what must be seen afterwards. A null followUp leaves the player with no next quest; an
  // empty string in the last three fields means that hook must not have been given an id.
  struct Case {
    const char* completed;
    const char* followUp;
    int followUpStatus;
    int result;
    bool menuOpen;
    const char* questInfo;
    const char* simple;
    const char* postAccept;
  };
  // c_npc runs twice with the same follow-up, so only the result, 7 or 0, decides between ending
  // and chaining. c_none has a PostAccept scene row of its own, which makes its empty last column
  // a real check.
  const Case cases[] = {
      {"c_none", nullptr, 0, 0, false, "", "", ""},
      {"c_npc", "n_npc", QuestStat::ACTIVE, 7, false, "", "", ""},
      {"c_npc", "n_npc", QuestStat::ACTIVE, 0, true, "n_npc", "", ""},
      {"c_done", "n_done", QuestStat::COMPLETABLE, 0, true, "n_done", "", ""},
      {"c_ui", "n_ui", QuestStat::ACTIVE, 0, false, "", "n_ui", ""},
      {"c_away", "n_away", QuestStat::ACTIVE, 0, true, "", "", ""},
      {"c_high", "n_high", QuestStat::ACTIVE, 0, false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.completed) + " result " + std::to_string(c.result));
    std::vector<KVNF::Quest> quests{QuestRecords::Quest(c.completed, QuestStat::COMPLETABLE)};
    if (c.followUp) quests.push_back(QuestRecords::Quest(c.followUp, c.followUpStatus));
    manager.SetData(QuestRecords::LoginList(quests));
    std::string questInfo;
    std::string simple;
    // Only calls for the elder are kept. A follow-up announced for another actor would leave the
    // string empty and fail the row that expects an id.
    dialog.hooks.setQuestInfo = [&questInfo](std::int64_t actor, const std::string& id) {
      if (actor == kElder) questInfo = id;
    };
    dialog.hooks.showSimpleWindow = [&simple](const std::string& id) -> std::optional<bool> {
      simple = id;
      return true;
    };
    postAccept.clear();
    // Requests pile up over the rounds, so each round compares with the count before it and
    // answers the newest request.
    const std::size_t before = Sent().size();
    dialog.PlayDialogByQuestID(c.completed, kElder);
    TypeOut();
    ASSERT_TRUE(Shown(Window()->parts._questFinishBtn));
    Window()->parts._questFinishBtn->onClick.Invoke();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), before + 1);
    KVNF::sc_quest_action_res res;
    res.set_quest_id(c.completed);
    res.set_action(3);
    res.set_result(c.result);
    res.set_context(sent.back()->context());
    manager.On_sc_quest_action_res(AGENTTYPE::FIELD, sent.back()->context(), res);
    EXPECT_EQ(menuShown, c.menuOpen);
    EXPECT_EQ(questInfo, c.questInfo);
    EXPECT_EQ(simple, c.simple);
    // An empty expectation becomes an empty list, not a list holding one empty string.
    EXPECT_EQ(postAccept, c.postAccept[0] ? std::vector<std::string>{c.postAccept} : std::vector<std::string>{});
    // Some rows leave the dialog open on purpose. It is closed here so the next round starts
    // clean, while the strings the hooks write to still exist.
    dialog.StopQuestDialog();
    Frames(1);
  }
}

// An NPC with no quest to offer gets one free-talk line under its name (line
// breaks of the name made blanks), or the help line when it has none; the
// line ends with no button, and the NPC greets the player.
TEST_F(DialogPlayer, AnNpcWithoutQuestsTalksItsFreeLineOrTheHelpLineAndOffersNoButton) {
  constexpr std::int64_t kSmith = 600;
  RecordingActors::Actor& smith = faces.actors.AddActor(kSmith);
  smith.info.gameActorDataKey = 6001;
  // The sound name is used twice in the greeting's event path, as folder and as file prefix:
  // "smith" gives npc/smith/smith_hi.
  smith.row.DialogueSound = "smith";
  MirelPickActor pick;
  pick.instanceId = kSmith;
  pick.interactionNpcType = 1;
  faces.actors.pickActors[kSmith] = pick;
  for (const std::string talk : {"Fine steel today.", ""}) {
    SCOPED_TRACE("free talk \"" + talk + "\"");
    dialog.hooks.getNPCTalk = [talk](int key) { return key == 6001 ? talk : std::string(); };
    // Cleared each round, so the count of one below stands for one greeting per talk.
    faces.platform.played.clear();
    dialog.PlayDialogByActor(kSmith);
    ASSERT_TRUE(menuShown);
    EXPECT_EQ(dialog.CurrentQuestId(), "");
    EXPECT_EQ(dialog.CurrentFocusActorKey(), 6001);
    // The string table holds a line break between the two words; the name line shows a blank in
    // its place.
    EXPECT_EQ(Window()->parts._nickNameText->text(), "Old Smith");
    EXPECT_EQ(std::count(faces.platform.played.begin(), faces.platform.played.end(), "event:/se3d/npc/smith/smith_hi"), 1);
    TypeOut();
    EXPECT_EQ(Window()->parts.Text(), talk.empty() ? "How can I help?" : talk);
    EXPECT_FALSE(Shown(Window()->parts._buttonImmediatelyShowText));
    EXPECT_FALSE(Shown(Window()->parts._buttonNext));
    EXPECT_FALSE(Shown(Window()->parts._questAcceptBtn));
    EXPECT_FALSE(Shown(Window()->parts._questFinishBtn));
    // Closes the first talk, so the second round has to open the menu again for its check of
    // menuShown to pass.
    dialog.StopQuestDialog();
  }
}

}  // namespace
