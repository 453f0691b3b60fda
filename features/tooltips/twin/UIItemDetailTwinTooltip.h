#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class SceneObject;
}
class UIItemDetailTooltipInvenPanel;

// The twin tooltip's view: the right panel with the touched item and the
// left panel with the item it is compared with, two detail panels made
// once. A touch outside the panels (and the objects that count as inside)
// closes it.
class UIItemDetailTwinTooltip : public Core::UI::BaseUIView<UIItemDetailTwinTooltip>, public ISubLayerUIContents {
 public:
  using Item = ItemDetailTwinTooltip::Item;
  using Context = ItemDetailTwinTooltip::ItemDetailTwinTooltipContext;
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/Tooltip/UIItemDetailTwinTooltip";
  static constexpr const char* kBuilder = "UIItemDetailTwinTooltip";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIItemDetailTwinTooltip",
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void InitControl();
  void ShowRightOnly(const Item& item, const Context& context);
  void ShowDiffItem(const Item& equippedItem, const Item& selectedItem, const Context& context);
  void ShowForCollection(const Item& item, const Item& diffItem, const Context& context);
  void SetTooltipPosition(const engine::Vector3& position);
  void SetEventCallBack(ItemDetailTwinTooltip::EventCallBack leftEvent, ItemDetailTwinTooltip::EventCallBack rightEvent);
  void SetCloseCallBack(std::function<void()> action);
  void SetItem(const Item& selectItem, const Item& equipItem);
  void SetDisassembleLockCallback(std::function<void(std::int64_t, int)> action);
  void Hide() override;
  void HideOnly();
  bool IsShow() const override;
  // The tested object lies missing, or the pointer went down outside it.
  bool CheckClickOutSide() const;
  // Every listed object counts as outside; false without a list.
  bool OnClickAnyOutside() const;

  UIItemDetailTooltipInvenPanel* LeftPanel() const { return _leftPanel.Get(); }
  UIItemDetailTooltipInvenPanel* RightPanel() const { return _rightPanel.Get(); }

  engine::Ref<engine::SceneObject> LeftDivision;
  engine::Ref<engine::SceneObject> RightDivision;
  engine::Ref<engine::SceneObject> panelInside;
  std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>> _extraInsideArea;
  bool isAutoClose = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Open();
  void PrepareRight(const Item& item, const Context& context);
  const engine::SceneObject* TestedObject() const;

  engine::Ref<UIItemDetailTooltipInvenPanel> _leftPanel;
  engine::Ref<UIItemDetailTooltipInvenPanel> _rightPanel;
  bool _isInit = false;
  // The pointer of this frame's press, when there was one.
  bool _pressed = false;
  engine::Vector2 _pressPoint;
};
