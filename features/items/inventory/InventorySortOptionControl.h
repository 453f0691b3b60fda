#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/items/inventory/UISortOptionItemData.h"
#include "services/InvenType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_management_item_list_res;
}
class MirelItemQueryManager;
class UISortOption;

// The inventory's sort menu: default order, grade and enchant level, each
// ascending or descending. Choosing an option asks the server to sort the
// inventory (choosing the selected one again flips its direction); the
// new order comes with the next item list. The option buttons stay
// disabled for 5 seconds after each choice. Main thread only.
class InventorySortOptionControl : public engine::Behaviour {
 public:
  static constexpr float kLockSeconds = 5.0f;

  InventorySortOptionControl();

  // The menu's parts: a holder under `parent` named "SortOptionControl"
  // with its hidden option list.
  static InventorySortOptionControl* BuildTemplate(engine::Transform* parent);

  engine::Ref<UISortOption> _uiSortOption;

  // The item model the menu reads and asks (none: nothing is sent).
  void SetItemModel(MirelItemQueryManager* itemModel) { itemModel_ = itemModel; }
  void Open(Define::Inventory::InvenType invenType);
  void RefreshUI();
  void OnSortOptionClicked(int index, bool isSendReq);
  void SetButtonsInteraction(bool isInteractable);
  void OnResponseSortInventory(const KVNF::sc_management_item_list_res& res);

  const std::vector<UISortOptionItemData>& SortOptionItems() const { return _sortOptionItems; }
  int SelectedSortIndex() const { return _selectedSortIndex; }
  const std::string& TimerHash() const { return _timerHash; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static int SortTypeOf(int index);

  MirelItemQueryManager* itemModel_ = nullptr;
  int _selectedSortIndex = -1;
  Define::Inventory::InvenType _invenType = Define::Inventory::InvenType::CharInven;
  std::vector<UISortOptionItemData> _sortOptionItems;
  std::string _timerHash;
  bool _isDestroying = false;
};
