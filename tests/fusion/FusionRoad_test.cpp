// The assembled client against the local servers, on the manual clock over
// loopback: the player opens the fusion window, moves two feathered hats
// into the costume tab, whose fusion row asks a spirit shard and gold
// beside them, runs the fusion and sees the hero's crown it made, which
// reaches the costume inventory. On the servant tab the ember fox, chosen
// in the servant list and moved into the slot from its detail area, is
// fused with its soul stones and gold into the moss bear, shown in the
// summon result window and listed in its place. The costume tab's unique
// mileage gauge buys the crown with its points, and the batch button fuses
// the three plain caps into a fine cap.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/FusionCostumeControlContext.h"
#include "features/enchant/fusion/FusionWindowState.h"
#include "features/enchant/fusion/UIFusionCostumeEquipTab.h"
#include "features/enchant/fusion/UIFusionCostumeResultPanel.h"
#include "features/enchant/fusion/UIFusionInventoryControl.h"
#include "features/enchant/fusion/UIFusionItemSlot.h"
#include "features/enchant/fusion/UIFusionMileage.h"
#include "features/enchant/fusion/UIFusionMileageItem.h"
#include "features/enchant/fusion/UIFusionPanel.h"
#include "features/enchant/fusion/UIServantFusionTab.h"
#include "features/enchant/fusion/UIServantInventoryControl.h"
#include "features/servants/ui/UIServantDetailPopup.h"
#include "features/servants/ui/UIViewDetailInformation.h"
#include "features/servants/ui/summon/UISummonRewardPanel.h"
#include "services/CraftingFace.h"
#include "services/ItemsFace.h"
#include "services/ServantsFace.h"
#include "tests/support/LocalFieldServers.h"
#include "tests/support/LocalRoadTest.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "services/InvenType.h"

namespace {

using Define::Inventory::kUserInven;
constexpr int kRawMaterial = Define::Inventory::kRawMaterialInven;
constexpr int kCostumes = 12;
constexpr int kGold = 101;
constexpr int kShard = 1002;
constexpr int kHat = 2501;
constexpr int kCrown = 2502;
constexpr int kCap = 2503;
constexpr int kFineCap = 2504;
constexpr int kCostumeUniqueMileage = 159;
constexpr int kGreyWolf = 40001;
constexpr int kEmberFox = 40002;
constexpr int kMossBear = 40003;
constexpr int kFoxStone = 7002;

class FusionRoadTest : public LocalRoadTest {
 protected:
  // The records of an item key in an inventory and their whole count.
  struct Held {
    int records = 0;
    std::int64_t count = 0;
  };
  static Held HeldOf(int invenType, int key) {
    const auto* list = ItemsFace::Get().GetInvenItemList(invenType);
    Held held;
    for (const auto& item : list ? *list : std::vector<std::shared_ptr<KVNF::InvenItem>>{}) {
      if (!item || item->item().key() != key) continue;
      ++held.records;
      held.count += item->item().count();
    }
    return held;
  }
  static int Records(int invenType, int key) { return HeldOf(invenType, key).records; }
  static std::int64_t Count(int invenType, int key) { return HeldOf(invenType, key).count; }
  // The instance ids of the costumes of a key the list shows.
  static std::vector<std::int64_t> ListedOf(const UIFusionInventoryControl& list, int key) {
    const auto* costumes = ItemsFace::Get().GetInvenItemList(kCostumes);
    std::vector<std::int64_t> ids;
    for (std::int64_t id : list.ListedIds()) {
      for (const auto& item : costumes ? *costumes : std::vector<std::shared_ptr<KVNF::InvenItem>>{}) {
        if (item && item->item().id() == id && item->item().key() == key) ids.push_back(id);
      }
    }
    return ids;
  }
  // Opens the fusion window on its costume tab once the costumes are listed.
  UIFusionPanel* OpenCostumeTab(const std::function<bool()>& listed) {
    CraftingFace::Get().OpenFusion();
    const bool opened = Pump([] {
      UIFusionPanel* panel = UIFusionPanel::Get();
      return panel && panel->FusionTabGroup() && panel->FusionTabGroup()->sceneObject()->activeSelf();
    }, 600);
    EXPECT_TRUE(opened) << "no servant fusion information";
    if (!opened) return nullptr;
    FusionWindowState::getDefault()->TabChosen.Invoke(static_cast<int>(FusionControl::FusionTabType::CostumeEquip));
    UIFusionPanel* panel = UIFusionPanel::Get();
    const bool shown = Pump([&] { return panel->InventoryControlUI()->IsShow() && listed(); }, 600);
    EXPECT_TRUE(shown) << "the costumes were not listed";
    return shown ? panel : nullptr;
  }
  // The run button sends the costume tab's one fusion, whose result view
  // shows the crown, which reaches the costume inventory.
  void RunToTheCrown(UIFusionCostumeEquipTab& tab) {
    ASSERT_TRUE(tab._runFusionBtn->interactable());
    tab.OnClickRun();
    ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_fusion_action_req") == 1; }, 600));
    ASSERT_TRUE(Pump([] { return UIFusionCostumeResultPanel::Get() != nullptr; }, 600)) << "no result view";
    EXPECT_EQ(UIFusionCostumeResultPanel::Get()->ShownItemKey(), kCrown);
    ASSERT_TRUE(Pump([] { return Records(kCostumes, kCrown) == 1; }, 600)) << "the crown never reached the inventory";
  }
};

TEST_F(FusionRoadTest, TwoHatsFuseIntoTheCrownThatReachesTheCostumeInventory) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return Records(kCostumes, kHat) == 2 && Count(kRawMaterial, kShard) == 1; }))
      << "the relay start listed no costumes";
  const std::int64_t gold = Count(kUserInven, kGold);

  // The fusion window opens on the servant tab once its information came;
  // the costume tab lists the hats beside the caps.
  UIFusionPanel* panel = nullptr;
  panel = OpenCostumeTab([&] { return ListedOf(*UIFusionPanel::Get()->InventoryControlUI(), kHat).size() == 2; });
  ASSERT_NE(panel, nullptr);
  UIFusionInventoryControl* list = panel->InventoryControlUI();

  // Both hats go in through their tooltips' move buttons (the items' list
  // hands them on through the crafting face); the shard fills the third slot.
  const std::vector<std::int64_t> hats = ListedOf(*list, kHat);
  for (std::int64_t id : hats) {
    ASSERT_TRUE(CraftingFace::Get().IsCanAddFusionItem());
    CraftingFace::Get().OnAttachFusionItem(id);
  }
  FusionControl* control = FusionControl::Instance();
  ASSERT_TRUE(control->IsAllRegistedItem());
  UIFusionCostumeEquipTab& tab = *panel->CostumeEquipTab();
  EXPECT_EQ(tab.Slot(2)->ShownItemKey(), kShard);
  EXPECT_FALSE(tab.Slot(2)->IsShort());
  // The directing ends in the result view of the crown; the crown is in the
  // costume inventory, the hats, the shard and the gold are spent.
  RunToTheCrown(tab);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Records(kCostumes, kHat), 0);
  EXPECT_EQ(Count(kRawMaterial, kShard), 0);
  EXPECT_EQ(Count(kUserInven, kGold), gold - 100);
  EXPECT_TRUE(panel->IsInteractable());
  EXPECT_EQ(control->CosmeticContext().RegistedItemCount(), 0);
}

