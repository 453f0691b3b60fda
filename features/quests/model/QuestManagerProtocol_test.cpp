/*
 * Drives a QuestManager through request and answer exchanges without a server. Requests go out
 * through the manager's senders and are read back from faces.connector, while answers are built by
 * hand and passed straight to the manager's handlers. The link between the two is the context
 * number, or the tab name for some list requests, so a test must answer under the context it sent
 * with. The overflow tests add a popup in the middle: the answer opens it, a button press resends
 * or gives up, and only then is the caller's callback reached.
 */
#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "data/strings/GameStringData.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/ContextPopup.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

using Action = TYPE_QUEST_ACTION;
using UI::Common::PopupWindow::ContextPopupItemIcon;
using UI::Common::PopupWindow::ContextPopupText;
using UI::Common::PopupWindow::UIPopupWindow;

// The overflow question opens in the popup window: the UI bed carries its
// templates.
class QuestProtocol : public ui_test::UITestBed {
 protected:
  // The base set-up has to run first, because the popup templates are added to the bed it
  // prepares. Without the templates the overflow tests would have no window to find.
  void SetUp() override {
    UITestBed::SetUp();
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
  }
  static UIPopupWindow* Window() { return UIPopupWindow::Get(); }
  // Presses a button by its position. In the overflow popup 0 gives up and 1 resends. Window() is
  // dereferenced unchecked, so a test asserts that it is not null before clicking.
  static void Click(std::size_t button) { Window()->Buttons()[button].Get()->_button->onClick.Invoke(); }
  // Fills just the four fields common to the answers here. A test that needs more, such as reason
  // items or a list of finished quests, adds them to the returned record before passing it to
  // Receive.
  KVNF::sc_quest_action_res Answer(const std::string& id, Action action, int result, std::int64_t context) {
    KVNF::sc_quest_action_res res;
    res.set_quest_id(id);
    res.set_action(static_cast<int>(action));
    res.set_result(result);
    res.set_context(context);
    return res;
  }
  void Receive(const KVNF::sc_quest_action_res& res) { manager.On_sc_quest_action_res(AGENTTYPE::FIELD, 0, res); }

  QuestsTestFaces faces;
  // Only main_1 has a quest row. The other ids used below, such as main_2 and daily_1, appear in
  // answers without one.
  QuestRowTables rows{{.quests = R"([{"quest_id": "main_1", "quest_tab": "main"}])"}};
  QuestManager manager;
  std::vector<std::pair<int, int>> answers;
  // Appends one pair per call, so the length of answers shows how often a callback ran and the
  // pairs show with what result and action.
  QuestManager::Callback record = [this](int result, int action) { answers.emplace_back(result, action); };
};

// Both requests are sent although they share context 7, since registering a callback does not
// decide whether a request goes out. The second callback is dropped because the first one under a
// context stays, and it fails the test if it is ever called.
TEST_F(QuestProtocol, ActionCallbacksAreKeptPerContextAndCalledOnce) {
  manager.SendQuestAction(Action::TYPE_QUEST_ACTION_ACCEPT, "main_1", 7, record);
  manager.SendQuestAction(Action::TYPE_QUEST_ACTION_ACCEPT, "main_1", 7, [](int, int) { FAIL(); });
  const auto sent = faces.connector.SentOf<KVNF::cs_quest_action_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->quest_id(), "main_1");
  EXPECT_EQ(sent[0]->context(), 7);
  Receive(Answer("main_1", Action::TYPE_QUEST_ACTION_ACCEPT, 0, 7));
  // The same answer a second time must find nothing to call, because the first one removed the
  // entry for context 7.
  Receive(Answer("main_1", Action::TYPE_QUEST_ACTION_ACCEPT, 0, 7));
  // One pair only: result 0 and action 0, the number of the accept action.
  EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(manager.SelectedQuestId(), "main_1");  // an accepted quest is selected
}

