#include "features/enchant/fusion/FusionServantUIControl.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/UIFusionCountController.h"
#include "features/enchant/fusion/UIFusionMileage.h"
#include "features/enchant/fusion/UIFusionMileageItem.h"
#include "features/enchant/fusion/UIFusionPanel.h"
#include "features/enchant/fusion/UIFusionServantRunEffect.h"
#include "features/enchant/fusion/UIServantFusionTab.h"
#include "features/enchant/fusion/UIServantInventoryControl.h"
#include "features/enchant/fusion/testing/FusionWindowScene.h"
#include "net/connector/records/items.pb.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/UiParts.h"

namespace {

using Servant = FusionServantControlContext::Servant;
using TryType = FusionServantControlContext::FusionTryType;
// The item the rows below ask as the fusion's cost.
constexpr int kGold = 101;
// Shared by the wolf and the listed servants. The bag holds twenty of these.
constexpr int kStone = 7001;

// A wolf servant whose kind has a pick-up row (ten stones, 500 gold, half
// a chance), the hero row of its rarity, and the two mileage rows.
class ServantFusionTest : public FusionWindowScene {
 protected:
  void SetUp() override {
    FusionWindowScene::SetUp();
    // Two servants' items a fusion can make: a hero and a legend.
    Rows(R"([{"Key": 3002, "rarity": "hero"}, {"Key": 3005, "rarity": "legend"}])", R"([
          {"stringKey": "pick_3001", "key": 21, "baseitemType_01": "itemkey_summon", "baseitemTypeValue01_01": 3001,
           "baseitemTypeValue02_01": 10, "requiredItemkey": 101, "itemCount": 500, "rarityUpRate": 0.5},
          {"stringKey": "smfusion_4", "key": 22, "baseitemTypeValue02_01": 30, "requiredItemkey": 101, "itemCount": 900},
          {"stringKey": "smfusion_mileage_1", "key": 31, "baseitemTypeValue01_01": 157, "baseitemTypeValue02_01": 100},
          {"stringKey": "smfusion_mileage_2", "key": 32, "baseitemTypeValue01_01": 158, "baseitemTypeValue02_01": 100}])");
    // Given with its placeholder so that the rank filled in can be checked. Texts not set here
    // appear in the expectations as their key behind "W!".
    strings.texts["smfusionUI_ev_sysmsg"] = "rank {0} and up";
    auto stones = std::make_shared<KVNF::InvenItem>();
    stones->mutable_item()->set_key(kStone);
    // Twenty lies between the ten stones of the pick-up row and the thirty of the hero row, so one
    // stock can show both a placement and a refusal.
    stones->mutable_item()->set_count(20);
    items_.invenLists[7].push_back(stones);
    // Enough for the pick-up row's 500 and too little for the hero row's 900.
    items_.haveInvenItemCounts[kGold] = 800;
    panel = OpenWindow();
    ASSERT_NE(panel, nullptr);
  }
  // The actor key 77 names this one servant and 3001 its kind. Prices go by the kind; placement,
  // removal and use go by the actor key.
  static Servant Wolf(int rank, const char* rarity = "hero") {
    Servant servant;
    servant.actorKey = 77;
    servant.actorDataKey = 3001;
    servant.rank = rank;
    servant.level = 12;
    servant.rarity = rarity;
    servant.soulStoneItemKey = kStone;
    return servant;
  }
  UIServantFusionTab& Body() { return *panel->ServantFusionTab(); }
  bool RunEnabled() { return Body()._runFusionBtn->interactable(); }
  FusionServantUIControl& Screen() { return control->ServantUIControl(); }

  UIFusionPanel* panel = nullptr;
};

// Each refused servant passes the checks before the one it is meant to fail, so each message
// belongs to a single rule. The servant accepted at the end shows that the refusals left the slot
// usable.
TEST_F(ServantFusionTest, PlacementRefusesLowRanksMythsAndTooFewStones) {
  EXPECT_FALSE(control->OnAttachServantItem(Wolf(4)));
  EXPECT_TRUE(hud.Has("OpenTopMessage(rank 5 and up,3,100)")) << (hud.calls.empty() ? "" : hud.calls.back());
  // Rank 6 gets past the rank check, which leaves the rarity as the reason.
  EXPECT_FALSE(control->OnAttachServantItem(Wolf(6, "mythic")));
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!smfusionUI_mythic_sysmsg,3,100)"));
  Servant stranger = Wolf(5, "hero");
  stranger.actorDataKey = 9;  // no pick-up row: the hero row asks thirty stones
  EXPECT_FALSE(control->OnAttachServantItem(stranger));
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!smfusionUI_stonenum_sysmsg,3,100)"));
  // None of the three refusals may have left a servant in the context.
  EXPECT_FALSE(control->ServantContext().Target().has_value());
  EXPECT_TRUE(control->IsCanAddFusionItem());

  ASSERT_TRUE(control->OnAttachServantItem(Wolf(5)));
  EXPECT_FALSE(control->IsCanAddFusionItem());
  EXPECT_EQ(control->ServantContext().SelectedFusionType(), TryType::NORMAL);
  // The row's rate of 0.5 is shown times 100.
  EXPECT_EQ(Body()._fusionSuccessPercentText->text(), "W!smfusionUI_fusionrate50%");
  // The stones the row asks for, not the twenty held.
  EXPECT_EQ(Body()._slot2CountText->text(), "10");
  EXPECT_EQ(items_.icons[Body()._slot2InvenItem.Get()].key, kStone) << "the player's own soul stones";
  EXPECT_EQ(Body()._requiredCurrencyText->text(), "500");
  EXPECT_TRUE(RunEnabled());
}

