#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/play/PlayServiceRecorder.h"

// What the play scene uses of the UI framework and the HUD: the UI
// manager and its views, the HUD canvas, canvas scalers, the popup
// manager, portrait mode, the UI blocker, the event sequences, the debug
// text panel, the action-center alarm, sleep mode, the notice manager,
// the minimap navigation and the selected-actor info.
//
// The base is the stand-in: answers from its fields, keeps the popups it
// was asked to show, records each call in `calls`.
class PlayUIFrameworkServices : public PlayServiceRecorder {
 public:
  static PlayUIFrameworkServices& Get() { return SessionServiceSlot<PlayUIFrameworkServices>::Get(); }
  static void Install(PlayUIFrameworkServices* s) { SessionServiceSlot<PlayUIFrameworkServices>::Install(s); }

  // Game mode Play of the UI manager; canvas type HUD and its effect-camera state.
  static constexpr int kGameModePlay = 4;
  static constexpr int kCanvasHud = 8;
  static constexpr int kEffectCameraActive = 1;

  // A popup with up to two buttons, as the popup manager shows it.
  struct Popup {
    std::string text;
    bool modal = true;
    bool withBackground = false;
    std::string positiveText;  // empty for the popup's own label
    std::function<void()> onPositive;
    bool hasNegative = false;
    std::function<void()> onNegative;
  };

  // ---- UI manager and views ----
  virtual bool HasUIManager() { return uiManager; }
  virtual void OpenView(const std::string& name) { Note("OpenView", name); }
  virtual void InitUIManager(int gameMode) { Note("InitUIManager", gameMode); }
  virtual void UnLoadUIManager(int gameMode) { Note("UnLoadUIManager", gameMode); }
  virtual void CloseAllViews(bool flag) { Note("CloseAllViews", flag); }
  virtual void UnloadAllUIScenes() { Note("UnloadAllUIScenes"); }
  virtual bool IsPossibleShowHUDUI() { return possibleShowHud; }
  virtual bool IsPhotoShootHudOpen() { return photoShootOpen; }
  virtual void ShowCanvas(int canvasType, int effectCameraState) { Note("ShowCanvas", canvasType, effectCameraState); }
  // The canvas scalers under the canvas root, pushed onto and popped
  // from the canvas-scaler control; gives how many were pushed.
  virtual int PushCanvasScalers() {
    Note("PushCanvasScalers");
    return canvasScalers;
  }
  virtual void PopCanvasScalers(int count) { Note("PopCanvasScalers", count); }
  virtual void SetPortrait(bool portrait) { Note("SetPortrait", portrait); }
  virtual void ClearUIBlocker() { Note("ClearUIBlocker"); }
  virtual void ResetPopupManager() { Note("ResetPopupManager"); }
  virtual void ShowPopup(Popup popup) {
    Note("ShowPopup", popup.text);
    popups.push_back(std::move(popup));
  }
  virtual void StopMainSceneFade() { Note("StopMainSceneFade"); }

  // ---- the debug text panel (UIDebugString) ----
  virtual void ShowDebugString(bool shown) {
    Note("ShowDebugString", shown);
    debugStringShown = shown;
  }

  // ---- event sequences ----
  virtual void UpdateEventSequences(float deltaTime) { (void)deltaTime; }
  virtual void ClearEventSequences() { Note("ClearEventSequences"); }

  // ---- HUD: alarm, sleep mode, notices, minimap, selection ----
  virtual void InitIntegratedAlarm() { Note("InitIntegratedAlarm"); }
  virtual void UpdateIntegratedAlarm() {}
  virtual void ClearIntegratedAlarm() { Note("ClearIntegratedAlarm"); }
  virtual void UpdateSleepMode(float deltaTime) { (void)deltaTime; }
  virtual void SetSleepModeAllowDefault(bool allow) { Note("SetSleepModeAllowDefault", allow); }
  virtual void LeaveSleepMode() { Note("LeaveSleepMode"); }
  virtual void InitCustomNotice() { Note("InitCustomNotice"); }
  virtual void ClearCustomNotice() { Note("ClearCustomNotice"); }
  virtual void SetNotices(int count) { Note("SetNotices", count); }
  virtual void UpdateSaySomething() {}
  virtual bool IsMinimapNavigationOpen() { return minimapNavigation; }
  virtual void RefreshMinimapPortal(const std::string& cuid, int index) { Note("RefreshMinimapPortal", cuid, index); }
  virtual void ReleaseSelectedActorInfo() { Note("ReleaseSelectedActorInfo"); }
  virtual void ClearWealthInfoSprites() { Note("ClearWealthInfoSprites"); }

  // ---- the stand-in's state ----
  bool uiManager = true;
  bool possibleShowHud = true;
  bool photoShootOpen = false;
  bool minimapNavigation = false;
  int canvasScalers = 0;
  bool debugStringShown = false;
  std::vector<Popup> popups;
};
