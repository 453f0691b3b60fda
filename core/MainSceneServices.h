#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the main scene calls of the subsystems around it that have no face
// yet: the static data store, the network hub, the UI (busy indicator,
// popups, reconnect panel, login buttons), the dimension manager, the
// bundle downloads and the safe area. (The sign-in services, push bridge
// and device ids are the platform face, the sleep mode the HUD's, the cash
// shop manager the cash shop's; the managers and handlers of the
// subsystems come from their own main-scene listeners.) Those subsystems install their implementation; until then this
// base stands in: it records every call in `calls` and answers from its
// settable fields, so the scene flow above it runs and can be checked.
namespace KVNF {
class LoginResult;
}

class MainSceneServices {
 public:
  // A popup with one confirming button, as the popup manager shows it.
  struct Popup {
    std::string text;
    std::string guid;
    // The confirming button's label; empty for the popup's own.
    std::string confirmText;
    bool modal = true;
    bool withBackground = true;
    bool closeButton = false;
    // Shown even over other popups.
    bool forceShow = false;
    // Replaces the shown popups of the same show group.
    bool replaceSameGroup = false;
    // A time-out shown as a countdown (0 for none); the popup stays open
    // when it runs out, only the countdown text hides.
    std::int64_t timeoutMs = 0;
    std::function<void()> onConfirm;
    std::function<void()> onClose;
    // A second, declining (red) button, shown when `onCancel` is set;
    // `cancelText` is its label (empty for the popup's own).
    std::string cancelText;
    std::function<void()> onCancel;
  };

  virtual ~MainSceneServices() = default;

  // Static data store (GameDB.Initialize(true) / Cleanup(true)).
  virtual void InitializeGameDB() { Note("InitializeGameDB"); }
  virtual void CleanupGameDB() { Note("CleanupGameDB"); }
  // The UI. (The single-instance managers and the handlers come from the
  // subsystems' own main-scene listeners, SceneLifecycle.)
  virtual void InitUI() { Note("InitUI"); }
  // Per-frame work after the timers: actors, log writers, popups, canvas
  // scalers and safe areas.
  virtual void UpdateFrame() {}
  virtual void StopNetworkUpdate() { Note("StopNetworkUpdate"); }
  // Network hub and field server.
  virtual void Connect() { Note("Connect"); }
  virtual void Disconnect() { Note("Disconnect"); }
  virtual void ResetDisconnectTimer() { Note("ResetDisconnectTimer"); }
  // UI.
  virtual void StartIndicator() { Note("StartIndicator"); }
  virtual void StopIndicator() { Note("StopIndicator"); }
  virtual bool IsPopup(const std::string& guid) {
    for (const Popup& p : popups) {
      if (p.guid == guid) return true;
    }
    return false;
  }
  virtual void ShowPopup(Popup popup) {
    Note("ShowPopup:" + popup.text);
    popups.push_back(std::move(popup));
  }
  virtual void ShowReconnectPanel() {
    Note("ShowReconnectPanel");
    reconnectShowing = true;
  }
  virtual void HideReconnectPanel() {
    Note("HideReconnectPanel");
    reconnectShowing = false;
  }
  virtual bool IsReconnectShowing() { return reconnectShowing; }
  // The login scene's sign-in buttons.
  virtual void ShowSocialLoginButtons(bool socialLogout, bool hideConnecting) {
    Note(std::string("ShowSocialLoginButtons:") + (socialLogout ? "1" : "0") + (hideConnecting ? "1" : "0"));
  }
  // The login scene's connecting view.
  virtual void HideLoginConnecting() { Note("HideLoginConnecting"); }
  // The login scene shows its start menu (IsStartReady); its start menu is
  // shown; its login process stops.
  virtual bool IsLoginStartReady() { return loginStartReady; }
  virtual void ShowLoginStartMenu() { Note("ShowLoginStartMenu"); }
  virtual void StopLoginProcess() { Note("StopLoginProcess"); }
  // The login scene's own failure popup of a refused game login, whose
  // button runs `onConfirm` (no title, no retry).
  virtual void ShowLoginFailPopup(const std::string& text, std::function<void()> onConfirm) {
    Note("ShowLoginFailPopup:" + text);
    loginFailConfirm = std::move(onConfirm);
  }
  // The stored language applied again; every bottom message view closed.
  // The stand-in records the call and applies the stored language
  // (MirelMainScene::SettingLanguage).
  virtual void ApplyStoredLanguage();
  virtual void CloseBottomMessages() { Note("CloseBottomMessages"); }
  // The lobby's character select in progress ends (a failed select).
  virtual void ClearLobbySelectProgress() { Note("ClearLobbySelectProgress"); }
  // The lobby's OnLoginResult (the account's characters); the stand-in
  // records the user id of the result it got.
  virtual void LobbyOnLoginResult(const KVNF::LoginResult& loginResult);
  // The split download of the bundles: the download manager stopped when
  // it runs and set back to its Check state; whether every step has
  // completed; restarting the current step; the download popup, which
  // calls back with true once the download completed and with false on a
  // network error; closing every such popup.
  virtual void StopBundleDownloadForCheck() { Note("StopBundleDownloadForCheck"); }
  virtual bool IsBundleDownloadCompleted() { return bundleDownloadCompleted; }
  virtual void RestartBundleDownload() { Note("RestartBundleDownload"); }
  virtual bool IsSplitDownloadPopupOpen() { return splitDownloadPopupOpen; }
  virtual void ShowSplitDownloadPopup(std::function<void(bool)> onDone) {
    Note("ShowSplitDownloadPopup");
    splitDownloadPopupOpen = true;
    splitDownloadDone = std::move(onDone);
  }
  virtual void CloseSplitDownloadPopups() {
    Note("CloseSplitDownloadPopups");
    splitDownloadPopupOpen = false;
  }
  // The login scene's own objects are hidden.
  virtual void HideLoginScene() { Note("HideLoginScene"); }
  // A popup window without title bar holding one middle-size text.
  virtual void OpenTextPopupWindow(const std::string& textKey) { Note("OpenTextPopupWindow:" + textKey); }
  // Dimension manager, popup notifications, bundle downloads.
  virtual void ResetDimensions() { Note("ResetDimensions"); }
  virtual void ClearPopupNotifications() { Note("ClearPopupNotifications"); }
  virtual bool IsDownloading() { return downloading; }
  virtual void ForceStopDownloads() { Note("ForceStopDownloads"); }
  // The UI safe area follows a lowered render resolution.
  virtual void SetChangedScreenSize(int width, int height) {
    Note("SetChangedScreenSize:" + std::to_string(width) + "x" + std::to_string(height));
  }

  // The stand-in's record and answers.
  std::vector<std::string> calls;
  std::vector<Popup> popups;
  bool reconnectShowing = false;
  bool downloading = false;
  bool loginStartReady = false;
  bool bundleDownloadCompleted = false;
  bool splitDownloadPopupOpen = false;
  std::function<void(bool)> splitDownloadDone;
  std::function<void()> loginFailConfirm;

  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  // The installed services; the stand-in when none is.
  static MainSceneServices& Get();
  static void Install(MainSceneServices* services);

 protected:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};
