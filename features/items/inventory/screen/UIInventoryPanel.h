#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/items/inventory/InventorySubTabType.h"
#include "services/EquipmentMode.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class ToggleGroup;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class MirelItemChangeControl;
class MirelItemQueryManager;
class UICatagoryTab;
class UIInventoryControl;
class UIEquipPresetPanel;
class UIInvenItem;

// The player's inventory screen, a main content of the contents top bar:
// the inventory list under four categories (inventory, costume, material,
// furniture), each with its bag and sub-tabs. Equipped equipment and items
// an actor owns are left out of the list. The screen keeps the equipment
// view (normal, look, orb) in step with the category (the list follows the
// pushes of the inventory it shows), and tells the server when it opens
// and closes. The equipment preset panel
// on the left shows what is worn, selects the equipment view and takes
// an item off on a double touch. Main thread only.
class UIInventoryPanel : public KVUI::UITemplateBehaviour<UIInventoryPanel>, public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIInventoryPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr const char* kUiTag = "inventory";

  static UIInventoryPanel* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _sceneObjectRedDotSoulStone;
  engine::Ref<engine::SceneObject> acRightDivision;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<UICatagoryTab> acBagTabGroup;
  engine::Ref<UIInventoryControl> _UIInventoryControl;
  engine::Ref<UIEquipPresetPanel> _UIEquipItemPresetPanel;
  engine::Ref<engine::Transform> acRightDivisionShow;
  engine::Ref<engine::Transform> acRightDivisionHide;
  engine::Ref<engine::RectTransform> acSingleTooltipShow;
  engine::Ref<engine::ToggleGroup> invenItemControlToggleGroup;
  std::vector<InventorySubTabType> inventorySubTabTypes{InventorySubTabType::ALL, InventorySubTabType::WEAPON,
                                                        InventorySubTabType::ARMOR, InventorySubTabType::ACCESSORY,
                                                        InventorySubTabType::CONSUME, InventorySubTabType::MATERIAL};
  std::vector<InventorySubTabType> costumeSubTabTypes{InventorySubTabType::ALL, InventorySubTabType::WEAPON,
                                                      InventorySubTabType::ARMOR, InventorySubTabType::ACCESSORY};
  std::vector<InventorySubTabType> contentsMaterialSubTabTypes{InventorySubTabType::ALL};
  std::vector<InventorySubTabType> housingSubTabTypes{InventorySubTabType::ALL, InventorySubTabType::HOUSE,
                                                      InventorySubTabType::FURNITURE, InventorySubTabType::LANDSCAPE};
  std::function<void(int eventType, std::int64_t itemId)> _ItemOnEventItemTooltip;

  // The item model the screen lists and the change requests it sends
  // (none: an empty list); the storage screen shows the same.
  static void SetItemModel(MirelItemQueryManager* itemModel, MirelItemChangeControl* changeControl);
  static MirelItemQueryManager* ItemModel();
  static MirelItemChangeControl* ChangeControl();
  // Tells the server that the screen of `uiTag` opened (0) or closed (1).
  static void SendInteraction(const char* uiTag, int eventType);

  // The inventory shortcut: opens the screen on the contents top bar (on
  // a category when given), or closes it.
  static void Open(const std::vector<std::any>& paramArray = {});
  static void Close();
  static bool IsOpen();

  bool IsShow() const;
  void SetActiveToggle();
  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  void OnRefresh() override;

  UIInventoryControl* InventoryControl() const;
  bool IsMultiSelect() const;
  bool IsEndAnim() const { return isEndAnim; }
  EquipmentMode EquipMode() const { return _equipmentMode; }
  int TabIndex() const { return _tabIndex; }

  void InitControl();
  static std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> FilterInInventory(
      std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> list);
  void CheckNeedUpdate(int invenType);
  void OnValueChangedUpperCategoryTab(int index);
  // The equipment view changes (refused, with false, during multi-select).
  void OnChangeLookToggle(EquipmentMode mode, const std::function<void(bool)>& callback);
  // A double touch on a worn item takes it off; on success every toggle of
  // the screen's group turns off.
  void OnDoubleClickUnEquipItemEvent(UIInvenItem* icon, int index);
  // A lock change of an item, passed to the preset panel.
  void UpdateDisasembleLock(std::int64_t id, int lockState);
  // The notice tree changed: the bag's sub-tab red dots and the servant
  // stones' red dot ("inven_notice_purchaseable") follow it.
  void NoticeUpdate();
  static constexpr const char* kSoulStoneNotice = "inven_notice_purchaseable";

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EnsureEquipmentMode(EquipmentMode target);
  // After the screen's entry: the worn equipment of the player's attack
  // element plays its effect in the preset panel.
  void PlayWornAttributeEffect();
  // The right-hand part slides in from its hidden place to its shown one
  // with the screens' entry timing, easing out.
  void SlideInRightDivision();

  int _tabIndex = 0;
  bool isInit = false;
  bool isEndAnim = false;
  bool isShow = false;
  EquipmentMode _equipmentMode = EquipmentMode::NORMAL;
  std::vector<std::pair<int, int>> changeHandles_;  // (inventory, handle)
  int noticeToken_ = 0;
};
