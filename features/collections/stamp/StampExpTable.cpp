/*
 * Answers how far experience carries a stamp and how much food is still of use. FromRows loads the
 * needs in table order, and UsefulCount and After both walk them through Need, which gives 0
 * outside the table, so neither reads past its end.
 */
#include "features/collections/stamp/StampExpTable.h"

#include "data/rows/GameStampExpData.h"

StampExpTable StampExpTable::FromRows() {
  std::vector<std::int64_t> needs;
  for (const auto& row : GameStampExpData::FindAll()) {
    if (row) needs.push_back(row->stampNeedExp);
  }
  return StampExpTable(std::move(needs));
}

std::int64_t StampExpTable::Need(int level) const {
  return level >= 0 && level < MaxLevel() ? needs_[static_cast<std::size_t>(level)] : 0;
}

std::int64_t StampExpTable::UsefulCount(int level, std::int64_t exp, std::int64_t foodExp) const {
  std::int64_t remaining = 0;
  for (int l = level < 0 ? 0 : level; l < MaxLevel(); ++l) remaining += Need(l);
  if (remaining >= exp) remaining -= exp;
  std::int64_t useful = 0;
  if (foodExp > 0) {
    useful = remaining / foodExp;
    if (useful >= 1) remaining -= useful * foodExp;
  }
  // Covers what whole pieces leave over, and is also why food worth 0 counts as one useful piece
  // below the top.
  if (remaining > 0) useful += 1;
  return useful < 0 ? 0 : useful;
}

StampExpTable::Result StampExpTable::After(int level, std::int64_t exp, std::int64_t added) const {
  if (IsMax(level)) return Result{level, 0};
  std::int64_t total = exp + added;
  int gained = 0;
  while (gained <= MaxLevel() - level) {
    if (level + gained >= MaxLevel()) {
      // Experience beyond the last level is dropped, not carried.
      total = 0;
      break;
    }
    if (total < Need(level + gained)) break;
    total -= Need(level + gained);
    ++gained;
  }
  return Result{level + gained, total};
}
