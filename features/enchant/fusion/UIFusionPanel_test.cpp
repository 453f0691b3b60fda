#include "features/enchant/fusion/UIFusionPanel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/FusionWindowState.h"
#include "features/enchant/fusion/UIFusionCostumeEquipTab.h"
#include "features/enchant/fusion/UIFusionCostumeResultItem.h"
#include "features/enchant/fusion/UIFusionCostumeResultPanel.h"
#include "features/enchant/fusion/UIFusionCostumeRunEffect.h"
#include "features/enchant/fusion/UIFusionCountController.h"
#include "features/enchant/fusion/UIFusionInventoryControl.h"
#include "features/enchant/fusion/UIFusionItemSlot.h"
#include "features/enchant/fusion/UIFusionMileage.h"
#include "features/enchant/fusion/UIFusionMileageItem.h"
#include "features/enchant/fusion/UIServantFusionTab.h"
#include "features/enchant/fusion/UIServantInventoryControl.h"
#include "features/enchant/fusion/testing/FusionRecords.h"
#include "features/enchant/fusion/testing/FusionWindowScene.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InventoryBagType.h"
#include "services/InventoryControlType.h"
#include "services/InventorySubTabType.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/testing/SampleBundleLayout.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/topbar/UITopBar.h"

namespace {

using Tab = FusionControl::FusionTabType;
using TryType = FusionControl::FusionTryType;
constexpr int kUIFusionPanelTestGold = 101;

// The costumes of the shared rows in the fusion window.
class FusionWindowTest : public FusionWindowScene {
 protected:
  void SetUp() override {
    FusionWindowScene::SetUp();
    Rows(FusionRecords::kCostumeItemRows, FusionRecords::kCostumeFusionRows);
  }
  UIFusionPanel* OpenCostumeTab(Tab tab) {
    UIFusionPanel* panel = OpenWindow();
    if (!panel) return nullptr;
    control->OnSetFusionTab(static_cast<int>(tab));
    frames.Step();
    return panel;
  }
  static UIFusionCostumeEquipTab& Body(UIFusionPanel& panel) { return *panel.CostumeEquipTab(); }
  static bool RunEnabled(UIFusionPanel& panel) { return Body(panel)._runFusionBtn->interactable(); }
  // The tabs, the list, the gauges and the costume body's parts apart from
  // one another; then the same on the servant body.
  void ExpectThePartsStandApart(UIFusionPanel* panel) {
    using Box = std::array<float, 4>;
    const auto box = [](const engine::SceneObject* object) {
      const auto corners = engine::RectTransform::Of(object)->GetWorldCorners();
      return Box{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto apart = [](const std::vector<std::pair<const char*, Box>>& parts) {
      for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          const Box& a = parts[i].second;
          const Box& b = parts[j].second;
          EXPECT_FALSE(a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3])
              << parts[i].first << " over " << parts[j].first;
        }
      }
    };
    UIFusionCostumeEquipTab& body = Body(*panel);
    UIFusionMileage& mileage = *panel->FusionMileage();
    engine::Transform* strip = panel->FusionTabGroup()->sceneObject()->transform();
    apart({{"tab 0", box(strip->Find("Tab0")->sceneObject())},
           {"tab 1", box(strip->Find("Tab1")->sceneObject())},
           {"tab 2", box(strip->Find("Tab2")->sceneObject())},
           {"costume list", box(panel->InventoryControlUI()->sceneObject())},
           {"mileage", box(mileage.sceneObject())},
           {"slot 0", box(body._fusionItemSlots[0]->sceneObject())},
           {"slot 1", box(body._fusionItemSlots[1]->sceneObject())},
           {"slot 2", box(body._fusionItemSlots[2]->sceneObject())},
           {"result", box(body._uiFusionCostumeResultItem->sceneObject())},
           {"guidance", box(body._centerDescInfoText->sceneObject())},
           {"chance", box(body._fusionSuccessPercentText->sceneObject())},
           {"cost", box(body._requiredCurrencyText->sceneObject())},
           {"run", box(body._runFusionBtn->sceneObject())},
           {"batch", box(body._autoFusionBtn->sceneObject())}});
    apart({{"gauge 0", box(mileage.MileageItem(0)->sceneObject())},
           {"gauge 1", box(mileage.MileageItem(1)->sceneObject())}});

