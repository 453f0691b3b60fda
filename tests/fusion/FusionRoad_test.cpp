// The assembled client against the local servers, on the manual clock over
// loopback: the player opens the fusion window, moves two feathered hats
// into the costume tab, whose fusion row asks a spirit shard and gold
// beside them, runs the fusion and sees the hero's crown it made, which
// reaches the costume inventory.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/UIFusionCostumeEquipTab.h"
#include "features/enchant/fusion/UIFusionCostumeResultPanel.h"
#include "features/enchant/fusion/UIFusionInventoryControl.h"
#include "features/enchant/fusion/UIFusionItemSlot.h"
#include "features/enchant/fusion/UIFusionPanel.h"
#include "services/CraftingFace.h"
#include "services/ItemsFace.h"
#include "tests/support/LocalRoadTest.h"
#include "ui/widgets/tabs/UICatagoryTab.h"

namespace {

constexpr int kUserInven = 1;
constexpr int kRawMaterial = 7;
constexpr int kCostumes = 12;
constexpr int kGold = 101;
constexpr int kShard = 1002;
constexpr int kHat = 2501;
constexpr int kCrown = 2502;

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
};

TEST_F(FusionRoadTest, TwoHatsFuseIntoTheCrownThatReachesTheCostumeInventory) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return Records(kCostumes, kHat) == 2 && Count(kRawMaterial, kShard) == 1; }))
      << "the relay start listed no costumes";
  const std::int64_t gold = Count(kUserInven, kGold);

  // The fusion window opens on the servant tab once its information came.
  CraftingFace::Get().OpenFusion();
  ASSERT_TRUE(Pump([] {
    UIFusionPanel* panel = UIFusionPanel::Get();
    return panel && panel->FusionTabGroup() && panel->FusionTabGroup()->sceneObject()->activeSelf();
  }, 600)) << "no servant fusion information";
  UIFusionPanel* panel = UIFusionPanel::Get();
  ASSERT_TRUE(panel->OnChangedFusionTab);
  panel->OnChangedFusionTab(static_cast<int>(FusionControl::FusionTabType::CostumeEquip));
  UIFusionInventoryControl* list = panel->InventoryControlUI();
  ASSERT_TRUE(Pump([&] { return list->IsShow() && list->ListedIds().size() == 2; }, 600)) << "no hats listed";

  // Both hats go in; the shard fills the third slot.
  const std::vector<std::int64_t> hats = list->ListedIds();
  for (std::int64_t id : hats) ASSERT_TRUE(list->Touch(id));
  FusionControl* control = FusionControl::Instance();
  ASSERT_TRUE(control->IsAllRegistedItem());
  UIFusionCostumeEquipTab& tab = *panel->CostumeEquipTab();
  EXPECT_EQ(tab.Slot(2)->ShownItemKey(), kShard);
  EXPECT_FALSE(tab.Slot(2)->IsShort());
  ASSERT_TRUE(tab._runFusionBtn->interactable());
  tab.OnClickRun();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_fusion_action_req") == 1; }, 600));

  // The directing ends in the result view of the crown; the crown is in the
  // costume inventory, the hats, the shard and the gold are spent.
  ASSERT_TRUE(Pump([] { return UIFusionCostumeResultPanel::Get() != nullptr; }, 600)) << "no result view";
  EXPECT_EQ(UIFusionCostumeResultPanel::Get()->ShownItemKey(), kCrown);
  ASSERT_TRUE(Pump([] { return Records(kCostumes, kCrown) == 1; }, 600)) << "the crown never reached the inventory";
  EXPECT_EQ(Records(kCostumes, kHat), 0);
  EXPECT_EQ(Count(kRawMaterial, kShard), 0);
  EXPECT_EQ(Count(kUserInven, kGold), gold - 100);
  EXPECT_TRUE(panel->IsInteractable());
  EXPECT_EQ(control->CosmeticContext().RegistedItemCount(), 0);
}

}  // namespace
