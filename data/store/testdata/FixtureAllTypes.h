#pragma once

#include "data/fixture/tables/FixtureAllTypesFields.h"

class FixtureAllTypes : public FixtureAllTypesFields {
 public:
  // A member the class computes: written to the record, passed over when read.
  bool computed() const { return key > 0; }
};
