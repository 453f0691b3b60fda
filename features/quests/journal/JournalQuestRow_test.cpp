/*
 * Tests a journal quest row by binding it to a real quest manager, feeding that manager login
 * lists and server answers, and reading back which icons, texts and buttons are on show. The base
 * fixture owns the manager and the row; two derived fixtures add templates, one for the dialog
 * windows and one for the reward labels. The usual order is to log a quest in and then bind the
 * row with Set. Requests, item icons and party calls end in recording doubles, where the tests
 * look them up.
 */
#include <gtest/gtest.h>

#include "data/rows/GameQuestData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/dialog/SelectRewardGroupLabels.h"
#include "features/quests/dialog/UIQuestDialogPopup.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/journal/UIQuestInfoPanelFloorListItem.h"
#include "features/quests/journal/UIQuestInfoPanelMissionListItem.h"
#include "features/quests/journal/UIQuestInfoPanelQuestListItem.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabMain.h"
#include "features/quests/journal/testing/JournalWidgets.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/model/QuestStat.h"
#include "features/quests/npc/UINPCInteractionSimple.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "actor/MirelControlActor.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/itemicon/UISelectRewardItemGroupLabel.h"

// The quest rows of the journal: a row bound to the quest model, its
// counters, quick actions and windows, and the tab body's cells.
#include "ui/framework/ContextPopup.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "util/SingleInstance.h"

namespace {

using UI::Common::PopupWindow::ContextPopupText;
using UI::Common::PopupWindow::UIPopupWindow;

// Holds one row under the root, bound to a manager and an auto-quest that the fixture owns, for a
// player of level 10. Nothing is logged in at the start, so a quest has no state until Login gives
// it one.
class JournalQuestRow : public JournalWidgets {
 protected:
  void SetUp() override {
    JournalWidgets::SetUp();
    faces.SpawnPlayer(10);
    row = UIQuestInfoPanelQuestListItem::Build(root->transform());
    row->SetQuestModel(&manager, &autoQuest);
  }
  // Hands the manager a list with just this quest. Each entry of `progress` becomes one mission,
  // in order: {1} makes a quest with a single mission at progress 1, and the empty default makes
  // one without missions.
  void Login(const std::string& id, int status, std::vector<int> progress = {}) {
    KVNF::LoginResult_PCControl_Quests list;
    KVNF::Quest* quest = list.add_quests();
    quest->set_id(id);
    quest->set_status(status);
    for (int p : progress) quest->add_missions()->set_progress(p);
    manager.SetData(list);
  }
  // `completed` comes from the test and is not derived from the status given to Login, so the two
  // have to be chosen to fit each other.
  void Set(const char* id, bool completed, int subTab) { row->Set(GameQuestData::Find(id), completed, subTab); }
  std::vector<std::string> Counters() const {
    std::vector<std::string> shown;
    for (const auto& text : row->_countArrayText) {
      // Hidden texts are left out, so the size of the result is the number of counters on show,
      // and a string left in a hidden text does not count.
      if (text->sceneObject()->activeSelf()) shown.push_back(text->text());
    }
    return shown;
  }