    control->OnSetFusionTab(static_cast<int>(Tab::Servant));
    frames.Step();
    UIServantFusionTab& servants = *panel->ServantFusionTab();
    apart({{"servant list", box(servants._uiServantInventoryControl->sceneObject())},
           {"mileage", box(mileage.sceneObject())},
           {"servant slot", box(servants._slot1ServantItem.Get())},
           {"stone slot", box(servants._slot2InvenItem.Get())},
           {"result grade", box(servants._slot3GradeBg->sceneObject())},
           {"guidance", box(servants._centerDescInfoText->sceneObject())},
           {"chance", box(servants._fusionSuccessPercentText->sceneObject())},
           {"cost", box(servants._requiredCurrencyText->sceneObject())},
           {"count", box(servants._uiFusionCountController->sceneObject())},
           {"remove", box(servants._removeSlotBtn->sceneObject())},
           {"run", box(servants._runFusionBtn->sceneObject())}});
  }
};

// The window's parts each stand in a place of their own: the tabs side by
// side, and on each tab body its slots, texts and buttons apart from one
// another and from the mileage gauges over the body.
TEST_F(FusionWindowTest, TheWindowsPartsStandApart) {
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  ExpectThePartsStandApart(panel);
}

// The same, laid out as the sample bundle lays the window out in the
// running client.
TEST_F(FusionWindowTest, InTheSampleLayoutTheWindowsPartsStandApart) {
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  std::string error;
  ASSERT_TRUE(ui_test::SampleBundleLayout::ApplyOverScreen(*panel->sceneObject(), "UIFusionPanel", &error)) << error;
  frames.Step();
  ExpectThePartsStandApart(panel);
}

TEST_F(FusionWindowTest, TheWindowOpensOnTheServantTabOnceItsInformationArrives) {
  control->Open();
  frames.Step();
  UIFusionPanel* panel = UIFusionPanel::Get();
  ASSERT_NE(panel, nullptr);
  auto asked = connector.SentOf<KVNF::cs_fusion_info_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->type(), 1);
  EXPECT_TRUE(ui.indicatorShown);
  EXPECT_FALSE(panel->FusionTabGroup()->sceneObject()->activeSelf());

  // A refusal leaves the window without tabs, the busy indicator gone.
  KVNF::sc_fusion_info_res refused;
  refused.set_type(1);
  refused.set_result(3);
  Deliver(refused);
  EXPECT_FALSE(ui.indicatorShown);
  EXPECT_FALSE(panel->FusionTabGroup()->sceneObject()->activeSelf());

  KVNF::sc_fusion_info_res info;
  info.set_type(1);
  info.add_item_keys(7001);
  Deliver(info);
  EXPECT_TRUE(panel->FusionTabGroup()->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->ServantFusionTab()->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->CostumeEquipTab()->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->_skipCheckBox->activeSelf());
  EXPECT_EQ(panel->TopBarParentId(), "fusion_sm");
  EXPECT_TRUE(control->ServantContext().IsCanFusionNormalItem(7001));

  // A touch on the costume tab enters it and hides the skip toggle;
  // closing forgets the information.
  panel->FusionTabGroup()->SetToggleOn(1, false);
  frames.Step();
  EXPECT_EQ(control->FusionTabTypeValue, Tab::CostumeEquip);
  EXPECT_TRUE(panel->CostumeEquipTab()->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->ServantFusionTab()->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_skipCheckBox->activeSelf());
  EXPECT_EQ(panel->TopBarParentId(), "fusion_cos");
  panel->Close();
  frames.Step();
  EXPECT_FALSE(control->ServantContext().HasInfo());
}

