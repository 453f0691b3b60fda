#pragma once

#include <string>

// The level-up data of a selected CP (skill customisation) entry; empty
// while `cpIndex` is -1.
struct CPLevelUpInfo {
  int key = -1;
  int cpIndex = -1;  // 1 to 4
  int curSPLevel = 0;
  int curCPLevel = 0;  // 0 when not learned
  int nextCPLevel = 0;
  int maxCPLevel = 0;
  int requireSPLevel = 0;
  int requirePoint = 0;
  bool isMaxLevel = false;
  std::string name;
  std::string curToolTip;
  std::string nextToolTip;

  bool IsEmpty() const { return cpIndex == -1; }
  void Reset() { cpIndex = -1; }
};
