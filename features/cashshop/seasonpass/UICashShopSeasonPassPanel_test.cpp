// The season pass screen: its tabs, what the status board and the buttons
// show for the season's state, and its claims.
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassConditionBoard.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassItem.h"
#include "features/cashshop/seasonpass/UISeasonPassLevelPurchasePopup.h"
#include "features/cashshop/seasonpass/UISeasonPassMissionPopup.h"
#include "features/cashshop/seasonpass/UISeasonPassPurchasePopup.h"
#include "features/cashshop/seasonpass/testing/UICashShopSeasonPassPanelTest.h"
#include "util/DateTime.h"
#include "services/testing/RecordingItems.h"
#include "util/TimeSpan.h"

namespace {

// Page 42 stands at the third tab, so Show(42) selects index 2 and asks for page 42. Page 99 has
// no tab, so the screen falls back to index 0, whose page is 40, and asks for that page instead of
// the one it was given.
TEST_F(UICashShopSeasonPassPanelTest, ShowSelectsTheTabOfThePageOrTheFirstAndReselectingSendsNothing) {
  panel->Show(42);
  EXPECT_EQ(panel->CurrentTabIndex(), 2);
  EXPECT_EQ(RequestedPages().back(), 42);
  panel->Show(99);
  EXPECT_EQ(panel->CurrentTabIndex(), 0);
  EXPECT_EQ(RequestedPages().back(), 40);
  // The count is taken with tab 0 already selected. A click on that tab without a refresh and
  // Show(-1), which also means the first tab, must both leave it unchanged; otherwise each
  // repeated tap would cost a server request.
  const std::size_t sent = RequestedPages().size();
  panel->OnClickTab(0, false);
  panel->Show(-1);
  EXPECT_EQ(RequestedPages().size(), sent);
}

TEST_F(UICashShopSeasonPassPanelTest, TheBoardShowsTheLevelExperienceAndTrackOfTheAnswer) {
  panel->Show(-1);
  // Show only sends the request. Until the answer arrives the screen has nothing to draw, so the
  // status board stays hidden instead of showing an empty or older season.
  EXPECT_FALSE(panel->IsDataReady());
  EXPECT_FALSE(panel->statusBoard->activeSelf());
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale);
  EXPECT_TRUE(panel->IsDataReady());
  EXPECT_TRUE(panel->statusBoard->activeSelf());
  EXPECT_EQ(panel->titleLabel->text(), "W!sp_title_5");
  EXPECT_EQ(panel->levelLabel->text(), "2");
  EXPECT_EQ(panel->expLabel->text(), "40 / 200");
  // The gauge is the experience within the current level: 40 of 200 gives a fill of 0.2.
  EXPECT_FLOAT_EQ(panel->gaugeFill->fillAmount(), 0.2f);
  ASSERT_EQ(panel->Cells().size(), 4u);
  EXPECT_FALSE(panel->receiveAllButton->interactable()) << "nothing can be taken yet";
  EXPECT_FALSE(panel->receiveAllDot->activeSelf());
  EXPECT_EQ(panel->Cells()[0]->Level(), 1);
  // Cells are in level order from level 1, so index 1 is level 2, the player's own level, and the
  // cell before it must be unmarked.
  EXPECT_TRUE(panel->Cells()[1]->selectMark->activeSelf());
  EXPECT_FALSE(panel->Cells()[0]->selectMark->activeSelf());
  // Not bought: the paid slots are locked.
  EXPECT_TRUE(panel->Cells()[0]->paidLock[0]->activeSelf());
  // The last argument puts the player on level 4, the end of this four-level track. There is no
  // next level to count towards, so a dash replaces the "40 / 200" form.
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 4);
  EXPECT_EQ(panel->expLabel->text(), "-");
}

