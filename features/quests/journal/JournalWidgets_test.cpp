#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Transform.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/journal/FloorInfo.h"
#include "features/quests/journal/UIQuestInfoPanelFloorListItem.h"
#include "features/quests/journal/UIQuestInfoPanelMissionListItem.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/dialog/UIQuestDialogPopup.h"
#include "features/quests/journal/UIQuestInfoPanelQuestListItem.h"
#include "features/quests/npc/UINPCInteractionSimple.h"
#include "ui/framework/Manager.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabMain.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillActiveState.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillGradeListItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillMedalPanel.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/model/QuestStat.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "services/testing/RecordingUIFramework.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

constexpr const char* kJournalWidgetsTestQuests = R"([
  {"quest_id": "m1", "quest_tab": "main", "quest_desc": "desc_m1"},
  {"quest_id": "m2", "quest_tab": "main", "cancel_allow": 1},
  {"quest_id": "c1", "quest_tab": "main"},
  {"quest_id": "sub_dungeon_1", "quest_tab": "sub"},
  {"quest_id": "q_zero", "quest_tab": "main"},
  {"quest_id": "q_std", "quest_tab": "main", "mission_count": 3, "mission_value_count1": 4, "mission_value_count2": 6},
  {"quest_id": "q_ui", "quest_tab": "sub", "occur_type": "UI"},
  {"quest_id": "b_new", "quest_tab": "board"},
  {"quest_id": "j1", "quest_tab": "main", "subtab": 1, "Quest_onoff": 1}])";
constexpr const char* kJournalWidgetsTestFields = R"([
  {"quest_Tab": "main", "quest_subTab": 1, "quest_subTabTitle": "floor_1", "quest_tower": 0}])";
constexpr const char* kJournalWidgetsTestMissions = R"([
  {"quest_id": "q_zero", "type": 4, "count": 3},
  {"quest_id": "j1", "type": 4, "count": 2}])";

KVNF::QuestSubTab Grade(int status, int price = 5) {
  KVNF::QuestSubTab subtab;
  subtab.set_status(status);
  subtab.set_title("grade_1");
  subtab.set_itemkey_money(109);
  subtab.set_itemcount(price);
  return subtab;
}

bool Shown(engine::Component* part) { return part && part->sceneObject()->activeSelf(); }

class JournalWidgets : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplates();
    Pack();
    strings.texts["grade_1"] = "Bronze";
    rows = std::make_unique<QuestRowTables>(QuestRowTables::Sources{.quests = kJournalWidgetsTestQuests, .missions = kJournalWidgetsTestMissions, .fields = kJournalWidgetsTestFields});
    root = engine::SceneObject::CreateWith<engine::RectTransform>("Root");
    savedMedals = MirelPlayer::QuestMedal;
    savedMax = MirelPlayer::MaxQuestMedal;
  }
  // The templates a fixture packs besides none.
  virtual void AddTemplates() {}
  void TearDown() override {
    MirelPlayer::QuestMedal = savedMedals;
    MirelPlayer::MaxQuestMedal = savedMax;
    engine::SceneObject::Destroy(root);
    frames.Step();
    rows.reset();
    UITestBed::TearDown();
  }

  QuestsTestFaces faces;
  RecordingStrings& strings = faces.strings;
  RecordingHud& hud = faces.hud;
  RecordingUIFramework& ui = faces.ui;
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  std::unique_ptr<QuestRowTables> rows;
  engine::SceneObject* root = nullptr;
  std::int64_t savedMedals = 0;
  int savedMax = 0;
};

