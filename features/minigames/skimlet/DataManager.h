#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The skimlet game's shared state, one instance: whether a game runs, the
// score, the best score while this instance lives, the scrolling speed and
// the restart mark.
class DataManager : public engine::Behaviour {
 public:
  // The instance; null when none lives.
  static DataManager* Instance();

  bool isGameOver = true;
  int score = 0;
  int bestScore = 0;
  float moveSpeed = 3.0f;
  bool isRestart = false;

 private:
  void Awake() override;
};