// No pick-up row names 3002, so the hero rarity leads to "smfusion_4" with its thirty stones: 30
// reaches it, 29 does not. Key 4444 has no item row, and the check ends there whatever the count.
TEST_F(ServantFusionTest, AnItemIsEnoughForANormalFusionWhenItsCountReachesTheStonesOfItsRarityRow) {
  struct Case {
    int key;
    std::int64_t count;
    bool enough;
  };
  // The hero row asks thirty; an item without a row (no rarity) is never
  // enough.
  for (const Case& c : {Case{3002, 30, true}, Case{3002, 29, false}, Case{4444, 999, false}}) {
    KVNF::InvenItem item;
    item.mutable_item()->set_key(c.key);
    item.mutable_item()->set_count(c.count);
    EXPECT_EQ(control->ServantContext().IsCanFusionNormalItemCount(item), c.enough) << c.key << " x" << c.count;
  }
}

TEST_F(ServantFusionTest, TheLegendGaugeOffersAMileageFusionAndUnselectingEmptiesTheSlot) {
  UIFusionMileageItem& legend = *panel->FusionMileage()->MileageItem(1);
  // The held count and the observed balance are separate sources. The first decides whether a
  // fusion is possible, the second is what the gauge draws, so the test sets both.
  items_.haveInvenItemCounts[158] = 150;
  FusionControl::FusionServantMileageLegendObserver.SetValue(150);
  EXPECT_EQ(legend._gaugeCountText->text(), "150/100");
  legend.OnClickSelect();
  EXPECT_EQ(control->ServantContext().SelectedFusionType(), TryType::MILEAGE);
  EXPECT_EQ(control->ServantContext().SelectedMileageItemRarity, FusionServantControlContext::kLegend);
  EXPECT_TRUE(Body()._slot1GradeBg->sceneObject()->activeSelf());
  EXPECT_EQ(Body()._fusionSuccessPercentText->text(), "W!smfusionUI_fusionrate100%");
  EXPECT_EQ(Body()._requiredCurrencyText->text(), "0");
  // 150 points at 100 each pay for one fusion, which is enough to enable the button.
  EXPECT_TRUE(RunEnabled());
  control->SendServantFusionActionReq();
  auto sent = connector.SentOf<KVNF::cs_fusion_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 2);
  // The key of the second mileage row, which proves that the legend gauge and not the hero one was
  // used.
  EXPECT_EQ(sent[0]->key(), 32);
  // Going to another tab and back runs OnDisable and OnEnable. The mileage gauges must show again,
  // and the slot starts empty.
  control->OnSetFusionTab(static_cast<int>(FusionControl::FusionTabType::CostumeEquip));
  control->OnSetFusionTab(static_cast<int>(FusionControl::FusionTabType::Servant));
  EXPECT_TRUE(panel->FusionMileage()->sceneObject()->activeSelf());

  // The tab change dropped the choice, so this first touch selects the gauge anew and the next one
  // takes the selection back.
  legend.OnClickSelect();
  legend.OnClickSelect();  // unselected again
  EXPECT_EQ(control->ServantContext().SelectedFusionType(), TryType::NONE);
  EXPECT_FALSE(RunEnabled());
}