// The top bar opens with the window as its child: it serves the window and
// carries its title; a tab change draws it again for the tab's parent id,
// and its close button closes the window.
TEST_F(FusionWindowTest, TheTopBarOpensWithTheWindowAndFollowsTheTab) {
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  UI::Common::TopBar::UITopBar* bar = panel->TopBar();
  ASSERT_NE(bar, nullptr) << "no top bar opened with the window";
  ASSERT_FALSE(bar->ParentIds().empty());
  EXPECT_EQ(bar->ParentIds().front(), "fusion_sm");
  EXPECT_EQ(bar->_richTextLabelTitle->text(), "W!cosfusionUI_title");
  EXPECT_EQ(bar->Id(), "Topbar#fusion_cos");
  panel->SetTopBarParentId("fusion_sm");
  EXPECT_EQ(bar->Id(), "Topbar#fusion_sm");
  bar->_buttonClose->onClick.Invoke();
  frames.Step();
  EXPECT_EQ(UIFusionPanel::Get(), nullptr);
}

TEST_F(FusionWindowTest, AMagicHatNarrowsTheListAndThreeRunOnlyWhenTheGoldSuffices) {
  for (int id = 1; id <= 3; ++id) HoldCostume(id, 41);
  HoldCostume(4, 42);
  HoldCostume(5, 43);
  HoldCostume(6, 45);
  HoldCostume(7, 41)->set_equipped(true);  // a worn costume is never given up
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  UIFusionInventoryControl& list = *panel->InventoryControlUI();
  EXPECT_EQ(list.ListedIds(), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));  // no legend on this tab

  int& scrolledTo = items_.inventoryControls[list._inventoryControl.Get()].scrolledTo;
  scrolledTo = -1;
  ASSERT_TRUE(Move(*panel, 1));
  EXPECT_EQ(list.ListedIds(), (std::vector<std::int64_t>{2, 3}));  // the same rarity and type only
  EXPECT_EQ(scrolledTo, 1) << "the status refresh scrolls the list to its element 1";
  EXPECT_EQ(control->CosmeticContext().SelectedFusionTryType(), TryType::NORMAL);
  Move(*panel, 2);
  Move(*panel, 3);
  EXPECT_TRUE(control->IsAllRegistedItem());
  EXPECT_FALSE(control->IsCanAddFusionItem());
  EXPECT_FALSE(RunEnabled(*panel));
  EXPECT_EQ(Body(*panel)._requiredCurrencyText->text(), "1,500");
  EXPECT_EQ(Body(*panel)._requiredCurrencyText->color().g, 0.0f);  // short: in red
  EXPECT_EQ(Body(*panel)._fusionSuccessPercentText->text(), "W!smfusionUI_fusionrate25%");

  // With the gold the run button opens; taking a hat out closes it again.
  items_.haveInvenItemCounts[kUIFusionPanelTestGold] = 1500;
  FusionWindowState::getDefault()->CostumeSlotRemoved.Invoke(2);
  Move(*panel, 3);
  EXPECT_TRUE(RunEnabled(*panel));
  Body(*panel).Slot(1)->OnClickRemove();
  EXPECT_FALSE(RunEnabled(*panel));
  EXPECT_FALSE(control->IsContainRegitedItem(2));
}

