#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/FaceSlot.h"

namespace engine {
class Transform;
}

// Enchanting, crafting, fusion and dyeing: the windows the HUD opens.
class CraftingFace {
 public:
  static constexpr std::string_view kFaceName = "crafting";

  virtual ~CraftingFace() = default;

  static CraftingFace& Get() { return FaceSlot<CraftingFace>::Get(); }

  // FusionControl.Open: the fusion window.
  virtual void OpenFusion() = 0;
  // FusionControl.IsCanAddFusionItem: the open fusion window takes another
  // item; false without one.
  virtual bool IsCanAddFusionItem() = 0;
  // FusionControl.OnAttachFusionItem: the item of that id goes into the
  // fusion window.
  virtual void OnAttachFusionItem(std::int64_t itemId) = 0;
  // EnchantContext.IsContainEnchantItem: the enchant window holds the item.
  virtual bool IsContainEnchantItem(std::int64_t itemId) = 0;
  // UIEnchantMainPanel.GetAttachItem of the open enchant window: the id of
  // the item attached there, 0 without one.
  virtual std::int64_t EnchantAttachItemId() = 0;
  // The enchant window, pushed under the contents top bar; `tab` picks its
  // first tab ("enchant", "option_success", "enchantSuccession", or
  // "enchant_ui" from an item tooltip; empty for the enchant tab).
  virtual void OpenEnchant(const std::string& tab) = 0;
  // MirelPlayScene.DyeingPanel.Show: the dyeing screen, pushed under the
  // contents top bar as a child of the screen that opens it; `hideEvent`
  // runs when it hides.
  virtual void ShowDyeingPanel(std::function<void()> hideEvent) = 0;
  // The crafting window of a crafting tab ("equip", "material", "cook",
  // "housing"), at the recipe of `recipeKey` when it is above 0.
  virtual void OpenMaking(const std::string& tabKey, int recipeKey) = 0;
  // FusionControl.IsContainRegitedItem / IsAllRegistedItem: the item sits
  // in a fusion slot; every slot is filled (false without the window).
  virtual bool IsContainRegitedItem(std::int64_t itemId) = 0;
  virtual bool IsAllRegistedItem() = 0;
  // FusionControl.OnDeAttachCostumeFusionItem: the item leaves its slot.
  virtual void OnDeAttachCostumeFusionItem(std::int64_t itemId) = 0;
  // FusionControl.OnAttachServantItem: the owned servant of that actor key
  // goes into the servant fusion slot; false when the slot refuses it (or
  // no fusion window is open).
  virtual bool OnAttachServantItem(int actorKey) = 0;
  // FusionControl.OnDeattachServantFusionTime: the servant fusion slot
  // empties.
  virtual void OnDeattachServantFusionTime() = 0;
  // FusionControl.RefreshServantInventory: the fusion window's servant list
  // asks for the owned servants anew.
  virtual void RefreshServantInventory() = 0;
  // Where FusionControl.OpenStatDetails opens the stat details of the
  // servant the fusion window shows: its servant tab's place for them; none
  // without the window.
  virtual engine::Transform* FusionStatDetailsParent() = 0;
};