TEST_F(JournalWidgets, AReadyGradeCanBeChallengedWithEnoughMedals) {
  auto* cell = UIQuestInfoPanelTabFulfillGradeListItem::Build(root->transform());
  int challenges = 0;
  cell->SetOnClickChallengeButtonListener([&] { ++challenges; });
  MirelPlayer::QuestMedal = 5;
  cell->Set(Grade(QuestSubTabStatus::READY));
  EXPECT_TRUE(cell->_ButtonChallenge->interactable());
  EXPECT_FALSE(Shown(cell->_ButtonChallengeDisabled.Get()));
  EXPECT_FALSE(Shown(cell->_ButtonGiveup.Get()));
  EXPECT_EQ(cell->_TextMedalValue->text(), "5");
  cell->_ButtonChallenge->onClick.Invoke();
  EXPECT_EQ(challenges, 1);

  MirelPlayer::QuestMedal = 4;
  cell->Set(Grade(QuestSubTabStatus::READY));
  EXPECT_FALSE(cell->_ButtonChallenge->interactable());
  ASSERT_TRUE(Shown(cell->_ButtonChallengeDisabled.Get()));
  cell->_ButtonChallengeDisabled->onClick.Invoke();
  EXPECT_EQ(challenges, 1);
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!QuestUI_repeat_medalInsufficient,3,100)")) << hud.calls.back();
}

TEST_F(JournalWidgets, ButtonsAndLooksFollowTheGradeStatus) {
  auto* cell = UIQuestInfoPanelTabFulfillGradeListItem::Build(root->transform());
  int giveUps = 0;
  cell->SetOnClickGiveupButtonListener([&] { ++giveUps; });
  cell->Set(Grade(QuestSubTabStatus::ACTIVE));
  EXPECT_TRUE(Shown(cell->_ButtonGiveup.Get()));
  EXPECT_FALSE(Shown(cell->_ButtonChallenge.Get()));
  EXPECT_TRUE(Shown(cell->_activeState->_TextProgress.Get()));
  EXPECT_TRUE(Shown(cell->_activeState->_ImageDoingDeco.Get()));
  EXPECT_EQ(cell->_activeState->_TextGrade->text(), "Bronze");
  cell->_ButtonGiveup->onClick.Invoke();
  EXPECT_EQ(giveUps, 1);

  for (int status : {QuestSubTabStatus::OPEN, QuestSubTabStatus::LOCK}) {
    cell->Set(Grade(status));
    EXPECT_FALSE(Shown(cell->_ButtonGiveup.Get())) << status;
    EXPECT_FALSE(Shown(cell->_ButtonChallenge.Get())) << status;
    EXPECT_FALSE(Shown(cell->_ButtonChallengeDisabled.Get())) << status;
    EXPECT_FALSE(Shown(cell->_inactiveState->_TextProgress.Get())) << status;
  }
  cell->SetSelected(true);
  EXPECT_TRUE(Shown(cell->_activeState.Get()));
  EXPECT_FALSE(Shown(cell->_inactiveState.Get()));
  cell->SetSelected(false);
  EXPECT_FALSE(Shown(cell->_activeState.Get()));
  EXPECT_TRUE(Shown(cell->_inactiveState.Get()));
}

TEST_F(JournalWidgets, TheMedalGaugeStopsFullAndTheTextShowsTheStock) {
  auto* panel = UIQuestInfoPanelTabFulfillMedalPanel::Build(root->transform());
  const float full = engine::RectTransform::Of(panel->_ImageGauge->sceneObject())->sizeDelta().x;
  auto maskWidth = [&] { return engine::RectTransform::Of(panel->_ImageGaugeMask->sceneObject())->sizeDelta().x; };
  MirelPlayer::MaxQuestMedal = 100;
  MirelPlayer::QuestMedal = 150;
  panel->Refresh();
  EXPECT_EQ(panel->_TextGaugeAmount->text(), "150/100");
  EXPECT_FLOAT_EQ(maskWidth(), full);
  MirelPlayer::QuestMedal = 25;
  panel->Refresh();
  EXPECT_FLOAT_EQ(maskWidth(), full / 4);
  EXPECT_TRUE(panel->_PanelWait->activeSelf());
  EXPECT_EQ(panel->_TextMedalState->text(), "W!QuestUI_repeat_medalOwn");
}

