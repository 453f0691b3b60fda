/*
 * Drives the quest list from both ends: a recording connector shows what the view sent, and two
 * small subclasses of the answer modules play the server's part. The usual course is to open the
 * view, feed a list, step a frame so the rows exist, and then tap or drag through the test input.
 * Callbacks wait in the modules until an answer is fed, so the tests choose when it arrives, even
 * after the view has closed.
 */
#include "ui/hud/menu/UIHUDGuideWebViewQuest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/ReturnQuestAction.h"
#include "ui/hud/menu/ReturnQuestCompletableList.h"
#include "ui/hud/menu/UIViewGuideWebViewQuestItem.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using Network::Field::ReturnQuestAction;
using Network::Field::ReturnQuestCompletableList;
using UI::HUD::AlertTutorial::UIViewGuideWebViewQuestItem;
using UI::HUD::Menu::UIHUDGuideWebViewQuest;

// The module that hands the answers to the callbacks, as the session does.
class Answers : public ReturnQuestCompletableList {
 public:
  // Builds an answer from pairs of quest id and reward count. A count of 0 leaves the quest
  // without a reward, which lets a test cover a row that has none.
  void List(std::vector<std::pair<std::string, std::int64_t>> quests) {
    KVNF::sc_quest_completable_list_res res;
    res.set_tab("alert_tutorial");
    for (auto& [id, count] : quests) {
      KVNF::Quest_Reward* reward = res.add_list();
      reward->set_quest_id(id);
      if (count > 0) {
        KVNF::ItemList* item = reward->add_rewards();
        item->set_itemkey(501);
        item->set_itemcount(count);
      }
    }
    Receive(0, res);
  }
};

class ActionAnswers : public ReturnQuestAction {
 public:
  // Feeds a quest action answer; in the test below result 0 is success and 5 a refusal.
  void Done(int result, int action) {
    KVNF::sc_quest_action_res res;
    res.set_result(result);
    res.set_action(action);
    Receive(0, res);
  }
};

class UIHUDGuideWebViewQuestTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    // The callback lists are static and outlive a test, so they are emptied before and after each
    // one; a leftover would spoil the PendingCallbacks counts.
    ReturnQuestCompletableList::ClearCallbacks();
    ReturnQuestAction::ClearCallbacks();
    Add<UIHUDGuideWebViewQuest>("UIHUDGuideWebViewQuest");
    tables.Add("GameQuestData", R"([{"quest_id": "q1", "quest_title": "title_q1"}, {"quest_id": "q2", "quest_title": "title_q2"}])")
        .Add("GameItemData", R"([{"Key": 501, "icon": "icon_gem"}])")
        .Open();
    Ready();
  }
  void TearDown() override {
    ReturnQuestCompletableList::ClearCallbacks();
    ReturnQuestAction::ClearCallbacks();
    MenuTestBed::TearDown();
  }
  UIHUDGuideWebViewQuest* Open() {
    UIHUDGuideWebViewQuest* view = UIHUDGuideWebViewQuest::OpenAndGet();
    // Runs one frame after opening, so the view has been through an update before the test looks
    // at it.
    frames.Step();
    return view;
  }
  // Collects the rows the list is showing now. The list recycles its items, so call this again
  // after a refill instead of keeping the pointers.
  static std::vector<UIViewGuideWebViewQuestItem*> Rows(UIHUDGuideWebViewQuest* view) {
    std::vector<UIViewGuideWebViewQuestItem*> out;
    for (auto* item : view->_listView->shownItems())
      if (auto* row = item->sceneObject()->GetComponent<UIViewGuideWebViewQuestItem>()) out.push_back(row);
    return out;
  }

  tablebuilder::FixtureTables tables;
  // Each recording stands before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face is taken down while its recording still exists.
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  MirelHudMenu menu;
  Answers answers;
  ActionAnswers actions;
};

