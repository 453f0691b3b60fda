#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/TriggerListener.h"
#include "features/minigames/arcade/QvHostKey.h"
#include "features/minigames/cabinet/GamePackSource.h"

namespace engine {
class Camera;
class Collider;
class MeshRenderer;
class SceneObject;
}  // namespace engine

class GameCenter_button;
class GameCenter_stick;
class GamePackInstance;
class MonitorRemoteRaycast;

// An arcade cabinet standing in the field. It turns on when the local
// player's character walks into its trigger volume: it loads its game pack
// (on the next frame; the pack's files are read on the first turn-on and
// kept while the cabinet lives), places the pack far from the field (1000 units
// further for every pack set up), lets the pack draw into its monitor and
// starts the game. While on, full-screen play (focus) hides the HUD, blocks
// the field's input and lets the virtual pad drive the game; Escape leaves
// it. It turns off, destroying the pack, when the character walks out.
// Main thread only.
class GameCabinet : public engine::Behaviour, public engine::TriggerListener {
 public:
  // Every cabinet that has started, in the order they started.
  static const std::vector<GameCabinet*>& _gameCabinetList() { return cabinets_; }
  // Some cabinet is in focus.
  static bool IsActive() { return isActive_; }
  // The play scene's end lets go of the focus with the cabinets it held.
  static void SetIsActive(bool value) { isActive_ = value; }
  // The packs set up since start; it only grows.
  static int _gamePackCount() { return gamePackCount_; }

  void TurnON();
  void TurnOFF();
  void FocusScreenON();
  void FocusScreenOFF();
  void SetVirtualPad(bool virtualPad, bool withDefaultKey);
  void HideVirtualPad();
  void SendAnalogStickState(engine::Vector2 stick, bool pressed);
  void SendKeyState(QvHostKey key, bool pressed);
  void OnScreenTouchClick(QvHostKey key, bool isPressed, int screenX, int screenY);
  void ForceStageClear(const std::string& param);
  // The render layer of `object` and of every object below it.
  static void ChangeLayerRecursively(engine::SceneObject* object, int layer);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  GamePackInstance* gamePack() const { return _gamePack.Get(); }
  bool turnedOn() const { return _turnON; }
  bool loading() const { return _coLoading; }
  bool InFocus() const;

  // Set by whoever places the cabinet.
  GamePackLoader loader;
  bool _isTestScene = false;
  engine::Ref<engine::Camera> _mainCamera;
  std::string _gamePackID;
  std::string _cabinetID;
  std::string _actionTargetName = "CameraMan";
  std::string _userID;
  std::string _screenMaterialName = "GameCenter/screen_unlit";
  std::string _mainTextureName = "_BaseMap";
  // A layer the scene may give the cabinet; the cabinet itself applies none.
  int _targetLayer = 1;
  float _monitorScaleDiv = 20.0f;
  engine::Ref<engine::Camera> _focusCamera;
  bool _useVirtualPad = false;
  engine::Ref<engine::SceneObject> _virtualController;
  engine::Ref<GameCenter_stick> _virtualStick;
  engine::Ref<GameCenter_button> _virtualButtonA;
  engine::Ref<GameCenter_button> _virtualButtonB;
  engine::Ref<GameCenter_button> _virtualButtonSelect;
  engine::Ref<engine::MeshRenderer> _monitor;
  engine::Ref<MonitorRemoteRaycast> _monitorRaycast;
  bool existPackLoaded = false;
  float _renderScaleBackup = 0.0f;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool IsOwnCharacter(const engine::Collider* other) const;
  void FinishLoading();
  void FollowEscapeWithoutMainRom();
  void SetupGamePack();
  void BindButton(GameCenter_button* button);

  static inline std::vector<GameCabinet*> cabinets_;
  static inline bool isActive_ = false;
  static inline int gamePackCount_ = 0;

  engine::Ref<GamePackInstance> _gamePack;
  // The pack's files as read on the first turn-on, and the pack id read.
  std::shared_ptr<const GamePackSource> packSource_;
  std::string packSourceID_;
  bool _turnON = false;
  bool _coLoading = false;
  bool listed_ = false;
};