TEST_F(JournalWidgets, TheWaitTimeReadsHoursOfTheDayMinutesAndSeconds) {
  auto* panel = UIQuestInfoPanelTabFulfillMedalPanel::Build(root->transform());
  panel->SetMedalWaitTime(275, 4000);
  EXPECT_EQ(panel->_TextWaitTime->text(), "01:02:05");
  EXPECT_EQ(UIQuestInfoPanelTabFulfillMedalPanel::FormatWaitTime(90000), "01:00:00");
  EXPECT_EQ(UIQuestInfoPanelTabFulfillMedalPanel::FormatWaitTime(59.9), "00:00:59");
}

TEST_F(JournalWidgets, FloorCellsShowTheirKindSelectionAndTag) {
  auto* cell = UIQuestInfoPanelFloorListItem::Build(root->transform());
  int presses = 0;
  cell->SetOnClickListener([&] { ++presses; });
  cell->SetFloor(QuestFloorType::Parent, "main", FloorInfo(10, "tower_10", {-999}), false);
  EXPECT_TRUE(cell->_parentPanel->activeSelf());
  EXPECT_FALSE(cell->_normalPanel->activeSelf());
  EXPECT_FALSE(cell->_tagObject->activeSelf());
  cell->SetSelected(false);
  EXPECT_FLOAT_EQ(cell->_parentSelectIconImage->transform()->localScale().y, -1.0f);
  cell->SetSelected(true);
  EXPECT_FLOAT_EQ(cell->_parentSelectIconImage->transform()->localScale().y, 1.0f);

  cell->SetFloor(QuestFloorType::Child, "main", FloorInfo(10, "floor_1", {1}), true);
  EXPECT_TRUE(cell->_childPanel->activeSelf());
  EXPECT_FALSE(cell->_parentPanel->activeSelf());
  EXPECT_EQ(cell->_floorText->text(), "W!floor_1");
  EXPECT_TRUE(cell->_tagObject->activeSelf());
  EXPECT_EQ(cell->_tagText->text(), "W!Quest_InProgress");
  cell->SetSelected(true);
  EXPECT_TRUE(cell->_activePanel[1]->activeSelf());
  cell->SetSelected(false);
  EXPECT_FALSE(cell->_activePanel[1]->activeSelf());
  cell->_button->onClick.Invoke();
  EXPECT_EQ(presses, 1);
}

TEST_F(JournalWidgets, DetailRowButtonByTabAndStatus) {
  using Row = UIQuestInfoPanelMissionListItem;
  using C = Row::Caption;
  struct Case {
    const char* tab;
    int status;
    int activeType;
    QuestInfoMode mode;
    std::optional<C> expected;
  };
  const QuestInfoMode info = QuestInfoMode::QuestInfo;
  const QuestInfoMode board = QuestInfoMode::BoardInfo;
  const Case cases[] = {
      {"main", QuestStat::ACCEPTED, 0, info, C::GiveUp},    {"main", QuestStat::FAILED, 0, info, C::GiveUp},
      {"main", QuestStat::ACTIVE, 1, info, std::nullopt},   {"sub", QuestStat::ACTIVE, 1, info, C::Cancel},
      {"sub", QuestStat::ACCEPTED, 0, info, std::nullopt},  {"board", QuestStat::ACCEPTED, 0, board, C::GiveUp},
      {"board", QuestStat::ACTIVE, 1, info, C::Delete},     {"board", QuestStat::ACTIVE, 1, board, C::Cancel},
      {"repeat", QuestStat::ACTIVE, 1, board, C::Delete},   {"repeat", QuestStat::ACTIVE, 0, board, std::nullopt},
      {"daily_m", QuestStat::ACTIVE, 0, info, C::GiveUp},   {"daily_m", QuestStat::COMPLETED, 0, info, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Row::ButtonOf(c.tab, c.status, c.activeType, c.mode), c.expected) << c.tab << " " << c.status;
  }
}

