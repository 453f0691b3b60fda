#pragma once

#include <string>

#include "features/minigames/arcade/QvHostKey.h"

namespace KVNF {
class sc_gamecenter_ranking_list_res;
class sc_gamecenter_ranking_set_res;
}  // namespace KVNF

class GamePackCore;

// The contract between a game pack's main program and the cabinet that
// shows it: the cabinet turns the program on and off, feeds it keys, the
// stick and touches, and hands it the server's ranking replies.
class GamePackMainRom {
 public:
  virtual ~GamePackMainRom() = default;

  virtual void OnTurnON() = 0;
  virtual void OnTurnOFF() = 0;
  virtual void ForceStageClear(const std::string& param) = 0;
  virtual void UseDefaultInput(bool flag) = 0;
  virtual void PauseDefaultInput(bool flag) = 0;
  virtual void SendAnalogStickState(float x, float y, bool pressed) = 0;
  virtual void SendKeyState(QvHostKey key, bool pressed) = 0;
  virtual void SendTouchClickState(QvHostKey key, bool pressed, int x, int y) = 0;
  virtual void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& res) = 0;
  virtual void OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& res) = 0;

  void Init(GamePackCore* pack) { _gamePack = pack; }
  // Reports of the game's progress, passed to its pack when it has one.
  void ReportGameStart();
  void ReportGameClearStage(int stage, int stageScore, int playTimeSec, int factor1, int factor2);
  void ReportGameEnd(int stage, int totalScore, int playTimeSec, int factor1, int factor2);

  const void* _soundPositionSceneObject = nullptr;
  bool initedMainRom = false;
  GamePackCore* _gamePack = nullptr;
};
