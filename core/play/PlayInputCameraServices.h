#pragma once

#include <optional>
#include <string>

#include "core/play/PlayServiceRecorder.h"
#include "engine/math/Vector3.h"

// What the play scene uses of the player input and camera: the game
// camera and the play camera manager, the scene's overlay effect camera,
// the input groups, MirelPlay and its battle mode, the hide registry of
// scene objects and cut-scene play.
//
// The base is the stand-in: answers from its fields, records in `calls`.
class PlayInputCameraServices : public PlayServiceRecorder {
 public:
  static PlayInputCameraServices& Get() { return SessionServiceSlot<PlayInputCameraServices>::Get(); }
  static void Install(PlayInputCameraServices* s) { SessionServiceSlot<PlayInputCameraServices>::Install(s); }

  // Input groups.
  static constexpr int kInputLobby = 0;
  static constexpr int kInputPrologue = 1;
  static constexpr int kInputIngame = 2;
  // Cut-scene options READ_DATA | CONTROL_UI, mode INGAME.
  static constexpr int kCutSceneOptions = 3;
  static constexpr int kCutSceneModeIngame = 0;

  // MirelCamera.TryGetGameCamera: its position when it exists.
  virtual std::optional<engine::Vector3> GameCameraPosition() { return gameCamera; }
  virtual void SetGameCameraClipPlanes(float nearPlane, float farPlane) {
    Note("SetGameCameraClipPlanes", nearPlane, farPlane);
  }
  virtual bool HasCameraManager() { return cameraManager; }
  virtual void ClearCameraManager() { Note("ClearCameraManager"); }
  virtual void SetInputGroupActive(int group, bool active) { Note("SetInputGroupActive", group, active); }
  virtual void InitMirelPlay() { Note("InitMirelPlay"); }
  virtual void SetBattleMode(bool value) {
    Note("SetBattleMode", value);
    battleMode = value;
  }
  virtual void ClearHideRegistry() { Note("ClearHideRegistry"); }
  virtual void PlayCutScene(const std::string& name, const std::string& cuid, int options, int mode, bool async) {
    Note("PlayCutScene", name, cuid, options, mode, async);
  }

  // ---- the stand-in's state ----
  std::optional<engine::Vector3> gameCamera;
  bool cameraManager = false;
  std::optional<bool> battleMode;
};