TEST_F(QuestProtocol, AllCompleteClearsTheSelectionAndRefusedAutoQuestSaysWhy) {
  manager.SetSelectedQuestId("main_1");
  std::vector<std::string> directed;
  manager.hooks.allCompleteDirecting = [&](const std::vector<std::string>& ids) { directed = ids; };
  auto all = Answer("", Action::TYPE_QUEST_ACTION_ALLCOMPLETE, 0, 0);
  // An answer for many quests names the finished ones in this list, and the directing hook is
  // expected to receive exactly these ids.
  all.add_success_quest_id_list("daily_1");
  Receive(all);
  EXPECT_EQ(manager.SelectedQuestId(), "");
  EXPECT_EQ(directed, std::vector<std::string>{"daily_1"});

  // A result other than 0 stands for a refusal; the player is told by a top message chosen by its
  // string key.
  Receive(Answer("main_1", Action::TYPE_QUEST_ACTION_AUTO_CANCEL, 5, 0));
  EXPECT_TRUE(faces.hud.Has("OpenTopMessageByKey(QuestUI_dont_auto)"));
}

// A hand-in whose rewards overflow the bag waits for the player; confirming
// resends the request as it was sent, reward choices included.
TEST_F(QuestProtocol, OverflowResendKeepsTheRewardChoicesAndTheCallbackWaits) {
  KVNF::RewardSelectInfo choice;
  choice.set_reward_idx(2);
  choice.add_dropitem_key(501);
  // The manager keeps this request under context 9. The resend after the popup depends on that
  // copy, since the answer itself does not carry the reward choices.
  manager.SendQuestActionComplete("main_1", {choice}, 9, record);
  Receive(Answer("main_1", Action::TYPE_QUEST_ACTION_COMPLETE, QuestManager::kInventoryOverflow, 9));
  // The overflow result is not final, so the callback must stay registered while the popup waits.
  EXPECT_TRUE(answers.empty());
  ASSERT_NE(Window(), nullptr);
  ASSERT_EQ(Window()->Buttons().size(), 2u);
  EXPECT_EQ(Window()->Buttons()[1]->Request()->NameText, GameStringData::Find2("item_Carrymax_btn_ignore"));
  Click(1);
  const auto sent = faces.connector.SentOf<KVNF::cs_quest_action_req>();
  ASSERT_EQ(sent.size(), 2u);
  // The resend differs from the first request in this flag; the next lines check that reward
  // choice 501 went along with it.
  EXPECT_EQ(sent[1]->ignore_overflow_item(), 1);
  ASSERT_EQ(sent[1]->select_infos_size(), 1);
  EXPECT_EQ(sent[1]->select_infos(0).dropitem_key(0), 501);
  EXPECT_TRUE(answers.empty());
  Receive(Answer("main_1", Action::TYPE_QUEST_ACTION_COMPLETE, 0, 9));
  // Only the final answer is reported, as result 0 with 3, the number of the complete action. The
  // overflow result never shows up in the list.
  EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{0, 3}}));
}

// The overflow popup shows the items that do not fit over its two texts;
// cancelling, or closing it by its close button, answers the callback.
TEST_F(QuestProtocol, OverflowCancelAnswersTheCallback) {
  manager.SendQuestAction(Action::TYPE_QUEST_ACTION_COMPLETE, "main_1", 4, record);
  auto overflow = Answer("main_1", Action::TYPE_QUEST_ACTION_COMPLETE, QuestManager::kInventoryOverflow, 4);
  // One item that does not fit, 3 pieces of key 5001. It is what makes the popup carry an icon row
  // in front of its two texts.
  KVNF::InvenItem* reason = overflow.add_reason_item();
  reason->mutable_item()->set_key(5001);
  reason->mutable_item()->set_count(3);
  Receive(overflow);
  ASSERT_NE(Window(), nullptr);
  // This is a reference into the open window's request, so the contents are checked before the
  // click that ends the popup.
  const auto& contents = Window()->Request()->Contents;
  ASSERT_EQ(contents.size(), 3u);
  const auto icons = std::dynamic_pointer_cast<ContextPopupItemIcon>(contents[0]);
  ASSERT_TRUE(icons);
  ASSERT_EQ(icons->ItemInvens.size(), 1u);
  EXPECT_EQ(icons->ItemInvens[0]->item().key(), 5001);
  EXPECT_EQ(icons->ItemInvens[0]->item().count(), 3);
  EXPECT_EQ(std::dynamic_pointer_cast<ContextPopupText>(contents[1])->Text,
            GameStringData::Find2("item_Carrymax_questA_cancel"));
  EXPECT_EQ(std::dynamic_pointer_cast<ContextPopupText>(contents[2])->Text,
            GameStringData::Find2("item_Carrymax_questA_caution"));
  Click(0);
  // Giving up passes the overflow result itself to the callback, so the caller can tell it from a
  // success, which would be 0.
  EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{QuestManager::kInventoryOverflow, 3}}));

  frames.Step();
  manager.SendQuestAction(Action::TYPE_QUEST_ACTION_COMPLETE, "main_1", 5, record);
  // This overflow carries no reason items, so the icon row is left out and two texts remain
  // instead of three contents.
  Receive(Answer("main_1", Action::TYPE_QUEST_ACTION_COMPLETE, QuestManager::kInventoryOverflow, 5));
  ASSERT_NE(Window(), nullptr);
  ASSERT_EQ(Window()->Request()->Contents.size(), 2u) << "no item row without items";
  ASSERT_TRUE(Window()->Request()->OnCloseButton);
  Window()->Request()->OnCloseButton();
  // One pair came from the cancel button and one from the close button, so closing the window does
  // not leave the caller waiting.
  EXPECT_EQ(answers.size(), 2u);
}