  QuestManager manager;
  // Declared after the manager because it is built from it, and so is also destroyed before it.
  QuestAutoQuest autoQuest{manager};
  UIQuestInfoPanelQuestListItem* row = nullptr;
};

// In an open sub-tab a completed quest shows icon 2 under the dimmed image, with neither the
// action nor the quick button. The dialog button depends on the quest: c1 has it and sub_dungeon_1
// does not.
TEST_F(JournalQuestRow, ACompletedQuestIsDimmedAndLockedSubTabsShowTheLockedLook) {
  Set("c1", true, QuestSubTabStatus::ACTIVE);
  EXPECT_EQ(row->ShownIcon(), 2);
  EXPECT_EQ(row->_iconBgArrayImage[0]->color(), UIQuestInfoPanelQuestListItem::COLOR_ICON_BG_OUTSIDE[2]);
  EXPECT_TRUE(row->_dimmedImage->sceneObject()->activeSelf());
  EXPECT_FALSE(row->_actionButton->sceneObject()->activeSelf());
  EXPECT_FALSE(row->_quickQuestButton->sceneObject()->activeSelf());
  EXPECT_TRUE(row->_dialogButton->sceneObject()->activeSelf());
  Set("sub_dungeon_1", true, QuestSubTabStatus::ACTIVE);
  EXPECT_FALSE(row->_dialogButton->sceneObject()->activeSelf());
  // The sub-tab's state wins over the completed look: the same c1 goes from icon 2 to icon 4, yet
  // stays dimmed.
  for (int subTab : {QuestSubTabStatus::LOCK, QuestSubTabStatus::READY}) {
    Set("c1", true, subTab);
    EXPECT_EQ(row->ShownIcon(), 4) << subTab;
    EXPECT_EQ(row->_iconBgArrayImage[1]->color(), UIQuestInfoPanelQuestListItem::COLOR_ICON_BG_INSIDE[0]);
    EXPECT_TRUE(row->_dimmedImage->sceneObject()->activeSelf());
  }
  // This accepted quest would show icon 1 in an open sub-tab, as the counter test below expects.
  Login("q_zero", QuestStat::ACCEPTED, {0});
  Set("q_zero", false, QuestSubTabStatus::READY);
  EXPECT_EQ(row->ShownIcon(), 4);  // whatever its state
}

// q_zero is logged in with progress 0, so its one counter reads "0 / 3". q_std has no state, so
// its three counters come from the quest's own row and all start at 0. Locking the sub-tab then
// hides all three.
TEST_F(JournalQuestRow, CountersFromTheStateOrTheQuestRow) {
  Login("q_zero", QuestStat::ACCEPTED, {0});
  Set("q_zero", false, QuestSubTabStatus::ACTIVE);
  EXPECT_EQ(Counters(), std::vector<std::string>{"0 / 3"});
  EXPECT_EQ(row->ShownIcon(), 1);
  Set("q_std", false, QuestSubTabStatus::ACTIVE);
  EXPECT_EQ(Counters(), (std::vector<std::string>{"0 / 4", "0 / 6", "0 / 6"}));
  EXPECT_EQ(row->ShownIcon(), 4);  // no state: locked
  Set("q_std", false, QuestSubTabStatus::LOCK);
  EXPECT_TRUE(Counters().empty());
}

// The state a row shows for a player of level 10 in an open sub-tab: a
// quest above the level is locked and says its level; a failed one asks to
// be touched to quit; an offer to take up (active type 1) without a state
// cannot be pressed and offers to perform it; any other quest without a
// state is locked but pressable, so its press can say why.
TEST_F(JournalQuestRow, TheRowsStateFollowsTheLevelTheStatusAndTheOffer) {
  struct Case {
    const char* id;
    int status;  // of the state; DEACTIVE for none
    int icon;
    int colorIndex;
    const char* firstText;  // "" for none
    bool pressable;
    bool perform;
  };
  // Icon and colour are two separate indexes: the failed quest uses 3 for both, but the offer
  // pairs icon 0 with colour 1, and the locked quests pair icon 4 with colour 0.
  const Case cases[] = {
      {"q_high", QuestStat::DEACTIVE, 4, 0, "W!Quest_ReqLv", true, false},
      {"q_zero", QuestStat::FAILED, 3, 3, "W!QuestUI_touchtoquit", true, false},
      {"q_offer", QuestStat::DEACTIVE, 0, 1, "", false, true},
      {"q_std", QuestStat::DEACTIVE, 4, 0, "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // DEACTIVE means "no state" in this table, so the manager gets an empty list instead of a
    // quest with that status. This also clears what an earlier case logged in, such as the failed
    // q_zero before q_offer.
    if (c.status == QuestStat::DEACTIVE) {
      manager.SetData(KVNF::LoginResult_PCControl_Quests());
    } else {
      Login(c.id, c.status, {0});
    }
    Set(c.id, false, QuestSubTabStatus::ACTIVE);
    EXPECT_EQ(row->ShownIcon(), c.icon);
    EXPECT_EQ(row->_iconBgArrayImage[0]->color(), UIQuestInfoPanelQuestListItem::COLOR_ICON_BG_OUTSIDE[c.colorIndex]);
    EXPECT_EQ(row->_iconBgArrayImage[1]->color(), UIQuestInfoPanelQuestListItem::COLOR_ICON_BG_INSIDE[c.colorIndex]);
    engine::Text* first = row->_descArrayText[0].Get();
    // A hidden text counts as empty, whatever string it still holds, which is how a case asks for
    // no text at all.
    EXPECT_EQ(first->sceneObject()->activeSelf() ? first->text() : std::string(), c.firstText);
    EXPECT_EQ(row->IsPressable(), c.pressable);
    EXPECT_EQ(row->_actionButton->sceneObject()->activeSelf(), c.perform);
    EXPECT_FALSE(row->_dimmedImage->sceneObject()->activeSelf());
  }
}

// Without a window to take the quest over, the quick press sends one action request itself. The
// result listener is checked after the answer has gone through the manager, and has then been
// called exactly once, with 0.
TEST_F(JournalQuestRow, QuickAcceptOfAUiQuestInAnyCase) {
  Login("q_ui", QuestStat::ACTIVE);
  std::vector<int> results;
  row->SetEventQuestActionResult([&](int action) { results.push_back(action); });
  Set("q_ui", false, QuestSubTabStatus::ACTIVE);
  ASSERT_TRUE(row->_quickQuestButton->sceneObject()->activeSelf());
  EXPECT_EQ(row->_quickQuestButtonText->text(), "W!QuestUI_btnaccept");
  row->_quickQuestButton->onClick.Invoke();
  const auto sent = faces.connector.SentOf<KVNF::cs_quest_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->quest_id(), "q_ui");
  KVNF::sc_quest_action_res res;
  // The answer carries the request's own context, which ties it to the press that sent it.
  res.set_context(sent[0]->context());
  res.set_quest_id("q_ui");
  res.set_action(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT));
  res.set_result(1);
  manager.On_sc_quest_action_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(results, std::vector<int>{0});
}

