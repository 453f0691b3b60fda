#include "features/quests/npc/UINPCInteractionSimple.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/quests/dialog/UIDialogBoxSmall.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "services/testing/RecordingItems.h"
#include "util/MirelTimerEvent.h"

namespace {

class SimpleQuestWindow : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    timerHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
    UINPCInteractionSimple::quests = &manager;
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("simple");
    UINPCInteractionSimple::BuildTemplate(*object);
    window = object->GetComponent<UINPCInteractionSimple>();
  }
  void TearDown() override {
    UINPCInteractionSimple::quests = nullptr;
    MirelTimerEvent::ClearVariables();
    engine::Engine::RemoveFrameHook(timerHook_);
    EngineTest::TearDown();
  }
  void Login(const std::string& id, int status) {
    manager.SetData(QuestRecords::LoginList({QuestRecords::Quest(id, status)}));
  }
  bool InformationShown() { return window->_sceneObjectQuestInformation->activeSelf(); }
  std::vector<const KVNF::cs_quest_action_req*> Sent() { return faces.connector.SentOf<KVNF::cs_quest_action_req>(); }

  QuestsTestFaces faces;
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  QuestRowTables rows{{.quests = R"([{"quest_id": "q1", "quest_tab": "sub", "quest_title": "sq_t", "quest_desc": "sq_d"}])",
                       .scenes = R"([
      {"UniqueID": "1", "Quest_id": "q1", "Quest_Stat": "Accept", "talk_Actor": 0, "stringidx": "sq_a"},
      {"UniqueID": "2", "Quest_id": "q1", "Quest_Stat": "PostAccept", "talk_Actor": 0, "stringidx": "sq_p1"},
      {"UniqueID": "3", "Quest_id": "q1", "Quest_Stat": "PostAccept", "talk_Actor": 0, "stringidx": "sq_p2"}])",
                       .strings = R"([{"key": "sq_t", "text": "Herbs"}, {"key": "sq_d", "text": "Pick three herbs"},
                                      {"key": "sq_a", "text": "Help me"}, {"key": "sq_p1", "text": "Thanks"},
                                      {"key": "sq_p2", "text": "Go"}, {"key": "QuestUI_week_accept", "text": "Accept"},
                                      {"key": "Quest_questEnd", "text": "Quest complete"}])"}};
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
  EXPECT_FALSE(InformationShown());
  window->_uiviewDialogBox->Skip();
  EXPECT_TRUE(InformationShown());
  EXPECT_EQ(window->_richTextLabelTitle->text(), "Herbs");
  EXPECT_EQ(window->_richTextLabelDescription->text(), "Pick three herbs");
  EXPECT_EQ(window->_richTextLabelButton->text(), "Accept");
  window->OnClickConfirmButton();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), 0);
  EXPECT_NE(Sent()[0]->context(), 0);
  EXPECT_TRUE(window->IsShow()) << "the after-accept lines play";
  EXPECT_FALSE(InformationShown());
  window->_uiviewDialogBox->Skip();
  EXPECT_FALSE(window->IsShow());
}

TEST_F(SimpleQuestWindow, ACompletableQuestWithoutRewardInfoHidesTheRewardsAndAQuestWithoutStateIsRefused) {
  EXPECT_FALSE(window->Show("q1", nullptr));
  EXPECT_FALSE(window->IsShow());
  Login("q1", QuestStat::COMPLETABLE);
  ASSERT_TRUE(window->Show("q1", nullptr));
  EXPECT_FALSE(window->_scrollRectRewardItems->activeSelf());
  EXPECT_EQ(window->_richTextLabelTitle->text(), "Quest complete");
  window->OnClickConfirmButton();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), 3);
  EXPECT_FALSE(window->IsShow());
}

}  // namespace
