#include "features/quests/hud/UIHUDQuest.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "core/MirelPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/hud/UIHUDQuestDungeon.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "features/quests/hud/UIHUDQuestSettle.h"
#include "features/quests/hud/UIHUDQuestStory.h"
#include "features/quests/hud/QuestRewardWindow.h"
#include "features/quests/hud/UIQuestRewardPanel.h"
#include "features/quests/hud/UIRewardItem.h"
#include "features/quests/hud/UISimpleQuestRewardPanel.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTooltips.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/hud/testing/QuestHudTest.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestViewFaces.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"


// The quest reward windows: the merged reward list, the titles, the grid and
// the simple window of a tower dungeon quest.
namespace {

using RewardTest = QuestHudTest;

TEST_F(RewardTest, TheRewardWindowMergesStackableRewardsAndListsTheChosenOnesAfter) {
  // The triples are item key, count and reported change. The last 501 has count 0 and change 4, so
  // it takes the other branch of AddReward than the two before it.
  Rewards("main_1", {{501, 2, 0}, {501, 3, 0}, {601, 1, 0}, {601, 1, 0}, {501, 0, 4}});
  UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
  ASSERT_NE(view, nullptr);
  // The pick sets no reported change, which protobuf reads as 0, so it is merged by count. It
  // comes after the cached rewards and still lands in the first cell, because 501 is already
  // listed there.
  std::vector<KVNF::RewardSelectResult> chosen(1);
  KVNF::InvenItem* pick = chosen[0].add_items();
  pick->mutable_item()->set_key(501);
  pick->mutable_item()->set_count(1);
  view->SetData(manager.FindQuestParam("main_1"), &chosen);
  // The expected texts are the string key behind a fixed mark, so these lines check which key was
  // looked up and not a translation.
  EXPECT_EQ(view->_title->text(), "W!Quest_questEnd");
  EXPECT_EQ(view->_subTitle->text(), "W!t_main_1");
  // Already true before Show: SetData raises it on its way through Begin. The next test shows that
  // merely opening the window does not.
  EXPECT_TRUE(widgets.playingRewardWnd);
  // 501 stacks: 2 + 3 + the chosen 1, and the reported change of 4 adds to
  // the change; the two 601s (stack of one) stay apart.
  ASSERT_EQ(view->_invenItemDataList.size(), 3u);
  EXPECT_EQ(view->_invenItemDataList[0]->Key(), 501);
  EXPECT_EQ(view->_invenItemDataList[0]->Count(), 6);
  EXPECT_EQ(view->_invenItemDataList[0]->record().count_diff(), 4);
  EXPECT_EQ(view->_invenItemDataList[1]->Key(), 601);
  EXPECT_EQ(view->_invenItemDataList[2]->Key(), 601);
  bool closed = false;
  view->Show([&] { closed = true; }, true);
  frames.Step();
  EXPECT_TRUE(RewardManager::IsAnyShowRewardPopup()) << "the quest reward window is a reward window";
  ASSERT_NE(view->_uiRewardItemScrollView.Get(), nullptr);
  EXPECT_EQ(view->_uiRewardItemScrollView->itemCount(), 3);
  // Index 2 is the last of the three entries, so a cell here means the whole list reached the
  // grid.
  engine::RecyclingListItem* third = view->_uiRewardItemScrollView->GetShownItemByItemIndex(2);
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(third->sceneObject()->activeSelf());
  EXPECT_FALSE(view->IsScrollable());
  // The window's item tooltips open at its anchor while it shows.
  ASSERT_TRUE(tooltips.position.has_value());
  const engine::Vector3 anchor = view->_tooltipAnchor->transform()->position();
  EXPECT_FLOAT_EQ(tooltips.position->x, anchor.x);
  EXPECT_FLOAT_EQ(tooltips.position->y, anchor.y);
  // Calls the handler directly, so the button's lock does not matter here; the delay has its own
  // test below.
  view->OnClickedOKButton();
  frames.StepSeconds(0.5);
  // Hide clears the tooltip position that Start set from the anchor.
  EXPECT_FALSE(tooltips.position.has_value());
  EXPECT_TRUE(closed);
  EXPECT_FALSE(UIQuestRewardPanel::IsOpened());
  EXPECT_FALSE(widgets.playingRewardWnd);
  EXPECT_FALSE(RewardManager::IsAnyShowRewardPopup());
}

// No rewards are stored for daily_1, so SetData returns right after the title. The list stays
// empty, and the playing flag stays down because Begin is never reached.
TEST_F(RewardTest, AMissionGetsTheMissionTitleAndAQuestWithoutRewardsOnlyItsTitle) {
  UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
  ASSERT_NE(view, nullptr);
  view->SetData(manager.FindQuestParam("daily_1"), nullptr);
  EXPECT_EQ(view->_title->text(), "W!Mission_missionEnd");
  EXPECT_TRUE(view->_invenItemDataList.empty());
  EXPECT_FALSE(widgets.playingRewardWnd);
}

TEST_F(RewardTest, TheGridShowsFiveColumnsAndTwoRowsAtMost) {
  struct Case {
    int n, columns, rows;
  };
  // 3 entries stay within one line, 10 fill both lines exactly, and 11 would need a third line,
  // which is cut back to 2.
  for (const Case& c : {Case{3, 3, 1}, Case{10, 5, 2}, Case{11, 5, 2}}) {
    EXPECT_EQ(UIQuestRewardPanel::Columns(c.n, 5), c.columns) << c.n;
    EXPECT_EQ(UIQuestRewardPanel::Rows(c.n, 5, 2), c.rows) << c.n;
  }
}

TEST_F(RewardTest, MoreRewardsThanTheGridShowsScrollInTwoRowsOfFiveWithCellsOnlyForTheLinesInView) {
  struct Case {
    const char* quest;
    int n;
    float width, height;
    bool scrolls;
  };
  // The 12 is the panel's kCellPadding, added once to each side length and not per cell. 10
  // entries fill the two lines and must not scroll; 23 would need five lines, so the area keeps
  // the size of two and scrolls.
  for (const Case& c : {Case{"main_1", 3, 3 * UIRewardItem::kSize + 12, UIRewardItem::kSize + 12, false},
                        Case{"sub_1", 10, 5 * UIRewardItem::kSize + 12, 2 * UIRewardItem::kSize + 12, false},
                        Case{"daily_1", 23, 5 * UIRewardItem::kSize + 12, 2 * UIRewardItem::kSize + 12, true}}) {
    std::vector<std::tuple<int, int, int>> records;
    for (int i = 0; i < c.n; ++i) records.emplace_back(601, 1, 0);  // a stack of one: a cell each
    Rewards(c.quest, records);
    UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
    ASSERT_NE(view, nullptr);
    view->SetData(manager.FindQuestParam(c.quest), nullptr);
    view->Show(nullptr, false);
    frames.Step();
    engine::RecyclingGridView* grid = view->_uiRewardItemScrollView.Get();
    ASSERT_NE(grid, nullptr);
    const engine::RectTransform* area = engine::RectTransform::Of(view->_rewardScrollView.Get());
    EXPECT_FLOAT_EQ(area->sizeDelta().x, c.width) << c.n;
    EXPECT_FLOAT_EQ(area->sizeDelta().y, c.height) << c.n;
    // The size is checked twice because SetScrollViewRect writes it to the rect and to the layout
    // element separately.
    const auto* layout = view->_rewardScrollView->GetComponent<engine::LayoutElement>();
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(layout->minWidth(), c.width) << "the layout keeps the grid's size: " << c.n;
    EXPECT_FLOAT_EQ(layout->minHeight(), c.height) << c.n;
    EXPECT_EQ(view->IsScrollable(), c.scrolls) << c.n;
    EXPECT_EQ(grid->scrollRect()->vertical(), c.scrolls) << c.n;
    EXPECT_EQ(grid->itemCount(), c.n) << c.n;
    // Fifteen is three lines of five. With 3 and 10 entries the limit holds by itself; the case of
    // 23 is the one that proves cells are recycled and not built for the whole list.
    EXPECT_LE(grid->shownItems().size(), 15u) << "no more than the lines in view and one more: " << c.n;
    // The last entry in view: index 2 for 3 entries, index 9 for both 10 and 23.
    EXPECT_NE(grid->GetShownItemByItemIndex(std::min(c.n, 10) - 1), nullptr) << c.n;
    // Closes the window and gives it time to go, so that the next case opens it afresh.
    view->OnClickedOKButton();
    frames.StepSeconds(0.5);
  }
}

TEST_F(RewardTest, ATowerDungeonQuestCompletedWhileListedOpensOneSimpleWindowThatClosesByItself) {
  // The quest has to be listed as accepted first, since the window under test answers a completion
  // that happens while the quest is on the list.
  Login({QuestRecords::Quest("dungeon_1", QuestStat::ACCEPTED)});
  UIHUDQuest* view = Open();
  view->SetQuestDungeonMode(true);
  ASSERT_EQ(Listed(*view->_uiHUDQuestDungeon), std::vector<std::string>{"dungeon_1"});
  Push({QuestRecords::Quest("dungeon_1", QuestStat::COMPLETED)});
  // The push by itself does not open the window here; the event sequence is advanced by hand, and
  // the frame after it lets the window come up.
  MirelEventSequanceManager::ManualUpdate(0.1f);
  frames.Step();
  ASSERT_TRUE(UISimpleQuestRewardPanel::IsOpened());
  EXPECT_TRUE(RewardManager::IsAnyShowRewardPopup()) << "the simple window is a reward window";
  EXPECT_EQ(UISimpleQuestRewardPanel::Get()->_title->text(), "W!sysmsg_dungeonmissioncomplete");
  EXPECT_EQ(view->_uiHUDQuestDungeon->_countLabel->text(), "1/1");
  // Nothing is pressed in this time, so the window can have closed only by itself.
  frames.StepSeconds(5.5);
  EXPECT_FALSE(UISimpleQuestRewardPanel::IsOpened());
  EXPECT_FALSE(RewardManager::IsAnyShowRewardPopup());
  // The sequence entry must end together with the window, not merely the view.
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
  // A rebuild of the same completed quest opens nothing more.
  view->OnUpdateQuests();
  MirelEventSequanceManager::ManualUpdate(0.1f);
  EXPECT_FALSE(UISimpleQuestRewardPanel::IsOpened());
}

TEST_F(RewardTest, TheSimpleWindowSendsTheLevelUpTrailOnlyForTheTrailItemAndOnlyWithASkillHud) {
  struct Case {
    const char* quest;
    int itemKey;
    bool skillHud, trail;
  };
  // The first case meets both conditions. The second has the trail item but no skill HUD, the
  // third has the HUD but another item, so each of them fails on exactly one condition.
  for (const Case& c : {Case{"main_1", UISimpleQuestRewardPanel::kTrailItemKey, true, true},
                        Case{"sub_1", UISimpleQuestRewardPanel::kTrailItemKey, false, false},
                        Case{"daily_1", 501, true, false}}) {
    // The record of calls is shared by the loop; without clearing it the trail of the first case
    // would be counted again in the others.
    combat.calls.clear();
    combat.skillHud = c.skillHud;
    Rewards(c.quest, {{c.itemKey, 1, 0}});
    UISimpleQuestRewardPanel* view = UISimpleQuestRewardPanel::OpenAndGet();
    ASSERT_NE(view, nullptr);
    view->SetData(manager.FindQuestParam(c.quest), "");
    view->Show(nullptr, false);
    // The expected start is read from the view itself, so the check follows the template if the
    // trail's start is moved.
    const engine::Vector3 start = view->_trailStart->transform()->position();
    EXPECT_EQ(combat.Count("SetTrail("), c.trail ? 1 : 0) << c.quest;
    if (c.trail) {
      EXPECT_TRUE(combat.Has(fmt::format("SetTrail(17,{},{},{})", start.x, start.y, start.z))) << c.quest;
    }
    frames.StepSeconds(5.5);
    EXPECT_FALSE(UISimpleQuestRewardPanel::IsOpened()) << c.quest;
  }
}

// The windows' appear: the quest reward window's animator comes to rest a
// second after the show; the simple window ends once its animator's state
// has played out, before its time limit.
TEST_F(RewardTest, TheWindowsAnimatorsAppearAndTheSimpleWindowEndsWithItsState) {
  // One controller serves the animators of both windows, so it is declared before them and lives
  // to the end of the test.
  engine::TextAsset controller("controller", "");
  UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
  ASSERT_NE(view, nullptr);
  view->_animator->SetController(&controller);
  // No rewards are stored for main_1 here, so SetData sets just the title. Show starts the
  // animation all the same, as an empty list only ends the sizing of the grid early.
  view->SetData(manager.FindQuestParam("main_1"), nullptr);
  view->Show(nullptr, false);
  EXPECT_TRUE(view->_animator->enabled());
  // The two steps lie on either side of kAppearSeconds: at 0.9 seconds the rest state has not been
  // requested, at 1.1 it has.
  frames.StepSeconds(0.9);
  EXPECT_NE(view->_animator->lastRequest(0).state, "None");
  frames.StepSeconds(0.2);
  EXPECT_EQ(view->_animator->lastRequest(0).state, "None");
  view->OnClickedOKButton();
  frames.StepSeconds(0.5);

  UISimpleQuestRewardPanel* simple = UISimpleQuestRewardPanel::OpenAndGet();
  ASSERT_NE(simple, nullptr);
  simple->_animator->SetController(&controller);
  // The clip is reported as 0.5 seconds long. The window must still be open at 0.3 seconds and
  // gone at 0.7, well before the 5.5 seconds the other tests allow it.
  simple->_animator->SetClipSource([](std::string_view) { return engine::Animator::ClipInfo{0.5f, false}; });
  simple->SetData(manager.FindQuestParam("main_1"), "");
  simple->Show(nullptr, false);
  frames.StepSeconds(0.3);
  EXPECT_TRUE(UISimpleQuestRewardPanel::IsOpened());
  frames.StepSeconds(0.4);
  EXPECT_FALSE(UISimpleQuestRewardPanel::IsOpened()) << "its state played out";
}

// The OK button takes touches only after the delay of its system value
// (1500 ms here); its press goes on with the next quest, reports the
// window's end with the quest id and closes the window once.
TEST_F(RewardTest, TheOkButtonWaitsForItsDelayThenGoesOnWithTheNextQuestAndReportsTheEnd) {
  Rewards("main_1", {{501, 2, 0}});
  std::vector<std::string> next;
  // The hook is static and this lambda refers to the local vector, so it is reset at the end of
  // the test; a later test would otherwise write to a vector that no longer exists.
  QuestRewardWindow::checkNextQuest = [&next](const std::string& id) { next.push_back(id); };
  UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
  ASSERT_NE(view, nullptr);
  view->SetData(manager.FindQuestParam("main_1"), nullptr);
  // The opening report is sent by SetData, before Show is called, and carries the quest id.
  const auto opened = connector.SentOf<KVNF::cs_ui_interaction_push>();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->ui_tagid(), "quest_reward");
  EXPECT_EQ(opened[0]->event_type(), 0);
  EXPECT_EQ(opened[0]->event_str(), "main_1");
  int closed = 0;
  view->Show([&closed] { ++closed; }, false);
  engine::Button* ok = view->_buttonOk.Get();
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->interactable());
  // 1.4 seconds is just short of the delay and 1.6 just past it, so both the lock and its release
  // are checked.
  frames.StepSeconds(1.4);
  EXPECT_FALSE(ok->interactable());
  frames.StepSeconds(0.2);
  ASSERT_TRUE(ok->interactable());
  // Goes through the button's own event, which also proves that Init attached the listener.
  ok->onClick.Invoke();
  // No frame is stepped after the press: the next quest and the closing report both follow within
  // the click itself.
  EXPECT_EQ(next, (std::vector<std::string>{"main_1"}));
  const auto pushes = connector.SentOf<KVNF::cs_ui_interaction_push>();
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[1]->event_type(), 1);
  EXPECT_EQ(pushes[1]->event_str(), "main_1");
  frames.StepSeconds(0.5);
  // Hide is reached from the press and again from OnDisable, yet the callback may run a single
  // time.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(UIQuestRewardPanel::IsOpened());
  QuestRewardWindow::checkNextQuest = nullptr;
}

TEST_F(RewardTest, ABatchSkipsAQuestWithoutCachedRewardsAndListsTheOthers) {
  Rewards("sub_1", {{501, 2, 0}});
  UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
  ASSERT_NE(view, nullptr);
  // The quest without rewards stands first on purpose: the loop has to go on past it to reach
  // sub_1, whose 501 is then the one entry.
  view->SetData(std::vector<GameQuestData::Ptr>{manager.FindQuestParam("main_1"), manager.FindQuestParam("sub_1")});
  ASSERT_EQ(view->_invenItemDataList.size(), 1u);
  EXPECT_EQ(view->_invenItemDataList[0]->Key(), 501);
}

}  // namespace