TEST_F(FusionWindowTest, AUniqueHatBringsItsExtraMaterialWhichLeavesWithIt) {
  HoldCostume(1, 43);
  HoldCostume(2, 44);
  HoldCostume(3, 43);
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  Move(*panel, 1);
  UIFusionItemSlot& extra = *Body(*panel).Slot(2);
  EXPECT_EQ(extra.ShownItemKey(), 900);
  EXPECT_TRUE(extra.IsShort());
  EXPECT_EQ(control->CosmeticContext().RegistedItemCount(), 2);
  Move(*panel, 3);
  EXPECT_TRUE(control->IsAllRegistedItem());

  // The material the player lacks is drawn greyed.
  EXPECT_FALSE(items_.icons[extra._uiInvenItem.Get()].uiActive);

  // The costume's icon opens its tooltip at the slots' anchor, the extra
  // material's the single tooltip with the record the item service gives.
  ASSERT_TRUE(Body(*panel).Slot(0)->OnClickInvenItem(true));
  EXPECT_TRUE(tooltips.Has("ShowItemIconTwinTooltip(1,0)")) << (tooltips.calls.empty() ? "" : tooltips.calls.back());
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->parent, Body(*panel)._tooltipPosition.Get());
  EXPECT_EQ(tooltips.lastIconTooltip->buttons, ItemIconTooltipRequest::Buttons::Cancel);
  const std::function<void(int, std::int64_t)> onRightEvent = tooltips.lastIconTooltip->onRightEvent;
  ASSERT_TRUE(extra.OnClickInvenItem(true));
  EXPECT_EQ(tooltips.Count("ShowItemIconSingleTooltip"), 0);  // waits for the record
  ASSERT_EQ(items_.currencyInfoAsks.size(), 1u);
  EXPECT_EQ(items_.currencyInfoAsks[0].first, 900);
  auto material = std::make_shared<KVNFCopyClass::InvenItem>();
  KVNF::InvenItem record;
  record.mutable_item()->set_key(900);
  material->CopyEx(record);
  items_.currencyInfoAsks[0].second(material);
  EXPECT_EQ(tooltips.Count("ShowItemIconSingleTooltip"), 1);
  EXPECT_EQ(tooltips.lastIconTooltip->item, material);

  // The costume tooltip's cancel button takes it out with its extra material.
  ASSERT_TRUE(onRightEvent);
  onRightEvent(1, 1);  // another button: nothing
  EXPECT_TRUE(control->IsContainRegitedItem(1));
  onRightEvent(6, 1);
  EXPECT_FALSE(control->IsContainRegitedItem(1));
  EXPECT_EQ(extra.ShownItemKey(), 0);
  EXPECT_FALSE(extra.OnClickInvenItem(true));
  EXPECT_FALSE(control->CosmeticContext().IsSlotTaken(2));
  EXPECT_EQ(control->CosmeticContext().ExtraNeedItemKey(), 0);
}

// Once a unique hat and its extra material have left, a later fusion of
// hats without a fusion row (no extra material) keeps every costume but the
// one taken out.
TEST_F(FusionWindowTest, AnExtraMaterialThatLeftTakesNoLaterCostumeWithIt) {
  HoldCostume(1, 43);
  for (std::int64_t id : {10, 11, 12}) HoldCostume(id, 44);  // unique hats without a fusion row
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Move(*panel, 1));
  ASSERT_EQ(control->CosmeticContext().ExtraNeedItemKey(), 900);
  control->CosmeticUIControl().OnRemoveButtonClicked(0);
  ASSERT_FALSE(control->CosmeticContext().IsSlotTaken(2));

  for (std::int64_t id : {10, 11, 12}) ASSERT_TRUE(Move(*panel, id)) << id;
  ASSERT_TRUE(control->IsAllRegistedItem());
  control->CosmeticUIControl().OnRemoveButtonClicked(1);
  EXPECT_FALSE(control->IsContainRegitedItem(11));
  EXPECT_TRUE(control->IsContainRegitedItem(10));
  EXPECT_TRUE(control->IsContainRegitedItem(12));
  EXPECT_EQ(Body(*panel).Slot(2)->ShownItemKey(), 44);
}

TEST_F(FusionWindowTest, TheLegendTabListsLegendsOnlyAndOneFillsIt) {
  HoldCostume(1, 41);
  HoldCostume(2, 45);
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip_Legend);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->InventoryControlUI()->ListedIds(), (std::vector<std::int64_t>{2}));
  EXPECT_FALSE(Body(*panel).Slot(2)->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->FusionMileage()->sceneObject()->activeSelf());
  EXPECT_TRUE(control->IsCanAddFusionItem());
  Move(*panel, 2);
  EXPECT_FALSE(control->IsCanAddFusionItem());
  EXPECT_TRUE(control->IsAllRegistedItem());
  EXPECT_EQ(Body(*panel).Slot(1)->ShownItemKey(), 901);
  EXPECT_EQ(Body(*panel).ResultItem()->SuccessIconName(), "icon_robe");
}