// The level cells show the rewards' items in icon slots in the shop's
// look with their tooltips; a slot whose reward is not yet due plays the
// select sound and lets its tooltip open.
TEST_F(UICashShopSeasonPassPanelTest, TheLevelCellsShowTheRewardsItemsInIconSlots) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale,
       kUICashShopSeasonPassPanelTestOnSale);
  ASSERT_EQ(panel->Cells().size(), 4u);
  // The expected item keys are built from the track's uid and the level: uid times 10 plus the
  // level. The cell at index 0 therefore holds the free uid times 10 plus 1, and the one at index
  // 3 the same plus 4, which shows that no cell carries another level's reward or the other
  // track's.
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    UICashShopSeasonPassItem& cell = *panel->Cells()[static_cast<std::size_t>(level)];
    const auto& free = items.icons[cell.freeSlot.Get()];
    EXPECT_EQ(free.key, kUICashShopSeasonPassPanelTestFree * 10 + level + 1);
    EXPECT_EQ(free.preset, static_cast<int>(InvenItemIconPreset::CashShop));
    EXPECT_TRUE(free.useTooltip);
    const auto& paid = items.icons[cell.paidSlots[0].Get()];
    EXPECT_EQ(paid.key, kUICashShopSeasonPassPanelTestStandard * 10 + level + 1);
    EXPECT_TRUE(cell.paidSlots[0]->activeSelf());
    EXPECT_FALSE(cell.paidSlots[1]->activeSelf()) << "one paid item: the second slot is empty";
  }
  // The player is on level 2, so the reward of level 4 is not yet due. The slot's listener returns
  // true to let the tooltip open, and the last check makes sure that the same tap sent no claim.
  const auto& later = items.icons[panel->Cells()[3]->freeSlot.Get()];
  ASSERT_TRUE(later.listener);
  EXPECT_TRUE(later.listener(true));
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_select"));
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>().empty());
}

// All four cases run on one open screen, so each answer must also undo what the one before it
// left: a button or mark that is only ever switched on would fail a later row.
TEST_F(UICashShopSeasonPassPanelTest, ThePassButtonFollowsWhatIsBoughtAndOnSale) {
  panel->Show(-1);
  struct Case { int standard, premium1, premium2; bool shown; const char* caption; bool timeOver; };
  // With nothing bought the button offers the pass. With the standard pass bought and the second
  // premium product on sale it offers the upgrade, and with both premium products sold out it goes
  // away. A time-over second premium product hides it although the other two are on sale, and
  // shows the time-over mark instead.
  for (const Case& c : {Case{kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, true, "W!seasonpasss_buypass", false},
                        Case{kUICashShopSeasonPassPanelTestBought, kUICashShopSeasonPassPanelTestSoldOut, kUICashShopSeasonPassPanelTestOnSale, true, "W!seasonpass_buypremium", false},
                        Case{kUICashShopSeasonPassPanelTestBought, kUICashShopSeasonPassPanelTestSoldOut, kUICashShopSeasonPassPanelTestSoldOut, false, "", false},
                        Case{kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kTimeOver, false, "", true}}) {
    List(c.standard, c.premium1, c.premium2, kUICashShopSeasonPassPanelTestOnSale);
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(Shown(panel->buyPassButton.Get()), c.shown);
    // A hidden button's caption is not checked, since it may still hold the text of an earlier
    // case.
    if (c.shown) {
      EXPECT_EQ(panel->buyPassCaption->text(), c.caption);
    }
    EXPECT_EQ(panel->timeOverMark->activeSelf(), c.timeOver);
  }
}

TEST_F(UICashShopSeasonPassPanelTest, TheLevelButtonShowsBelowTheLastBuyableLevel) {
  panel->Show(-1);
  // The limit is exclusive. Level 2 can still buy level 3, while a player on level 3 has reached
  // the last buyable one and the button goes.
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 2);
  EXPECT_TRUE(Shown(panel->buyLevelButton.Get()));
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 3);
  EXPECT_FALSE(Shown(panel->buyLevelButton.Get()));
  // The player is back on level 2, where the button showed a moment ago, so only the sold-out
  // level product can be what hides it here.
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestSoldOut, 0, 2);
  EXPECT_FALSE(Shown(panel->buyLevelButton.Get()));
}