TEST_F(UIHUDGuideWebViewQuestTest, TheListShowsTheCompletableQuestsAndATapCompletesOne) {
  UIHUDGuideWebViewQuest* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_title->text(), "W!alert_tutorial_desc");
  ASSERT_EQ(ReturnQuestCompletableList::PendingCallbacks(), 1u);
  ASSERT_EQ(connector.SentOf<KVNF::cs_quest_completable_list_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_quest_completable_list_req>()[0]->tab(), "alert_tutorial");
  answers.List({{"q1", 3}, {"q2", 0}});
  frames.Step();
  std::vector<UIViewGuideWebViewQuestItem*> rows = Rows(view);
  // ASSERT, because the lines below index rows[0] and rows[1].
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->_title->text(), "W!title_q1");
  EXPECT_EQ(rows[0]->_rewardCount->text(), "W!alert_tutorial_reward_count");
  EXPECT_NE(std::find(assets.syncLoads.begin(), assets.syncLoads.end(), "icon_gem.png"), assets.syncLoads.end());
  EXPECT_EQ(rows[1]->_title->text(), "W!title_q2");
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts({{"title", rows[0]->_title->sceneObject()},
                                                            {"icon", rows[0]->_rewardIcon->sceneObject()},
                                                            {"count", rows[0]->_rewardCount->sceneObject()}}),
            "");
  // A tap sends the completion; a refused one changes nothing.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(rows[0]->sceneObject())));
  ASSERT_EQ(ReturnQuestAction::PendingCallbacks(), 1u);
  ASSERT_EQ(connector.SentOf<KVNF::cs_quest_action_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_quest_action_req>()[0]->quest_id(), "q1");
  EXPECT_EQ(connector.SentOf<KVNF::cs_quest_action_req>()[0]->action(), 3);
  // A refusal must not ask for the list again, hence no pending list callback afterwards.
  actions.Done(5, 3);
  EXPECT_EQ(ReturnQuestCompletableList::PendingCallbacks(), 0u);
  // The row is still there after the refusal, so the same quest can be tried again.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(rows[0]->sceneObject())));
  actions.Done(0, 3);
  // Done: the list is asked again; the last quest done empties it and it closes.
  ASSERT_EQ(ReturnQuestCompletableList::PendingCallbacks(), 1u);
  answers.List({});
  // Gives the view time to finish closing before IsOpened is read.
  frames.StepSeconds(0.5);
  EXPECT_FALSE(UIHUDGuideWebViewQuest::IsOpened());
}

TEST_F(UIHUDGuideWebViewQuestTest, APressOutsideClosesTheListButNotOneStartedInsideNorDuringAWebView) {
  UIHUDGuideWebViewQuest* view = Open();
  answers.List({{"q1", 1}});
  frames.Step();
  const engine::Vector2 inside = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(view->sceneObject()));
  // The press starts inside and its release lands outside at (2, 2); this must not count as a
  // press outside.
  input.Drag(inside, {2.0f, 2.0f}, 3);
  frames.StepSeconds(0.5);
  EXPECT_TRUE(UIHUDGuideWebViewQuest::IsOpened());
  platform.isWebviewOpened = true;
  // The same point closes the list further down, so the open web view is the one thing that keeps
  // it here.
  input.Tap({2.0f, 2.0f});
  frames.StepSeconds(0.5);
  EXPECT_TRUE(UIHUDGuideWebViewQuest::IsOpened());
  platform.isWebviewOpened = false;
  input.Tap({2.0f, 2.0f});
  frames.StepSeconds(0.5);
  EXPECT_FALSE(UIHUDGuideWebViewQuest::IsOpened());
}

TEST_F(UIHUDGuideWebViewQuestTest, AnAnswerAfterTheListClosedIsDropped) {
  UIHUDGuideWebViewQuest* view = Open();
  // Closes while the request sent on opening is still unanswered, so its callback later runs for a
  // view that is gone and must not bring it back.
  view->Close();
  frames.StepSeconds(0.5);
  answers.List({{"q1", 1}});
  EXPECT_FALSE(UIHUDGuideWebViewQuest::IsOpened());
}

}  // namespace
}  // namespace hud_menu_test
