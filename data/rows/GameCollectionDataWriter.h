#pragma once

// A class of the collection tables' family that holds nothing.
class GameCollectionDataWriter {
 public:
  GameCollectionDataWriter() = default;
};