// Runs the same failure twice, the second time with the servant named among the deleted ones.
// Stones and gold stay at 20 and 800 in both passes, so paying is no obstacle and the deletion
// alone decides whether the servant returns to the slot.
TEST_F(ServantFusionTest, AFailedFusionPlacesTheServantAgainUnlessItWasUsedUp) {
  for (bool usedUp : {false, true}) {
    ASSERT_TRUE(control->OnAttachServantItem(Wolf(5))) << usedUp;
    control->SendServantFusionActionReq();
    auto sent = connector.SentOf<KVNF::cs_fusion_action_req>();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()->action(), 1);
    EXPECT_EQ(sent.back()->actor_key(), 77);
    // From the request until the directing ends the window takes no input.
    EXPECT_FALSE(panel->IsInteractable());
    KVNF::sc_fusion_action_res failed;
    failed.set_action(1);
    // A unit with make result 1 is a failure; the success test below sends 2.
    failed.add_result_list()->set_make_result(1);
    if (usedUp) failed.add_del_sm_actor_keys(77);
    Deliver(failed);
    EXPECT_TRUE(Body().FusionRunEffect()->IsPlaying());
    // Long enough for the start effects and the half second of the result, so the finish has run.
    frames.StepSeconds(2.5f);
    EXPECT_TRUE(panel->IsInteractable());
    EXPECT_TRUE(hud.Has("OpenTopMessageByKey(fusionUI_fail_sysmsg)"));
    EXPECT_TRUE(platform.Played("event:/se2d/item/fusion_fail"));
    EXPECT_EQ(control->ServantContext().Target().has_value(), !usedUp) << usedUp;
    EXPECT_EQ(servants.Has("RemoveServant(77)"), usedUp) << "a servant used up leaves the servant information";
    // Empties the slot, so that the second pass places its servant from the same state as the
    // first.
    control->OnDeattachServantFusionTime();
  }
}

// The selection itself changes at the touch, while the handler waits for the details. The test
// therefore checks the selected cell first and counts the handler's calls after the answers.
TEST_F(ServantFusionTest, TheServantListShowsASlotPerServantAndATouchSelectsAndMarksIt) {
  servants.ownedServants = {{3001, 5, 12, "hero", kStone, false}, {3003, 2, 4, "normal", kStone, false}};
  UIServantInventoryControl& list = *Body().ServantInventoryControl();
  std::vector<int> selected;
  // The handler set below refers to a local vector, so the screen's own handler is put back before
  // the test returns.
  const auto previous = list.OnSelectServantItem;
  list.OnSelectServantItem = [&](const UIServantInventoryControl::Servant& servant) { selected.push_back(servant.actorKey); };
  list.RequestServerDataAndUpdate();
  engine::Button* first = list.Cell(0);
  engine::Button* second = list.Cell(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(servants.Has("ShowServantSlotOfActor(servantSlot,3001)"));
  EXPECT_TRUE(servants.Has("ShowServantSlotOfActor(servantSlot,3003)"));
  second->onClick.Invoke();
  ASSERT_TRUE(list.SelectedServant().has_value());
  EXPECT_EQ(list.SelectedServant()->actorKey, 3003);
  EXPECT_TRUE(UIServantInventoryControl::IsCellSelected(*list.Cell(1)));
  EXPECT_FALSE(UIServantInventoryControl::IsCellSelected(*list.Cell(0)));
  second->onClick.Invoke();  // the selected one again: nothing new
  // The handler hears a selection once the servant's details answered.
  for (auto& answer : servants.detailAnswers) answer();
  // OnEnable turns the flag off, so one call is expected here; with it on, touching the selected
  // servant again would count as well.
  EXPECT_EQ(selected.size(), list.IsUpdateSelectedItem ? 2u : 1u);
  list.OnSelectServantItem = previous;
}

// The tap goes through the input at a screen position instead of invoking onClick. A slot picture
// that caught the touch would leave the cell unselected.
TEST_F(ServantFusionTest, ATapOnAServantCellSelectsItThoughItsSlotTakesTouchesOfItsOwn) {
  servants.ownedServants = {{3001, 5, 12, "hero", kStone, false}, {3003, 2, 4, "normal", kStone, false}};
  UIServantInventoryControl& list = *Body().ServantInventoryControl();
  list.RequestServerDataAndUpdate();
  engine::Button* cell = list.Cell(1);
  ASSERT_NE(cell, nullptr);
  // The servants draw their slot as a picture with a toggle of its own.
  engine::Transform* slot = cell->transform()->Find("servantSlot");
  ASSERT_NE(slot, nullptr);
  // An image and a toggle make the slot a target for touches, lying over the cell's own button.
  slot->sceneObject()->AddComponent<engine::Image>();
  slot->sceneObject()->AddComponent<engine::Toggle>();
  // One frame passes before the tap, after the new components were added.
  frames.Step(1);
  input.SetUseMouse(true);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(cell->sceneObject())));
  ASSERT_TRUE(list.SelectedServant().has_value()) << "the tap reached the cell";
  EXPECT_EQ(list.SelectedServant()->actorKey, 3003);
}

