/*
 * Drives a real box frame by frame against two scene rows and checks its typing, page turns,
 * closing and end callback. The fixture runs the timers from a frame hook, so stepping frames
 * advances the typewriter and the hide timer together. Times are checked from both sides of a
 * limit, just before and just after it. The last test goes through UIScenarioSimpleDialog, which
 * keeps boxes by type.
 */
#include "features/quests/dialog/UIDialogBoxSmall.h"

#include <gtest/gtest.h>

#include "data/strings/NPCSceneData.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/quests/dialog/UIScenarioSimpleDialog.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "util/MirelTimerEvent.h"

namespace {

class SmallDialogBox : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // MirelTimerEvent moves on only when its Update is called; without this hook a show time would
    // never end.
    timerHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("box");
    box = UIDialogBoxSmall::Build(*object);
  }
  void TearDown() override {
    // Drops timers still pending, so that none is carried into the next test.
    MirelTimerEvent::ClearVariables();
    engine::Engine::RemoveFrameHook(timerHook_);
    EngineTest::TearDown();
  }
  UIDialogBoxSmall::Pages Lines(const char* stat) { return NPCSceneData::FindAll_Array("q1", stat); }
  const std::string& Name() { return box->_textNickName->text(); }

  QuestsTestFaces faces;
  // The first row names actor 5001 through talk_Actor 1. The second has talk_Actor 0, for which
  // GetTalkActorKey gives -1, so it stands for the player's line.
  QuestRowTables rows{{.actors = R"([{"key": 5001, "stringKey": "actor_elder"}])",
                       .scenes = R"([
      {"UniqueID": "1", "Quest_id": "q1", "Quest_Stat": "PostAccept", "talk_Actor": 1, "NPC_key01": 5001, "stringidx": "l1"},
      {"UniqueID": "2", "Quest_id": "q1", "Quest_Stat": "PostAccept", "talk_Actor": 0, "stringidx": "l2"}])",
                       .strings = R"([{"key": "l1", "text": "Go east"}, {"key": "l2", "text": "I will"},
                                      {"key": "actor_elder_name", "text": "Elder"}])"}};
  UIDialogBoxSmall* box = nullptr;
  int ends = 0;

 private:
  int timerHook_ = 0;
};

TEST_F(SmallDialogBox, EachPartOfTheBoxHasItsOwnPlace) {
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts(
                {{"portrait", box->_imageProfilePhoto->sceneObject()}, {"name", box->_textNickName->sceneObject()},
                 {"text", box->_scrollRectDialogue->sceneObject()}, {"skip", box->_buttonSkip->sceneObject()},
                 {"next", box->_buttonNext->sceneObject()}}),
            "");
}

TEST_F(SmallDialogBox, APageTypesShowsThreeSecondsAndTurnsAndThePlayersLineKeepsTheSpeaker) {
  box->SetAndStart(Lines("PostAccept"), [this] { ++ends; });
  EXPECT_EQ(Name(), "Elder");
  ASSERT_TRUE(frames.StepUntil([this] { return box->IsPageComplete(); }));
  EXPECT_EQ(box->Text(), "Go east");
  // The view time is 3 s from the completed page: 2.9 s must not turn it, and 0.2 s more, 3.1 in
  // all, must.
  frames.StepSeconds(2.9);
  EXPECT_EQ(box->CurrentPage(), 0);
  frames.StepSeconds(0.2);
  EXPECT_EQ(box->CurrentPage(), 1);
  EXPECT_EQ(Name(), "Elder") << "the player's line keeps the name before it";
  ASSERT_TRUE(frames.StepUntil([this] { return box->IsPageComplete(); }));
  frames.StepSeconds(3.1);
  EXPECT_FALSE(box->sceneObject()->activeSelf()) << "no show time: the box closes after the last page";
  EXPECT_EQ(ends, 1);
}

