#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/MirelCheatDataFields.h"

// The row of "CheatList2.db" that carries the developer cheat list as one
// JSON text, read through the large result buffer.
class MirelCheatData : public MirelCheatDataFields {
 public:
  using Ptr = std::shared_ptr<MirelCheatData>;

  static Ptr Find(std::int32_t key);
};
