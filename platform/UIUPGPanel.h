#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class UIUPGCenterPanel;
class UIUPGDetailPanel;
class UIUPGRegisterPopup;

// A second presentation of creator support: a view holding the creator
// and program lists (the center panel), a creator's detail and a register
// popup. It carries no behaviour of its own; the creator support panel
// (UICreatorSupportPanel) is the one the game opens.
class UIUPGPanel : public Core::UI::BaseUIView<UIUPGPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UPG/UIUPGPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIUPGPanel",
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Contents,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  // The view's object tree: the center panel, the detail panel and the
  // register popup.
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIUPGCenterPanel> _centerPanel;
  engine::Ref<UIUPGDetailPanel> _detailPanel;
  engine::Ref<UIUPGRegisterPopup> _registerPopup;
};
