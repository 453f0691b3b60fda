#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/enchant/fusion/FusionServantControlContext.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class SceneObject;
class ScrollRect;
class ToggleGroup;
}  // namespace engine

// The list of the player's owned servants, shared by the servant fusion
// tab and the enchant window: the servants the servant information lists,
// one servant slot each in a scrolling list, the selected one marked; a
// touch selects (the first one by itself when the owner asks for it), asks
// for the servant's details and, on their answer, shows the items it wears
// in the equipment panel and raises the selected servant's handler. The
// owned servants come from the servants' model (ServantsFace).
class UIServantInventoryControl : public engine::Behaviour {
 public:
  using Servant = FusionServantControlContext::Servant;
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIServantInventoryControl";
  static UIServantInventoryControl* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> listRoot;
  engine::Ref<engine::ScrollRect> uiServantListScrollVew;
  // The list's cell template: the servant slot, its selected mark and the
  // touch over it.
  engine::Ref<engine::SceneObject> uiServantEquipItem;
  // The servant filter (UIServantFilter): the list keeps the servants it
  // lets pass and is made again at each change of its choice.
  engine::Ref<engine::SceneObject> uiServantFilter;
  // The equipment panel's place and the panel (UIEquipPresetPanel, made at
  // the first InitControl for `_preSetType`).
  engine::Ref<engine::SceneObject> uiEquipItemPanelRoot;
  engine::Ref<engine::SceneObject> uiEquipItemPanel;
  // The group of the cells' toggles (each on while its servant is the
  // selected one); the equipment panel's slots join it too. While it is
  // enabled at most one toggle is on.
  engine::Ref<engine::ToggleGroup> _servantToggleGroup;
  // UIEquipPreset.PresetType ENCHANT_SERVANT.
  int _preSetType = 6;
  bool IsUpdateSelectedItem = true;
  std::function<void(const Servant&)> OnSelectServantItem;
  // Set by the owner (the enchant window): an item of the servant's
  // equipment handed over from its tooltip, and the owner's visible-item
  // test (kept for the owner; the list shows every servant).
  std::function<bool(const KVNFCopyClass::InvenItem&)> _onAttachItemCallback;
  std::function<bool(const KVNFCopyClass::InvenItem&)> _onCheckVisibleItem;
  // Told when an item of the equipment panel is locked or unlocked.
  std::function<void(std::int64_t itemId, int lockState)> _onItemLockCallback;
  // Set by the owner (the enchant window's item list): where the buttons of
  // the equipment panel's tooltips go (the event type, the item id).
  // Without one, the choice hands the item to the attach callback.
  std::function<void(int eventType, std::int64_t itemId)> _onEventItemTooltip;

  void Show();
  void Hide();
  void InitControl();
  // Asks for the owned servants again and lists them.
  void RequestServerDataAndUpdate();
  void UpdateServantList();
  void UpdateServantEquipments();
  void OnSelect(const Servant& servant);
  // The equipment panel shows the bag's items of these ids (ids not in the
  // bag are skipped).
  void SetMonsterEquipPanel(const std::vector<std::int64_t>& itemIds);
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& MonsterEquipItems() const {
    return lstMonsterEquipItems;
  }
  // A tooltip event of the equipment panel (its choice button): the
  // character inventory's item of that id goes to the attach callback.
  void OnEventItemTooltip(int tooltipEventType, std::int64_t itemId);
  // A servant icon's toggle: off closes every tooltip.
  void OnClickServantItem(bool isOn);
  void HideTooltip();
  void SetCheckVisibleIconCallback(std::function<bool(const KVNFCopyClass::InvenItem&)> check) {
    _onCheckVisibleItem = std::move(check);
  }
  engine::SceneObject* ServantFilter() const { return uiServantFilter.Get(); }
  const std::optional<Servant>& SelectedServant() const { return _selectServant; }
  // No servant selected: its cell's toggle goes off.
  void ClearSelectedServant();
  const std::vector<Servant>& ViewServantList() const { return _viewServantList; }
  // The cell bound to element `index` (its touch); none out of view.
  engine::Button* Cell(int index) const;
  static bool IsCellSelected(const engine::Button& cell);
  // The cell's toggle is on.
  static bool IsCellToggleOn(const engine::Button& cell);

 private:
  void OnUpdateCell(int index, engine::Button* cell);
  void RedrawList();

  std::unique_ptr<UICommonScrollView<engine::Button>> _uiServantList;
  std::vector<Servant> _viewServantList;
  std::optional<Servant> _selectServant;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> lstMonsterEquipItems;
  bool isInit = false;
};