// The typewriter adds one character a frame, however long the frame.
TEST_F(SmallDialogBox, ThePageTypesOneCharacterAFrame) {
  box->SetAndStart(Lines("PostAccept"), [this] { ++ends; });
  frames.Step();
  // Only the growth from here on is compared, so the test doesn't depend on how much the first
  // step typed.
  const std::size_t first = box->Text().size();
  ASSERT_GE(first, 1u);
  frames.Step();
  frames.Step();
  // Two more frames give two more characters as long as a frame lasts at least kCharSeconds;
  // shorter frames would have to add up first.
  EXPECT_EQ(box->Text().size(), first + 2);
}

TEST_F(SmallDialogBox, NextWhileTypingShowsTheWholePageWhichStaysUntilNextAgain) {
  box->SetAndStart(Lines("PostAccept"), [this] { ++ends; });
  // Pressed before any frame has run, so the label is still empty and the whole text comes from
  // this call.
  box->NextPage();
  EXPECT_TRUE(box->IsPageComplete());
  EXPECT_EQ(box->Text(), "Go east");
  // Well past the 3 s view time, which would have turned a page that typed itself out.
  frames.StepSeconds(5.0);
  EXPECT_EQ(box->CurrentPage(), 0) << "no automatic turn after a forced page";
  box->NextPage();
  EXPECT_EQ(box->CurrentPage(), 1);
  // Skip closes from the second page while it is still typing, and the end callback runs just as
  // after a normal finish.
  box->Skip();
  EXPECT_FALSE(box->sceneObject()->activeSelf());
  EXPECT_EQ(ends, 1);
}

TEST_F(SmallDialogBox, AShowTimeClosesTheBoxWhileItsSecondPageIsOnScreen) {
  box->SetAndStart(Lines("PostAccept"), true, [this] { ++ends; }, 5.0f);
  // The first page types its 7 characters and stays 3 s, so the second one is up by now. Its own 3
  // s would run past 5 s, so the close that follows can only come from the show time.
  frames.StepSeconds(4.9);
  EXPECT_EQ(box->CurrentPage(), 1);
  EXPECT_TRUE(box->sceneObject()->activeSelf());
  frames.StepSeconds(0.2);
  EXPECT_FALSE(box->sceneObject()->activeSelf());
  EXPECT_EQ(ends, 1);
  box->SetAndStart(Lines("Accept"), [this] { ++ends; });  // no rows: closes at once
  // The box was already hidden, yet an empty dialogue still reports its end, which makes the count
  // 2.
  EXPECT_EQ(ends, 2);
}

TEST_F(SmallDialogBox, TheViewReusesOneBoxPerTypeAndRefusesATypeOutsideTheKinds) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("view");
  auto* view = object->AddComponent<UIScenarioSimpleDialog>();
  view->Set(true, "q1", "PostAccept", UIScenarioSimpleDialog::LeftTop, 0);
  UIDialogBoxSmall* first = view->CachedBox(UIScenarioSimpleDialog::LeftTop);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->sceneObject()->activeSelf());
  view->Set(true, "q1", "PostAccept", UIScenarioSimpleDialog::LeftTop, 0);
  // The same pointer shows that the box was reused and not built again.
  EXPECT_EQ(view->CachedBox(UIScenarioSimpleDialog::LeftTop), first);
  view->Set(true, "q1", "PostAccept", UIScenarioSimpleDialog::RightTop, 0);
  // Choosing another type hides the box of the earlier one.
  EXPECT_FALSE(first->sceneObject()->activeSelf());
  ASSERT_NE(view->CachedBox(UIScenarioSimpleDialog::RightTop), nullptr);
  view->Set(true, "q1", "PostAccept", 7, 0);  // a server value past the kinds
  EXPECT_EQ(view->CachedBox(7), nullptr);
  // The refused type must leave the box already on screen as it was.
  EXPECT_TRUE(view->CachedBox(UIScenarioSimpleDialog::RightTop)->sceneObject()->activeSelf());
}

}  // namespace
