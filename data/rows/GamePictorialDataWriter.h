#pragma once

// A class of the pictorial tables' family that holds nothing.
class GamePictorialDataWriter {
 public:
  GamePictorialDataWriter() = default;
};
