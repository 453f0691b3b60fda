#pragma once

#include <string>

namespace KVNF {
class PCControlInstanceDungeon;
}

// How the instant dungeon's control pushes drive the maze: the first push
// of a maze run sets the maze HUD mode (the run state emptied, the HUD
// opened and cleared, the skill HUD in its maze look); every push is
// dispatched into the run state and gives the HUD its clock; a waiting
// room shows the battle start countdown; a result block shows the maze
// result; a push of no maze run leaves the mode (the HUD, the countdown
// and the result close). At each relay start the capsule loaded on field
// entry decides the mode afresh: an instant maze's capsule enters it (and
// clears the HUD), any other leaves it. Main thread only.
class MirelInstantMazePlay {
 public:
  static constexpr int kMazeType = 4;
  static constexpr int kStatusStart = 2;
  static constexpr int kStatusLoadingWait = 4;
  // The input map the maze switches off, and the skill HUD's summon icons.
  static constexpr const char* kUIInputMap = "UI";
  static constexpr int kSummonSlotIcons = 3;

  void OnControlPush(const KVNF::PCControlInstanceDungeon& state);
  // The mode by the capsule table's record of the capsule loaded on field
  // entry; a capsule the table does not hold changes nothing.
  void SetHUDInstantMazeMode(const std::string& loadedCapsuleId);
  bool IsMazeHudMode() const { return _mazeHudMode; }

 private:
  void SetMazeHudMode(bool on);
  static void SetFieldHudShown(bool shown);
  static void ShowCountdown(const KVNF::PCControlInstanceDungeon& state);
  static void ShowResult(const KVNF::PCControlInstanceDungeon& state);

  bool _mazeHudMode = false;
};