// Tapping another servant leaves the cell chosen before, and the tooltips
// opened over that servant's equipment close; the first choice and a tap
// on the chosen servant close nothing.
TEST_F(ServantFusionTest, ChoosingAnotherServantClosesTheTooltipsOfTheOneChosenBefore) {
  servants.ownedServants = {{3001, 5, 12, "hero", kStone, false}, {3003, 2, 4, "normal", kStone, false}};
  UIServantInventoryControl& list = *Body().ServantInventoryControl();
  list.Show();
  list.RequestServerDataAndUpdate();
  frames.Step();
  input.SetUseMouse(true);
  const auto tap = [&](int index) {
    engine::Button* cell = list.Cell(index);
    ASSERT_NE(cell, nullptr);
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(cell->sceneObject())));
  };
  // Forgets what opening and filling the list recorded, so the checks below see the taps alone.
  tooltips.calls.clear();
  tap(1);
  ASSERT_TRUE(list.SelectedServant().has_value());
  EXPECT_EQ(list.SelectedServant()->actorKey, 3003);
  EXPECT_FALSE(tooltips.Has("HideAllTooltip()")) << "nothing was chosen before";
  tap(1);
  EXPECT_FALSE(tooltips.Has("HideAllTooltip()")) << "the chosen servant again";
  // The first tap that moves the choice, from 3003 to 3001, and so the one that must close the
  // tooltips.
  tap(0);
  EXPECT_EQ(list.SelectedServant()->actorKey, 3001);
  EXPECT_TRUE(tooltips.Has("HideAllTooltip()"));
}

// The servant list's filter, its servants and the selected servant's
// equipment stand one above the other in the list's own frame, none over
// another, and a tap on the first servant selects it.
TEST_F(ServantFusionTest, TheFilterTheServantsAndTheEquipmentLieApartInTheListsFrame) {
  servants.ownedServants = {{3001, 5, 12, "hero", kStone, false}, {3003, 2, 4, "normal", kStone, false}};
  UIServantInventoryControl& list = *Body().ServantInventoryControl();
  list.Show();
  list.RequestServerDataAndUpdate();
  frames.Step();
  const auto area = [](const engine::SceneObject* object) { return engine::testing::UiTestScene::ScreenRectOf(object); };
  // Allows half a unit on each side, so rounding in the layout does not fail the test.
  const auto inside = [](engine::Rect inner, engine::Rect outer) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f && inner.yMin() >= outer.yMin() - 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
  };
  const engine::Rect frame = area(list.sceneObject());
  const engine::Rect filter = area(list.ServantFilter());
  const engine::Rect servantsArea = area(list.uiServantListScrollVew->sceneObject());
  const engine::Rect equipment = area(list.uiEquipItemPanelRoot.Get());
  EXPECT_FALSE(filter.Overlaps(servantsArea));
  EXPECT_FALSE(filter.Overlaps(equipment));
  EXPECT_FALSE(servantsArea.Overlaps(equipment));
  for (const engine::Rect& a : {filter, servantsArea, equipment}) {
    EXPECT_TRUE(inside(a, frame)) << a.xMin() << "," << a.yMin() << " " << a.xMax() << "," << a.yMax();
    // A band squeezed to nothing would overlap nothing and pass the checks above, hence the
    // minimum height.
    EXPECT_GT(a.yMax() - a.yMin(), 100.0f) << "each band has room";
  }
  // Screen y grows upwards: the filter stands on top, the servants in the middle and the equipment
  // at the bottom.
  EXPECT_GT(filter.yMin(), servantsArea.yMin());
  EXPECT_GT(servantsArea.yMin(), equipment.yMin());

  engine::Button* first = list.Cell(0);
  ASSERT_NE(first, nullptr);
  input.SetUseMouse(true);
  // The rectangles alone would not show an invisible cover, so a real tap checks that the first
  // cell can be reached.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(first->sceneObject())));
  ASSERT_TRUE(list.SelectedServant().has_value()) << "the tap reached the first servant";
  EXPECT_EQ(list.SelectedServant()->actorKey, 3001);
}

// A servant chosen in the list opens the servants' detail area: placing
// for a servant not in the slot, removal for the one placed; its closing
// clears the list's choice.
TEST_F(ServantFusionTest, AChosenServantOpensTheDetailAreaWithPlacingOrRemoval) {
  struct Case {
    bool placeWolf;
    int chosen;
    int movingType;
  };
  // With nothing placed, 77 is offered for placing (1). With the wolf placed, 77 is offered for
  // removal (0) and 78 for placing, although both are of the same kind.
  const Case cases[] = {{false, 77, 1}, {true, 77, 0}, {true, 78, 1}};
  UIServantInventoryControl& list = *Body().ServantInventoryControl();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Takes out the servant a former case placed; otherwise the slot would carry over into the
    // next one.
    control->OnDeattachServantFusionTime();
    if (c.placeWolf) {
      ASSERT_TRUE(control->OnAttachServantItem(Wolf(5)));
    }
    servants.calls.clear();
    Servant chosen = Wolf(5);
    chosen.actorKey = c.chosen;
    list.OnSelect(chosen);
    // The popup opens from the handler, which waits for the details, so the waiting answers are
    // run by hand and then cleared for the next case.
    for (auto& answer : servants.detailAnswers) answer();
    servants.detailAnswers.clear();
    EXPECT_TRUE(servants.Has("ShowFusionServantDetail(" + std::to_string(c.chosen) + "," + std::to_string(c.movingType) + ")"));
    ASSERT_TRUE(list.SelectedServant().has_value());
    ASSERT_TRUE(servants.fusionDetailOnHide);
    // Plays the popup's closing, which reaches the tab through the callback ShowDetailPopup passed
    // along.
    servants.fusionDetailOnHide();
    EXPECT_FALSE(list.SelectedServant().has_value());
  }
}

