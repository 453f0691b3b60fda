#pragma once

// A class of the PK and PvP tables' family that holds nothing.
class GamePKData {
 public:
  GamePKData() = default;
};