TEST_F(UICashShopSeasonPassPanelTest, BeforeTheFirstAnswerClaimsSendNothing) {
  panel->Show(-1);
  // The handlers are called directly, without going through a cell or a button, so the refusal has
  // to come from the handlers themselves and not from a control that happens to be disabled or
  // missing.
  panel->OnClickLevelRewardItem(kUICashShopSeasonPassPanelTestFree, 1);
  panel->OnClickReceiveAll();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>().empty());
}

// Before the first answer the mission and purchase buttons sound their
// click and open nothing.
TEST_F(UICashShopSeasonPassPanelTest, BeforeTheFirstAnswerTheButtonsOnlySound) {
  panel->Show(-1);
  // Opening the screen may have played sounds of its own. They are cleared so that the exact
  // comparison below counts one click for each of the four buttons and nothing else.
  platform.played.clear();
  for (engine::Button* button : {panel->missionButton.Get(), panel->buyPassButton.Get(), panel->buyLevelButton.Get(),
                                 panel->receiveAllButton.Get()})
    button->onClick.Invoke();
  EXPECT_EQ(platform.played, std::vector<std::string>(4, "event:/es2d/ui/UI_common_click"));
  EXPECT_EQ(UISeasonPassMissionPopup::GetDefault(), nullptr);
  EXPECT_EQ(UISeasonPassPurchasePopup::GetDefault(), nullptr);
  EXPECT_EQ(UISeasonPassLevelPurchasePopup::GetDefault(), nullptr);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>().empty());
}

// The claim is followed through a refused answer and then a successful one, because only success
// may raise the reward event, show the message and ask for the season again.
TEST_F(UICashShopSeasonPassPanelTest, ASingleClaimAsksForThatLevelAndShowsItsMessageOnSuccessOnly) {
  panel->Show(-1);
  // The player is on level 3 with claimable rewards on the levels below, which is what turns the
  // first free slot's tap into a claim.
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 1, 3);
  std::vector<std::pair<int, int>> raised;
  panel->RegistRecieveRewardEvent([&raised](int uid, int level) { raised.emplace_back(uid, level); });
  // The free reward of level 1 can be taken: its slot claims it.
  const auto& freeSlot = items.icons[panel->Cells()[0]->freeSlot.Get()];
  ASSERT_TRUE(freeSlot.listener);
  EXPECT_FALSE(freeSlot.listener(true)) << "a claim opens no tooltip";
  const auto sent = connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>();
  ASSERT_EQ(sent.size(), 1u);
  // Context 0 marks a claim of one level and context 1 the claim of everything. The answer carries
  // the context back, so the screen can tell which of the two presentations to use.
  EXPECT_EQ(sent[0]->context(), 0);
  ASSERT_EQ(sent[0]->rewards_size(), 1);
  EXPECT_EQ(sent[0]->rewards(0).uid(), kUICashShopSeasonPassPanelTestFree);
  EXPECT_EQ(sent[0]->rewards(0).condition_rewards(0), 1);
  const std::size_t lists = RequestedPages().size();
  // A non-zero result is a refusal: nothing was given, so no event is raised and the product list
  // is not asked for again.
  Claimed(0, 4);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(RequestedPages().size(), lists);
  // The refusal does not block the reward. The same level is claimed again, and result 0 now
  // raises the event with that uid and level and asks for the list exactly once.
  panel->OnClickLevelRewardItem(kUICashShopSeasonPassPanelTestFree, 1);
  Claimed(0, 0);
  EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{kUICashShopSeasonPassPanelTestFree, 1}}));
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!comn_get_reward,3,100)"));
  EXPECT_EQ(RequestedPages().size(), lists + 1);
}

