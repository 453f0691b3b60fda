/*
 * Drives the simple quest window from the outside and checks what it shows and sends. The fixture
 * builds the window from its own template, registers a quest manager as the single instance and
 * plays the server by handing that manager login and reward records. A test then calls Show, skips
 * the dialog box where lines are playing, and confirms or touches a reward. Results are read back
 * from the window's labels and active flags, from the quest action requests the connector double
 * recorded, and from the tooltip double.
 */
#include "features/quests/npc/UINPCInteractionSimple.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/quests/dialog/UIDialogBoxSmall.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/MirelTimerEvent.h"
#include "util/SingleInstance.h"

namespace {

// Member order matters here, since members are destroyed in reverse: each ScopedFace goes before
// the double it points to, and the quest manager goes before the rows. TearDown runs while all of
// them are still alive.
class SimpleQuestWindow : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Runs the timer events once per engine frame, before the update stage; the handle is kept so
    // that TearDown can remove the hook again.
    timerHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
    // Registered before the template is built, so that a lookup made while the window wakes
    // already finds this manager.
    SingleInstance<QuestManager>::Set(&manager);
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("simple");
    UINPCInteractionSimple::BuildTemplate(*object);
    window = object->GetComponent<UINPCInteractionSimple>();
  }
  void TearDown() override {
    // The single instance holds the address of a fixture member, so it has to be dropped before
    // the fixture is destroyed.
    SingleInstance<QuestManager>::Forget();
    // Timer events are static state; clearing them keeps one test's pending timers out of the
    // next.
    MirelTimerEvent::ClearVariables();
    engine::Engine::RemoveFrameHook(timerHook_);
    EngineTest::TearDown();
  }
  // Can be called again within a test to move the quest on to another status, as the test with
  // ACTIVE and then ACCEPTED does.
  void Login(const std::string& id, int status) {
    manager.SetData(QuestRecords::LoginList({QuestRecords::Quest(id, status)}));
  }
  bool InformationShown() { return window->_sceneObjectQuestInformation->activeSelf(); }
  // Picks out the quest action requests alone, so the size checks are not disturbed by other kinds
  // of record.
  std::vector<const KVNF::cs_quest_action_req*> Sent() { return faces.connector.SentOf<KVNF::cs_quest_action_req>(); }

  // The quest's rewards: each an item key.
  void AnswerRewards(const std::string& questId, const std::vector<int>& keys) {
    // An empty key list still delivers a reward record for the quest, which is a different case
    // from never calling this at all.
    manager.OnRewardInfoRes(QuestRecords::Rewards(questId, keys));
  }
  // Null when the window has no reward list, so a test asserts on the result before it reads the
  // cell.
  UIInvenItem* Cell(int index) { return window->RewardList() ? window->RewardList()->Get(index) : nullptr; }

  QuestsTestFaces faces;
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  // One quest with one Accept line and two PostAccept lines, and no scene for completing it. Item
  // 100 is a potion and item 200 a weapon, which is what makes their tooltips differ. Sources not
  // named here keep their default "[]" and give empty tables.
  QuestRowTables rows{{.quests = R"([{"quest_id": "q1", "quest_tab": "sub", "quest_title": "sq_t", "quest_desc": "sq_d"}])",
                       .items = R"([{"Key": 100, "sort": "potion"},
                                    {"Key": 200, "sort": "weapon", "equipItemSortType": 1}])",
                       .scenes = R"([
      {"UniqueID": "1", "Quest_id": "q1", "Quest_Stat": "Accept", "talk_Actor": 0, "stringidx": "sq_a"},
      {"UniqueID": "2", "Quest_id": "q1", "Quest_Stat": "PostAccept", "talk_Actor": 0, "stringidx": "sq_p1"},
      {"UniqueID": "3", "Quest_id": "q1", "Quest_Stat": "PostAccept", "talk_Actor": 0, "stringidx": "sq_p2"}])",
                       .strings = R"([{"key": "sq_t", "text": "Herbs"}, {"key": "sq_d", "text": "Pick three herbs"},
                                      {"key": "sq_a", "text": "Help me"}, {"key": "sq_p1", "text": "Thanks"},
                                      {"key": "sq_p2", "text": "Go"}, {"key": "QuestUI_week_accept", "text": "Accept"},
                                      {"key": "Quest_questEnd", "text": "Quest complete"},
                                      {"key": "questUI_rewardTitle", "text": "Rewards"}])"}};
  QuestManager manager;
  UINPCInteractionSimple* window = nullptr;

 private:
  int timerHook_ = 0;
};

TEST_F(SimpleQuestWindow, TheAcceptLinesPlayFirstThenTheConfirmAcceptsAndTheAfterLinesKeepTheWindowOpen) {
  Login("q1", QuestStat::FAILED);  // a failed quest is offered again
  ASSERT_TRUE(window->Show("q1", nullptr));
  EXPECT_EQ(window->State(), UINPCInteractionSimple::StateType::Accept);
  EXPECT_TRUE(window->IsShow());
  // The quest information stays hidden as long as the accept line is playing.
  EXPECT_FALSE(InformationShown());
  window->_uiviewDialogBox->Skip();
  EXPECT_TRUE(InformationShown());
  EXPECT_EQ(window->_richTextLabelTitle->text(), "Herbs");
  EXPECT_EQ(window->_richTextLabelDescription->text(), "Pick three herbs");
  EXPECT_EQ(window->_richTextLabelButton->text(), "Accept");
  window->OnClickConfirmButton();
  ASSERT_EQ(Sent().size(), 1u);
  // Action 0 is the accept request; completing a quest sends 3, as the next test checks.
  EXPECT_EQ(Sent()[0]->action(), 0);
  EXPECT_NE(Sent()[0]->context(), 0);
  EXPECT_TRUE(window->IsShow()) << "the after-accept lines play";
  EXPECT_FALSE(InformationShown());
  // A single Skip ends both PostAccept lines, "Thanks" and "Go", and with them the window.
  window->_uiviewDialogBox->Skip();
  EXPECT_FALSE(window->IsShow());
}

