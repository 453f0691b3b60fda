/*
 * Connects a game pack's main program to its screen, camera and host. Turning on checks the needed
 * parts, places the world, sizes the camera and only then starts the program. Touches and ranking
 * answers are passed on to the program while there is one; without it, a touch is dropped silently
 * and a ranking answer is logged.
 */
#include "features/minigames/arcade/GamePackCore.h"

#include "engine/core/Log.h"

namespace {
constexpr const char* kTag = "GamePackCore";
}

bool GamePackCore::OnTurnON() {
  // The three checks come before any change, so a failed start leaves camera and world as they
  // were.
  if (!_gameCamera) {
    engine::Log::Warning(kTag, "Game Camera not found. {0}", _gamePackID);
    return false;
  }
  if (!_gamePackMainRom) {
    engine::Log::Warning(kTag, "Game Main Rom not found. {0}", _gamePackID);
    return false;
  }
  if (!_gameMachine) {
    engine::Log::Warning(kTag, "Game Machine not found. {0}", _gamePackID);
    return false;
  }
  const auto ppu = static_cast<float>(_gamePixelsPerUnit);
  // The root moves half a screen left and up: 256 / 16 * -0.5 is -8 units and 240 / 16 * 0.5 is
  // 7.5.
  _gameMachine->x = _gameResolutionWidth / ppu * -0.5f;
  _gameMachine->y = _gameResolutionHeight / ppu * 0.5f;
  _gameCamera->pixelsPerUnit = _gamePixelsPerUnit;
  _gameCamera->screenHeight = static_cast<int>(_gameResolutionHeight);
  // An orthographic size is half the view's height in world units, here 240 / (2 * 16) = 7.5.
  _gameCamera->orthographicSize = static_cast<float>(_gameCamera->screenHeight) / (2.0f * ppu);
  _gamePackMainRom->OnTurnON();
  return true;
}

bool GamePackCore::OnTurnOFF() {
  if (!_gamePackMainRom) return false;
  _gamePackMainRom->OnTurnOFF();
  return true;
}

void GamePackCore::OnScreenTouchClick(QvHostKey key, bool pressed, int screenX, int screenY) {
  if (!_gamePackMainRom) return;
  // Flips y from counting upwards to counting downwards: at height 240, a touch at 200 arrives as
  // 40.
  _gamePackMainRom->SendTouchClickState(key, pressed, screenX, static_cast<int>(_gameResolutionHeight) - screenY);
}

void GamePackCore::OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& res) {
  if (!_gamePackMainRom) {
    engine::Log::Warning(kTag, "Game Main Rom not found. {0}/{1}", _gamePackID, _gameDeviceID);
    return;
  }
  _gamePackMainRom->OnResRankingList(res);
}

void GamePackCore::OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& res) {
  if (!_gamePackMainRom) {
    engine::Log::Warning(kTag, "Game Main Rom not found. {0}/{1}", _gamePackID, _gameDeviceID);
    return;
  }
  _gamePackMainRom->OnResSetRankingResult(res);
}
