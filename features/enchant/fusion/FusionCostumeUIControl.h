#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "features/enchant/fusion/FusionCostumeControlContext.h"

namespace KVNF {
class InvenItem;
}
class UIFusionCostumeEquipTab;
class UIFusionPanel;

// The screen logic of the costume and legend costume tabs: it filters the
// window's item list to the costumes that may join, registers the ones
// the player moves in, shows the cost, the chance and the expected result,
// offers the mileage fusion on the costume tab, and plays the directing
// and the result of an answer the fusion controller hands over. The state
// lives in the costume context; the widgets only mirror it.
class FusionCostumeUIControl {
 public:
  using Item = std::shared_ptr<KVNF::InvenItem>;
  using FusionTabType = FusionCostumeControlContext::FusionTabType;
  using FusionTryType = FusionCostumeControlContext::FusionTryType;

  explicit FusionCostumeUIControl(FusionCostumeControlContext& context) : _context(context) {}

  void OnEnable(FusionTabType tab);
  void OnDisable();
  void SetFusionSlotItem(std::int64_t itemId, FusionTabType tab);
  void SetClearFusionSlots();
  // The batch result: the costumes made.
  void ShowResult(const std::vector<Item>& items, bool success);
  // A single or mileage result, with its directing; `finish` runs at its end.
  void ShowResult(const Item& item, bool success, std::function<void()> finish);

  void OnRemoveButtonClicked(int index);
  void OnSelectedMileageItem(bool selected, int rarity);
  std::vector<Item> FilterInInventory(const std::vector<Item>& list) const;
  FusionTabType TabType() const { return _fusionType; }

 private:
  static UIFusionPanel* Window();
  static UIFusionCostumeEquipTab* Tab();
  void OnRefreshItemStatus();
  void OnRefreshDescriptionText();
  void RefreshFusionMileageItem(int rarity, std::int64_t balance);
  void AddMileageEvent();
  void RemoveMileageEvent();
  void SetMileageFusionSlotItem(int rarity);
  void OnFusionEffectComplete(bool success, const Item& item);
  void OnPostFusionComplete(bool success);
  void ShowCost();

  FusionCostumeControlContext& _context;
  FusionTabType _fusionType = FusionTabType::CostumeEquip;
  engine::EventToken _uniqueToken;
  engine::EventToken _heroToken;
};
