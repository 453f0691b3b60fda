#pragma once

#include <functional>
#include <string>
#include <vector>

// What the main scene calls of the subsystems around it: the static data
// store, the push bridge, the feature managers and handlers, the network
// hub, the sign-in manager, the UI (busy indicator, popups, reconnect
// panel, sleep mode, login buttons), the dimension manager and the bundle
// downloads. Those subsystems install their implementation; until then this
// base stands in: it records every call in `calls` and answers from its
// settable fields, so the scene flow above it runs and can be checked.
class MainSceneServices {
 public:
  // A popup with one confirming button, as the popup manager shows it.
  struct Popup {
    std::string text;
    std::string guid;
    bool modal = true;
    bool withBackground = true;
    bool closeButton = false;
    std::function<void()> onConfirm;
    std::function<void()> onClose;
  };

  virtual ~MainSceneServices() = default;

  // Static data store (GameDB.Initialize(true) / Cleanup(true)).
  virtual void InitializeGameDB() { Note("InitializeGameDB"); }
  virtual void CleanupGameDB() { Note("CleanupGameDB"); }
  // Push and analytics bridge.
  virtual void InitPushBridge() { Note("InitPushBridge"); }
  virtual bool IsPushBridgeInitialized() { return pushBridgeInitialized; }
  // The single-instance managers in their fixed order, the handlers, the UI.
  virtual void CreateManagers() { Note("CreateManagers"); }
  virtual void RegisterHandlers() { Note("RegisterHandlers"); }
  virtual void InitUI() { Note("InitUI"); }
  // Per-frame work after the timers: actors, log writers, popups, canvas
  // scalers and safe areas.
  virtual void UpdateFrame() {}
  virtual void StopNetworkUpdate() { Note("StopNetworkUpdate"); }
  // Network hub and field server.
  virtual void Connect() { Note("Connect"); }
  virtual void Disconnect() { Note("Disconnect"); }
  virtual void ResetDisconnectTimer() { Note("ResetDisconnectTimer"); }
  // Sign-in manager.
  virtual bool HasSocialService() { return hasSocialService; }
  virtual void ReInitSocialService() { Note("ReInitSocialService"); }
  virtual bool HasLoginManager() { return hasLoginManager; }
  virtual void Logout() { Note("Logout"); }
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
  virtual void LeaveSleepMode() { Note("LeaveSleepMode"); }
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
  // Dimension manager, popup notifications, bundle downloads.
  virtual void ResetDimensions() { Note("ResetDimensions"); }
  virtual void ClearPopupNotifications() { Note("ClearPopupNotifications"); }
  virtual bool IsDownloading() { return downloading; }
  virtual void ForceStopDownloads() { Note("ForceStopDownloads"); }
  // Device identifiers.
  virtual std::string AdvertisingId() { return advertisingId; }
  virtual std::string DeviceUniqueId() { return deviceUniqueId; }

  // The stand-in's record and answers.
  std::vector<std::string> calls;
  std::vector<Popup> popups;
  bool pushBridgeInitialized = true;
  bool hasSocialService = false;
  bool hasLoginManager = true;
  bool reconnectShowing = false;
  bool downloading = false;
  std::string advertisingId;
  std::string deviceUniqueId;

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