// The list's cells carry toggles of its group that follow the selection.
// The tab shows with the group off; a servant chosen in the list turns it
// on, and the detail popup's closing turns the chosen cell's toggle off.
TEST_F(ServantFusionTest, TheListsToggleGroupIsOffUntilAServantIsChosenAndItsTogglesFollowTheChoice) {
  servants.ownedServants = {{3001, 5, 12, "hero", kStone, false}, {3003, 2, 4, "normal", kStone, false}};
  UIServantInventoryControl& list = *Body().ServantInventoryControl();
  engine::ToggleGroup* group = Body()._servantInventoryToggleGroup.Get();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group, list._servantToggleGroup.Get());
  // Hiding and showing again makes the tab run its enabling once more, whatever state the fixture
  // left the group in.
  Body().sceneObject()->SetActive(false);
  Body().sceneObject()->SetActive(true);
  EXPECT_FALSE(group->enabled()) << "off while the tab shows";
  EXPECT_GT(items_.Count("SetEquipPresetToggleGroup"), 0) << "the equipment panel joins the group";
  list.RequestServerDataAndUpdate();
  ASSERT_NE(list.Cell(1), nullptr);
  list.Cell(1)->onClick.Invoke();
  // The group is turned on by ShowDetailPopup, which comes with the details and not with the
  // touch.
  for (auto& answer : servants.detailAnswers) answer();
  servants.detailAnswers.clear();
  EXPECT_TRUE(group->enabled()) << "on from the first chosen servant";
  EXPECT_TRUE(UIServantInventoryControl::IsCellToggleOn(*list.Cell(1)));
  EXPECT_FALSE(UIServantInventoryControl::IsCellToggleOn(*list.Cell(0)));
  // No answer is run between this touch and the next two checks: the toggles follow the choice at
  // once.
  list.Cell(0)->onClick.Invoke();
  EXPECT_TRUE(UIServantInventoryControl::IsCellToggleOn(*list.Cell(0)));
  EXPECT_FALSE(UIServantInventoryControl::IsCellToggleOn(*list.Cell(1))) << "one toggle on at a time";
  for (auto& answer : servants.detailAnswers) answer();
  ASSERT_TRUE(servants.fusionDetailOnHide);
  servants.fusionDetailOnHide();
  EXPECT_FALSE(UIServantInventoryControl::IsCellToggleOn(*list.Cell(0)));
}

// Setting the filtered kinds changes nothing by itself; the list is made again when the filter
// reports a change. The test calls the callback the list registered, as the filter would.
TEST_F(ServantFusionTest, TheListKeepsTheServantsItsFilterLetsPassAndIsMadeAgainAtEachChange) {
  servants.ownedServants = {{3001, 5, 12, "hero", kStone, false}, {3003, 2, 4, "normal", kStone, false}};
  UIServantInventoryControl& list = *Body().ServantInventoryControl();
  list.Show();
  ASSERT_NE(list.uiServantFilter.Get(), nullptr);
  ASSERT_TRUE(servants.servantFilters.contains(list.uiServantFilter.Get()));
  EXPECT_EQ(list.ViewServantList().size(), 2u);
  servants.filteredOut = {3001};
  servants.servantFilters[list.uiServantFilter.Get()]();  // the choice changes
  ASSERT_EQ(list.ViewServantList().size(), 1u);
  EXPECT_EQ(list.ViewServantList()[0].actorKey, 3003);
}

