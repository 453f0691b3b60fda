#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/create/CreateRecorder.h"

namespace engine {
class CanvasScaler;
}

// What the character-select scene and creation use of the UI framework:
// the busy indicator (UIThrobber), message boxes and popup requests
// (UIPopupManager) and the canvas scaler control. The stand-in records the
// calls and keeps the shown message boxes so a test can press their
// buttons.
class LobbyUIServices : public CreateRecorder {
 public:
  static LobbyUIServices& Get() { return SessionServiceSlot<LobbyUIServices>::Get(); }
  static void Install(LobbyUIServices* s) { SessionServiceSlot<LobbyUIServices>::Install(s); }

  struct MessageBox {
    std::string text;
    std::string guid;
    bool modal = true;
    bool withBackground = true;
    bool closeButton = false;
    bool forceShow = false;
    // Buttons: confirm (blue) and cancel (red); none shows no button of
    // its own.
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
    std::function<void()> onClose;
  };

  // UIThrobber.StartIndicator(modal, spinner, auto-stop, seconds).
  virtual void StartIndicator(bool modal, bool spinner, bool autoStop, float timeout) {
    Note("StartIndicator", modal, spinner, autoStop, timeout);
    indicatorShown = true;
  }
  virtual void StopIndicator() {
    Note("StopIndicator");
    indicatorShown = false;
  }
  virtual void ShowMessageBox(MessageBox box) {
    Note("ShowMessageBox", box.text);
    boxes.push_back(std::move(box));
  }
  // MirelCanvasScalerControl.Push / Pop.
  virtual void PushCanvasScalers(const std::vector<engine::CanvasScaler*>& scalers) {
    Note("PushCanvasScalers", scalers.size());
  }
  virtual void PopCanvasScalers(const std::vector<engine::CanvasScaler*>& scalers) {
    Note("PopCanvasScalers", scalers.size());
  }

  bool indicatorShown = false;
  std::vector<MessageBox> boxes;
};