// Rewards are cached under the quest each names, whatever the order of the
// answer's id list.
TEST_F(QuestProtocol, RewardInfoIsKeyedByTheQuestItNames) {
  KVNF::sc_reward_info_res res;
  res.add_quest_id("main_1");
  res.add_quest_id("main_2");
  KVNF::RewardInfo* second = res.add_reward();
  // The id list starts with main_1, but the only reward names main_2. Pairing rewards with ids by
  // position would store it under the wrong quest.
  second->set_quest_id("main_2");
  second->add_item()->mutable_item()->set_key(101);
  manager.OnRewardInfoRes(res);
  EXPECT_FALSE(manager.HasQuestReward("main_1"));
  ASSERT_TRUE(manager.HasQuestReward("main_2"));
  EXPECT_EQ(manager.GetQuestReward("main_2")->item(0).item().key(), 101);
}

TEST_F(QuestProtocol, TabListAnswersFindTheirCallbackByContextOrTab) {
  int byTab = 0, byContext = 0;
  // The first request registers its callback under the tab name, the second under its context 42.
  manager.SendQuestTabListReq("daily_m", [&](const KVNF::sc_quest_tab_list_res&) { ++byTab; }, {});
  manager.SendQuestTabListReq(42, {"a"}, [&](const KVNF::sc_quest_tab_list_res&) { ++byContext; }, {});
  KVNF::sc_quest_tab_list_res res;
  res.set_quest_tab("daily_m");
  // The answer matches both callbacks here, by tab and by context. The context is tried first and
  // the tab callback stays untouched.
  res.set_context(42);
  manager.On_sc_quest_tab_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(byContext, 1);
  EXPECT_EQ(byTab, 0);
  // With context 0 the tab name decides. The answer comes twice but the count ends at 1, because a
  // callback is used up by its first answer.
  res.set_context(0);
  manager.On_sc_quest_tab_list_res(AGENTTYPE::FIELD, 0, res);
  manager.On_sc_quest_tab_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(byTab, 1);
  const auto sent = faces.connector.SentOf<KVNF::cs_quest_tab_list_req>();
  ASSERT_EQ(sent.size(), 2u);
  // The three numbers are the statuses ACTIVE, FAILED and LOCKED, in the order the request adds
  // them.
  EXPECT_EQ(std::vector<int>(sent[0]->ignore_status().begin(), sent[0]->ignore_status().end()),
            (std::vector<int>{0, 4, 6}));
}