// The servant wears two item ids, but a single one is found in the bag. The panel must show that
// one and pass over the other without an empty entry.
TEST_F(ServantFusionTest, ASelectedServantsDetailsShowTheBagItemsItWearsInTheEquipmentPanel) {
  servants.ownedServants = {{3001, 5, 12, "hero", kStone, false}, {3003, 2, 4, "normal", kStone, false}};
  servants.equippedItemIds[3003] = {501, 999};  // 999 is not in the bag
  auto worn = std::make_shared<KVNF::InvenItem>();
  worn->mutable_item()->set_id(501);
  worn->mutable_item()->set_key(2101);
  items_.items[{2, 501}] = worn;
  UIServantInventoryControl& list = *Body().ServantInventoryControl();
  list.Show();
  EXPECT_TRUE(items_.Has("BuildEquipPresetPanel(6)")) << "set up for the servant's equipment";
  ASSERT_NE(list.uiEquipItemPanel.Get(), nullptr);
  list.RequestServerDataAndUpdate();
  list.Cell(1)->onClick.Invoke();
  EXPECT_TRUE(servants.Has("SendServantDetails(3003)"));
  EXPECT_TRUE(list.MonsterEquipItems().empty()) << "nothing before the details answer";
  for (auto& answer : servants.detailAnswers) answer();
  ASSERT_EQ(list.MonsterEquipItems().size(), 1u);
  EXPECT_EQ(list.MonsterEquipItems()[0]->Id(), 501);
  // The panel is given item keys, not the ids: id 501 is turned into key 2101.
  EXPECT_EQ(items_.userInfoEquipKeys[0], std::vector<int>{2101});
}

// The list shows the servants the servants' model owns; after a success
// it is asked for again, and the fused servant is gone from it.
TEST_F(ServantFusionTest, AServantsStatDetailsOpenInTheServantTabsPlace) {
  ASSERT_NE(Body()._stat_details_parent.Get(), nullptr);
  EXPECT_EQ(Screen().StatDetailsParent(), Body()._stat_details_parent.Get());
}

// Checks both halves of a success: the slot is emptied, and the list asks the servants' service
// again rather than removing a cell on its own.
TEST_F(ServantFusionTest, ASuccessEmptiesTheSlotAndTheServantListIsAskedForAgain) {
  servants.ownedServants = {{3001, 5, 12, "hero", kStone, false}, {3003, 2, 4, "normal", kStone, false}};
  UIServantInventoryControl& list = *Body().ServantInventoryControl();
  list.RequestServerDataAndUpdate();
  ASSERT_EQ(list.ViewServantList().size(), 2u);
  EXPECT_EQ(list.ViewServantList()[0].actorDataKey, 3001);
  EXPECT_EQ(list.ViewServantList()[1].rank, 2);

  ASSERT_TRUE(control->OnAttachServantItem(Wolf(5)));
  control->SendServantFusionActionReq();
  servants.ownedServants.erase(servants.ownedServants.begin());
  KVNF::sc_fusion_action_res made;
  made.set_action(1);
  auto* unit = made.add_result_list();
  unit->set_make_result(2);
  // A hero item, which needs no step-by-step presentation.
  unit->add_result_items()->mutable_item()->set_key(3002);
  Deliver(made);
  frames.StepSeconds(2.5f);
  EXPECT_FALSE(control->ServantContext().Target().has_value());
  EXPECT_FALSE(RunEnabled());
  ASSERT_EQ(list.ViewServantList().size(), 1u);
  EXPECT_EQ(list.ViewServantList()[0].actorKey, 3003);
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(fusionUI_fail_sysmsg)"));
}

// Leaving the servants' tab, for another tab or with the window, closes
// the summon result view a fusion opened.
TEST_F(ServantFusionTest, LeavingTheServantTabClosesTheSummonResultView) {
  servants.calls.clear();
  control->OnSetFusionTab(static_cast<int>(FusionControl::FusionTabType::CostumeEquip));
  EXPECT_TRUE(servants.Has("CloseSummonReward()"));
  // Goes back to the servants' tab so that closing the window is tried from there too.
  control->OnSetFusionTab(static_cast<int>(FusionControl::FusionTabType::Servant));
  // Without this the call recorded at the tab change would satisfy the last check.
  servants.calls.clear();
  control->OnClosed();
  EXPECT_TRUE(servants.Has("CloseSummonReward()"));
}

