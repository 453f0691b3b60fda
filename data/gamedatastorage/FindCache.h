#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/gamedatastorage/StorageQuery.h"

namespace gds {

// The answers of one single-row query on one open table file, by the
// values bound to it: the row's record, or no row. The files are read-only
// while open, so an answer holds until the file closes (the cache goes with
// its connection). It holds at most as many answers as its table has rows;
// past that, answers are not kept. Main thread only.
class FindCache {
 public:
  explicit FindCache(std::size_t capacity) : capacity_(capacity) {}

  // The key of a query's bound values (kind and value of each, in order).
  static std::string KeyOf(const Params& params);

  // The kept answer of the key: null when none is kept; an empty record is
  // a kept "no row".
  const std::vector<std::uint8_t>* Get(const std::string& key) const;
  // Keeps the answer of the key unless the cache is full: the kept answer,
  // or null when it was not kept.
  const std::vector<std::uint8_t>* Put(std::string key, std::span<const std::uint8_t> record);
  // Bytes of the kept records.
  std::size_t Bytes() const { return bytes_; }

 private:
  std::size_t capacity_;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, std::vector<std::uint8_t>> answers_;
};

}  // namespace gds
