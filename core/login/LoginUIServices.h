#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class CanvasScaler;
class SceneObject;
}  // namespace engine

// What the login scene uses of the UI framework (sectioned popups, canvas
// scalers; its message boxes go through UIFrameworkFace), of the common
// widgets (the model view panel), of the HUD (top messages) and of the
// asset layer (releasing unused assets); the cut scenes go through the
// input and camera face. Those subsystems install their implementation;
// until then this base stands in: it records every call in `calls` and
// keeps the sectioned popups so a test (or a headless run) can press their
// buttons.
class LoginUIServices {
 public:
  // A sectioned popup window with one middle-size text and the Cancel and
  // Confirm buttons.
  struct SectionPopup {
    std::string text;
    std::function<void()> onConfirm;
  };

  virtual ~LoginUIServices() = default;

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
  std::vector<SectionPopup> sectionPopups;

  int Count(const std::string& call) const;
  bool Has(const std::string& call) const { return Count(call) > 0; }

  static LoginUIServices& Get();
  static void Install(LoginUIServices* services);

 protected:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};
