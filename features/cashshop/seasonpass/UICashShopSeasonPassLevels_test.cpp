// The season pass screen: its tabs, what the status board and the buttons
// show for the season's state, and its claims.
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassItem.h"
#include "features/cashshop/seasonpass/UISeasonPassLevelPurchasePopup.h"
#include "features/cashshop/seasonpass/testing/UICashShopSeasonPassPanelTest.h"

// The season pass panel's level purchase, claim effect and level slider.
namespace {

// Checks the range, the price and the request of the level popup. The player can buy from level 2
// to level 3, and each level costs 100 of item 101.
TEST_F(UICashShopSeasonPassPanelTest, TheLevelPopupSellsFromTheNextLevelToTheLastBeforeTheBonusAtTheUnitPrice) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 1);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("LevelPurchase");
  UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::BuildTemplate(*root);
  ASSERT_NE(panel->CurSeasonPassInfo(), nullptr);
  popup->SetData(*panel->CurSeasonPassInfo());
  EXPECT_EQ(popup->MinLevel(), 2);
  EXPECT_EQ(popup->MaxLevel(), 3);
  EXPECT_EQ(popup->BuyCount(), 1);
  // One short of the price: levels 2 and 3 cost 2 * 100 = 200 and the player holds 199. The total
  // turns red, the shortage label shows and the buy button is switched off.
  items.haveInvenItemCounts[101] = 199;
  popup->SetSelectLevel(3);
  EXPECT_EQ(popup->BuyCount(), 2);
  EXPECT_EQ(popup->TotalPrice(), 200);
  EXPECT_EQ(popup->priceLabel->text(), "<color=#ff0000>200</color>");
  EXPECT_TRUE(popup->shortageLabel->sceneObject()->activeSelf());
  EXPECT_FALSE(popup->buyButton->interactable());
  // Level 1 lies below the range. The call is ignored and the selection stays at 3, unlike the
  // slider, which moves to the nearest buyable level.
  popup->SetSelectLevel(1);
  EXPECT_EQ(popup->SelectedLevel(), 3);
  // Levels 2 and 3 of the free track open; the pass is not bought.
  EXPECT_EQ(popup->RewardPreview().size(), 2u);
  items.haveInvenItemCounts[101] = 200;
  // Changing the held amount alone tells the popup nothing. Selecting the same level again makes
  // it compare the price with the new balance, and exactly 200 is enough.
  popup->SetSelectLevel(3);
  EXPECT_TRUE(popup->buyButton->interactable());
  popup->OnClickBuy();
  // Two levels go out as a single request with count 2, not as one request per level.
  const auto sent = connector.SentOf<KVNF::cs_common_shop_purchase_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->uid(), kUICashShopSeasonPassPanelTestLevels);
  EXPECT_EQ(sent[0]->count(), 2);
  engine::SceneObject::Destroy(root);
}

TEST_F(UICashShopSeasonPassPanelTest, TheLevelPopupPreviewsTheRewardsOfTheRarestFirst) {
  rewardRarities = true;
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 1);
  UISeasonPassLevelPurchasePopup* popup = OpenLevelPopup(*panel->CurSeasonPassInfo());
  popup->SetSelectLevel(3);
  std::vector<int> keys;
  for (const KVNFCopyClass::InvenItem& item : popup->RewardPreview()) keys.push_back(item.Key());
  // The keys are uid * 10 + level, so level 3's reward comes before level 2's. The order follows
  // rarity here, since level order would give the reverse.
  EXPECT_EQ(keys, (std::vector<int>{kUICashShopSeasonPassPanelTestFree * 10 + 3, kUICashShopSeasonPassPanelTestFree * 10 + 2}));
}

}  // namespace

namespace {

TEST_F(UICashShopSeasonPassPanelTest, ASingleClaimPlaysTheCollectEffectOverTheClaimedSlotForItsDuration) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 1, 3);
  // The click has to come before the answer, because it names the product and level whose slot
  // gets the effect.
  panel->OnClickLevelRewardItem(kUICashShopSeasonPassPanelTestFree, 1);
  Claimed(0, 0);
  EXPECT_EQ(panel->ShowingEffects(), 1) << "the free slot of level 1 only";
  EXPECT_NE(std::find(platform.played.begin(), platform.played.end(), "event:/se2d/ui/ui_collect_register"),
            platform.played.end());
  // Steps 0.2 seconds past the duration, so the check does not depend on the exact frame in which
  // the effect ends.
  frames.StepSeconds(panel->effectDuration + 0.2);
  EXPECT_EQ(panel->ShowingEffects(), 0);
  // A claim of a level the track does not show plays nothing.
  panel->OnClickLevelRewardItem(kUICashShopSeasonPassPanelTestFree, 9);
  Claimed(0, 0);
  EXPECT_EQ(panel->ShowingEffects(), 0);
}