// The servants a fusion made go to the summon result view, presented at
// once when the skip toggle is on, except a legend or mythic one.
TEST_F(ServantFusionTest, AMadeServantIsPresentedByTheSummonResultViewAndAHighGradeOneIsNeverSkipped) {
  // The reward call records the number of items and the skip flag. The hero 3002 keeps the flag it
  // was given, while the legend 3005 turns true into false.
  struct Case {
    int itemKey;
    bool skip;
    const char* shown;
  };
  const Case cases[] = {
      {3002, true, "ShowSummonFusionReward(1,true)"},
      {3002, false, "ShowSummonFusionReward(1,false)"},
      {3005, true, "ShowSummonFusionReward(1,false)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    servants.calls.clear();
    KVNF::InvenItem made;
    made.mutable_item()->set_key(c.itemKey);
    int finished = 0;
    // Called directly with an empty slot, so the outcome depends on the items and the flag alone.
    Screen().ShowResult({made}, true, c.skip, [&] { ++finished; });
    frames.StepSeconds(2.5f);
    // The caller's finish runs exactly once for each result, skipped or not.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(servants.Has(c.shown)) << ::testing::PrintToString(servants.calls);
  }
  servants.calls.clear();
  // An empty item list and an empty finish are both allowed for a failure.
  Screen().ShowResult({}, false, true, {});
  frames.StepSeconds(2.5f);
  EXPECT_EQ(servants.Count("ShowSummonFusionReward"), 0) << "a failure shows no result view";
  EXPECT_TRUE(platform.Played("event:/se2d/item/fusion_fail"));
}

// A touch on the placed servant opens its detail popup under the tab's
// popup place with the button that takes it out; an empty slot opens none.
TEST_F(ServantFusionTest, ATouchOnThePlacedServantOpensItsDetailsWithRemoval) {
  // The same button is touched in three states: empty, filled and emptied again. The last one
  // shows that taking the servant out also ends the touch's effect.
  auto* touch = Body()._slot1ServantItem->GetComponent<engine::Button>();
  ASSERT_NE(touch, nullptr);
  servants.calls.clear();
  touch->onClick.Invoke();
  EXPECT_EQ(servants.Count("ShowFusionServantDetail"), 0) << "nothing placed";
  ASSERT_TRUE(control->OnAttachServantItem(Wolf(5)));
  touch->onClick.Invoke();
  // 0 is the removal type, since the touched servant is the placed one.
  EXPECT_TRUE(servants.Has("ShowFusionServantDetail(77,0)")) << ::testing::PrintToString(servants.calls);
  Body().OnClearSocketItem();
  servants.calls.clear();
  touch->onClick.Invoke();
  EXPECT_EQ(servants.Count("ShowFusionServantDetail"), 0) << "taken out again";
}

// The placed servant shows in the servants' own slot with its tier and
// level, and a touch on the slot reaches the slot's button although that
// picture takes touches of its own.
TEST_F(ServantFusionTest, ThePlacedServantShowsInTheServantSlotAndATapOnItOpensItsDetails) {
  engine::SceneObject* picture = Body()._slot1ServantPicture.Get();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(servants.Has("BuildServantSlot(ServantPicture)"));
  ASSERT_TRUE(control->OnAttachServantItem(Wolf(5)));
  ASSERT_TRUE(servants.slotLooks.contains(picture));
  EXPECT_EQ(servants.slotLooks[picture].actorKey, 3001) << "the servant's kind";
  EXPECT_EQ(servants.slotLooks[picture].tierText, "5");
  EXPECT_EQ(servants.slotLooks[picture].levelText, "Lv.12");
  // The servants' picture is a toggle of its own: it and what it holds let
  // touches through, so that they reach the slot's button.
  picture->AddComponent<engine::Toggle>();
  // A child made after the slot was built shows that letting touches through covers the picture's
  // whole content.
  engine::SceneObject* inside = UiParts::Rect(picture->transform(), "Inside");
  EXPECT_FALSE(engine::CanvasGroup::AllowsRaycasts(picture));
  EXPECT_FALSE(engine::CanvasGroup::AllowsRaycasts(inside));
  engine::SceneObject* slot = Body()._slot1ServantItem.Get();
  EXPECT_TRUE(engine::CanvasGroup::AllowsRaycasts(slot));
  // The click must end at the slot object itself, which carries the button that opens the details.
  EXPECT_EQ(engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(slot), slot);
  // The slot can be emptied by the tab's own clearing and by the screen. It is filled again in
  // between, so that the second way has something to empty.
  Body().OnClearSocketItem();
  ASSERT_TRUE(control->OnAttachServantItem(Wolf(5)));
  Screen().SetEmptyServantSlotItem();
  EXPECT_TRUE(servants.Has("ShowServantSlotOfActor(ServantPicture,0)")) << "an empty slot";
}

// Without stones of its own the stone slot shows the stone's record, which
// the item service may fetch; an answer for a slot emptied meanwhile is
// dropped.
TEST_F(ServantFusionTest, TheStoneSlotShowsTheStonesRecordWhenThePlayerHoldsNone) {
  Servant stranger = Wolf(5);
  // The bag holds 7001 alone, so the slot has no item of the player's to show for 7002.
  stranger.soulStoneItemKey = 7002;
  Body().SetSocketItem(stranger, nullptr, engine::Color(1, 1, 1, 1), 0.0f);
  // One request, and nothing to draw until it is answered.
  ASSERT_EQ(items_.currencyInfoAsks.size(), 1u);
  EXPECT_EQ(items_.currencyInfoAsks[0].first, 7002);
  AnswerCurrencyInfo(7002);
  EXPECT_EQ(items_.icons[Body()._slot2InvenItem.Get()].key, 7002);
  // Starts a second request and empties the slot before the answer, the order in which a late
  // answer could draw into an empty slot.
  Body().SetSocketItem(stranger, nullptr, engine::Color(1, 1, 1, 1), 0.0f);
  Body().SetSocketItem(std::nullopt, nullptr, engine::Color(1, 1, 1, 1), 0.0f);
  // Removes the icon the first answer drew, or the last check would find that one.
  items_.icons.clear();
  AnswerCurrencyInfo(7002);
  EXPECT_FALSE(items_.icons.contains(Body()._slot2InvenItem.Get())) << "the slot was emptied";
}

// The count widget's five buttons each raise their own action; the servant
// screen shows 0 with all of them off.
TEST_F(ServantFusionTest, TheCountWidgetsButtonsRaiseTheirActions) {
  UIFusionCountController& count = *Body().FusionCountController();
  EXPECT_EQ(count._fusionCountText->text(), "0");
  std::vector<std::string> raised;
  count.OnCountMinBtn = [&] { raised.push_back("min"); };
  count.OnCountMinusBtn = [&] { raised.push_back("minus"); };
  count.OnCountPlusBtn = [&] { raised.push_back("plus"); };
  count.OnCountPlusTenBtn = [&] { raised.push_back("plus10"); };
  count.OnCountMaxBtn = [&] { raised.push_back("max"); };
  // In the order of the names expected below, so a button wired to another's action shows up as a
  // wrong sequence.
  engine::Button* buttons[] = {count._fusionCountMinBtn.Get(), count._fusionCountMinusBtn.Get(),
                               count._fusionCountPlusBtn.Get(), count._fusionCountPlusTenBtn.Get(),
                               count._fusionCountMaxBtn.Get()};
  for (engine::Button* button : buttons) {
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable());
    // Invoking onClick directly reaches the listeners although the button is disabled, which lets
    // the wiring be tested while all five are off.
    button->onClick.Invoke();
  }
  EXPECT_EQ(raised, (std::vector<std::string>{"min", "minus", "plus", "plus10", "max"}));
  int changed = -1;
  count.OnCountChanged = [&](int n) { changed = n; };
  // Setting the count has to do two things, report it and draw it.
  count.SetCount(3);
  EXPECT_EQ(changed, 3);
  EXPECT_EQ(count._fusionCountText->text(), "3");
  // The buttons are switched one by one; the minus button must not follow.
  count.SetInteractionPlusBtn(true);
  EXPECT_TRUE(count._fusionCountPlusBtn->interactable());
  EXPECT_FALSE(count._fusionCountMinusBtn->interactable());
}

