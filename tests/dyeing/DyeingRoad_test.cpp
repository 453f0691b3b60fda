// The assembled client against the local servers, on the manual clock over
// loopback: the player wears the vest (a model part with two dye channels),
// opens the dyeing screen, gives the vest's first part the table's red and
// dyes it; the server takes one dye, the vest in the bag carries the red
// and the player's own model shows it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/MirelActorAsset.h"
#include "actor/presentation/MirelActorAssetBundle.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/enchant/dyeing/MirelDyeingPanel.h"
#include "features/enchant/dyeing/UIDyeingColorPickPanel.h"
#include "features/enchant/dyeing/UIDyeingPanel.h"
#include "features/enchant/dyeing/UIDyeingSelectPartsPanel.h"
#include "features/items/MirelItems.h"
#include "features/items/presets/UIEquipPreset.h"
#include "features/items/presets/UIEquipPresetPanel.h"
#include "net/connector/records/items.pb.h"
#include "services/ActorsFace.h"
#include "services/CraftingFace.h"
#include "services/EquipmentMode.h"
#include "services/ItemsFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "tests/support/LocalRoadTest.h"
#include "services/InvenType.h"

namespace {

using Define::Inventory::kCharInven;
constexpr int kVest = 2201;
constexpr int kVestItemType = 2;
constexpr int kDye = 9001;
// The sample dye table's red ("#B03030") with the table's status.
constexpr std::uint32_t kTableRed = 0xB0303001u;

class DyeingRoadTest : public LocalRoadTest {
 protected:
  static std::shared_ptr<KVNF::InvenItem> Vest() {
    const auto* list = ItemsFace::Get().GetInvenItemList(kCharInven);
    for (const auto& item : list ? *list : std::vector<std::shared_ptr<KVNF::InvenItem>>{}) {
      if (item && item->item().key() == kVest) return item;
    }
    return nullptr;
  }
  static std::int64_t DyeCount() {
    const auto* list = ItemsFace::Get().GetInvenItemList(kCharInven);
    std::int64_t count = 0;
    for (const auto& item : list ? *list : std::vector<std::shared_ptr<KVNF::InvenItem>>{}) {
      if (item && item->item().key() == kDye) count += item->item().count();
    }
    return count;
  }
  // The normal view of the dyeing screen's equipment view.
  static UIEquipPreset* NormalView() {
    UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
    engine::SceneObject* view = screen ? screen->EquipItemPanel() : nullptr;
    auto* presets = view ? view->GetComponent<UIEquipPresetPanel>() : nullptr;
    return presets ? presets->uiEquipPresetArray[0].Get() : nullptr;
  }
  // The normal view's slot that shows the item.
  static UIInvenItem* VestSlot(std::int64_t vestId) {
    UIEquipPreset* normal = NormalView();
    for (int i = 0; normal && i < UIEquipPreset::kSlotCount; ++i) {
      UIInvenItem* slot = normal->Slot(i);
      if (slot && slot->InvenItem() && slot->InvenItem()->Id() == vestId) return slot;
    }
    return nullptr;
  }
  // The part of the player's own model that shows the vest.
  static MirelActorAsset* WornVestPart() {
    MirelActor* self = MirelActorManager::GetActor(ActorsFace::Get().ControlActorId());
    MirelModelAssets* model = self ? MirelActorPresentation::FindModel(*self) : nullptr;
    return model ? model->ModelAssetBundle().GetModelAssetByItemType(kVestItemType) : nullptr;
  }
};

TEST_F(DyeingRoadTest, TheWornVestDyedRedOnTheDyeingScreenCarriesTheRedInTheBagAndOnThePlayer) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return Vest() != nullptr && DyeCount() == 3; })) << "the relay start listed no vest or dyes";

  // The vest goes on; its model part comes in with its two dye channels.
  auto* items = dynamic_cast<MirelItems*>(&ItemsFace::Get());
  ASSERT_NE(items, nullptr);
  const std::int64_t vestId = Vest()->item().id();
  items->NetSendItemEquipRequest(*Vest(), static_cast<int>(EquipmentMode::NORMAL), nullptr, nullptr);
  ASSERT_TRUE(Pump([] {
    MirelActorAsset* part = WornVestPart();
    return Vest()->equipped() && part && part->loadedModel() == "Parts/Body/armor01";
  })) << "the vest never showed on the player";
  ASSERT_EQ(WornVestPart()->GetDyeCount(), 2);

  // The screen's equipment view shows the vest; touched, its model part
  // shows two parts.
  CraftingFace::Get().ShowDyeingPanel(nullptr);
  ASSERT_TRUE(Pump([vestId] { return VestSlot(vestId) != nullptr; })) << "no dyeing screen with the vest";
  UIDyeingPanel* screen = UIDyeingPanel::GetDefault();
  UIEquipPreset* normal = NormalView();
  engine::Input::manualSource().BeginTouch(
      0, engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(normal->_presetTitleObj->transform())));
  int touched = 0;
  Pump([&] { return ++touched > 1; });
  VestSlot(vestId)->SetisOn(true);
  engine::Input::manualSource().EndTouch(0);
  UIDyeingSelectPartsPanel* parts = screen->DyeingSelectPartsPanel();
  ASSERT_TRUE(Pump([&] { return parts->sceneObject()->activeSelf(); })) << "the vest's parts never showed";

  // A frame later (as a player's tap comes), part 0 takes the table's red
  // (entry 1: the part's own colour comes first).
  int frames = 0;
  Pump([&] { return ++frames > 1; });
  parts->partToggles[0]->SetIsOn(true);
  UIDyeingColorPickPanel* colors = screen->DyeingColorPickPanel();
  ASSERT_EQ(colors->ColorCellCount(), 4) << "the first part listed no colours";
  colors->OnClickColorItem(1);
  ASSERT_TRUE(colors->dyeButton->interactable())
      << "dyes held: " << ItemsFace::Get().GetHaveInvenItemTotalCount(kDye);
  const std::size_t changes = servers_.FieldCount("cs_management_item_change_req");
  colors->dyeButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_management_item_change_req") == changes + 1; }));

  // The bag's vest carries the red, one dye is gone, and the player's own
  // model wears it.
  ASSERT_TRUE(Pump([&] { return Vest()->item().color_size() > 0 && Vest()->item().color(0) == kTableRed; }))
      << "the dyed vest never reached the bag";
  EXPECT_EQ(Vest()->item().id(), vestId);
  EXPECT_EQ(DyeCount(), 2);
  ASSERT_TRUE(Pump([] {
    MirelActorAsset* part = WornVestPart();
    return part && MirelHelper::ColorToUInt32(part->GetDyeB()) >> 8 == kTableRed >> 8;
  })) << "the player's model kept its colour";
}

}  // namespace