// A chosen reward is found among the quest's cached rewards by its group
// and drop key.
TEST_F(QuestProtocol, ASelectableRewardIsFoundByItsGroupAndDropKey) {
  EXPECT_EQ(manager.GetQuestSelectRewardInvenItem("main_1", 2, 70), nullptr) << "no cached reward";
  KVNF::sc_reward_info_res res;
  KVNF::RewardInfo* reward = res.add_reward();
  reward->set_quest_id("main_1");
  struct Reward {
    int key;
    int group;
    std::int64_t dropKey;
  };
  // Each wrong row fails in a different way: 10 has no property, 11 shares only group 2 and 13
  // shares only drop key 70. Item 12 alone matches both.
  for (const Reward& r : {Reward{10, 0, 0}, Reward{11, 2, 60}, Reward{12, 2, 70}, Reward{13, 3, 70}}) {
    KVNF::InvenItem* item = reward->add_item();
    item->mutable_item()->set_key(r.key);
    if (r.group == 0) continue;
    KVNF::TextItem* property = item->add_property();
    property->set_id(19);  // a selectable reward
    property->set_string_id(r.group);
    property->set_lvalue(r.dropKey);
  }
  manager.OnRewardInfoRes(res);
  const auto found = manager.GetQuestSelectRewardInvenItem("main_1", 2, 70);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->record().item().key(), 12);
  EXPECT_EQ(manager.GetQuestSelectRewardInvenItem("main_1", 1, 70), nullptr);
  EXPECT_EQ(manager.GetQuestSelectRewardInvenItem("", 2, 70), nullptr);
}

// The medal count of a sub-tab list reaches the views that watch the medals.
TEST_F(QuestProtocol, SubTabListTellsTheMedalWatchersTheCount) {
  // The medal count is static and outlives the test, so it is saved here and put back at the end.
  const std::int64_t saved = MirelPlayer::QuestMedal;
  std::int64_t told = -1;
  const auto token = MirelPlayer::QuestMedalObserver.Attach([&](const std::int64_t& count) { told = count; });
  // Resets the value in case attaching already reported the current count. After this, 7 can only
  // come from the list.
  told = -1;
  KVNF::sc_quest_subtab_list_res list;
  // A different item with count 80 stands first, so the medal must be found by its key and not by
  // its position.
  KVNF::InvenItem* other = list.add_subscribe()->add_item();
  other->mutable_item()->set_key(5);
  other->mutable_item()->set_count(80);
  KVNF::InvenItem* medal = list.mutable_subscribe(0)->add_item();
  medal->mutable_item()->set_key(QuestManager::kQuestMedalKey);
  medal->mutable_item()->set_count(7);
  manager.On_sc_quest_subtab_list_res(AGENTTYPE::FIELD, 0, list);
  EXPECT_EQ(MirelPlayer::QuestMedal, 7);
  EXPECT_EQ(told, 7);
  // The watcher writes to a local variable, so it has to be detached before the test ends, and
  // before the count is restored.
  MirelPlayer::QuestMedalObserver.Detach(token);
  MirelPlayer::SetQuestMedal(saved);
}

TEST_F(QuestProtocol, SubTabActionStopsAtAnUnknownSubTab) {
  KVNF::sc_quest_subtab_list_res list;
  for (int key : {1, 2}) {
    KVNF::QuestSubTab* tab = list.add_subtab_list();
    tab->set_key(key);
    // Key 1 gets floor 2 and key 2 gets floor 1. The floors are expected back as 1, 2, so the list
    // is ordered by floor and not by arrival.
    tab->set_floor(3 - key);
  }
  manager.On_sc_quest_subtab_list_res(AGENTTYPE::FIELD, 0, list);
  EXPECT_EQ(manager.GetRepeatQuestAllFloor(), (std::vector<std::int64_t>{1, 2}));
  int events = 0;
  manager._EventQuestSubtabActionRes.Add([&](const KVNF::sc_quest_subtab_action_res&) { ++events; });
  KVNF::sc_quest_subtab_action_res res;
  res.set_action(1);
  res.add_update_list()->set_key(2);
  res.mutable_update_list(0)->set_status(QuestSubTabStatus::OPEN);
  // Key 9 is in no list. The update of key 2 before it stays applied, but the event is not raised.
  res.add_update_list()->set_key(9);
  manager.On_sc_quest_subtab_action_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(events, 0);
  // Index 0 is the sub-tab with key 2, since its floor 1 sorts first.
  EXPECT_EQ(manager.GetSubTabStates()[0].questSubTab.status(), QuestSubTabStatus::OPEN);
  // A result other than 0 is reported in a message box that includes the number.
  res.set_result(12);
  manager.On_sc_quest_subtab_action_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_FALSE(faces.ui.boxes.empty());
  EXPECT_EQ(faces.ui.boxes.back().text, "FAILED REPEAT QUEST (Err 12)");
}

}  // namespace