TEST_F(SimpleQuestWindow, ACompletableQuestWithoutRewardInfoHidesTheRewardsAndAQuestWithoutStateIsRefused) {
  // No login list has been given yet, so the manager knows no state for q1 and Show returns false
  // without opening anything.
  EXPECT_FALSE(window->Show("q1", nullptr));
  EXPECT_FALSE(window->IsShow());
  Login("q1", QuestStat::COMPLETABLE);
  ASSERT_TRUE(window->Show("q1", nullptr));
  // No reward answer has arrived for q1, so the whole scroll area is switched off and the title
  // falls back to the Quest_questEnd text.
  EXPECT_FALSE(window->_scrollRectRewardItems->sceneObject()->activeSelf());
  EXPECT_EQ(window->_richTextLabelTitle->text(), "Quest complete");
  window->OnClickConfirmButton();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), 3);
  // Unlike after an accept, there are no follow-up lines in the rows, so the confirm closes the
  // window at once.
  EXPECT_FALSE(window->IsShow());
}

// The rewards stand in the window's recycling list; a weapon opens the twin
// tooltip at the window's marker, a potion the single one, and closing a
// tooltip switches its reward off.
TEST_F(SimpleQuestWindow, TheRewardsListTheirItemsAndOpenTheirTooltips) {
  Login("q1", QuestStat::COMPLETABLE);
  // Has to come before Show here, because the test reads the title and the reward count straight
  // after opening.
  AnswerRewards("q1", {100, 200});
  ASSERT_TRUE(window->Show("q1", nullptr));
  EXPECT_TRUE(window->_scrollRectRewardItems->sceneObject()->activeSelf());
  EXPECT_EQ(window->_richTextLabelTitle->text(), "Rewards");
  ASSERT_EQ(window->RewardCount(), 2u);
  ASSERT_NE(Cell(1), nullptr);
  EXPECT_EQ(Cell(1)->m_curIconPreset, InvenItemIconPreset::QuestRewardItem);
  // Cell 1 holds key 200, the weapon. Setting the toggle stands in for the player's touch and goes
  // through the window's value-changed handler.
  Cell(1)->Toggle()->SetIsOn(true);
  ASSERT_TRUE(tooltips.lastTwinPosition.has_value());
  EXPECT_EQ(*tooltips.lastTwinPosition, window->_tooltipPosition->position());
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  // The double opens no real tooltip, so the test calls the recorded close callback itself; that
  // callback is what switches the toggle off.
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(Cell(1)->Toggle()->isOn());
  // Drops the weapon's calls, so the counts below begin with the potion: exactly one single
  // tooltip, and at least one hide of the twin one.
  tooltips.calls.clear();
  Cell(0)->Toggle()->SetIsOn(true);
  EXPECT_EQ(tooltips.Count("ShowSingleTooltipAt"), 1);
  ASSERT_TRUE(tooltips.lastSinglePosition.has_value());
  EXPECT_EQ(*tooltips.lastSinglePosition, window->_tooltipPosition->position())
      << "the single tooltip opens at the window's marker too";
  EXPECT_GT(tooltips.Count("HideTwinTooltip"), 0);
  window->Hide();
  // Hide also empties the reward items, so a later showing does not start with the old ones.
  EXPECT_EQ(window->RewardCount(), 0u);
  EXPECT_GT(tooltips.Count("HideSingleTooltip"), 0);
}

// A quest neither to accept nor to hand in opens without a dialog: a box
// closed halfway by an earlier showing does not come back, and the confirm
// sends nothing.
TEST_F(SimpleQuestWindow, AQuestNeitherOpenNorCompletableShowsNoDialogAndItsConfirmDoesNothing) {
  Login("q1", QuestStat::ACTIVE);
  ASSERT_TRUE(window->Show("q1", nullptr));
  // Confirms that the dialog is really up before Hide cuts it off without a Skip; otherwise the
  // later check for a leftover box would prove nothing.
  ASSERT_TRUE(window->_uiviewDialogBox->sceneObject()->activeSelf());
  window->Hide();
  Login("q1", QuestStat::ACCEPTED);
  ASSERT_TRUE(window->Show("q1", nullptr));
  EXPECT_EQ(window->State(), UINPCInteractionSimple::StateType::None);
  EXPECT_TRUE(window->IsShow());
  // Looks at the box together with its parents, so it passes if either the box or something above
  // it is inactive.
  EXPECT_FALSE(window->_uiviewDialogBox->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(InformationShown());
  window->OnClickConfirmButton();
  EXPECT_TRUE(Sent().empty());
  // With state None the confirm neither sends a request nor closes the window.
  EXPECT_TRUE(window->IsShow());
}

// Reward information without items ends the quest with the end texts.
TEST_F(SimpleQuestWindow, RewardInformationWithoutItemsShowsTheEndTexts) {
  Login("q1", QuestStat::COMPLETABLE);
  // The third reward case: the answer is there but lists no items, so the count is 0 and the title
  // is the end text instead of "Rewards".
  AnswerRewards("q1", {});
  ASSERT_TRUE(window->Show("q1", nullptr));
  EXPECT_EQ(window->RewardCount(), 0u);
  EXPECT_EQ(window->_richTextLabelTitle->text(), "Quest complete");
}

}  // namespace
