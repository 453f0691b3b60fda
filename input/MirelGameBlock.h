#pragma once

#include "util/Default.h"

// Blocks world touches and the d-pad for a short while and shows the main
// scene's block image meanwhile. A block nobody lifts ends when it is read
// 10 seconds after it was set. Main thread only.
class MirelGameBlock : public Default<MirelGameBlock> {
 public:
  static constexpr float kExpireSeconds = 10.0f;

  bool BlockImage();
  void SetBlockImage(bool value);

 private:
  bool _blockImage = false;
  float _startUpTime = 0.0f;
};
