#pragma once

#include <deque>
#include <memory>

#include "data/fixture/tables/FixtureItemFields.h"

class FixtureItem : public FixtureItemFields {
 public:
  // A pool of rows in the way of the pooled quest and skill rows: 30 new rows
  // when empty; a row given back is handed out again as it was.
  static std::shared_ptr<FixtureItem> GET();
  static void RELEASE(std::shared_ptr<FixtureItem> row);
  static std::deque<std::shared_ptr<FixtureItem>>& Pool();
};
