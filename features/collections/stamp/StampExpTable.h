#pragma once

#include <cstdint>
#include <vector>

// The stamps' experience table: entry L is the experience a stamp of
// level L needs to reach level L + 1, and the maximum level is the number
// of entries (a stamp there, or past it, gains no more).
class StampExpTable {
 public:
  struct Result {
    int level = 0;
    std::int64_t exp = 0;
  };

  StampExpTable() = default;
  explicit StampExpTable(std::vector<std::int64_t> needs) : needs_(std::move(needs)) {}
  // Every stamp experience row, in table order.
  static StampExpTable FromRows();

  int MaxLevel() const { return static_cast<int>(needs_.size()); }
  bool IsMax(int level) const { return level >= MaxLevel(); }
  std::int64_t Need(int level) const;
  // The pieces of a food worth `foodExp` that still add experience to a
  // stamp at (level, exp): whole pieces up to the maximum, plus one for a
  // remainder (the last piece may overflow); never negative.
  std::int64_t UsefulCount(int level, std::int64_t exp, std::int64_t foodExp) const;
  // The level and the experience within it after adding `added` at
  // (level, exp); at the maximum the experience is 0.
  Result After(int level, std::int64_t exp, std::int64_t added) const;
  bool empty() const { return needs_.empty(); }
  void clear() { needs_.clear(); }

 private:
  std::vector<std::int64_t> needs_;
};
