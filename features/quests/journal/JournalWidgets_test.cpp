/*
 * Tests the quest journal's grade cell, medal panel, floor cell and detail row by building each
 * widget under the fixture's root, binding data and reading its parts back. Medal counts come from
 * the static MirelPlayer fields, so a test sets them before the Set or Refresh call that reads
 * them. Clicks are simulated by invoking onClick, and their effects are seen through counters,
 * recorded HUD calls or requests captured by the connector. The last test follows one give-up
 * through the popup, the request and the server's answer.
 */
#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "data/rows/GameQuestData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/journal/FloorInfo.h"
#include "features/quests/journal/UIQuestInfoPanelFloorListItem.h"
#include "features/quests/journal/UIQuestInfoPanelMissionListItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillActiveState.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillGradeListItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillMedalPanel.h"
#include "features/quests/journal/testing/JournalWidgets.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/model/QuestStat.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"

namespace {

using UI::Common::PopupWindow::UIPopupWindow;

// Builds a grade whose price travels in itemcount. The default of 5 is what the challenge test
// weighs against QuestMedal, so changing it shifts that test's boundary between 5 and 4 medals.
KVNF::QuestSubTab Grade(int status, int price = 5) {
  KVNF::QuestSubTab subtab;
  subtab.set_status(status);
  subtab.set_title("grade_1");
  subtab.set_itemkey_money(109);
  subtab.set_itemcount(price);
  return subtab;
}

// A null part counts as hidden, so the ASSERT_TRUE form also proves that the part exists before it
// is dereferenced.
bool Shown(engine::Component* part) { return part && part->sceneObject()->activeSelf(); }

// Probes both sides of the price: 5 medals against a price of 5 is enough, while 4 is one short
// and swaps in the disabled button.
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

  // The cell doesn't watch the medal count in this test; Set is called again so that the new stock
  // is compared with the price.
  MirelPlayer::QuestMedal = 4;
  cell->Set(Grade(QuestSubTabStatus::READY));
  EXPECT_FALSE(cell->_ButtonChallenge->interactable());
  ASSERT_TRUE(Shown(cell->_ButtonChallengeDisabled.Get()));
  // The disabled look is a separate button that still takes clicks. It must explain the shortage
  // on the HUD and leave the challenge counter at 1.
  cell->_ButtonChallengeDisabled->onClick.Invoke();
  EXPECT_EQ(challenges, 1);
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!QuestUI_repeat_medalInsufficient,3,100)")) << hud.calls.back();
}

// Status picks the buttons and the progress marks, while SetSelected picks which of the two state
// panels shows.
TEST_F(JournalWidgets, ButtonsAndLooksFollowTheGradeStatus) {
  auto* cell = UIQuestInfoPanelTabFulfillGradeListItem::Build(root->transform());
  int giveUps = 0;
  cell->SetOnClickGiveupButtonListener([&] { ++giveUps; });
  cell->Set(Grade(QuestSubTabStatus::ACTIVE));
  EXPECT_TRUE(Shown(cell->_ButtonGiveup.Get()));
  EXPECT_FALSE(Shown(cell->_ButtonChallenge.Get()));
  EXPECT_TRUE(Shown(cell->_activeState->_TextProgress.Get()));
  EXPECT_TRUE(Shown(cell->_activeState->_ImageDoingDeco.Get()));
  // The grade's title is a string key: grade_1 has to come out as its looked-up text, not as the
  // raw key.
  EXPECT_EQ(cell->_activeState->_TextGrade->text(), "Bronze");
  cell->_ButtonGiveup->onClick.Invoke();
  EXPECT_EQ(giveUps, 1);

  // Neither status offers an action, so the same cell must drop the give-up button left over from
  // ACTIVE. The status is streamed into each check to tell which pass of the loop failed.
  for (int status : {QuestSubTabStatus::OPEN, QuestSubTabStatus::LOCK}) {
    cell->Set(Grade(status));
    EXPECT_FALSE(Shown(cell->_ButtonGiveup.Get())) << status;
    EXPECT_FALSE(Shown(cell->_ButtonChallenge.Get())) << status;
    EXPECT_FALSE(Shown(cell->_ButtonChallengeDisabled.Get())) << status;
    EXPECT_FALSE(Shown(cell->_inactiveState->_TextProgress.Get())) << status;
  }
  // Selection is tested after the loop, with the cell still bound to LOCK, so even a locked grade
  // can show its active panel.
  cell->SetSelected(true);
  EXPECT_TRUE(Shown(cell->_activeState.Get()));
  EXPECT_FALSE(Shown(cell->_inactiveState.Get()));
  cell->SetSelected(false);
  EXPECT_FALSE(Shown(cell->_activeState.Get()));
  EXPECT_TRUE(Shown(cell->_inactiveState.Get()));
}

