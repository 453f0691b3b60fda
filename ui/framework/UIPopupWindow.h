#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopup.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::Common::PopupWindow {

class UIPopupButton;

// The general-purpose dialog of the newer view layer: a title bar, sections
// opened as child views in its content area, buttons in its row, close
// buttons, a countdown that closes it, and a back-key entry. Opening a
// request while a window shows stacks it: closing it brings the earlier
// request back, sections, buttons, countdown and back key included.
class UIPopupWindow : public Core::UI::BaseUIView<UIPopupWindow>, public Core::UI::IUIContext<ContextPopup> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/UIPopupWindow", .Layer = Core::UI::Layer::Popup, .isPool = true};
  }
  static constexpr const char* kBuilder = "UIPopupWindow";
  // The window's own frame: a background, two close buttons, the title bar
  // with its icon, text and information mark, the content area and the
  // button row.
  static void BuildTemplate(engine::SceneObject& root);

  // At least two; the second is the one the close-button flags can hide.
  std::vector<engine::Ref<engine::Button>> _closeButtons;
  engine::Ref<engine::SceneObject> _background;
  engine::Ref<engine::SceneObject> _titleBar;
  engine::Ref<engine::Image> _titleIcon;
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::SceneObject> _informationIcon;
  engine::Ref<engine::RectTransform> _contentArea;
  engine::Ref<engine::RectTransform> _buttonRow;

  void OnSetContext(const std::shared_ptr<ContextPopup>& context) override;
  void OnOpen() override;
  void OnClose() override;

  // Opens one more section under the content area.
  void AddContent(const std::shared_ptr<Core::UI::IUIContext<void>>& content);
  const std::vector<engine::Ref<UIPopupButton>>& Buttons() const { return _buttons; }
  const std::vector<engine::Ref<Core::UI::BaseUIView<void>>>& Contents() const { return _contents; }
  ContextPopup* Request() const { return _request.get(); }

 protected:
  void Awake() override;

 private:
  void ResetViews();
  void RegisterBackKey();
  engine::Routine Countdown(std::shared_ptr<ContextPopup> request);

  std::shared_ptr<ContextPopup> _request;
  std::vector<engine::Ref<UIPopupButton>> _buttons;
  std::vector<engine::Ref<Core::UI::BaseUIView<void>>> _contents;
  engine::RoutineHandle _countdown;
};

}  // namespace UI::Common::PopupWindow
