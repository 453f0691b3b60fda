#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class CanvasScaler;
class SceneObject;
}  // namespace engine

// What the login scene uses of the UI framework (message boxes, sectioned
// popups, canvas scalers), of the common widgets (the model view panel),
// of the HUD (top messages) and of the asset layer (releasing unused
// assets); the cut scenes go through the input and camera face. Those
// subsystems install their implementation; until then this base stands
// in: it records every call in `calls` and keeps the shown message boxes
// and popups so a test (or a headless run) can press their buttons.
class LoginUIServices {
 public:
  // A modal message box with a dimmed background and no close button.
  struct MessageBox {
    std::string text;
    std::string guid;
    // The confirming (blue) button; an empty label is the default one.
    std::string positiveText;
    std::function<void()> onPositive;
    // The second (red) button, when `hasNegative`.
    bool hasNegative = false;
    std::string negativeText;
    std::function<void()> onNegative;
    // Closing the box some other way.
    std::function<void()> onClose;
    // A formatted countdown (0 for none); the box stays open at its end.
    std::int64_t timeoutMs = 0;
    bool backgroundClickClose = true;
    // The canvas the box is shown on (none: the popup manager's own).
    engine::SceneObject* canvas = nullptr;
  };
  // A sectioned popup window with one middle-size text and the Cancel and
  // Confirm buttons.
  struct SectionPopup {
    std::string text;
    std::function<void()> onConfirm;
  };

  virtual ~LoginUIServices() = default;

  virtual void ShowMessageBox(MessageBox box) {
    Note("ShowMessageBox:" + box.text);
    messageBoxes.push_back(std::move(box));
  }
  virtual bool IsPopup(const std::string& guid);
  virtual void HidePopup(const std::string& guid);
  // UIPopupManager.Reset: the message-box views back to their parents.
  virtual void ResetPopups() { Note("ResetPopups"); }
  virtual void OpenSectionPopup(SectionPopup popup) {
    Note("OpenSectionPopup:" + popup.text);
    sectionPopups.push_back(std::move(popup));
  }
  // Popup windows shown (SetViewForUIType of the popup window view).
  virtual void SetPopupWindowsVisible(bool visible) { Note(std::string("SetPopupWindowsVisible:") + (visible ? "1" : "0")); }
  virtual void PushCanvasScalers(const std::vector<engine::CanvasScaler*>& scalers) {
    Note("PushCanvasScalers:" + std::to_string(scalers.size()));
  }
  virtual void PopCanvasScalers(const std::vector<engine::CanvasScaler*>& scalers) {
    Note("PopCanvasScalers:" + std::to_string(scalers.size()));
  }
  // TopOpen.SetByKey.
  virtual void ShowTopMessageByKey(const std::string& key) { Note("TopMessage:" + key); }
  // The model view panel's root shown or hidden (UIActorModelViewPanel.ShowRoot).
  virtual void ShowModelViewRoot(bool show) { Note(std::string("ShowModelViewRoot:") + (show ? "1" : "0")); }
  // Unused assets released (after the start-up's service decision).
  virtual void ReleaseUnusedAssets() { Note("ReleaseUnusedAssets"); }

  // The stand-in's record.
  std::vector<std::string> calls;
  std::vector<MessageBox> messageBoxes;
  std::vector<SectionPopup> sectionPopups;

  int Count(const std::string& call) const;
  bool Has(const std::string& call) const { return Count(call) > 0; }

  static LoginUIServices& Get();
  static void Install(LoginUIServices* services);

 protected:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};