TEST_F(FusionWindowTest, ASuccessPlaysTheDirectingShowsTheNewCostumeAndEmptiesTheSlots) {
  for (int id = 1; id <= 3; ++id) HoldCostume(id, 41);
  items_.haveInvenItemCounts[kUIFusionPanelTestGold] = 5000;
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  for (int id = 1; id <= 3; ++id) Move(*panel, id);
  ASSERT_TRUE(RunEnabled(*panel));
  Body(*panel).OnClickRun();
  auto sent = connector.SentOf<KVNF::cs_fusion_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->ids_size(), 3);
  EXPECT_FALSE(panel->IsInteractable());

  Deliver(FusionRecords::Made(2, 43));
  UIFusionCostumeRunEffect& effect = *Body(*panel).RunEffect();
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(effect.StartEffectIndex(), 1);  // from magic
  EXPECT_EQ(effect.EndEffectIndex(), 1);    // to unique
  frames.StepSeconds(1.0f);
  effect.Stop();  // not yet skippable
  EXPECT_TRUE(effect.IsPlaying());
  frames.StepSeconds(0.7f);
  ASSERT_TRUE(effect.IsSkipAble());
  effect.Stop();
  EXPECT_FALSE(effect.IsPlaying());
  frames.StepSeconds(1.0f);  // the finish is raised once
  EXPECT_TRUE(panel->IsInteractable());
  UIFusionCostumeResultPanel* result = UIFusionCostumeResultPanel::Get();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->ShownItemKey(), 43);
  ASSERT_TRUE(tooltips.lastDetailPanel.has_value()) << "the new costume in the item detail panel";
  EXPECT_EQ(tooltips.lastDetailPanel->item->Key(), 43);
  EXPECT_TRUE(tooltips.lastDetailPanel->forceDisableButtons);
  ASSERT_NE(result->_closeBtn.Get(), nullptr);
  // The close button stands clear of the costume's detail.
  const auto corners = [](const engine::SceneObject* object) {
    return engine::RectTransform::Of(object)->GetWorldCorners();
  };
  const auto close = corners(result->_closeBtn->sceneObject());
  const auto detail = corners(result->_uiItemDetailTooltipInvenPanel.Get());
  EXPECT_LE(close[2].y, detail[0].y) << "the close button lies under the detail";
  result->_closeBtn->onClick.Invoke();
  EXPECT_FALSE(result->_uiItemDetailTooltipInvenPanel->activeSelf());
  EXPECT_EQ(control->CosmeticContext().RegistedItemCount(), 0);
  EXPECT_TRUE(platform.Played("event:/se2d/item/fusion_success"));
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(fusionUI_fail_sysmsg)"));
}

// A tap on the result's close button reaches it and closes the result.
TEST_F(FusionWindowTest, ATapOnTheResultsCloseButtonClosesIt) {
  UIFusionCostumeResultPanel* result = UIFusionCostumeResultPanel::OpenAndGet();
  ASSERT_NE(result, nullptr);
  frames.Step();
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(result->_closeBtn->sceneObject())));
  frames.Step();
  EXPECT_EQ(UIFusionCostumeResultPanel::Get(), nullptr);
}

TEST_F(FusionWindowTest, AResultWithoutAGradeToDirectStillGivesTheWindowItsInputBack) {
  // A costume whose row names no rarity has no grade to play the directing from.
  for (int id = 1; id <= 3; ++id) HoldCostume(id, 46);
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  for (int id = 1; id <= 3; ++id) Move(*panel, id);
  ASSERT_TRUE(control->IsAllRegistedItem());
  control->SendCostumeFusionActionReq();
  EXPECT_FALSE(panel->IsInteractable());
  Deliver(FusionRecords::Made(2, 46));
  EXPECT_FALSE(Body(*panel).RunEffect()->IsPlaying());
  EXPECT_TRUE(panel->IsInteractable());
  EXPECT_EQ(control->CosmeticContext().RegistedItemCount(), 0);
}

