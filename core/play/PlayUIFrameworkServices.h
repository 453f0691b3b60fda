#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/play/PlayServiceRecorder.h"

// What the play scene uses of the UI framework: the UI manager and its
// views, the HUD canvas, canvas scalers, portrait mode, the UI blocker, the
// event sequences and the debug text panel (its message boxes go through
// UIFrameworkFace). (The HUD's
// alarm, sleep mode, notices, minimap and selected-actor info are the HUD
// face; their start, update and clean-up follow the play scene through
// SceneLifecycle.)
//
// The base is the stand-in: answers from its fields, records each call in
// `calls`.
class PlayUIFrameworkServices : public PlayServiceRecorder {
 public:
  static PlayUIFrameworkServices& Get() { return SessionServiceSlot<PlayUIFrameworkServices>::Get(); }
  static void Install(PlayUIFrameworkServices* s) { SessionServiceSlot<PlayUIFrameworkServices>::Install(s); }

  // Game mode Play of the UI manager; canvas type HUD and its effect-camera state.
  static constexpr int kGameModePlay = 4;
  static constexpr int kCanvasHud = 8;
  static constexpr int kEffectCameraActive = 1;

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
  virtual void StopMainSceneFade() { Note("StopMainSceneFade"); }

  // ---- the debug text panel (UIDebugString) ----
  virtual void ShowDebugString(bool shown) {
    Note("ShowDebugString", shown);
    debugStringShown = shown;
  }

  // ---- event sequences ----
  virtual void UpdateEventSequences(float deltaTime) { (void)deltaTime; }
  virtual void ClearEventSequences() { Note("ClearEventSequences"); }

  // ---- the stand-in's state ----
  bool uiManager = true;
  bool possibleShowHud = true;
  bool photoShootOpen = false;
  int canvasScalers = 0;
  bool debugStringShown = false;
};
