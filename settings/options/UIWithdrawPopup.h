#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class InputField;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// Asks the player to confirm the withdrawal of the account by typing a
// shown word, and tells the caller 0 (cancel), 1 (the typed word matches)
// or 2 (it does not). One popup lives at a time: made from its template on
// the first request, then only shown and hidden, released by
// HideWithdrawPopup after every result.
class UIWithdrawPopup : public UIWindow {
 public:
  using Callback = std::function<void(int)>;
  static constexpr int kCancel = 0, kMatch = 1, kMismatch = 2;
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UIWithdrawPopup.template";
  static constexpr const char* kBuilderName = "UIWithdrawPopup";
  // The words asked for when there is no controlled actor.
  static constexpr std::array<std::string_view, 9> kConfirmWords{
      "apple!", "river@", "stone7#", "cloud%", "maple&", "tiger!@", "ocean12#", "lemon%&", "pilot3!"};

  // Shows the popup under `parent`, loading its template on first use. A
  // request while the template loads replaces the waiting callback; the
  // popup shows once, with the latest.
  static void ShowWithdrawPopup(Callback onOKButtonCallback, engine::Transform* parent);
  // Releases the popup (one still loading is released when it arrives).
  static void HideWithdrawPopup();
  static UIWithdrawPopup* Current();

  // The template: the popup with its buttons, input and texts.
  static void BuildTemplate(engine::SceneObject& root);

  void Show(Callback onOKCallback);
  void Close();
  void OnClickedOKButton();
  void OnClickedCancelButton();
  const std::string& InputWithdrawText() const { return _inputWithdrawText; }

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> CancelButton;
  engine::Ref<engine::Button> OKButton;
  engine::Ref<engine::InputField> CommentInputField;
  engine::Ref<engine::RichTextLabel> mainContentsText;
  engine::Ref<engine::RichTextLabel> subContentsText;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnEndEdit();
  void Report(int result);
  static void OnLoaded(engine::SceneObject* object);

  std::string _inputWithdrawText;
  Callback OnOKButtonCallback;
};
