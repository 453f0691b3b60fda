#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BaseUIContext.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/IUIContext.h"

namespace UI::Common::PopupWindow {

class UIPopupWindow;

// The request of one popup window: title, close behaviour, sounds, an
// automatic close, and its sections and buttons in display order (shared
// with the caller, not copied).
class ContextPopup : public Core::UI::BaseUIContext<ContextPopup, UIPopupWindow> {
 public:
  ContextPopup();

  bool IsViewTitleBar = true;
  std::string TitleText;
  std::string TitleIconPath;
  bool IsCloseButtonActive = true;
  bool IsCloseButtonInteractable = true;
  // Seconds; 0 or less never closes by itself.
  float CloseDuration = 0.0f;
  // Gets the remaining whole seconds as they change.
  std::function<void(float)> OnDurationTime;
  std::vector<std::shared_ptr<Core::UI::IUIContext<void>>> Contents;
  std::vector<std::shared_ptr<ContextPopupButton>> Buttons;
  std::function<void()> OnClose;
  std::function<void()> OnCloseButton;
  std::string SoundOpen;
  std::string SoundClose;
  std::string SoundCloseButton;
};

}  // namespace UI::Common::PopupWindow
