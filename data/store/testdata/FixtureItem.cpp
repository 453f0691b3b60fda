/*
 * Hands out rows from the front of one static queue and takes them back at the end, so a released
 * row waits behind those already queued.
 */
#include "data/store/testdata/FixtureItem.h"

std::deque<std::shared_ptr<FixtureItem>>& FixtureItem::Pool() {
  static std::deque<std::shared_ptr<FixtureItem>> pool;
  return pool;
}

std::shared_ptr<FixtureItem> FixtureItem::GET() {
  auto& pool = Pool();
  if (pool.empty()) {
    for (int i = 0; i < 30; ++i) pool.push_back(std::make_shared<FixtureItem>());
  }
  auto row = pool.front();
  pool.pop_front();
  return row;
}

void FixtureItem::RELEASE(std::shared_ptr<FixtureItem> row) { Pool().push_back(std::move(row)); }