// A season of 30 buyable levels, at level 1.
SeasonPassInfo LongSeason() {
  // Filled by hand and not through a server answer, because the popup tests that use it need a
  // longer track than the fixture's list offers.
  SeasonPassInfo info;
  // Levels are sold up to the one before the bonus levels, so a start of 31 makes 30 the last
  // level on sale.
  info.StartBonusLevel = 31;
  info.Condition = SeasonPassInfo::ConditionData{};
  info.Condition->Status = SeasonPassInfo::SeasonPassStatus::Start;
  info.Condition->CurLevel = 1;
  info.ProductDataList.push_back({UICashShopSeasonPassPanelTest::kUICashShopSeasonPassPanelTestLevels, SeasonPassInfo::ProductType::SEASON_PASS_LEVEL_EXP,
                                  SeasonPassInfo::ProductStatus::Buy_Available});
  // FindOrAddLevel creates the entry and returns a reference to it, so the flag is written into
  // the list. Levels 31 to 33 become bonus levels.
  for (int level = 1; level <= 33; ++level) info.FindOrAddLevel(level).IsBonusLevel = level >= 31;
  return info;
}

TEST_F(UICashShopSeasonPassPanelTest, TheLevelSliderSelectsTheLevelUnderItHeldToTheBuyableLevels) {
  const SeasonPassInfo info = LongSeason();
  UISeasonPassLevelPurchasePopup* popup = OpenLevelPopup(info);
  ASSERT_NE(popup->levelSlider, nullptr);
  // The slider's scale begins at 1 although the lowest level that can be selected is 2, which is
  // why the value 1 has to be corrected further down.
  EXPECT_EQ(popup->levelSlider->minValue(), 1.0f) << "the slider runs from 1";
  EXPECT_EQ(popup->levelSlider->maxValue(), 30.0f);
  EXPECT_EQ(popup->levelSlider->value(), 2.0f);
  // Level 12 bought from level 1 makes 12 - 1 = 11 levels.
  popup->levelSlider->SetValue(12);
  EXPECT_EQ(popup->SelectedLevel(), 12);
  EXPECT_EQ(popup->BuyCount(), 11);
  EXPECT_EQ(popup->smallDescLabel->text(), "W!seasonpass_buylevel_fluid");
  // Below the first buyable level the slider selects that level and stands on it.
  popup->levelSlider->SetValue(1);
  EXPECT_EQ(popup->SelectedLevel(), 2);
  EXPECT_EQ(popup->levelSlider->value(), 2.0f);
  // The buttons move the slider with the selection.
  popup->OnPressStep(1);
  popup->OnReleaseStep(1);
  EXPECT_EQ(popup->levelSlider->value(), 3.0f);
}

TEST_F(UICashShopSeasonPassPanelTest, TheLevelPopupShowsTheCurrencyIconAndThePreviewAsIcons) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 1);
  UISeasonPassLevelPurchasePopup* popup = OpenLevelPopup(*panel->CurSeasonPassInfo());
  // The load was requested when the popup was filled and has not been answered yet, so it is still
  // the last one pending.
  ASSERT_FALSE(assets.pending.empty());
  EXPECT_EQ(assets.pending.back().path, "UI/Icons/gold.png");
  EXPECT_TRUE(popup->currencyIcon->sceneObject()->activeSelf());
  // The icon list does not exist in the popup's first frame, so asking for it without these steps
  // would give null.
  frames.Step(2);
  ASSERT_NE(popup->RewardList(), nullptr) << "the icon list is made a frame after the popup starts";
  // The popup opens on level 2, which has one reward in the preview. Selecting level 3 adds that
  // level's reward as the second icon.
  EXPECT_EQ(popup->RewardList()->GetItemTotalCount(), 1);
  popup->SetSelectLevel(3);
  EXPECT_EQ(popup->RewardList()->GetItemTotalCount(), 2) << "the icons follow the preview";
  // An icon picked plays the select sound and lets its tooltip open.
  UICashShopPageMissionItemReward* icon = popup->RewardList()->Get(0);
  ASSERT_TRUE(icon && icon->icon);
  // Listeners are recorded under the slot object they were set on, so the icon's own object is the
  // key.
  const auto& listener = items.icons[icon->icon.Get()].listener;
  ASSERT_TRUE(listener);
  EXPECT_TRUE(listener(true));
  EXPECT_EQ(platform.played.back(), "event:/se2d/ui/ui_select");
  // A refill loads the currency icon again and gives back the load before.
  assets.CompleteAll();
  assets.released.clear();
  popup->SetData(*panel->CurSeasonPassInfo());
  assets.CompleteAll();
  // Exactly one release: zero would mean the earlier load was kept for good, and two that it was
  // given back twice.
  EXPECT_EQ(std::count(assets.released.begin(), assets.released.end(), "UI/Icons/gold.png"), 1);
}