// The cost is drawn in the tab's own colours.
TEST_F(ServantFusionTest, TheCostTakesTheTabsActiveAndInactiveColours) {
  // Pure green and pure blue are told apart by a single channel each.
  Body()._requiredCurrencyActiveColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
  Body()._requiredCurrencyDectiveColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
  Body().SetRequiredCurrencyText("500", false);
  EXPECT_EQ(Body()._requiredCurrencyText->color().g, 1.0f);
  // The flag means that the cost cannot be paid, which takes the inactive colour.
  Body().SetRequiredCurrencyText("500", true);
  EXPECT_EQ(Body()._requiredCurrencyText->color().b, 1.0f);
  EXPECT_EQ(Body()._requiredCurrencyText->color().g, 0.0f);
}

// Each run plays the start animators again from their start, and the
// result effect moves to the end anchor.
TEST_F(ServantFusionTest, TheDirectingRestartsItsAnimatorsAndMovesTheResultToTheEndAnchor) {
  UIFusionServantRunEffect& effect = *Body().FusionRunEffect();
  ASSERT_FALSE(effect._fusionStartAnimators.empty());
  engine::Animator* animator = effect._fusionStartAnimators[0].Get();
  ASSERT_NE(animator, nullptr);
  animator->SetController(engine::SceneObject::Create("fusion_start_controller"));
  // Leaves the animator partway through its state, so a run that merely let it go on would not
  // show offset 0.
  animator->Play("start", 0, 0.6f);
  ASSERT_NE(effect._fusionEndEffectParent.Get(), nullptr);
  // Success and failure show different objects, and both have to end up under the end anchor.
  for (bool success : {true, false}) {
    SCOPED_TRACE(success);
    int finished = 0;
    effect.Play(4, 5, success, [&](bool) { ++finished; });
    EXPECT_EQ(animator->lastRequest(0).state, "start");
    EXPECT_EQ(animator->lastRequest(0).offset, 0.0f);
    // Past the start effects, with the result showing.
    frames.StepSeconds(1.6f);
    engine::SceneObject* result = success ? effect._fusionEndEffects[3].Get() : effect._fusionFailEffects.Get();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->activeSelf());
    EXPECT_EQ(result->transform()->parent(), effect._fusionEndEffectParent.Get());
    // More than the half second the result stays, so the finish is due, and due once.
    frames.StepSeconds(1.0f);
    EXPECT_EQ(finished, 1);
    // Moves the animator off its start again for the failing run.
    animator->Play("start", 0, 0.6f);
  }
}

}  // namespace
