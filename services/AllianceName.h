#pragma once

#include <string>

// The display name of an alliance battle group, shared by the battle's own
// views and the alliance ranking.
class AllianceName {
 public:
  // "Invalid" below 1; else 'A' + (id - 1) mod 26, followed for ids of 27
  // and more by (id - 1) div 26: 1 A, 26 Z, 27 A1, 53 A2.
  static std::string Of(int allyTeamId);
};
