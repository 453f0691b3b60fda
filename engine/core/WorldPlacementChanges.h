#pragma once

#include <cstdint>

namespace engine {

// Counts the times some transform's world placement went stale (a move, a
// new parent, a replaced transform). While the count stays the same, no
// transform's world version has changed: whoever keeps values derived from
// many transforms checks them only when it moved.
class WorldPlacementChanges {
 public:
  static std::uint64_t Count() { return count_; }
  // Transforms call this as they go stale.
  static void Add() { ++count_; }

 private:
  static inline std::uint64_t count_ = 0;
};

}  // namespace engine
