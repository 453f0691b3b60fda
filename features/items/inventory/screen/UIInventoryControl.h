#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/items/inventory/InventoryControlContext.h"
#include "services/EquipmentMode.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class RectTransform;
class RichTextLabel;
class SceneObject;
class ToggleGroup;
}  // namespace engine
namespace KVNF {
class sc_management_item_change_res;
}
class InventorySortOptionControl;
class MirelItemChangeControl;
class UICatagoryTab;
class UICommonInvenItemPanel;

// The inventory list that screens embed: a sub-tab strip over the common
// item grid, the list state, and a bottom bar with the capacity and slot
// extension, the sort menu, the breakdown filter and the disassembly
// buttons with multi-selection. The hosting screen chooses the control
// type, the bag and the sub-tabs, gives its item filter and says which
// optional buttons it wants. The list follows the pushes of the bag's
// inventory while it is shown (its one refresh on an item change); an
// answer redraws only what no push carries (a bag size). A failed
// disassembly keeps the selection and shows no result. Main thread only.
class UIInventoryControl : public KVUI::UITemplateBehaviour<UIInventoryControl> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Inventory/UIInventoryControl";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr int kResultOverSlot = 5;

  // The control's parts under `root`, with a grid of its own.
  static UIInventoryControl* BuildTemplate(engine::SceneObject& root);
  // A strip of `count` exclusive tabs named `tabName` under `strip`, side
  // by side across it, each on a dark back (the bag tabs use it too).
  static void BuildTabStrip(engine::SceneObject& strip, const char* tabName, int count);

  engine::Ref<UICatagoryTab> acInventoryTabGroup;
  engine::Ref<UICommonInvenItemPanel> uiCommonInvenItemPanel;
  engine::Ref<engine::SceneObject> acWeightLimtBar;
  engine::Ref<engine::SceneObject> acInfinity;
  engine::Ref<engine::SceneObject> itemSort;
  engine::Ref<engine::Button> acFilterDropDown;
  engine::Ref<engine::RichTextLabel> acFilterDropDownText;
  engine::Ref<engine::Button> acItemDisassembleButton;
  engine::Ref<engine::Button> acItemDiassembleLockButton;
  engine::Ref<engine::Button> acItemDisassemChoiceButton;
  engine::Ref<engine::RectTransform> textPositionHalf;
  engine::Ref<engine::RectTransform> textPositionFull;
  engine::Ref<engine::Button> acItemExcludeButton;
  engine::Ref<engine::Button> autoDisassembleButton;
  engine::Ref<engine::RichTextLabel> autoDisassembleButtonText;
  engine::Ref<engine::Button> acItemDisassembleCancelButton;
  engine::Ref<engine::SceneObject> acDisassembleDimPanel;
  engine::Ref<engine::RichTextLabel> disassembleBtnText;
  engine::Ref<engine::RichTextLabel> disassembleCancelBtnText;
  engine::Ref<engine::RichTextLabel> disassembleChoiceBtnText;
  engine::Ref<engine::RichTextLabel> excludeBtnText;
  engine::Ref<engine::RichTextLabel> _uiCapacityText;
  engine::Ref<InventorySortOptionControl> _inventorySortOptionControl;
  engine::Ref<engine::SceneObject> _buttonNormal;
  engine::Ref<engine::Button> acPlusButton;

  UIInventoryControl();
  ~UIInventoryControl() override;

  InventoryControlContext& Context() { return *context_; }
  // The item model and the change requests the list works with (none: no
  // list and no requests).
  void SetItemModel(MirelItemQueryManager* itemModel, MirelItemChangeControl* changeControl);

  UICatagoryTab* InventoryTabGroup() const;
  UICommonInvenItemPanel* CommonInvenItemPanel() const;
  engine::SceneObject* ButtonNormal() const;
  bool IsMultiSelect() const;
  void SetBagType(InventoryBagType bagType);

  void InitControl(engine::ToggleGroup* toggleGroup, InventoryControlType type, InventoryBagType bagType);
  void SetFilterItemListEvent(std::function<InventoryControlContext::ItemList(InventoryControlContext::ItemList)> filter);
  void InitInvenTabGroup(const std::vector<InventorySubTabType>& subTabTypes, bool isStartToggleOn,
                         Define::Inventory::InvenType invenType);
  // A sub-tab strip with those looks, the first tab on (its event raised
  // when `isStartToggleOn`).
  static void ApplySubTabLooks(UICatagoryTab& tabs, const InventoryControlContext::SubTabLooks& looks,
                               std::function<void(int)> onChanged, bool isStartToggleOn);
  void SetCheckVisibleIconCallback(std::function<bool(const InventoryControlContext::Item&)> callback);
  void SetToolTipPosition(const engine::Vector3& position);
  void Show(std::function<void(const google::protobuf::Message&)> onReceive);
  void Hide();
  bool IsShow() const;

  void ManualUpdateListItem();
  void UpdateInventoryItemList(bool isChangeTab, bool isForceUpdate);
  void SetRefreshScrollView();
  void RefreshButtons();
  virtual void UpdateContentsOpenState();
  void ChangeInventoryEquipMode(EquipmentMode mode);
  void SetMultipleSelectMode(bool value);
  void ShowTabNotice(const std::vector<InventorySubTabType>& subTabTypes);
  void HideTabNotice();
  void HideAllTabNotice();
  void SetActiveDisassembleButtion(bool active);
  void SetActiveItemExcludeBtn(bool active);
  void SetActiveSortButton(bool active);
  void SetActiveLockDisassembleButton(bool active);
  void SetFilerDropdwon(bool active);

  void OnValueChangedInvenTab(int index);
  void OnSelectModeChanged();
  void OnClickedDisassembleButton();
  void OnClickedDisassembleCancelButton();
  void OnClickReorderingInventory();
  void OnClickExcludeButton();
  void OnClickAutoDisassembleButton();
  void OnClickedExtendButton();
  void NetSendDisassemble();
  void OnResponseChangeItemList(const KVNF::sc_management_item_change_res& res);
  void SelectAllDisassemble();
  void UpdateInventoryCapacity();
  void HideInventoryCapacity();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Wire();
  // The bag's inventory took a push (or the list another inventory).
  void OnItemsChanged();
  // Draws the list made last.
  void DrawList(bool isChangeTab);
  void OnDisassembleAnswer(const KVNF::sc_management_item_change_res& res);
  void SetAutoDisassembleButton(bool requested);
  static void SetShown(engine::Component* part, bool shown);
  static void SetShown(engine::SceneObject* part, bool shown);

  std::unique_ptr<InventoryControlContext> context_;
  MirelItemQueryManager* itemModel_ = nullptr;
  MirelItemChangeControl* changeControl_ = nullptr;
  int changeEventHandle_ = 0;
  bool wired_ = false;
  // While the list is made: changes it raises itself are not pushes.
  bool listing_ = false;
  engine::EventToken itemsChangedToken_;
};