TEST_F(JournalWidgets, DetailRowGivesUpAfterConfirmation) {
  QuestManager manager;
  QuestAutoQuest autoQuest(manager);
  KVNF::LoginResult_PCControl_Quests list;
  KVNF::Quest* quest = list.add_quests();
  quest->set_id("m1");
  quest->set_status(QuestStat::ACCEPTED);
  manager.SetData(list);
  auto* row = UIQuestInfoPanelMissionListItem::Build(root->transform());
  row->SetQuestModel(&manager, &autoQuest);
  std::vector<std::string> givenUp;
  row->SetGiveUpEvent([&](const std::string& id) { givenUp.push_back(id); });
  row->Set(QuestInfoMode::QuestInfo, GameQuestData::Find("m1"), nullptr);
  EXPECT_EQ(row->_TextDesc->text(), "W!desc_m1");
  ASSERT_TRUE(row->_giveUpButton->sceneObject()->activeSelf());
  EXPECT_EQ(row->_giveUpButtonText->text(), "W!QuestUI_btngiveup");
  row->_giveUpButton->onClick.Invoke();
  ASSERT_EQ(ui.boxes.size(), 1u);
  ASSERT_TRUE(ui.boxes.back().onConfirm);
  ui.boxes.back().onConfirm();
  EXPECT_TRUE(givenUp.empty());  // the give-up is reported once the server agrees
  const auto sent = faces.connector.SentOf<KVNF::cs_quest_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  KVNF::sc_quest_action_res res;
  res.set_context(sent.back()->context());
  res.set_quest_id("m1");
  res.set_action(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_CANCEL));
  manager.On_sc_quest_action_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(givenUp, std::vector<std::string>{"m1"});
  // A quest that may not be left shows no button.
  row->Set(QuestInfoMode::QuestInfo, GameQuestData::Find("m2"), nullptr);
  EXPECT_FALSE(row->_giveUpButton->sceneObject()->activeSelf());
}

class JournalQuestRow : public JournalWidgets {
 protected:
  void SetUp() override {
    JournalWidgets::SetUp();
    faces.SpawnPlayer(10);
    row = UIQuestInfoPanelQuestListItem::Build(root->transform());
    row->SetQuestModel(&manager, &autoQuest);
  }
  void Login(const std::string& id, int status, std::vector<int> progress = {}) {
    KVNF::LoginResult_PCControl_Quests list;
    KVNF::Quest* quest = list.add_quests();
    quest->set_id(id);
    quest->set_status(status);
    for (int p : progress) quest->add_missions()->set_progress(p);
    manager.SetData(list);
  }
  void Set(const char* id, bool completed, int subTab) { row->Set(GameQuestData::Find(id), completed, subTab); }
  std::vector<std::string> Counters() const {
    std::vector<std::string> shown;
    for (const auto& text : row->_countArrayText) {
      if (text->sceneObject()->activeSelf()) shown.push_back(text->text());
    }
    return shown;
  }

  QuestManager manager;
  QuestAutoQuest autoQuest{manager};
  UIQuestInfoPanelQuestListItem* row = nullptr;
};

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
  for (int subTab : {QuestSubTabStatus::LOCK, QuestSubTabStatus::READY}) {
    Set("c1", true, subTab);
    EXPECT_EQ(row->ShownIcon(), 4) << subTab;
    EXPECT_EQ(row->_iconBgArrayImage[1]->color(), UIQuestInfoPanelQuestListItem::COLOR_ICON_BG_INSIDE[0]);
    EXPECT_TRUE(row->_dimmedImage->sceneObject()->activeSelf());
  }
  Login("q_zero", QuestStat::ACCEPTED, {0});
  Set("q_zero", false, QuestSubTabStatus::READY);
  EXPECT_EQ(row->ShownIcon(), 4);  // whatever its state
}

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