TEST_F(UICashShopSeasonPassPanelTest, ReceiveAllAsksForTheFreeAndBoughtTracksAndShowsEveryClaimableItem) {
  panel->Show(-1);
  // The standard pass is bought and both premium products are sold out, so two tracks have rewards
  // to take: the free one and the standard one.
  List(kUICashShopSeasonPassPanelTestBought, kUICashShopSeasonPassPanelTestSoldOut, kUICashShopSeasonPassPanelTestSoldOut, kUICashShopSeasonPassPanelTestOnSale, 1, 3);
  EXPECT_TRUE(panel->receiveAllButton->interactable());
  EXPECT_TRUE(panel->receiveAllDot->activeSelf()) << "the button's red dot shows what can be taken";
  panel->OnClickReceiveAll();
  const auto sent = connector.SentOf<KVNF::cs_common_shop_receive_extra_reward_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->context(), 1);
  // One request covers both tracks, with the free track first. The buttons and the reward window
  // depend on this being a single answer, not one for each track.
  ASSERT_EQ(sent[0]->rewards_size(), 2);
  EXPECT_EQ(sent[0]->rewards(0).uid(), kUICashShopSeasonPassPanelTestFree);
  EXPECT_EQ(sent[0]->rewards(1).uid(), kUICashShopSeasonPassPanelTestStandard);
  // Two levels on two tracks with one item each make the four items expected below. The player's
  // own level 3 adds none; if it counted, there would be six.
  Claimed(1, 0);
  // Levels 1 and 2 of both tracks.
  EXPECT_EQ(widgets.rewardItems.size(), 4u);
  EXPECT_EQ(widgets.rewardTitle, "W!seasonpass_allreward");
}

// The last argument of List selects the season's condition. The OK button's job depends on it: for
// 3 it asks for the season again and the screen stays, for 2 it closes the screen.
TEST_F(UICashShopSeasonPassPanelTest, TheConditionBoardExplainsAnEndedOrComingSeason) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 2, 3);
  EXPECT_TRUE(panel->conditionBoard->root->activeSelf());
  EXPECT_EQ(panel->conditionBoard->conditionLabel->text(), "W!seasonpass_14_desc");
  const std::size_t lists = RequestedPages().size();
  panel->conditionBoard->okButton->onClick.Invoke();
  EXPECT_EQ(RequestedPages().size(), lists + 1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 2, 2);
  EXPECT_EQ(panel->conditionBoard->conditionLabel->text(), "W!seasonpass_02_desc");
  panel->conditionBoard->okButton->onClick.Invoke();
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

TEST_F(UICashShopSeasonPassPanelTest, TheBoardOfAnEndingSeasonCountsDownAndAsksAgainWhenTheWaitIsOver) {
  std::int64_t seconds = 1'000'000'000;
  const std::int64_t epoch = DateTime::UnixEpoch().Ticks();
  // The clock reads the local variable by reference, so adding to seconds moves the time for the
  // screen without any real waiting. Ticks are counted from the Unix epoch's own tick value, which
  // is why it is added.
  DateTime::SetClock([&] { return epoch + seconds * TimeSpan::TicksPerSecond; });
  strings.texts["seasonpass_13_desc"] = "Ends in {0}";
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale,
       kUICashShopSeasonPassPanelTestOnSale, 0, 2, 1);
  ASSERT_TRUE(panel->conditionBoard->root->activeSelf());
  const std::string first = panel->conditionBoard->conditionLabel->text();
  // A reverse search limited to position 0 is a test for the beginning of the text. The remaining
  // time after it is left open, so the check does not depend on how a time span is written.
  EXPECT_EQ(first.rfind("Ends in ", 0), 0u) << first;
  const std::size_t lists = RequestedPages().size();
  // The wait is one hour, run in two halves. After 1800 seconds the text must have changed with no
  // request sent; after 3600 the countdown is over and page 40 is asked for again.
  seconds += 1800;
  frames.Step();
  EXPECT_NE(panel->conditionBoard->conditionLabel->text(), first) << "the wait is written as it runs";
  EXPECT_EQ(RequestedPages().size(), lists);
  seconds += 1800;
  frames.Step();
  ASSERT_EQ(RequestedPages().size(), lists + 1) << "the wait is over";
  EXPECT_EQ(RequestedPages().back(), 40);
  // No answer has arrived yet, so the season's end still lies in the past on this frame. The
  // countdown must have been stopped by its own request, or every frame would send another one.
  frames.Step();
  EXPECT_EQ(RequestedPages().size(), lists + 1) << "asked once";
  // The clock function refers to this test's local variables, so it is taken out here before they
  // go.
  DateTime::SetClock(nullptr);
}


