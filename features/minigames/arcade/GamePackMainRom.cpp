/*
 * Each report is handed on unchanged to the pack given through Init, and is dropped silently while
 * there is none, so the program can run without a pack.
 */
#include "features/minigames/arcade/GamePackMainRom.h"

#include "features/minigames/arcade/GamePackCore.h"

void GamePackMainRom::ReportGameStart() {
  if (_gamePack) _gamePack->OnGameStart();
}

void GamePackMainRom::ReportGameClearStage(int stage, int stageScore, int playTimeSec, int factor1, int factor2) {
  if (_gamePack) _gamePack->OnGameClearStage(stage, stageScore, playTimeSec, factor1, factor2);
}

void GamePackMainRom::ReportGameEnd(int stage, int totalScore, int playTimeSec, int factor1, int factor2) {
  if (_gamePack) _gamePack->OnGameEnd(stage, totalScore, playTimeSec, factor1, factor2);
}