// With the simple quest window at hand the quick press hands the quest to
// it and sends nothing itself; the dialog button opens the transcript.
class JournalQuestRowWithWindows : public JournalQuestRow {
 protected:
  void AddTemplates() override {
    AddTemplate(std::string(UINPCInteractionSimple::kTemplatePath) + ".template", "UINPCInteractionSimple",
                UINPCInteractionSimple::BuildTemplate);
    AddTemplate(std::string(UIQuestDialogPopup::kTemplatePath) + ".template", "UIQuestDialogPopup",
                UIQuestDialogPopup::BuildTemplate);
    // Only the transcript popup is registered with the manager of views; the simple window has
    // just its template and is reached through GetDefault.
    Core::UI::Manager::Register<UIQuestDialogPopup>();
  }
  void SetUp() override {
    JournalQuestRow::SetUp();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    // The test does not hand the quest manager to the windows, so it is published here for code
    // that looks it up as the single instance. The fixture still owns it, and TearDown forgets it
    // before the member is destroyed.
    SingleInstance<QuestManager>::Set(&manager);
  }
  void TearDown() override {
    SingleInstance<QuestManager>::Forget();
    JournalQuestRow::TearDown();
  }
};

// The quest, its status and the button are the same as in the quick accept test above; the
// templates added by this fixture are what turns the press from a request into a window.
TEST_F(JournalQuestRowWithWindows, TheQuickPressOpensTheSimpleWindowAndTheDialogButtonTheTranscript) {
  Login("q_ui", QuestStat::ACTIVE);
  Set("q_ui", false, QuestSubTabStatus::ACTIVE);
  row->_quickQuestButton->onClick.Invoke();
  ASSERT_NE(UINPCInteractionSimple::GetDefault(), nullptr);
  EXPECT_TRUE(UINPCInteractionSimple::GetDefault()->IsShow());
  EXPECT_TRUE(faces.connector.SentOf<KVNF::cs_quest_action_req>().empty());
  // The quest is now accepted, but the row is not bound again, so the dialog press acts on the row
  // as it was set while the quest was active.
  Login("q_ui", QuestStat::ACCEPTED);
  MirelDialogManager dialog{manager, autoQuest};
  row->_dialogButton->onClick.Invoke();
  EXPECT_NE(UIQuestDialogPopup::Get(), nullptr);
}

