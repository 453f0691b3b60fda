#pragma once

#include <string>

#include "features/minigames/arcade/GamePackMainRom.h"
#include "features/minigames/arcade/QvHostKey.h"

// The game camera of a pack as the pack core sets it: pixels per world
// unit and the screen height in pixels, from which its orthographic size
// follows.
struct GamePackCamera {
  int pixelsPerUnit = 0;
  int screenHeight = 0;
  float orthographicSize = 0.0f;
};

// Where the pack's game world root sits below the pack (local position).
struct GamePackMachine {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// The root of a game pack: its identity (pack id, cabinet id, the local
// player's character id), its game screen's resolution and pixels per
// unit, its camera and game world root, and its main program.
class GamePackCore {
 public:
  GamePackMainRom* _gamePackMainRom = nullptr;
  std::string _userID;
  std::string _gamePackID;
  std::string _gameDeviceID;
  float _gameResolutionWidth = 256.0f;
  float _gameResolutionHeight = 240.0f;
  int _gamePixelsPerUnit = 16;
  GamePackCamera* _gameCamera = nullptr;
  GamePackMachine* _gameMachine = nullptr;

  // Places the game world so that the game's pixel (0, 0) is the top-left
  // corner of the camera's view, sizes the camera and starts the main
  // program; false (logged) without a camera, main program or world root.
  bool OnTurnON();
  bool OnTurnOFF();
  // A touch on the monitor, in pixels from its bottom-left corner; the game
  // receives it from the top-left corner.
  void OnScreenTouchClick(QvHostKey key, bool pressed, int screenX, int screenY);
  void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& res);
  void OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& res);
  // Progress reports of the game; the pack keeps nothing of them.
  void OnGameStart() {}
  void OnGameClearStage(int /*stage*/, int /*stageScore*/, int /*stagePlayTimeSec*/, int /*factor1*/, int /*factor2*/) {}
  void OnGameEnd(int /*stage*/, int /*totalScore*/, int /*totalPlayTimeSec*/, int /*factor1*/, int /*factor2*/) {}
};