// A popup that goes before its currency icon came leaves no load waiting.
TEST_F(UICashShopSeasonPassPanelTest, TheLevelPopupDropsItsIconLoadWhenItGoes) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 1);
  UISeasonPassLevelPurchasePopup* popup = OpenLevelPopup(*panel->CurSeasonPassInfo());
  // The id is read while the popup is alive, since the pointer may not be used once the object is
  // destroyed.
  const int id = popup->GetInstanceID();
  // Counts just the requests made by this popup, so loads started by the panel do not disturb the
  // result.
  const auto waiting = [&] {
    return std::count_if(assets.pending.begin(), assets.pending.end(),
                         [id](const auto& request) { return request.requester == id; });
  };
  ASSERT_EQ(waiting(), 1);
  // Destroyed immediately, so the request has to be gone without another frame. The fixture's
  // pointer is cleared right after, as it would otherwise point at a destroyed object.
  engine::Object::DestroyImmediate(levelPopupRoot);
  levelPopupRoot = nullptr;
  EXPECT_EQ(waiting(), 0);
}


TEST_F(UICashShopSeasonPassPanelTest, EveryClosingOfTheLevelPopupPlaysTheCloseSoundOnce) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 1);
  const std::string close = "event:/es2d/ui/UI_window_close";
  struct Case {
    const char* how;
    std::vector<std::string> sounds;
  };
  // Cancel is the one way of closing with a sound of its own, and that comes after the close
  // sound. The lists are compared whole, so a repeated sound or a different order fails as well.
  for (const Case& c : {Case{"cancel", {close, "event:/es2d/ui/cancel"}}, Case{"close", {close}},
                        Case{"background", {close}}, Case{"hide", {close}}}) {
    // Each case opens the popup again, because the case before left it hidden.
    UISeasonPassLevelPurchasePopup* popup = OpenLevelPopup(*panel->CurSeasonPassInfo());
    ASSERT_TRUE(popup->sceneObject()->activeSelf());
    // Emptied after opening, so sounds made by the opening do not count.
    platform.played.clear();
    // Copied into a std::string so that == compares the text and not the pointers.
    const std::string how = c.how;
    if (how == "cancel") popup->cancelButton->onClick.Invoke();
    if (how == "close") popup->closeButton->onClick.Invoke();
    if (how == "background") popup->backgroundButton->onClick.Invoke();
    if (how == "hide") popup->Hide();
    EXPECT_EQ(platform.played, c.sounds) << how;
    EXPECT_FALSE(popup->sceneObject()->activeSelf()) << how;
    platform.played.clear();
    // The popup is already hidden, so a second Hide must change nothing and play nothing.
    popup->Hide();
    EXPECT_TRUE(platform.played.empty()) << "a hidden popup closes silently";
  }
}