// A board quest without a state shows the perform button like q_offer does, but can also be
// pressed. Its button does not act at once: it opens a popup whose single text asks about
// activating the quest. In a locked sub-tab the row can no longer be pressed.
TEST_F(JournalQuestRow, ABoardQuestWithoutStateOffersToPerformIt) {
  Set("b_new", false, QuestSubTabStatus::ACTIVE);
  EXPECT_EQ(row->ShownIcon(), 0);
  ASSERT_TRUE(row->_actionButton->sceneObject()->activeSelf());
  EXPECT_TRUE(row->IsPressable());
  row->_actionButton->onClick.Invoke();
  UIPopupWindow* window = UIPopupWindow::Get();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Request()->Contents.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<ContextPopupText>(window->Request()->Contents[0])->Text, "W!QuestUI_activateMsg");
  Set("b_new", false, QuestSubTabStatus::LOCK);
  EXPECT_FALSE(row->IsPressable());
  int presses = 0;
  row->SetOnClickListener([&] { ++presses; });
  // The click is raised on the button itself, so a count of 0 shows that the row holds the press
  // back before it reaches the listener.
  row->_selectButton->onClick.Invoke();
  EXPECT_EQ(presses, 0);
}

TEST_F(JournalQuestRow, TheTabBodyBindsQuestAndDetailCells) {
  Login("j1", QuestStat::ACCEPTED, {1});
  UIQuestInfoPanelTabMain tab(manager);
  // The tab is filled step by step: Show names the tab, the answer names the same one, and the
  // reward listener is called directly. The floor and row cells are bound only after that.
  tab.Show("main");
  KVNF::sc_quest_subtab_list_res res;
  res.set_tab("main");
  manager.On_sc_quest_subtab_list_res(AGENTTYPE::FIELD, 0, res);
  tab.EventQuestRewardInfoListener();
  auto* floor = UIQuestInfoPanelFloorListItem::Build(root->transform());
  tab.UpdateFloorListItem(0, floor);
  EXPECT_EQ(floor->FloorType(), QuestFloorType::Child);
  EXPECT_TRUE(floor->_tagObject->activeSelf());  // an accepted quest on the floor
  EXPECT_TRUE(floor->_activePanel[1]->activeSelf());

  auto* cell = UIQuestInfoPanelRowItem::Build(root->transform());
  cell->SetQuestModel(&manager, &autoQuest);
  tab.UpdateRowListItem(0, cell);
  EXPECT_TRUE(cell->_uiQuestItem->sceneObject()->activeSelf());
  EXPECT_FALSE(cell->_uiMissionItem->sceneObject()->activeSelf());
  // j1 was logged in with progress 1, hence "1 / 2".
  EXPECT_EQ(cell->_uiQuestItem->_countArrayText[0]->text(), "1 / 2");
  // The press selects the quest, after which the tab has two rows: the quest at index 0 and its
  // detail at index 1.
  cell->_uiQuestItem->_selectButton->onClick.Invoke();
  ASSERT_EQ(tab.Rows().size(), 2u);
  // The same cell is bound again to a row of the other kind, as a recycling list does, so it has
  // to hide its quest part as well as show its mission part.
  tab.UpdateRowListItem(1, cell);
  EXPECT_FALSE(cell->_uiQuestItem->sceneObject()->activeSelf());
  EXPECT_TRUE(cell->_uiMissionItem->sceneObject()->activeSelf());
  EXPECT_EQ(cell->_uiMissionItem->_giveUpButtonText->text(), "W!QuestUI_btngiveup");
  // With two rows the last index is 1, so the cell keeps the detail it already shows.
  tab.UpdateRowListItem(2, cell);  // beyond the rows: nothing
  EXPECT_TRUE(cell->_uiMissionItem->sceneObject()->activeSelf());
}

// The rewards are given to the manager before the row is bound, and a frame passes before the
// strip is read. Binding the same row to a quest without rewards afterwards shows that the two old
// ones do not stay behind.
TEST_F(JournalQuestRow, TheRewardStripShowsTheCachedRewardsOfTheBoundQuest) {
  Login("q_zero", QuestStat::ACCEPTED, {0});
  KVNF::sc_reward_info_res res;
  KVNF::RewardInfo* reward = res.add_reward();
  reward->set_quest_id("q_zero");
  reward->add_item()->mutable_item()->set_key(5001);
  reward->add_item()->mutable_item()->set_key(5002);
  manager.OnRewardInfoRes(res);
  Set("q_zero", false, QuestSubTabStatus::ACTIVE);
  frames.Step();
  EXPECT_EQ(row->RewardCount(), 2);
  EXPECT_EQ(row->_uiQuestRewardScrollView->shownItemCount(), 2);
  // The recorded call begins with the item key, so these two lines tie each of the two rewards to
  // an icon of its own.
  EXPECT_TRUE(items.Has("SetInvenItemData(5001,12,false,false)"));
  EXPECT_TRUE(items.Has("SetInvenItemData(5002,12,false,false)"));
  Set("q_std", false, QuestSubTabStatus::ACTIVE);  // no rewards known
  frames.Step();
  EXPECT_EQ(row->RewardCount(), 0);
  EXPECT_EQ(row->_uiQuestRewardScrollView->shownItemCount(), 0);
}

