#pragma once

#include <cstdint>
#include <string>

#include "data/tables/ScenarioStringData_ChnFields.h"

class ScenarioStringData_Chn : public ScenarioStringData_ChnFields {
 public:
  // The dialogue text of the row whose key is the hash `key`; "" and an
  // error line when there is none. Every call asks the store.
  static std::string Find(std::int32_t key);
};
