#pragma once

#include <cstdint>
#include <string>

#include "data/tables/ScenarioStringData_KorFields.h"

class ScenarioStringData_Kor : public ScenarioStringData_KorFields {
 public:
  // The dialogue text of the row whose key is the hash `key`; "" and an
  // error line when there is none. Every call asks the store.
  static std::string Find(std::int32_t key);
};