TEST_F(FusionWindowTest, TheHeroGaugeOffersAMileageFusionWhenTheBalanceReachesItsPoints) {
  HoldCostume(1, 41);
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  UIFusionMileageItem& unique = *panel->FusionMileage()->MileageItem(0);
  UIFusionMileageItem& hero = *panel->FusionMileage()->MileageItem(1);
  FusionControl::FusionCostumeMileageUniqueObserver.SetValue(250);
  EXPECT_EQ(unique._gaugeCountText->text(), "250/100");
  EXPECT_EQ(unique._gauge->value(), 100.0f);
  EXPECT_TRUE(unique._selectBtn->interactable());
  items_.haveInvenItemCounts[FusionControl::kCostumeHeroMileage] = 300;
  FusionControl::FusionCostumeMileageHeroObserver.SetValue(300);
  EXPECT_EQ(hero._gaugeCountText->text(), "300/300");

  hero.OnClickSelect();
  EXPECT_TRUE(hero.IsSelected());
  EXPECT_EQ(control->CosmeticContext().SelectedFusionTryType(), TryType::MILEAGE);
  EXPECT_EQ(Body(*panel)._fusionSuccessPercentText->text(), "W!smfusionUI_fusionrate100%");
  EXPECT_TRUE(RunEnabled(*panel));
  // A costume moved in clears the gauge and makes it a normal fusion.
  Move(*panel, 1);
  EXPECT_FALSE(hero.IsSelected());
  EXPECT_EQ(control->CosmeticContext().SelectedFusionTryType(), TryType::NORMAL);
  EXPECT_FALSE(RunEnabled(*panel));
}

TEST_F(FusionWindowTest, GaugesCountTheFusionsTheirPointsAllow) {
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  UIFusionMileageItem& gauge = *panel->FusionMileage()->MileageItem(0);
  struct Case {
    int current, max;
    bool open;
  } cases[] = {{250, 100, true}, {99, 100, false}, {5, 0, false}};
  for (const Case& c : cases) {
    gauge.SetGauge(c.current, c.max);
    EXPECT_EQ(gauge._selectBtn->interactable(), c.open) << c.current << "/" << c.max;
    EXPECT_EQ(gauge._disableImage->activeSelf(), !c.open) << c.current << "/" << c.max;
  }
  // A click on the selected gauge unselects it; another gauge takes the selection.
  std::vector<std::pair<bool, int>> heard;
  panel->FusionMileage()->OnInitialized([&](bool on, int rarity) { heard.emplace_back(on, rarity); });
  UIFusionMileageItem& other = *panel->FusionMileage()->MileageItem(1);
  gauge.SetItemRarity(3);
  other.SetItemRarity(4);
  gauge.OnClickSelect();
  other.OnClickSelect();
  EXPECT_FALSE(gauge.IsSelected());
  EXPECT_TRUE(other.IsSelected());
  other.OnClickSelect();
  EXPECT_FALSE(other.IsSelected());
  EXPECT_EQ(heard, (std::vector<std::pair<bool, int>>{{true, 3}, {true, 4}, {false, 4}}));
}

// The list shows the costume bag through its changes: a costume that
// arrives is listed, what arrives in the bag or the materials is not.
TEST_F(FusionWindowTest, TheListShowsTheCostumeBagThroughItsChanges) {
  items_.hasItemQueryManager = true;
  HoldCostume(1, 41);
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  UIFusionInventoryControl& list = *panel->InventoryControlUI();
  EXPECT_EQ(list.ListedIds(), (std::vector<std::int64_t>{1}));
  HoldCostume(2, 41);
  items_.RaiseChangedItems(12);
  EXPECT_EQ(list.ListedIds(), (std::vector<std::int64_t>{1, 2}));
  for (int inven : {2, 7}) {
    auto other = std::make_shared<KVNF::InvenItem>();
    other->mutable_item()->set_id(3);
    other->mutable_item()->set_key(41);
    other->mutable_item()->set_count(1);
    items_.invenLists[inven].push_back(other);
    items_.RaiseChangedItems(inven);
  }
  EXPECT_EQ(list.ListedIds(), (std::vector<std::int64_t>{1, 2}));
  // A refresh of the view redraws the list whatever changed.
  const int& redraws = items_.inventoryControls[list._inventoryControl.Get()].refreshes;
  const int before = redraws;
  panel->OnRefresh();
  EXPECT_EQ(redraws, before + 1);
}