TEST_F(UICashShopSeasonPassPanelTest, HoldingPlusStepsOnceWaitsThenRunsFasterUpToTheLastLevel) {
  const SeasonPassInfo info = LongSeason();
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("LevelPurchase");
  UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::BuildTemplate(*root);
  root->SetActive(true);
  popup->SetData(info);
  ASSERT_EQ(popup->MinLevel(), 2);
  ASSERT_EQ(popup->MaxLevel(), 30);
  // With 0.1 seconds a frame the waiting time can be counted in frames.
  frames.SetFrameDelta(0.1);
  popup->OnPressStep(1);
  EXPECT_EQ(popup->SelectedLevel(), 3) << "one step at once";
  // Four frames are 0.4 seconds, still inside the wait that follows the first step.
  frames.Step(4);
  EXPECT_EQ(popup->SelectedLevel(), 3) << "nothing before the wait is over";
  // Then a level a frame, more as the button stays held.
  std::vector<int> steps;
  // Leading frames without a change belong to the wait and are dropped. After the first change
  // every frame is recorded, zeros included, so a pause in the run would break the sorted check
  // below.
  for (int i = 0; i < 10; ++i) {
    const int before = popup->SelectedLevel();
    frames.Step();
    if (popup->SelectedLevel() != before || !steps.empty()) steps.push_back(popup->SelectedLevel() - before);
  }
  // Six entries out of ten frames mean the run began by the fifth of them, which is at most 0.9
  // seconds after the press. They also leave room to see the speed grow.
  ASSERT_GE(steps.size(), 6u);
  EXPECT_EQ(steps[0], 1);
  EXPECT_EQ(steps[1], 1);
  // The first two steps are one level each, the sizes may not shrink, and the last must be two or
  // more, so the run both starts slowly and gets faster.
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << "the run never slows";
  EXPECT_GE(steps.back(), 2);
  // Far more frames than the remaining levels need, so this also shows that the run does not pass
  // level 30.
  frames.Step(100);
  EXPECT_EQ(popup->SelectedLevel(), 30);
  // The hold ends by itself at the limit, before the button is released.
  EXPECT_FALSE(popup->IsHeld(1)) << "the run ends at the last level";
  popup->OnReleaseStep(1);
  // Minus let go at once steps once only.
  popup->OnPressStep(-1);
  popup->OnReleaseStep(-1);
  // Two seconds pass after the release. Had the hold survived, the selection would have run on
  // below 29.
  frames.Step(20);
  EXPECT_EQ(popup->SelectedLevel(), 29);
  // Level 29 from level 1 makes 29 - 1 = 28 levels.
  EXPECT_EQ(popup->BuyCount(), 28);
  engine::SceneObject::Destroy(root);
}

TEST_F(UICashShopSeasonPassPanelTest, ShortOfTheLevelCurrencyTheSubstituteCanPayAndASuccessReloadsTheSeason) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, 0, 1);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("LevelPurchase");
  UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::BuildTemplate(*root);
  root->SetActive(true);
  popup->SetData(*panel->CurSeasonPassInfo());
  // The player holds 10 against a price of 100 for one level. OnClickBuy is called directly, so
  // the click is handled even though the player is short, and it ends in a message with no request
  // sent.
  items.haveInvenItemCounts[101] = 10;
  popup->OnClickBuy();
  EXPECT_TRUE(hud.Has("ShowLeftMessage(W!cash_ui_lackOfWhat,0,0)"));
  EXPECT_TRUE(connector.SentOf<KVNF::cs_common_shop_purchase_req>().empty());
  // Exactly the price is enough, and this second click is the one that sends a request.
  items.haveInvenItemCounts[101] = 100;
  popup->OnClickBuy();
  ASSERT_EQ(connector.SentOf<KVNF::cs_common_shop_purchase_req>().size(), 1u);
  // Counted just before the answer, so the difference of one is the reload caused by the
  // successful purchase and not an earlier request.
  const std::size_t lists = RequestedPages().size();
  AnswerPurchase(kUICashShopSeasonPassPanelTestLevels, 0);
  EXPECT_EQ(RequestedPages().size(), lists + 1);
  engine::SceneObject::Destroy(root);
}

