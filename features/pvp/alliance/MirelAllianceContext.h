#pragma once

#include <string>

// What every alliance battle view shares: the display name of an
// alliance group and the alarm message (a short top message that also
// goes to the chat's system lines). Main thread only.
class MirelAllianceContext {
 public:
  // AllianceName::Of: "Invalid" below 1, else 1 A, 26 Z, 27 A1, 53 A2.
  static std::string GetAllianceName(int allyTeamId);
  // The key "alli_war_title0" formatted with the group's name.
  static std::string GetAllianceTitle(long long groupId);
  // A top message of 2 seconds on layer 0, and a COMMON line in the SYSTEM
  // chat category.
  static void AlaramMessage(const std::string& text);
};