// A change of the bag the list shows draws the list again; changes of the
// other inventories, or while the list is hidden on the servant tab, do
// not; a closed window listens no more.
TEST_F(FusionWindowTest, AChangeOfTheShownBagDrawsTheListAgain) {
  items_.hasItemQueryManager = true;
  const std::size_t listenersBefore = items_.changedItemEvents.size();
  HoldCostume(1, 41);
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  UIFusionInventoryControl& list = *panel->InventoryControlUI();
  EXPECT_EQ(list.InvenType(), 12);
  const int& redraws = items_.inventoryControls[list._inventoryControl.Get()].refreshes;
  int before = redraws;
  items_.RaiseChangedItems(2);
  items_.RaiseChangedItems(7);
  EXPECT_EQ(redraws, before);
  items_.RaiseChangedItems(12);
  EXPECT_EQ(redraws, before + 1);

  control->OnSetFusionTab(static_cast<int>(Tab::Servant));
  frames.Step();
  before = redraws;
  items_.RaiseChangedItems(12);
  EXPECT_EQ(redraws, before);

  panel->Close();
  frames.Step();
  EXPECT_EQ(items_.changedItemEvents.size(), listenersBefore);
}

// The list is the items' inventory list set up for the fusion over the
// costume bag: its fusion tooltip moves a costume in (through the crafting
// face, which reaches the fusion controller).
TEST_F(FusionWindowTest, TheListIsTheItemsListSetUpForTheFusion) {
  HoldCostume(1, 41);
  UIFusionPanel* panel = OpenCostumeTab(Tab::CostumeEquip);
  ASSERT_NE(panel, nullptr);
  const RecordingItems::InventoryControlRecord& grid =
      items_.inventoryControls[panel->InventoryControlUI()->_inventoryControl.Get()];
  ASSERT_TRUE(grid.isSetUp);
  EXPECT_EQ(grid.setup.type, InventoryControlType::Fusion);
  EXPECT_EQ(grid.setup.bagType, InventoryBagType::Costume);
  EXPECT_FALSE(grid.setup.isActiveSortButton);
  EXPECT_FALSE(grid.setup.isActiveDisassembleButton);
  EXPECT_FALSE(grid.setup.isActiveItemExcludeButton);
  EXPECT_NE(grid.setup.toggleGroup, nullptr);
  EXPECT_EQ(grid.subTabs, (std::vector<InventorySubTabType>{InventorySubTabType::ALL, InventorySubTabType::WEAPON,
                                                            InventorySubTabType::ARMOR, InventorySubTabType::ACCESSORY}));
  EXPECT_FALSE(grid.isStartToggleOn);
  EXPECT_EQ(grid.invenType, 2);
  EXPECT_TRUE(grid.shown);
  ASSERT_TRUE(grid.setup.visibleIcon);
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(*items_.items[{12, 1}]);
  EXPECT_TRUE(grid.setup.visibleIcon(copy)) << "every listed costume can be offered";
  EXPECT_EQ(panel->InventoryControlUI()->ListedIds(), (std::vector<std::int64_t>{1}));
}

TEST_F(FusionWindowTest, TurningInputOnWhileOnRunsNoDisableEvent) {
  UIFusionPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  int runs = 0;
  panel->CanvasGroupDisableEvent = [&] { ++runs; };
  panel->SetCanvasGroupInteraction(true);
  EXPECT_EQ(runs, 0);
  panel->SetCanvasGroupInteraction(false);
  panel->SetCanvasGroupInteraction(true);
  panel->SetCanvasGroupInteraction(false);
  panel->SetCanvasGroupInteraction(true);
  EXPECT_EQ(runs, 1);
}

TEST_F(FusionWindowTest, TypeIconsOfTheRowsNameIconsNotPaths) {
  EXPECT_EQ(UIFusionCostumeResultItem::IconAddress("icon_hat"), "UI/Mirel2/ingame/fusion_icon_hat.png");
  EXPECT_EQ(UIFusionCostumeResultItem::IconAddress(""), "");
  EXPECT_EQ(UIFusionCostumeResultItem::IconAddress("../../secret"), "");
  EXPECT_EQ(UIFusionCostumeResultItem::IconAddress("a/b"), "");
}

}  // namespace
