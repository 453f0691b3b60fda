#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/minigames/arcade/testing/ArcadeTestPack.h"
#include "features/minigames/ladder/LadderStage.h"
#include "features/minigames/ladder/Main_brindle.h"

// A ladder pack in memory: every action the game uses (a coloured square
// per picture; the stage-clear and game-over animations three frames long),
// its map pictures, and a stage file.
class LadderTestPack {
 public:
  LadderTestPack();

  void SetStageFile(std::vector<std::uint8_t> bytes);
  void SetStages(const std::vector<LadderStage>& stages);
  // A plain stage: an empty map, no items, enemies or door.
  static LadderStage EmptyStage();
  // The one colour of picture n.
  static ArcadeColor32 Colour(int picture);

  ArcadeTestPack pack;
};

// The ladder game on a test pack, driven step by step with held keys.
class LadderTestGame : public Main_brindle {
 public:
  explicit LadderTestGame(LadderTestPack& pack);

  // Turns the game on and goes from the title through the menu to play.
  void TurnOnAndPlay();
  void Steps(int n);
  void Hold(QvHostKey key);
  void Release(QvHostKey key);
  // Holds the key for n steps, then lets it go.
  void HoldFor(QvHostKey key, int n);
  // Steps until the player's x reaches x (at most limit steps); false when
  // it did not.
  bool WalkTo(QvHostKey key, int x, int limit = 400);
  // Holds the key until done() holds (at most limit steps); false when it
  // did not.
  bool HoldUntil(QvHostKey key, const std::function<bool()>& done, int limit = 400);
  // Plays the sample ladder stage's layout with held keys: left along the
  // bottom floor, a long jump over the pit, up the ladder at column 6 and
  // right to the door. True when every stage is then cleared.
  bool PlaySampleStageToClear();
  // Steps until done() holds (at most limit steps).
  bool StepUntil(const std::function<bool()>& done, int limit = 400);

  // The ranking requests sent, as "<record type> <fields>".
  std::vector<std::string> sent;

 protected:
  void SendRanking(const google::protobuf::Message& record) override;
};
