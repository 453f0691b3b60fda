/*
 * Tests what the client shows and sends around quests, with recording faces in place of the HUD,
 * widgets, camera, world map and connector. The fixture hooks QuestDirecting to a real
 * QuestManager, so a server answer given to the manager travels on to the presentation code. Time
 * moves only by hand: ManualUpdate starts queued presentations, calling camera.onStopped ends a
 * cut scene, and directing.Tick runs down the delays. Taps and popups go through QuestAutoQuest
 * and are checked by the requests they send.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/MirelPlayer.h"
#include "data/strings/GameStringData.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/flow/QuestDirecting.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/movement.pb.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/ContextPopup.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/framework/testing/UITestBed.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "util/MirelUtil.h"

namespace {

using Action = TYPE_QUEST_ACTION;
using UI::Common::PopupWindow::ContextPopupButton;
using UI::Common::PopupWindow::ContextPopupText;
using UI::Common::PopupWindow::UIPopupWindow;

// Each mission pair is an int and a bool passed on to QuestRecords; the tests use {0, false} for
// an open mission and {1, true} for a finished one.
KVNF::Quest Record(const std::string& id, int status, const std::vector<std::pair<int, bool>>& missions = {}) {
  return QuestRecords::Quest(id, status, missions);
}

// The quest confirmations open in the popup window: the UI bed carries its
// templates.
class QuestFlow : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
    // The queue is static and shared by the tests, so it is emptied before and after each one; a
    // leftover entry would change the counts that tests read from Entries().
    MirelEventSequanceManager::Clear();
    // The same wiring the manager needs outside the tests: without these hooks its handlers would
    // not reach directing, and the answers below would present nothing.
    manager.hooks.acceptDirecting = [this](auto& res, auto& row) { directing.AcceptDirecting(res, row); };
    manager.hooks.completeDirecting = [this](auto& res, auto& row) { directing.CompleteDirecting(res, row); };
    manager.hooks.deferredAddMessage = [this] { directing.DefferedAddMessage(); };
    manager.hooks.playCompletableCutScenes = [this](auto& infos) { directing.PlayCompletableCutScenes(infos); };
    // Gives the mission text of main_scene, so that its progress message reads "Elder".
    faces.strings.texts = {{"talk_elder", "Elder"}};
  }
  void TearDown() override {
    MirelEventSequanceManager::Clear();
    UITestBed::TearDown();
  }
  static UIPopupWindow* Window() { return UIPopupWindow::Get(); }
  // Needs an open window. An empty string stands for a popup without contents; otherwise the first
  // content has to be a text, as the cast result is used unchecked.
  static std::string WindowText() {
    const auto& contents = Window()->Request()->Contents;
    return contents.empty() ? std::string() : std::dynamic_pointer_cast<ContextPopupText>(contents[0])->Text;
  }
  // Invokes the click handler directly, without pointer input. In the popups tested here button 0
  // declines and button 1 confirms. The index must be in range, which is why tests assert the
  // button count first.
  static void Click(std::size_t button) { Window()->Buttons()[button].Get()->_button->onClick.Invoke(); }

  void Login(const std::vector<KVNF::Quest>& quests) {
    manager.SetData(QuestRecords::LoginList(quests));
  }
  // Feeds the answer in at the manager, as if it came from the server, so the hooks are exercised
  // as well. The default result 0 is success.
  void Answer(const std::string& id, Action action, int result = 0) {
    KVNF::sc_quest_action_res res;
    res.set_quest_id(id);
    res.set_action(static_cast<int>(action));
    res.set_result(result);
    manager.On_sc_quest_action_res(AGENTTYPE::FIELD, 0, res);
  }
  // Caches a reward with one item, the least that makes CheckHasReward true. It has to run before
  // the hand-in answer, because the reward is looked up while that answer is handled.
  void Reward(const std::string& id) {
    KVNF::sc_reward_info_res res;
    KVNF::RewardInfo* reward = res.add_reward();
    reward->set_quest_id(id);
    reward->add_item()->mutable_item()->set_key(101);
    manager.OnRewardInfoRes(res);
  }
  // Call it again after each action: the list is taken from the connector at the time of the call
  // and grows over the whole test.
  std::vector<const KVNF::cs_quest_action_req*> Sent() { return faces.connector.SentOf<KVNF::cs_quest_action_req>(); }

  QuestsTestFaces faces;
  RecordingInputCamera camera;
  // Declared after the recorder it installs, so it is destroyed first and the face does not
  // outlive its target. The other scoped faces follow the same order.
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  // The count colours of the cost lines.
  RecordingContentRows contentRows;
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
  // The rows cover the branches under test: main_1 has no scenes, main_scene has an accept scene,
  // a completable scene and a hidden title, sub_scene has only a completable scene, and box_1
  // opens its reward itself. No row has a finish scene, so hand-ins go straight to the reward. The
  // value 20 of move_free_lv is the limit the teleport tests work around.
  QuestRowTables rows{{.quests = R"([
      {"quest_id": "main_1", "quest_tab": "main", "occur_type": "npc"},
      {"quest_id": "main_ui", "quest_tab": "main", "occur_type": "UI", "finish_type": "npc"},
      {"quest_id": "main_scene", "quest_tab": "main", "occur_afterScene": "Cut/accept", "Occur_hide": 1,
       "mission_count": 1, "mfinish_afterScene": "Cut/done"},
      {"quest_id": "sub_1", "quest_tab": "sub"},
      {"quest_id": "sub_scene", "quest_tab": "sub", "mfinish_afterScene": "Cut/sub"},
      {"quest_id": "box_1", "quest_tab": "main", "reward_autoUse": true}])",
                       .missions = R"([{"quest_id": "main_scene", "type": 1, "count": 1, "mission_string": "talk_elder"}])",
                       .items = R"([{"Key": 7000, "icon": "UI/Item/move_scroll.png"}])",
                       .systemValues = R"([{"id": 1, "keyString": "move_free_lv", "value": 20}])"}};
  // Must come before directing and autoQuest, which keep a reference to it, and after the faces
  // and rows it works with.
  QuestManager manager;
  QuestDirecting directing{manager};
  QuestAutoQuest autoQuest{manager};
};

// The two quests take the two branches of AcceptDirecting: main_1 is selected and titled within
// the answer, while main_scene needs the queue to run and the scene to stop.
TEST_F(QuestFlow, AcceptShowsTheTitleOrPlaysTheAfterSceneFirst) {
  Answer("main_1", Action::TYPE_QUEST_ACTION_ACCEPT);
  EXPECT_EQ(manager.SelectedQuestId(), "main_1");
  EXPECT_TRUE(faces.hud.Has("OpenQuestTitle(main_1)"));

  Answer("main_scene", Action::TYPE_QUEST_ACTION_ACCEPT);
  // Queuing alone starts nothing; the scene is played when the queue is updated.
  MirelEventSequanceManager::ManualUpdate(0.1f);
  // main_1 was selected a moment ago, so the empty id also shows that the old selection is reset
  // without waiting for the scene.
  EXPECT_EQ(manager.SelectedQuestId(), "");  // selected when the scene has played
  EXPECT_EQ(camera.playing, "Cut/accept");
  ASSERT_TRUE(camera.onStopped);
  camera.onStopped();
  EXPECT_EQ(manager.SelectedQuestId(), "main_scene");
  EXPECT_FALSE(faces.hud.Has("OpenQuestTitle(main_scene)"));  // its row hides the title
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
}

// The first hand-in finds no cached reward: the flag is set and cleared within the answer, and no
// event is queued. The second finds one and stays open until the panel calls its onClose.
TEST_F(QuestFlow, HandInWithoutACachedRewardEndsAtOnceAndOneWithItEndsWithItsPanel) {
  Answer("main_1", Action::TYPE_QUEST_ACTION_COMPLETE);
  EXPECT_FALSE(faces.widgets.playingRewardWnd);
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());

  Reward("main_1");
  std::function<void()> close;
  directing.openQuestRewardPanel = [&](const GameQuestData& row, auto&, std::function<void()> onClose) {
    EXPECT_EQ(row.quest_id.str(), "main_1");
    // Kept instead of called, so the presentation stays open and the flag can be checked while the
    // panel is up.
    close = std::move(onClose);
  };
  Answer("main_1", Action::TYPE_QUEST_ACTION_COMPLETE);
  MirelEventSequanceManager::ManualUpdate(0.1f);
  ASSERT_TRUE(close);
  EXPECT_TRUE(faces.widgets.playingRewardWnd);
  // Stops the event, whose end callback clears the flag.
  close();
  EXPECT_FALSE(faces.widgets.playingRewardWnd);
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
}

// The messages a completable cut scene held back are shown, and later
// messages are not dropped behind a stuck reward window flag.
TEST_F(QuestFlow, HeldBackMessagesAreShownAfterTheCutSceneAndTheFlagIsCleared) {
  // The quest starts as accepted with its mission open, so that the push below is a real change to
  // completable.
  Login({Record("main_scene", QuestStat::ACCEPTED, {{0, false}})});
  KVNF::sc_quest_update_push push;
  *push.add_update_quest() = Record("main_scene", QuestStat::COMPLETABLE, {{1, true}});
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  // main_scene has a scene for becoming completable, so its line is held back with the scene
  // instead of going to the HUD at once.
  EXPECT_FALSE(faces.hud.Has("QuestProgressMessageAddText(Elder,1)"));
  MirelEventSequanceManager::ManualUpdate(0.1f);
  EXPECT_EQ(camera.playing, "Cut/done");
  ASSERT_TRUE(camera.onStopped);
  camera.onStopped();
  // The delay is 0.5 seconds: after 0.3 there is 0.2 left, and the second 0.3 takes it below zero.
  // The two ticks thus check both sides of the limit.
  directing.Tick(0.3f);
  EXPECT_FALSE(faces.hud.Has("QuestProgressMessageAddText(Elder,1)"));
  directing.Tick(0.3f);
  EXPECT_TRUE(faces.hud.Has("QuestProgressMessageAddText(Elder,1)"));
  EXPECT_FALSE(faces.widgets.playingRewardWnd);
}

// The presentation queue outlives the directing: an event it queued and
// that starts after it is gone does nothing.
TEST_F(QuestFlow, AQueuedPresentationOfAGoneDirectingDoesNothing) {
  // A second directing on the same manager, held by pointer so that it can be destroyed while its
  // event is still queued.
  auto gone = std::make_unique<QuestDirecting>(manager);
  KVNF::sc_quest_action_res res;
  res.set_quest_id("main_scene");
  gone->AcceptDirecting(res, manager.FindQuestParam("main_scene"));
  // Destroying it expires the life token that Alive checks. The event itself stays in the queue
  // and is still started below.
  gone.reset();
  MirelEventSequanceManager::ManualUpdate(0.1f);
  EXPECT_EQ(camera.playing, "");
  EXPECT_EQ(manager.SelectedQuestId(), "");
}

// Two quests that became completable in one pass each play their scene:
// entries of the queue with the same keys would replace each other.
TEST_F(QuestFlow, EachCompletableCutSceneOfAPassIsQueued) {
  // Both rows have a mfinish_afterScene, so each quest yields one scene.
  Login({Record("main_scene", QuestStat::ACCEPTED), Record("sub_scene", QuestStat::ACCEPTED)});
  KVNF::sc_quest_update_push push;
  *push.add_update_quest() = Record("main_scene", QuestStat::COMPLETABLE, {{1, true}});
  *push.add_update_quest() = Record("sub_scene", QuestStat::COMPLETABLE);
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  // Counted before any update, while both are still waiting. With equal sub keys the second would
  // have replaced the first and the size would be 1.
  EXPECT_EQ(MirelEventSequanceManager::Entries().size(), 2u);
}

// A reward box that opens itself ends its presentation on every path: with
// nothing to open, and on a refusal of the opening.
TEST_F(QuestFlow, AnAutoUseRewardEndsItsPresentationOnEveryPath) {
  // The cached reward gets the hand-in past CheckHasReward, but no item changes were recorded for
  // it. AutoUseReward therefore finds no item to use and ends at once.
  Reward("box_1");
  Answer("box_1", Action::TYPE_QUEST_ACTION_COMPLETE);
  // Set by the answer and still set while the event waits; the update then starts and ends the
  // presentation in one go.
  EXPECT_TRUE(faces.widgets.playingRewardWnd);
  MirelEventSequanceManager::ManualUpdate(0.1f);
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
  EXPECT_FALSE(faces.widgets.playingRewardWnd);

  faces.strings.texts["item_bagOver_cancel"] = "Bag full";
  int closed = 0;
  KVNF::sc_management_item_change_res refused;
  // The code for a full bag, which selects the text set above instead of the generic line with the
  // number.
  refused.set_result(5);
  // The response handler is called directly, with a counter as onClose: a count of 0 would leave
  // the queue blocked, and 1 shows it was closed exactly once.
  directing.OnRewardItemListResponse(refused, [&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(faces.hud.Has("OpenTopMessage(Bag full,3,100)"));
}

// The box's own opening effects, set when it is used, reach the reward views
// before the package opening shows its contents.
TEST_F(QuestFlow, AnOpenedRewardBoxPlaysWithItsOwnOpeningEffects) {
  widgets_test::RewardObserver observer;
  // Does by hand what AutoUseReward does from the box's item row before it sends the use. The
  // values wait in the source until the response handler calls Update.
  Data::RewardItem::SourceRewardItem::Get().Set(Data::RewardItem::UpdateType::RewardFxPathData, "FX/box_open",
                                                "FX/box_appear");
  KVNF::sc_management_item_change_res opened;
  opened.add_update_items()->mutable_item()->set_key(101);
  directing.OnRewardItemListResponse(opened, [] {});
  // One updated item and no changes, matching the answer built above.
  EXPECT_TRUE(faces.widgets.Has("ShowPackageOpen(1,0)"));
  const Data::RewardItem::TargetRewardItem& target = *Data::RewardItem::Main::RewardItem();
  EXPECT_EQ(target.FxPath, "FX/box_open.template");
  EXPECT_EQ(target.Fx2Path, "FX/box_appear.template");
}

// The line is pushed once and the second call still shows it: a call made while the flag is set
// returns early and leaves the queue alone.
TEST_F(QuestFlow, MessagesAreDroppedWhileARewardWindowPlays) {
  manager.QuestMessages().push_back({"line", EMsgType::eMsgMission});
  faces.widgets.playingRewardWnd = true;
  directing.DefferedAddMessage();
  EXPECT_EQ(faces.hud.Count("QuestProgressMessageAddText"), 0);
  faces.widgets.playingRewardWnd = false;
  directing.DefferedAddMessage();
  EXPECT_EQ(faces.hud.Count("QuestProgressMessageAddText"), 1);
}

TEST_F(QuestFlow, MessagesAreDroppedWhileTheNpcMenuPlaysAQuestDialog) {
  manager.QuestMessages().push_back({"line", EMsgType::eMsgMission});
  bool dialogOpen = true;
  // Captured by reference, so changing dialogOpen below changes the answer. The reward window flag
  // stays off here, which leaves the dialog as the sole reason for holding the line back.
  directing.isOpenQuestDialog = [&dialogOpen] { return dialogOpen; };
  directing.DefferedAddMessage();
  EXPECT_EQ(faces.hud.Count("QuestProgressMessageAddText"), 0);
  dialogOpen = false;
  directing.DefferedAddMessage();
  EXPECT_EQ(faces.hud.Count("QuestProgressMessageAddText"), 1);
}

// An all-complete answer fills the reward panel at once and shows it half a
// second later; the UI input is off in between.
TEST_F(QuestFlow, AnAllCompleteRewardShowsAfterAMomentWithTheUiInputOffMeanwhile) {
  // Collects the ids in the order the panel receives them, to check that the order of the answer
  // is kept.
  std::vector<std::string> opened;
  int shown = 0;
  directing.openAllQuestRewardPanel = [&](const std::vector<GameQuestData::Ptr>& rows) {
    for (const auto& row : rows) opened.push_back(row->quest_id.str());
  };
  directing.showAllQuestRewardPanel = [&shown] { ++shown; };
  // "missing" has no row and is skipped without disturbing the ids around it.
  directing.OnPlayAllQuestCompleted({"main_1", "missing", "sub_1"});
  EXPECT_EQ(opened, (std::vector<std::string>{"main_1", "sub_1"}));
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(camera.Has("SetInputActive(false,UI)"));
  // At 0.3 of 0.5 seconds the panel is filled but not shown, and input is still off; the next tick
  // brings the total to 0.6 and does both.
  directing.Tick(0.3f);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(camera.Has("SetInputActive(true,UI)"));
  directing.Tick(0.3f);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(camera.Has("SetInputActive(true,UI)"));
}

// The steps build on each other: later taps rely on the target and the AI state left by earlier
// ones, so their order matters.
TEST_F(QuestFlow, TapsOnQuests) {
  Login({Record("main_1", QuestStat::ACTIVE), Record("main_ui", QuestStat::ACTIVE), Record("sub_1", QuestStat::COMPLETED)});
  // A window quest the simple window cannot show is accepted at once.
  autoQuest.SetAutoQuest("main_ui", nullptr);
  // main_ui has the occur type UI and showSimpleWindow is not set, so the tap leads straight to an
  // accept request.
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), static_cast<int>(Action::TYPE_QUEST_ACTION_ACCEPT));
  // Any other quest becomes the target; the same tap again while it runs stops it.
  autoQuest.SetAutoQuest("main_1", nullptr);
  // The same action sets and clears the target; the quest id tells them apart. Here it carries
  // main_1, and further down an empty id clears it.
  EXPECT_EQ(Sent().back()->action(), static_cast<int>(Action::TYPE_QUEST_ACTION_AUTO_CANCEL));
  EXPECT_EQ(Sent().back()->quest_id(), "main_1");
  EXPECT_EQ(autoQuest.FastBtnTargetQuestState(), manager.GetQuest("main_1"));
  Answer("main_1", Action::TYPE_QUEST_ACTION_AUTO_CANCEL);
  // Puts the client in the running auto-quest state. This is what makes the next tap on main_1 a
  // stop instead of a new start.
  tutorials.aiModeState = TutorialsFace::kAIModeAutoQuest;
  tutorials.hasAIModeManager = true;
  autoQuest.SetAutoQuest("main_1", nullptr);
  EXPECT_EQ(Sent().back()->quest_id(), "");
  // 0 means the quick-move button is not offered, as opposed to -1, not decided.
  EXPECT_EQ(autoQuest.FastBtnStatus(), 0);
  EXPECT_EQ(autoQuest.FastBtnTargetQuestState(), nullptr);
  // A handed-in quest only says so.
  const std::size_t before = Sent().size();
  autoQuest.SetAutoQuest("sub_1", nullptr);
  EXPECT_EQ(Sent().size(), before);
  EXPECT_TRUE(faces.hud.Has("OpenTopMessageByKey(sysmsg_quest_alreadydone)"));
}

// Every tap on a known quest asks the world map for the quest's location
// (the map itself sends only while it shows); an empty tap does not.
TEST_F(QuestFlow, ATapAsksTheWorldMapForTheQuestsLocation) {
  // One open and one handed-in quest, since the location is asked for in both cases although the
  // taps lead to different results.
  Login({Record("main_1", QuestStat::ACCEPTED), Record("sub_1", QuestStat::COMPLETED)});
  autoQuest.SetAutoQuest("main_1", nullptr);
  EXPECT_TRUE(faces.worldMap.Has("SendQuestLocationWhileShown(main_1," + std::to_string(QuestStat::ACCEPTED) + ")"));
  autoQuest.SetAutoQuest("sub_1", nullptr);
  // The count covers the whole test: one call for each of the two quests, and still 2 after the
  // empty tap.
  EXPECT_EQ(faces.worldMap.Count("SendQuestLocationWhileShown"), 2);
  autoQuest.SetAutoQuest("", nullptr);
  EXPECT_EQ(faces.worldMap.Count("SendQuestLocationWhileShown"), 2);
}

// Button 0 runs the cancel callback and sends nothing; button 1 sends the give-up request. The
// second popup has no cancel callback, which is allowed.
TEST_F(QuestFlow, GiveUpAndTeleportPopups) {
  int answered = 0;
  int cancelled = 0;
  autoQuest.ShowQuestGiveupPopup("main_1", false, [&](int, int) { ++answered; }, [&] { ++cancelled; });
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(WindowText(), GameStringData::Find2("Quest_Fail_popup_02"));
  ASSERT_EQ(Window()->Buttons().size(), 2u);
  Click(0);
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(Sent().empty());
  autoQuest.ShowQuestGiveupPopup("main_1", false, [&](int, int) { ++answered; }, nullptr);
  ASSERT_NE(Window(), nullptr);
  Click(1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), static_cast<int>(Action::TYPE_QUEST_ACTION_CANCEL));
  EXPECT_EQ(Sent()[0]->context(), 1);

  // Without move items and above the free level the offer is refused.
  frames.Step();
  // Level 50 is above the free level of 20, and no move items were given, so neither way of paying
  // for the move is open.
  faces.SpawnPlayer(50);
  autoQuest.ShowTeleportMovePopup();
  EXPECT_TRUE(faces.hud.Has("OpenTopMessageByKey(map_move_quick_error)"));
  EXPECT_EQ(Window(), nullptr);
}

// The quick move's offer: free up to the free level (its cost 0 in the
// positive count colour), else for one move item (the default colour).
TEST_F(QuestFlow, TheTeleportOfferShowsTheMoveItemsCostOnItsConfirmButton) {
  // One round of the test: the player's level and move items, then the count and colour expected
  // on the confirm button.
  struct Case {
    int level;
    std::int64_t moveItems;
    const char* count;
    bool positiveColour;
  };
  // The two levels sit on either side of the limit: 20 is still free and shows 0, while 21 costs
  // one item, shown as 1 although the player owns 2.
  for (const Case c : {Case{20, 0, "0", true}, Case{21, 2, "1", false}}) {
    faces.SpawnPlayer(c.level);
    // The observer is static and keeps its value beyond this test, hence the reset to 0 at the
    // end.
    MirelPlayer::MoveItemObserver.SetValue(c.moveItems);
    autoQuest.ShowTeleportMovePopup();
    ASSERT_NE(Window(), nullptr) << c.level;
    ASSERT_EQ(Window()->Buttons().size(), 2u);
    EXPECT_EQ(Window()->Buttons()[0]->Request()->NameText, GameStringData::Find2("UI_floormove_walking"));
    const ContextPopupButton& confirm = *Window()->Buttons()[1]->Request();
    EXPECT_EQ(confirm.NameText, GameStringData::Find2("map_move_scroll_btn"));
    // The key of the one item row in the fixture, so the button shows the move item even when the
    // move is free.
    EXPECT_EQ(confirm.ItemKey, 7000);
    EXPECT_EQ(std::to_string(confirm.NeedItemCount), c.count);
    // Without it the count of 0 in the free case might not be displayed.
    EXPECT_TRUE(confirm.IsForceShowCount);
    EXPECT_EQ(confirm.NeedItemCountColor == MirelUtil::GetPositiveCountColor(), c.positiveColour) << c.level;
    Click(1);
    EXPECT_FALSE(faces.connector.SentOf<KVNF::cs_move_immediately_req>().empty());
    frames.Step();
  }
  MirelPlayer::MoveItemObserver.SetValue(0);
}

// The command is matched with its case: "!@UI" differs from "!@ui" only in the capitals and counts
// as ordinary chat.
TEST_F(QuestFlow, OnlyTheExactUiCommandIsACommand) {
  EXPECT_FALSE(QuestAutoQuest::IsQuestCommand("!@UI"));
  EXPECT_FALSE(QuestAutoQuest::IsQuestCommand("hello"));
}

}  // namespace