// The bar is clamped but the text is not: 150 of 100 medals reads 150/100 with the mask at full
// width, and 25 of 100 gives a quarter of it.
TEST_F(JournalWidgets, TheMedalGaugeStopsFullAndTheTextShowsTheStock) {
  auto* panel = UIQuestInfoPanelTabFulfillMedalPanel::Build(root->transform());
  // The full width is taken from the gauge image, not from the mask, because Refresh resizes the
  // mask.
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

// The time shown is the second argument less the first: 4000 - 275 = 3725 seconds, which is 1
// hour, 2 minutes and 5 seconds.
TEST_F(JournalWidgets, TheWaitTimeReadsHoursOfTheDayMinutesAndSeconds) {
  auto* panel = UIQuestInfoPanelTabFulfillMedalPanel::Build(root->transform());
  panel->SetMedalWaitTime(275, 4000);
  EXPECT_EQ(panel->_TextWaitTime->text(), "01:02:05");
  // Hours wrap at a full day: 90000 seconds are 25 hours and read as 01. Fractions are cut off,
  // not rounded, so 59.9 stays at 59 seconds.
  EXPECT_EQ(UIQuestInfoPanelTabFulfillMedalPanel::FormatWaitTime(90000), "01:00:00");
  EXPECT_EQ(UIQuestInfoPanelTabFulfillMedalPanel::FormatWaitTime(59.9), "00:00:59");
}

// Binds one cell first as a tower header and then as a child floor, so each SetFloor also has to
// undo the look of the previous kind.
TEST_F(JournalWidgets, FloorCellsShowTheirKindSelectionAndTag) {
  auto* cell = UIQuestInfoPanelFloorListItem::Build(root->transform());
  int presses = 0;
  cell->SetOnClickListener([&] { ++presses; });
  cell->SetFloor(QuestFloorType::Parent, "main", FloorInfo(10, "tower_10", {-999}), false);
  EXPECT_TRUE(cell->_parentPanel->activeSelf());
  EXPECT_FALSE(cell->_normalPanel->activeSelf());
  EXPECT_FALSE(cell->_tagObject->activeSelf());
  cell->SetSelected(false);
  // A header shows selection by flipping its icon vertically: a y scale of -1 when unselected and
  // 1 when selected.
  EXPECT_FLOAT_EQ(cell->_parentSelectIconImage->transform()->localScale().y, -1.0f);
  cell->SetSelected(true);
  EXPECT_FLOAT_EQ(cell->_parentSelectIconImage->transform()->localScale().y, 1.0f);

  // The last argument turns the tag on here, where the header bound with false kept it hidden.
  cell->SetFloor(QuestFloorType::Child, "main", FloorInfo(10, "floor_1", {1}), true);
  EXPECT_TRUE(cell->_childPanel->activeSelf());
  EXPECT_FALSE(cell->_parentPanel->activeSelf());
  EXPECT_EQ(cell->_floorText->text(), "W!floor_1");
  EXPECT_TRUE(cell->_tagObject->activeSelf());
  EXPECT_EQ(cell->_tagText->text(), "W!Quest_InProgress");
  cell->SetSelected(true);
  // Index 1 is the active panel that goes with the child look; selecting the cell toggles it.
  EXPECT_TRUE(cell->_activePanel[1]->activeSelf());
  cell->SetSelected(false);
  EXPECT_FALSE(cell->_activePanel[1]->activeSelf());
  // The listener was set before either SetFloor call, so this also checks that rebinding a cell
  // keeps its listener.
  cell->_button->onClick.Invoke();
  EXPECT_EQ(presses, 1);
}

// ButtonOf is called without building a row, so the rules for the row's button can be checked as a
// plain table.
TEST_F(JournalWidgets, DetailRowButtonByTabAndStatus) {
  using Row = UIQuestInfoPanelMissionListItem;
  using C = Row::Caption;
  struct Case {
    const char* tab;
    int status;
    int activeType;
    QuestInfoMode mode;
    // An empty value means that the row offers no button.
    std::optional<C> expected;
  };
  const QuestInfoMode info = QuestInfoMode::QuestInfo;
  const QuestInfoMode board = QuestInfoMode::BoardInfo;
  // Status alone doesn't decide. An ACTIVE board quest with activeType 1 offers Delete in the
  // journal but Cancel on the board, a main quest in the same state offers nothing, and a repeat
  // quest loses its Delete when activeType is 0.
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

// Pressing the button only opens a confirmation, confirming only sends a request, and the give-up
// event waits for the server's answer.
TEST_F(JournalWidgets, DetailRowGivesUpAfterConfirmation) {
  QuestManager manager;
  QuestAutoQuest autoQuest(manager);
  // Set is given no status, so the row takes it from the manager; the quest has to be loaded as
  // ACCEPTED before the row is bound.
  KVNF::LoginResult_PCControl_Quests list;
  KVNF::Quest* quest = list.add_quests();
  quest->set_id("m1");
  quest->set_status(QuestStat::ACCEPTED);
  manager.SetData(list);
  auto* row = UIQuestInfoPanelMissionListItem::Build(root->transform());
  row->SetQuestModel(&manager, &autoQuest);
  // Ids are collected instead of counted, so the final check catches a wrong quest as well as a
  // repeated report.
  std::vector<std::string> givenUp;
  row->SetGiveUpEvent([&](const std::string& id) { givenUp.push_back(id); });
  row->Set(QuestInfoMode::QuestInfo, GameQuestData::Find("m1"), nullptr);
  EXPECT_EQ(row->_TextDesc->text(), "W!desc_m1");
  ASSERT_TRUE(row->_giveUpButton->sceneObject()->activeSelf());
  EXPECT_EQ(row->_giveUpButtonText->text(), "W!QuestUI_btngiveup");
  row->_giveUpButton->onClick.Invoke();
  // The window exists only after the click above. The two assertions stop the test before a null
  // window or a missing second button is used.
  UIPopupWindow* window = UIPopupWindow::Get();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Buttons().size(), 2u);
  window->Buttons()[1].Get()->_button->onClick.Invoke();
  EXPECT_TRUE(givenUp.empty());  // the give-up is reported once the server agrees
  const auto sent = faces.connector.SentOf<KVNF::cs_quest_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  KVNF::sc_quest_action_res res;
  // The answer carries the context of the request that was sent, together with the quest id and
  // the cancel action, so that the manager can tie it to the pending give-up.
  res.set_context(sent.back()->context());
  res.set_quest_id("m1");
  res.set_action(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_CANCEL));
  manager.On_sc_quest_action_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(givenUp, std::vector<std::string>{"m1"});
  // A quest that may not be left shows no button.
  row->Set(QuestInfoMode::QuestInfo, GameQuestData::Find("m2"), nullptr);
  EXPECT_FALSE(row->_giveUpButton->sceneObject()->activeSelf());
}
}  // namespace
