#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/items/inventory/InventorySubTabType.h"
#include "features/items/storage/ItemStoragePanelContext.h"
#include "services/EquipmentMode.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class RectTransform;
class SceneObject;
class ToggleGroup;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class UICatagoryTab;
class UICommonInvenItemPanel;
class UIEquipPresetPanel;
class UIInventoryControl;
class UIInvenItem;
class UIItemStorageControl;

// The storage screen, a main content of the contents top bar: the bag list,
// the storage list and the worn equipment side by side, the lists sharing
// one toggle group so that one icon is selected at a time. Both lists leave out items of other actors,
// worn equipment and quest-locked items. While it is open, a double touch
// or a tooltip's move button on a bag item moves it into storage, and on a
// storage item moves it into the bag; a double touch on a worn item moves
// it into storage through the same move; each list redraws when the item
// model reports a change of its inventory. The server is told when the
// screen opens and closes. It shows the item model the inventory screen is
// given (UIInventoryPanel::SetItemModel). Main thread only.
class UIItemStoragePanel : public KVUI::UITemplateBehaviour<UIItemStoragePanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Storage/UIItemStoragePanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr const char* kUiTag = "storage";
  static constexpr int kEventMove = 5;  // UIItemTooltipEventType.Move
  static constexpr float kTooltipPositionDelay = 0.25f;

  static UIItemStoragePanel* BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIInventoryControl> uiInventoryControl;
  engine::Ref<UIItemStorageControl> uiItemStorageControl;
  engine::Ref<UIEquipPresetPanel> uiEquipItemPanel;
  engine::Ref<UICatagoryTab> uiBagTab;
  engine::Ref<UICatagoryTab> uiStorageTab;
  engine::Ref<engine::RectTransform> acSingleTooltipShow;
  engine::Ref<engine::ToggleGroup> invenItemControlToggleGroup;
  ItemStoragePanelContext Context;
  std::vector<InventorySubTabType> inventorySubTabTypes{InventorySubTabType::ALL, InventorySubTabType::WEAPON,
                                                        InventorySubTabType::ARMOR, InventorySubTabType::ACCESSORY,
                                                        InventorySubTabType::CONSUME, InventorySubTabType::MATERIAL};

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;
  void InitControl();
  void UpdateInventoryItemListUI();
  void UpdateItemStorageItemListUI();
  static std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> FilterInStorage(
      std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> filteredList);
  // The first worn normal weapon, or none.
  std::shared_ptr<KVNFCopyClass::InvenItem> GetEquippedNormalWeapon() const;
  void OnChangeLookToggle(EquipmentMode equipmentMode, const std::function<void(bool)>& callback);
  // A double touch on a worn item of the preset panel: the item moves into
  // storage.
  void OnDoubleClickMoveStorageItemEvent(UIInvenItem* icon, int index);
  EquipmentMode curEquipmentMode() const { return _equipmentMode; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetTooltipPosition();
  void ShowPresets();
  void SetClickControlEvents(bool open);
  void Move(int eventType, std::int64_t itemId, bool toStorage) const;
  // The tooltip control's event entry of a list's grid; none without one.
  static ItemStoragePanelContext::TooltipEvent GridTooltipEvents(UICommonInvenItemPanel* grid);

  EquipmentMode _equipmentMode = EquipmentMode::NORMAL;
  bool isInit = false;
  bool isShow = false;
  std::vector<std::pair<int, int>> changeHandles_;  // (inventory, handle)
};
