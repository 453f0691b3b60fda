#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "features/tooltips/detail/ToolTipShortCutFlags.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class GameItemData;
class UIItemSingleTooltip;

// The single item tooltip as callers build it: ClearContext resets the
// context, the chainable setters fill it, Show opens the shared view and
// applies it. One object serves the whole client; only one item tooltip
// shows at a time, so Show hides the twin tooltip (without its close
// callback) through the hook the tooltip holder sets. Main thread only.
class ItemSingleTooltip {
 public:
  using Objects = std::vector<engine::Ref<engine::SceneObject>>;

  struct ItemSingleTooltipContext {
    bool isAutoClose = true;
    bool isShowRequireLv = true;
    std::shared_ptr<KVNFCopyClass::InvenItem> invenItem;
    std::shared_ptr<const GameItemData> itemData;
    std::function<void()> closeCallback;
    engine::Vector2 DefaultPosition;
    engine::Vector2 Position;
    std::string DisassembleText;
    std::string EquipButtonText;
    std::string UseButtonText;
    std::string MoveButtonText;
    std::function<void()> DisassembleAction;
    std::function<void()> EquipButtonAction;
    std::function<void()> UseButtonAction;
    std::function<void()> MoveButtonAction;
    bool isDisassembleLock = false;
    bool isShowShortCutButton = false;
    unsigned shotCutButtonFlag = ToolTipShortCutFlags::ALL;
    std::function<void()> shortCutClickEvent;
    std::shared_ptr<Objects> extraInsideAreaList;
    engine::Ref<engine::Transform> Parent;
    int InventoryControlType = 0;

    // How many of the use, equip, disassemble and move actions are set.
    int ButtonCount() const;
    // Everything back to its cleared value; the default position stays.
    void Clear();
  };

  ItemSingleTooltip();

  ItemSingleTooltip& ClearContext(bool includeDefaultPosition);
  ItemSingleTooltip& SetAutoClose(bool value);
  ItemSingleTooltip& SetRequireItemLevel(bool value);
  ItemSingleTooltip& SetInvenItem(std::shared_ptr<KVNFCopyClass::InvenItem> item);
  ItemSingleTooltip& SetItemData(std::shared_ptr<const GameItemData> data);
  ItemSingleTooltip& SetItemType(int type);
  ItemSingleTooltip& SetParent(engine::Transform* parent);
  // A world position of the screen's UI (screen pixels); zero is the
  // screen centre. Kept as a point of the contents canvas.
  ItemSingleTooltip& SetPosition(const engine::Vector3& position, bool fixPosition);
  ItemSingleTooltip& AddPositionOffset(engine::Vector2 offset);
  ItemSingleTooltip& SetCloseCallback(std::function<void()> action);
  ItemSingleTooltip& SetDisassembleButton(std::string buttonText, std::function<void()> action, bool isLock);
  ItemSingleTooltip& SetEquipButton(std::string buttonText, std::function<void()> action);
  ItemSingleTooltip& SetUseButton(std::string buttonText, std::function<void()> action);
  ItemSingleTooltip& SetMoveButton(std::string buttonText, std::function<void()> action);
  ItemSingleTooltip& SetExtraInsideArea(std::shared_ptr<Objects> list);
  // The objects of the given components (absent ones skipped) count as
  // inside the tooltip: the context's list is emptied in place, or made,
  // and refilled with them.
  template <class... Components>
  ItemSingleTooltip& SetExtraInsideArea(Components*... components) {
    return SetExtraInsideComponents({static_cast<const engine::Component*>(components)...});
  }
  ItemSingleTooltip& SetInventoryControlType(int type);
  ItemSingleTooltip& SetShortCutButton(unsigned flag, std::function<void()> clickEvent);
  void SetDefaultPosition(const engine::Vector3& position);

  void Show();
  // The resource form: icon, name, description and the sources button.
  void SummarizedView();
  void Hide();
  void HideOnly();
  bool IsShow() const;
  static void UIRelease();

  const ItemSingleTooltipContext& Context() const { return context_; }
  ItemSingleTooltipContext& MutableContext() { return context_; }
  UIItemSingleTooltip* View() const { return uiPanel_.Get(); }
  // Run by Show before it opens: the other tooltip hides without its
  // close callback.
  void SetHideOther(std::function<void()> hideOther) { hideOther_ = std::move(hideOther); }

 private:
  ItemSingleTooltip& SetExtraInsideComponents(std::initializer_list<const engine::Component*> components);
  UIItemSingleTooltip* OpenView();
  // A servant's soul-stone piece shown from the inventory gets the
  // servants' summon section below it, inside the tooltip for touches.
  void OpenSoulStoneSection(UIItemSingleTooltip& view, const KVNFCopyClass::InvenItem& item);

  ItemSingleTooltipContext context_;
  engine::Ref<UIItemSingleTooltip> uiPanel_;
  std::function<void()> hideOther_;
  // A servant summon section opened under the view and not closed yet.
  std::shared_ptr<bool> soulStoneOpen_ = std::make_shared<bool>(false);
};
