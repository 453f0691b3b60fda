#pragma once

// A class of the ranking tables' family that holds nothing.
class GameRankingSystemDataWriter {
 public:
  GameRankingSystemDataWriter() = default;
};
