#pragma once

#include <cstdint>
#include <string>

// One item ticked for disassembly: how many of its stack, and what it was
// when ticked.
class MultiSelectItemInformation {
 public:
  std::int64_t Id = 0;
  std::int64_t Count = 0;
  int Key = 0;
  std::string SubTab;
  std::string ItemType;
  std::int64_t BeforeCount = 0;
};
