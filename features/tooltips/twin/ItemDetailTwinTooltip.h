#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/tooltips/detail/UIItemTooltipEventType.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class UIInvenItem;
class UIItemDetailTwinTooltip;

// The twin (comparison) tooltip as callers build it: ClearContext resets
// the context (and opens the shared view when none is open yet), the
// chainable setters fill it, the button setters ask the view's right panel
// for its buttons, and Show opens the view with the right item and, when
// given, the left item it is compared with. One object serves the whole
// client; Show hides the single tooltip without its close callback through
// the hook the tooltip holder sets. Main thread only.
class ItemDetailTwinTooltip {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using Objects = std::vector<engine::Ref<engine::SceneObject>>;
  using EventCallBack = std::function<void(UIItemTooltipEventType, std::int64_t)>;

  struct ItemDetailTwinTooltipContext {
    Item leftInvenItem;
    Item rightInvenItem;
    engine::Ref<UIInvenItem> leftUIInvenItem;
    engine::Ref<UIInvenItem> rightUIInvenItem;
    EventCallBack leftEventCallBack;
    EventCallBack rightEventCallBack;
    std::function<void()> closeEventCallBack;
    engine::Vector3 tooltipPosition;
    engine::Vector3 tooltipDefaultPosition;
    std::function<void(std::int64_t, int)> onUpdateDisassembleLockState;
    bool bShowLockItemBtn = false;
    bool bButtonDisable = false;
    bool bAutoClose = true;
    bool bShowRequireLv = true;
    bool bAutoFolding = false;
    int targetLevel = 0;
    int lockItemInvenType = 2;
    std::shared_ptr<Objects> extraInsideAreaList;
    engine::Ref<engine::Transform> Parent;
  };

  ItemDetailTwinTooltip();

  ItemDetailTwinTooltip& ClearContext(bool includeDefaultPosition);
  ItemDetailTwinTooltip& SetLeftInvenItem(Item item);
  ItemDetailTwinTooltip& SetRightInvenItem(Item item);
  ItemDetailTwinTooltip& SetLeftUIInvenItem(UIInvenItem* widget);
  ItemDetailTwinTooltip& SetRightUIInvenItem(UIInvenItem* widget);
  ItemDetailTwinTooltip& SetLeftEventCallBack(EventCallBack action);
  ItemDetailTwinTooltip& SetRightEventCallBack(EventCallBack action);
  ItemDetailTwinTooltip& SetCloseEventCallBack(std::function<void()> action);
  // A world position of the screen's UI; zero is the screen centre.
  ItemDetailTwinTooltip& SetTooltipPosition(const engine::Vector3& position);
  ItemDetailTwinTooltip& SetDefaultPosition(const engine::Vector3& position);
  ItemDetailTwinTooltip& AddPositionOffset(const engine::Vector3& offset);
  ItemDetailTwinTooltip& SetParent(engine::Transform* parent);
  ItemDetailTwinTooltip& SetAutoClose(bool value);
  ItemDetailTwinTooltip& SetAutoFolding(bool value);
  ItemDetailTwinTooltip& SetButtonDisable(bool value);
  ItemDetailTwinTooltip& SetEnableLockItemBtn(bool value, int invenType);
  ItemDetailTwinTooltip& SetRequireItemLevel(bool value);
  ItemDetailTwinTooltip& SetDisassembleLockCallback(std::function<void(std::int64_t, int)> action);
  ItemDetailTwinTooltip& SetTargetLevel(int level);
  ItemDetailTwinTooltip& SetExtraInsideArea(std::shared_ptr<Objects> list);
  ItemDetailTwinTooltip& AddExtraInsideArea(const Objects& objects);
  // The objects of the given components (absent ones skipped) count as
  // inside the tooltip: the context's list is emptied in place, or made,
  // and refilled with them.
  template <class... Components>
  ItemDetailTwinTooltip& SetExtraInsideArea(Components*... components) {
    return SetExtraInsideComponents({static_cast<const engine::Component*>(components)...});
  }

  // ---- buttons of the right panel (after the items are set) ----
  ItemDetailTwinTooltip& SetEquipButton();
  ItemDetailTwinTooltip& SetServantEquipButton();
  ItemDetailTwinTooltip& SetServantUnEquipButton();
  ItemDetailTwinTooltip& SetChoiceButton(bool isInteractable);
  ItemDetailTwinTooltip& SetCancelButton();
  ItemDetailTwinTooltip& SetOKButton();
  ItemDetailTwinTooltip& SetDisassembleButton(bool isLock);
  ItemDetailTwinTooltip& SetMoveButton();
  ItemDetailTwinTooltip& SetShortCutButton(unsigned flag, std::function<void()> clickEvent);

  void Show();
  void ShowForCollection();
  // Closes the view, then runs the close callback.
  void Hide();
  void HideOnly();
  bool IsShow() const;
  void ForceSetTooltipPosition(const engine::Vector3& position);
  // The equip key: the right panel's unequip button when its item may be
  // taken off, else its equip button when it may be put on.
  void InputEquipButton();
  // The view's outside tests of this frame's press: outside the tested
  // panel (true without a view), and outside every extra inside object
  // (false without a view or a list).
  bool CheckClickOutSide() const;
  bool OnClickAnyOutside() const;

  const ItemDetailTwinTooltipContext& Context() const { return context_; }
  UIItemDetailTwinTooltip* View() const { return tooltip_.Get(); }
  void SetHideOther(std::function<void()> hideOther) { hideOther_ = std::move(hideOther); }

 private:
  ItemDetailTwinTooltip& SetExtraInsideComponents(std::initializer_list<const engine::Component*> components);
  UIItemDetailTwinTooltip* ObtainView();
  UIItemDetailTwinTooltip* OpenView();
  // The view with both items handed to its panels; none without a view.
  UIItemDetailTwinTooltip* ButtonView();
  void AfterShow(UIItemDetailTwinTooltip& view, bool withCloseEvent);

  ItemDetailTwinTooltipContext context_;
  engine::Ref<UIItemDetailTwinTooltip> tooltip_;
  std::function<void()> hideOther_;
};
