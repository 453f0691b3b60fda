#pragma once

#include <string>

#include "net/session/SessionServiceBase.h"

// What the session uses of player input, camera and cut-scene timelines.
class InputCameraServices : public SessionServiceBase {
 public:
  static InputCameraServices& Get() { return SessionServiceSlot<InputCameraServices>::Get(); }
  static void Install(InputCameraServices* s) { SessionServiceSlot<InputCameraServices>::Install(s); }

  // MirelGameBlock.BlockImage.
  virtual void SetBlockImage(bool block) { Note("SetBlockImage", block); }
  // MirelInputAction.SetPrologueInput.
  virtual void SetPrologueInput(bool active) { Note("SetPrologueInput", active); }
  // MirelPlay.Instance.bUseReadyPortal = false, when the play single instance exists.
  virtual void ClearReadyPortal() { Note("ClearReadyPortal"); }
  // The play single instance exists.
  virtual bool HasPlay() { return false; }
  // MirelTouchDpadControl.SEND_TERM.
  virtual void SetDpadSendTerm(float seconds) { Note("SetDpadSendTerm", seconds); }
  // MirelVirtualCameraSkip.ShowCutSceneSkip.
  virtual void ShowCutSceneSkip(bool show) { Note("ShowCutSceneSkip", show); }
  // MirelVirtualCameraTimeLine.
  virtual bool IsSyncAfter() { return false; }
  virtual void StopTimeLine() { Note("StopTimeLine"); }
  virtual void PushPlayRelayStartAfter(const std::string& path) { Note("PushPlayRelayStartAfter", path); }
};
