#pragma once

#include <cstdint>
#include <string>

#include "data/tables/ScenarioStringData_EngFields.h"

class ScenarioStringData_Eng : public ScenarioStringData_EngFields {
 public:
  // The dialogue text of the row whose key is the hash `key`; "" and an
  // error line when there is none. Every call asks the store.
  static std::string Find(std::int32_t key);
};