TEST_F(FusionRoadTest, TheUniqueMileageGaugeBuysTheCrownWithItsPoints) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return Count(kUserInven, kCostumeUniqueMileage) == 100; }))
      << "the relay start listed no mileage points";
  UIFusionPanel* panel = OpenCostumeTab([] { return true; });
  ASSERT_NE(panel, nullptr);

  // The unique gauge is full for one fusion; choosing it makes the run a
  // mileage fusion.
  UIFusionMileageItem* gauge = panel->FusionMileage()->MileageItem(0);
  ASSERT_NE(gauge, nullptr);
  ASSERT_TRUE(Pump([&] { return gauge->_selectBtn->interactable(); }, 600)) << "the unique gauge stayed closed";
  EXPECT_EQ(gauge->Rarity(), FusionCostumeControlContext::kUnique);
  EXPECT_FALSE(panel->FusionMileage()->MileageItem(1)->_selectBtn->interactable()) << "no hero points";
  gauge->OnClickSelect();
  FusionControl* control = FusionControl::Instance();
  ASSERT_EQ(control->CosmeticContext().SelectedFusionTryType(), FusionCostumeControlContext::FusionTryType::MILEAGE);
  // The crown is shown and reaches the costume inventory; the points are spent.
  RunToTheCrown(*panel->CostumeEquipTab());
  if (HasFatalFailure()) return;
  EXPECT_EQ(Count(kUserInven, kCostumeUniqueMileage), 0);
  EXPECT_EQ(Records(kCostumes, kHat), 2) << "a mileage fusion gives up no costume";
  EXPECT_TRUE(panel->IsInteractable());
}

TEST_F(FusionRoadTest, TheBatchButtonFusesTheThreeCapsIntoAFineCap) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return Records(kCostumes, kCap) == 3; })) << "the relay start listed no caps";
  const std::int64_t gold = Count(kUserInven, kGold);
  UIFusionPanel* panel = OpenCostumeTab([] { return true; });
  ASSERT_NE(panel, nullptr);

  // The batch asks first; its confirmation sends the caps as one triple.
  panel->CostumeEquipTab()->OnClickAutoRun();
  const auto asked = [] {
    UIPopupView* view = UIPopupManager::View(0);
    return view && view->Request() && view->Request()->onPositiveAction;
  };
  ASSERT_TRUE(Pump(asked, 600)) << "the batch asked nothing";
  UIPopupManager::View(0)->Request()->onPositiveAction();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_fusion_action_req") == 1; }, 600));

  // The reward panel shows what the batch made; the caps and the gold are spent.
  ASSERT_TRUE(Pump([] { return UICommonRewardPanel::IsOpened(); }, 600)) << "no batch result";
  ASSERT_TRUE(Pump([] { return Records(kCostumes, kFineCap) == 1; }, 600)) << "the fine cap never came";
  EXPECT_EQ(Records(kCostumes, kCap), 0);
  EXPECT_EQ(Records(kCostumes, kHat), 2) << "the hats are of a grade the batch leaves";
  EXPECT_EQ(Count(kUserInven, kGold), gold - 50);
  UICommonRewardPanel::Get()->OnClickOkButton();
}