// The strip's "choose" labels: one per group of selectable rewards, in the
// order the groups first come, over the group's first shown reward and as
// wide as the group; a group whose first reward is out of sight ends them.
class JournalQuestRowLabels : public JournalQuestRow {
 protected:
  // Id of the property that marks a reward as selectable; AnswerRewards writes the group number
  // into that property's string_id.
  static constexpr int kSelectableProperty = 19;
  void AddTemplates() override {
    AddTemplate(SelectRewardGroupLabels::kTemplatePath, SelectRewardGroupLabels::kBuilder,
                [](engine::SceneObject& root) { SelectRewardGroupLabels::BuildTemplate(root, 72); });
  }
  // The quest's rewards, each with its selectable group (0: a fixed one).
  void AnswerRewards(const std::string& questId, const std::vector<int>& groups) {
    KVNF::sc_reward_info_res res;
    KVNF::RewardInfo* reward = res.add_reward();
    reward->set_quest_id(questId);
    for (int group : groups) {
      KVNF::InvenItem* item = reward->add_item();
      item->mutable_item()->set_key(5001);
      // A fixed reward gets no property at all, rather than one with group 0.
      if (group == 0) continue;
      KVNF::TextItem* property = item->add_property();
      property->set_id(kSelectableProperty);
      property->set_string_id(group);
    }
    manager.OnRewardInfoRes(res);
  }
  float ItemX(int index) const {
    engine::RecyclingListItem* item = row->_uiQuestRewardScrollView->GetShownItemByItemIndex(index);
    // An index that is not on show gives -1, so a wrong assumption about the strip ends in a
    // failed comparison instead of a null access.
    return item ? engine::RectTransform::Of(item->sceneObject())->anchoredPosition().x : -1.0f;
  }
  static float Width(const engine::Ref<UISelectRewardItemGroupLabel>& label) {
    return engine::RectTransform::Of(label->sceneObject())->sizeDelta().x;
  }
};

// The groups {2, 2, 7, 7, 7} start at indexes 0 and 2 and hold two and three rewards, which gives
// labels 144 and 216 wide over those two items.
TEST_F(JournalQuestRowLabels, EachShownGroupGetsALabelAsWideAsItsRewards) {
  Login("q_zero", QuestStat::ACCEPTED, {0});
  AnswerRewards("q_zero", {2, 2, 7, 7, 7});
  Set("q_zero", false, QuestSubTabStatus::ACTIVE);
  const auto& labels = row->ActiveSelectableLabels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_FLOAT_EQ(Width(labels[0]), 72 * 2);
  EXPECT_FLOAT_EQ(Width(labels[1]), 72 * 3);
  EXPECT_FLOAT_EQ(labels[0]->transform()->localPosition().x, ItemX(0));
  EXPECT_FLOAT_EQ(labels[1]->transform()->localPosition().x, ItemX(2));
  EXPECT_TRUE(labels[0]->sceneObject()->activeSelf());
  // Copied out of the list before the next Set empties it, so the label itself can still be
  // checked for being hidden.
  const engine::Ref<UISelectRewardItemGroupLabel> first = labels[0];
  // The same row bound to a quest without rewards keeps none of them.
  Set("q_std", false, QuestSubTabStatus::ACTIVE);
  EXPECT_TRUE(row->ActiveSelectableLabels().empty());
  EXPECT_FALSE(first->sceneObject()->activeSelf());
}

