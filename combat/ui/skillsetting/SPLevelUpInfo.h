#pragma once

#include <string>

// The SP level-up data of a selected skill; empty while `key` is -1.
struct SPLevelUpInfo {
  int key = -1;
  int curSPLevel = 0;   // 0 when not learned
  int nextSPLevel = 0;  // the maximum at the maximum
  int maxSPLevel = 0;
  int requirePlayerLevel = 0;
  int requirePoint = 0;
  bool isMaxLevel = false;
  std::string name;
  std::string curToolTip;
  std::string nextToolTip;  // empty at the maximum

  bool IsEmpty() const { return key == -1; }
  void Reset() { key = -1; }
};
