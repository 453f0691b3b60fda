#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/hud/menu/UIWealthInfoItemList.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace UI::HUD::WealthInfo {

class UIWealthInfoItem;

// The HUD's resource bar: one item per row of the bar's display table, in
// table order, each with its live amount; its info button opens the
// longer list. It hides while a content panel, a top bar view or a boss
// target panel shows.
class UIWealthInfoHUD : public Core::UI::BaseUIView<UIWealthInfoHUD> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIWealthInfoHUD";
  static constexpr const char* kBuilder = "UIWealthInfoHUD";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIWealthInfoHUD", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void Init();
  void Refresh();
  void SetShowActive(bool isActive);
  void OnClickInfo();
  // Shown only while no content panel, top bar view or boss target shows.
  static bool IsAllowed();

  const std::vector<engine::Ref<UIWealthInfoItem>>& Items() const { return _items.Shown(); }
  int IdleItemCount() const { return _items.IdleCount(); }

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::SceneObject> _itemRoot;
  engine::Ref<UIWealthInfoItem> _itemTemplate;
  engine::Ref<engine::Button> _infoButton;
  std::vector<engine::Ref<engine::SceneObject>> _extraTouchArea;

 protected:
  void Awake() override;

 private:
  void InitControl();

  bool _isInit = false;
  UIWealthInfoItemList _items;
};

}  // namespace UI::HUD::WealthInfo