// A level cell's marks follow its rewards' states: the free reward's
// completed mark and red dot (never its lock), each shown paid slot's
// completed mark, red dot, and lock while the pass is not bought or the
// reward is out of reach; slots past the items are empty with no marks.
TEST_F(UICashShopSeasonPassPanelTest, ALevelCellsMarksFollowItsRewardsStates) {
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale,
       kUICashShopSeasonPassPanelTestOnSale);
  ASSERT_FALSE(panel->Cells().empty());
  // A cell of the real track is taken and refilled by hand, so each case sets the rewards exactly
  // without needing its own server answer.
  UICashShopSeasonPassItem* cell = panel->Cells()[0];
  using Status = Info::RewardStatus;
  // Builds a reward with the wanted status and number of items. The items are default ones,
  // because just their count affects what is shown.
  const auto reward = [](Status status, int items) {
    Info::RewardData data;
    data.Status = status;
    data.UID = 77;
    data.RewardList.resize(static_cast<std::size_t>(items));
    return std::optional<Info::RewardData>(data);
  };
  struct Case {
    bool bought;
    std::optional<Info::RewardData> free, paid;
    bool freeShown, freeCompleted, freeDot;
    bool paidShown[2], paidCompleted[2], paidLock[2], paidDot[2];
  };
  // In order: not bought but claimable shows lock and dot together; completed shows the mark in
  // both slots; a free reward without items hides slot and dot while Etc locks a bought track;
  // three paid items fill two slots; None shows the free slot without marks, and a missing paid
  // reward hides everything on that side.
  const std::vector<Case> cases = {
      {false, reward(Status::Enable, 1), reward(Status::Enable, 1), true, false, true,
       {true, false}, {false, false}, {true, false}, {true, false}},
      {true, reward(Status::Completed, 1), reward(Status::Completed, 2), true, true, false,
       {true, true}, {true, true}, {false, false}, {false, false}},
      {true, reward(Status::Enable, 0), reward(Status::Etc, 2), false, false, false,
       {true, true}, {false, false}, {true, true}, {false, false}},
      {true, std::nullopt, reward(Status::Enable, 3), false, false, false,
       {true, true}, {false, false}, {false, false}, {true, true}},
      {true, reward(Status::None, 1), std::nullopt, true, false, false,
       {false, false}, {false, false}, {false, false}, {false, false}},
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    // The same cell is used for all cases, so marks left over from the case before would be
    // caught. No callback is needed, as nothing is clicked.
    cell->SetData(3, false, c.bought, c.free, c.paid, nullptr);
    EXPECT_EQ(cell->freeSlot->activeSelf(), c.freeShown) << n;
    EXPECT_EQ(cell->freeCompleted->activeSelf(), c.freeCompleted) << n;
    EXPECT_FALSE(cell->freeLock->activeSelf()) << n;
    EXPECT_EQ(cell->freeDot->activeSelf(), c.freeDot) << n;
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(cell->paidSlots[i]->activeSelf(), c.paidShown[i]) << n << " slot " << i;
      EXPECT_EQ(cell->paidCompleted[i]->activeSelf(), c.paidCompleted[i]) << n << " slot " << i;
      EXPECT_EQ(cell->paidLock[i]->activeSelf(), c.paidLock[i]) << n << " slot " << i;
      EXPECT_EQ(cell->paidDot[i]->activeSelf(), c.paidDot[i]) << n << " slot " << i;
    }
  }
}

}  // namespace