TEST_F(JournalQuestRowLabels, AGroupStartingOutOfSightEndsTheLabels) {
  // Five rewards fit the strip: group 4 starts at the sixth, so group 9
  // (first seen later in the list, though shown) gets no label either.
  Login("q_zero", QuestStat::ACCEPTED, {0});
  AnswerRewards("q_zero", {0, 3, 3, 0, 0, 4, 9, 4});
  Set("q_zero", false, QuestSubTabStatus::ACTIVE);
  // Checks the premise first: if a sixth reward were on show, group 4 would not start out of sight
  // and the counts below would mean nothing.
  ASSERT_EQ(row->_uiQuestRewardScrollView->GetShownItemByItemIndex(5), nullptr);
  ASSERT_EQ(row->ActiveSelectableLabels().size(), 1u);
  // The fixed reward at index 0 gets no label, so the only one lies over index 1 and covers
  // indexes 1 and 2, 144 wide.
  EXPECT_FLOAT_EQ(row->ActiveSelectableLabels()[0]->transform()->localPosition().x, ItemX(1));
  EXPECT_FLOAT_EQ(Width(row->ActiveSelectableLabels()[0]), 72 * 2);
  // A label given back goes hidden to the pool and comes out again.
  UISelectRewardItemGroupLabel* label = row->ActiveSelectableLabels()[0].Get();
  row->RemoveSelectableItemGroupLabel(label);
  EXPECT_TRUE(row->ActiveSelectableLabels().empty());
  EXPECT_FALSE(label->sceneObject()->activeSelf());
  EXPECT_EQ(row->GetSelectableItemGroupLabel(), label);
}

// The party button: an accepted quest on an ordinary field while no quest
// queue runs; a press asks for matching, and the queue's entry hides the
// button until it ends.
TEST_F(JournalQuestRow, ThePartyButtonOffersMatchingForAnAcceptedQuestOutsideAQueue) {
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  struct Case {
    int status;
    CapsuleExType capsule;
    bool queued;
    bool shown;
  };
  // Each case after the first changes one condition of the shown one: a running queue, a boss
  // capsule, or a status other than accepted.
  const Case cases[] = {
      {QuestStat::ACCEPTED, CapsuleExType::NORMAL, false, true},
      {QuestStat::ACCEPTED, CapsuleExType::NORMAL, true, false},
      {QuestStat::ACCEPTED, CapsuleExType::BOSS, false, false},
      {QuestStat::ACTIVE, CapsuleExType::NORMAL, false, false},
      {QuestStat::COMPLETABLE, CapsuleExType::NORMAL, false, false},
  };
  for (const Case& c : cases) {
    context.curCapsuleIdent = MirelCapsuleIdent{c.capsule, "s"};
    // Emptied for each case, so the entry inserted for the queued one does not hide the button in
    // those after it.
    faces.actors.waittingEntryTypes.clear();
    if (c.queued) faces.actors.waittingEntryTypes.insert(1);
    Login("q_zero", c.status, {0});
    Set("q_zero", false, QuestSubTabStatus::ACTIVE);
    EXPECT_EQ(row->_partyButton->sceneObject()->activeSelf(), c.shown) << c.status << " " << c.queued;
  }
  // The last case left the quest completable, so the shown state is set up again before the press.
  context.curCapsuleIdent = MirelCapsuleIdent{CapsuleExType::NORMAL, "s"};
  faces.actors.waittingEntryTypes.clear();
  Login("q_zero", QuestStat::ACCEPTED, {0});
  Set("q_zero", false, QuestSubTabStatus::ACTIVE);
  row->_partyButton->onClick.Invoke();
  // The request names the quest as "QUEST#" followed by its id.
  EXPECT_TRUE(faces.parties.Has("SendPartyMatching(QUEST#q_zero,1,1)"));
  KVNF::PCControlWaittingEntry entry;
  entry.set_type(1);
  // The set holds the state of the queue and the event only announces the change, so the set is
  // updated first, both here and for the deletion below.
  faces.actors.waittingEntryTypes.insert(1);
  MirelControlActor::EventWaittingEntryAdd().Invoke(entry);
  EXPECT_FALSE(row->_partyButton->sceneObject()->activeSelf());
  // Invoke reaches the handler even though the button is hidden, so the handler has to refuse by
  // itself; the count stays at 1.
  row->_partyButton->onClick.Invoke();  // queued: no second request
  EXPECT_EQ(faces.parties.Count("SendPartyMatching"), 1);
  faces.actors.waittingEntryTypes.clear();
  MirelControlActor::EventWaittingEntryDelete().Invoke(entry, 1);
  EXPECT_TRUE(row->_partyButton->sceneObject()->activeSelf());
  Set("q_std", false, QuestSubTabStatus::ACTIVE);  // no state: hidden
  EXPECT_FALSE(row->_partyButton->sceneObject()->activeSelf());
  // The context comes from getDefault and not from the fixture, so a capsule left in it could
  // reach later tests.
  context.curCapsuleIdent.reset();
}

}  // namespace