TEST_F(JournalQuestRow, QuickAcceptOfAUiQuestInAnyCase) {
  Login("q_ui", QuestStat::ACTIVE);
  std::vector<int> results;
  row->SetEventQuestActionResult([&](int action) { results.push_back(action); });
  int closed = 0;
  row->SetBeforeQuickAction([&] { ++closed; });
  Set("q_ui", false, QuestSubTabStatus::ACTIVE);
  ASSERT_TRUE(row->_quickQuestButton->sceneObject()->activeSelf());
  EXPECT_EQ(row->_quickQuestButtonText->text(), "W!QuestUI_btnaccept");
  row->_quickQuestButton->onClick.Invoke();
  EXPECT_EQ(closed, 1);
  const auto sent = faces.connector.SentOf<KVNF::cs_quest_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->quest_id(), "q_ui");
  KVNF::sc_quest_action_res res;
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
    Core::UI::Manager::Register<UIQuestDialogPopup>();
  }
  void SetUp() override {
    JournalQuestRow::SetUp();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    UINPCInteractionSimple::quests = &manager;
  }
  void TearDown() override {
    UINPCInteractionSimple::quests = nullptr;
    JournalQuestRow::TearDown();
  }
};

TEST_F(JournalQuestRowWithWindows, TheQuickPressOpensTheSimpleWindowAndTheDialogButtonTheTranscript) {
  Login("q_ui", QuestStat::ACTIVE);
  int closed = 0;
  row->SetBeforeQuickAction([&] { ++closed; });
  Set("q_ui", false, QuestSubTabStatus::ACTIVE);
  row->_quickQuestButton->onClick.Invoke();
  EXPECT_EQ(closed, 1);
  ASSERT_NE(UINPCInteractionSimple::GetDefault(), nullptr);
  EXPECT_TRUE(UINPCInteractionSimple::GetDefault()->IsShow());
  EXPECT_TRUE(faces.connector.SentOf<KVNF::cs_quest_action_req>().empty());
  Login("q_ui", QuestStat::ACCEPTED);
  MirelDialogManager dialog{manager, autoQuest};
  row->_dialogButton->onClick.Invoke();
  EXPECT_NE(UIQuestDialogPopup::Get(), nullptr);
}

TEST_F(JournalQuestRow, ABoardQuestWithoutStateOffersToPerformIt) {
  Set("b_new", false, QuestSubTabStatus::ACTIVE);
  EXPECT_EQ(row->ShownIcon(), 0);
  ASSERT_TRUE(row->_actionButton->sceneObject()->activeSelf());
  EXPECT_TRUE(row->IsPressable());
  row->_actionButton->onClick.Invoke();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "W!QuestUI_activateMsg");
  Set("b_new", false, QuestSubTabStatus::LOCK);
  EXPECT_FALSE(row->IsPressable());
  int presses = 0;
  row->SetOnClickListener([&] { ++presses; });
  row->_selectButton->onClick.Invoke();
  EXPECT_EQ(presses, 0);
}

TEST_F(JournalQuestRow, TheTabBodyBindsQuestAndDetailCells) {
  Login("j1", QuestStat::ACCEPTED, {1});
  UIQuestInfoPanelTabMain tab(manager);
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
  EXPECT_EQ(cell->_uiQuestItem->_countArrayText[0]->text(), "1 / 2");
  cell->_uiQuestItem->_selectButton->onClick.Invoke();
  ASSERT_EQ(tab.Rows().size(), 2u);
  tab.UpdateRowListItem(1, cell);
  EXPECT_FALSE(cell->_uiQuestItem->sceneObject()->activeSelf());
  EXPECT_TRUE(cell->_uiMissionItem->sceneObject()->activeSelf());
  EXPECT_EQ(cell->_uiMissionItem->_giveUpButtonText->text(), "W!QuestUI_btngiveup");
  tab.UpdateRowListItem(2, cell);  // beyond the rows: nothing
  EXPECT_TRUE(cell->_uiMissionItem->sceneObject()->activeSelf());
}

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
  EXPECT_TRUE(items.Has("SetInvenItemData(5001,12,false,false)"));
  EXPECT_TRUE(items.Has("SetInvenItemData(5002,12,false,false)"));
  Set("q_std", false, QuestSubTabStatus::ACTIVE);  // no rewards known
  frames.Step();
  EXPECT_EQ(row->RewardCount(), 0);
  EXPECT_EQ(row->_uiQuestRewardScrollView->shownItemCount(), 0);
}

}  // namespace