namespace {

// The screen's parts each stand in a place of their own and on the screen:
// the tabs and the close button along the top, the status board, the two
// track titles in a column left of the level list, each beside its slots,
// and a cell's slots within the cell.
TEST_F(UICashShopSeasonPassPanelTest, TheTracksTitlesStandBesideTheirSlotsAndNothingLiesOverAnother) {
  using engine::testing::UiTestScene;
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale,
       kUICashShopSeasonPassPanelTestOnSale, 1, 3);
  // Gives the layout a few frames to settle before any rectangle is measured.
  frames.Step(3);
  const std::vector<UICashShopSeasonPassItem*> cells = panel->Cells();
  ASSERT_FALSE(cells.empty());
  UICashShopSeasonPassItem* cell = cells.front();
  // The result is a text naming the parts that overlap, so comparing it with an empty string puts
  // the names into the failure message.
  EXPECT_EQ(UiTestScene::OverlappingParts({
                {"tabs", panel->tabStrip->sceneObject()},
                {"close", panel->closeButton->sceneObject()},
                {"status", panel->statusBoard.Get()},
                {"free title", panel->freeTitle->sceneObject()},
                {"paid title", panel->paidTitle->sceneObject()},
                {"level list", panel->levelContent.Get()},
            }),
            "");
  const engine::Rect screen = UiTestScene::ScreenRectOf(panel->sceneObject());
  for (const engine::SceneObject* part : {panel->tabStrip->sceneObject(), panel->closeButton->sceneObject(),
                                          panel->freeTitle->sceneObject(), panel->paidTitle->sceneObject(),
                                          panel->levelContent.Get()}) {
    const engine::Rect r = UiTestScene::ScreenRectOf(part);
    EXPECT_TRUE(r.xMin() >= screen.xMin() && r.xMax() <= screen.xMax() && r.yMin() >= screen.yMin() &&
                r.yMax() <= screen.yMax())
        << part->name() << " leaves the screen";
  }
  const auto centreY = [](const engine::SceneObject* part) { return UiTestScene::ScreenRectOf(part).center().y; };
  // The title is a child of the panel and the slot a child of a cell, so their heights are
  // compared on the screen, with one unit allowed for rounding.
  EXPECT_NEAR(centreY(panel->freeTitle->sceneObject()), centreY(cell->freeSlot.Get()), 1.0f);
  // The paid title is centred on the whole stack of slots, so it is compared with the midpoint
  // between the first and the last one. At local heights of -40 and -112 that is -76.
  const float paidRow = (centreY(cell->paidSlots[0].Get()) +
                         centreY(cell->paidSlots[UICashShopSeasonPassItem::kPaidSlotCount - 1].Get())) * 0.5f;
  EXPECT_NEAR(centreY(panel->paidTitle->sceneObject()), paidRow, 1.0f);
  const engine::Rect cellRect = UiTestScene::ScreenRectOf(cell->sceneObject());
  std::vector<std::pair<std::string, const engine::SceneObject*>> slots{{"free slot", cell->freeSlot.Get()}};
  for (int i = 0; i < UICashShopSeasonPassItem::kPaidSlotCount; ++i) {
    const engine::SceneObject* slot = cell->paidSlots[static_cast<std::size_t>(i)].Get();
    slots.emplace_back("paid slot " + std::to_string(i), slot);
    const engine::Rect r = UiTestScene::ScreenRectOf(slot);
    EXPECT_TRUE(r.yMin() >= cellRect.yMin() && r.yMax() <= cellRect.yMax()) << "paid slot " << i << " leaves its cell";
  }
  EXPECT_EQ(UiTestScene::OverlappingParts(slots), "");
}

}  // namespace

namespace {

// On a screen canvas the status board's buttons and the close button take a
// tap at their centre while the season runs; while the condition board
// explains an ended season, it takes the taps over the board.
TEST_F(UICashShopSeasonPassPanelTest, TheBoardsButtonsTakeTapsUntilTheConditionBoardCoversThem) {
  using engine::testing::UiTestScene;
  // Taps are resolved through an event system and a canvas, so both are set up and the panel is
  // moved under that canvas before it is shown.
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  panel->transform()->SetParent(screen->transform(), false);
  panel->Show(-1);
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale,
       kUICashShopSeasonPassPanelTestOnSale, 0, 1);
  frames.Step(2);
  const std::vector<engine::Button*> buttons{panel->buyPassButton.Get(), panel->buyLevelButton.Get(),
                                             panel->missionButton.Get(), panel->receiveAllButton.Get(),
                                             panel->closeButton.Get()};
  for (engine::Button* button : buttons) {
    ASSERT_TRUE(button->sceneObject()->activeInHierarchy()) << button->sceneObject()->name();
    // The object that takes the tap must be the button itself. Any part lying over its centre,
    // even an invisible one, would be returned instead.
    EXPECT_EQ(UiTestScene::TakerAtCentreOf(button->sceneObject()), button->sceneObject())
        << button->sceneObject()->name();
  }
  // The same products are listed again with just the season's status changed to End, so the
  // difference in who takes the tap comes from the condition board.
  List(kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale, kUICashShopSeasonPassPanelTestOnSale,
       kUICashShopSeasonPassPanelTestOnSale, 0, 1, static_cast<int>(Info::SeasonPassStatus::End));
  frames.Step(2);
  EXPECT_NE(UiTestScene::TakerAtCentreOf(panel->missionButton->sceneObject()), panel->missionButton->sceneObject())
      << "the condition board lies over the board";
  // The close button stays outside the covered area, so the player can still leave the screen of
  // an ended season with it.
  EXPECT_EQ(UiTestScene::TakerAtCentreOf(panel->closeButton->sceneObject()), panel->closeButton->sceneObject());
}

}  // namespace