// The fox raised to rank 5, the lowest a servant fuses from.
class ServantFusionRoadTest : public FusionRoadTest {
 protected:
  void SetUp() override {
    FusionRoadTest::SetUp();
    if (HasFatalFailure()) return;
    std::string error;
    std::optional<devfield::DevFieldScenario> scenario = LocalFieldServers::MainRoadScenario(&error);
    ASSERT_TRUE(scenario) << error;
    scenario->servants["owned"][1]["rank"] = 5;
    servers_.field().SetScenario(std::move(*scenario));
  }
  // The actor keys the fusion tab's servant list shows.
  static std::vector<int> Listed(const UIServantInventoryControl& list) {
    std::vector<int> keys;
    for (const auto& servant : list.ViewServantList()) keys.push_back(static_cast<int>(servant.actorKey));
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  static bool Owns(int actorKey) {
    const auto owned = ServantsFace::Get().OwnedServants();
    return std::any_of(owned.begin(), owned.end(), [&](const auto& s) { return s.actorKey == actorKey; });
  }
};

TEST_F(ServantFusionRoadTest, TheFoxMovedIntoTheSlotFusesIntoTheBearShownInTheSummonResult) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return Count(kRawMaterial, kFoxStone) == 12; })) << "the relay start listed no soul stones";
  const std::int64_t gold = Count(kUserInven, kGold);

  CraftingFace::Get().OpenFusion();
  ASSERT_TRUE(Pump([] {
    UIFusionPanel* panel = UIFusionPanel::Get();
    return panel && panel->ServantFusionTab() && panel->ServantFusionTab()->sceneObject()->activeSelf();
  }, 600)) << "no servant fusion tab";
  UIServantFusionTab& tab = *UIFusionPanel::Get()->ServantFusionTab();
  UIServantInventoryControl& list = *tab.ServantInventoryControl();
  ASSERT_TRUE(Pump([&] { return Listed(list) == std::vector<int>{kGreyWolf, kEmberFox}; }, 600)) << "no servants listed";

  // The fox chosen in the list opens its detail area, whose moving button
  // places it in the slot.
  const auto& shown = list.ViewServantList();
  const auto fox = std::find_if(shown.begin(), shown.end(), [](const auto& s) { return s.actorKey == kEmberFox; });
  engine::Button* cell = list.Cell(static_cast<int>(fox - shown.begin()));
  ASSERT_NE(cell, nullptr);
  cell->onClick.Invoke();
  UIServantDetailPopup* detail = nullptr;
  ASSERT_TRUE(Pump([&] {
    engine::Transform* found = tab.DetailPopup()->Find(UIServantDetailPopup::kObjectName);
    detail = found && found->sceneObject()->activeSelf() ? found->sceneObject()->GetComponent<UIServantDetailPopup>() : nullptr;
    return detail != nullptr;
  }, 600)) << "the fox's detail area never opened";
  UIViewDetailInformation& information = *detail->_uiViewDetailInformation;
  ASSERT_EQ(information.MovingItemClickActionType, UIServantDetailPopup::kMoveIn);
  information._movingItemButton->onClick.Invoke();
  FusionControl* control = FusionControl::Instance();
  ASSERT_TRUE(control->ServantContext().Target().has_value()) << "the fox was not placed";
  EXPECT_EQ(control->ServantContext().Target()->actorKey, kEmberFox);
  EXPECT_FALSE(detail->sceneObject()->activeSelf()) << "placing closes the detail area";

  // Run: the server takes the fox, ten of its stones and the gold, and
  // makes the bear, which the summon result window shows.
  ASSERT_TRUE(tab._runFusionBtn->interactable());
  tab.OnClickRun();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_fusion_action_req") == 1; }, 600));
  ASSERT_TRUE(Pump([] { return UISummonRewardPanel::IsOpened(); }, 1200)) << "no summon result window";
  EXPECT_EQ(UISummonRewardPanel::Get()->SummonActorKeys(), std::vector<int>{kMossBear});
  EXPECT_FALSE(Owns(kEmberFox)) << "the fox left the servant information";
  ASSERT_TRUE(Pump([&] { return Listed(list) == std::vector<int>{kGreyWolf, kMossBear}; }, 600))
      << "the servant list was not asked for again";
  EXPECT_TRUE(Owns(kMossBear));
  EXPECT_FALSE(control->ServantContext().Target().has_value()) << "a success empties the slot";
  ASSERT_TRUE(Pump([] { return Count(kRawMaterial, kFoxStone) == 2; }, 600)) << "the stones were not taken";
  EXPECT_EQ(Count(kUserInven, kGold), gold - 100);
  EXPECT_TRUE(UIFusionPanel::Get()->IsInteractable());
}

}  // namespace
