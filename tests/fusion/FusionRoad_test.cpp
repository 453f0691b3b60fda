// The assembled client against the local servers, on the manual clock over
// loopback: the player opens the fusion window, moves two feathered hats
// into the costume tab, whose fusion row asks a spirit shard and gold
// beside them, runs the fusion and sees the hero's crown it made, which
// reaches the costume inventory. On the servant tab the ember fox, chosen
// in the servant list and moved into the slot from its detail area, is
// fused with its soul stones and gold into the moss bear, shown in the
// summon result window and listed in its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/FusionWindowState.h"
#include "features/enchant/fusion/UIFusionCostumeEquipTab.h"
#include "features/enchant/fusion/UIFusionCostumeResultPanel.h"
#include "features/enchant/fusion/UIFusionInventoryControl.h"
#include "features/enchant/fusion/UIFusionItemSlot.h"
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
#include "ui/widgets/tabs/UICatagoryTab.h"

namespace {

constexpr int kUserInven = 1;
constexpr int kRawMaterial = 7;
constexpr int kCostumes = 12;
constexpr int kGold = 101;
constexpr int kShard = 1002;
constexpr int kHat = 2501;
constexpr int kCrown = 2502;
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
  FusionWindowState::getDefault()->TabChosen.Invoke(static_cast<int>(FusionControl::FusionTabType::CostumeEquip));
  UIFusionInventoryControl* list = panel->InventoryControlUI();
  ASSERT_TRUE(Pump([&] { return list->IsShow() && list->ListedIds().size() == 2; }, 600)) << "no hats listed";

  // Both hats go in through their tooltips' move buttons (the items' list
  // hands them on through the crafting face); the shard fills the third slot.
  const std::vector<std::int64_t> hats = list->ListedIds();
  for (std::int64_t id : hats) {
    ASSERT_TRUE(CraftingFace::Get().IsCanAddFusionItem());
    CraftingFace::Get().OnAttachFusionItem(id);
  }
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
