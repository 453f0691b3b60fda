#pragma once

#include <string>

// A cut scene a capsule template lists: what triggers it and its event.
struct CapsuleCutSceneInfo {
  std::string triggerType;
  bool isRepeat = false;
  float waittime = 0.0f;
  std::string eventName;
};