// The level track is a recycling list: only the levels in view have a
// cell, a refresh at the player's level brings that level to the track's
// start, and the track scrolls to the others.
TEST_F(UICashShopSeasonPassPanelTest, TheLevelTrackScrollsAndARefreshBringsThePlayersLevelToItsStart) {
  // A track two cells wide.
  engine::RectTransform::Of(panel->levelContent.Get())->SetSizeDelta({250, 320});
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale,
       kUICashShopSeasonPassPanelTestOnSale, 0, 3);
  ASSERT_NE(panel->LevelList(), nullptr);
  EXPECT_EQ(panel->LevelList()->itemCount(), 4);
  const std::vector<UICashShopSeasonPassItem*> shown = panel->Cells();
  ASSERT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), 4u) << "only the levels in view have a cell";
  EXPECT_EQ(shown.front()->Level(), 3) << "the player's level comes first";
  EXPECT_TRUE(shown.front()->selectMark->activeSelf());
  // Items are counted from 0 while levels start at 1, so item 0 is level 1. Moving there puts the
  // track away from the player's level, which the rest of the test needs in order to notice an
  // unwanted jump.
  panel->LevelList()->MovePanelToItemIndex(0);
  ASSERT_FALSE(panel->Cells().empty());
  EXPECT_EQ(panel->Cells().front()->Level(), 1);
  EXPECT_FALSE(panel->Cells().front()->selectMark->activeSelf());
  // An answer without a refresh of the place leaves the track where it is.
  panel->RefreshInfo(false);
  // The same answer as before, but asked for with RefreshInfo(false): the cells are bound again
  // while the track must stay at level 1 and not return to level 3.
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale,
       kUICashShopSeasonPassPanelTestOnSale, 0, 3);
  EXPECT_EQ(panel->Cells().front()->Level(), 1);
}

// After its first frame the screen's item tooltips open at its anchor.
TEST_F(UICashShopSeasonPassPanelTest, TheTooltipsOpenAtTheScreensAnchorAfterItsFirstFrame) {
  panel->Show(-1);
  // The tooltip position is shared by the screens and is not set within Show itself, so frames
  // have to run before it can be compared with this screen's anchor.
  frames.Step(2);
  ASSERT_NE(panel->tooltipAnchor.Get(), nullptr);
  EXPECT_EQ(tooltips.TooltipPosition(), panel->tooltipAnchor->position());
}


// A disabled screen does not hear the product lists; shown again it does.
TEST_F(UICashShopSeasonPassPanelTest, ADisabledScreenHearsNoProductListsUntilItShowsAgain) {
  panel->Show(-1);
  // The request is already out when the screen is disabled, so the answer arrives while it is not
  // listening and must leave the data not ready.
  panel->sceneObject()->SetActive(false);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale,
       kUICashShopSeasonPassPanelTestOnSale);
  EXPECT_FALSE(panel->IsDataReady());
  panel->sceneObject()->SetActive(true);
  // Becoming active again only restores the listening; the answer that was missed is not replayed.
  // A new list has to arrive before the level is drawn.
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale,
       kUICashShopSeasonPassPanelTestOnSale);
  EXPECT_TRUE(panel->IsDataReady());
  EXPECT_EQ(panel->levelLabel->text(), "2");
}

}  // namespace
