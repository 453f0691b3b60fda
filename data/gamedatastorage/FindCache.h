#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/gamedatastorage/StorageQuery.h"

namespace gds {

// The answers of one single-row query on one open table file, by the
// values bound to it: the row's record, or no row. The files are read-only
// while open, so an answer holds until the file closes (the cache goes with
// its connection). It holds at most as many answers as its table has rows;
// past that, answers are not kept. Main thread only.
//
// Keys and records live one after the other in one byte store, found
// through an open-addressing table of their hashes: keeping an answer costs
// an append and a slot, not allocations of its own, so that a first lookup
// pays little more than the file's answer.
class FindCache {
 public:
  explicit FindCache(std::size_t capacity) : capacity_(capacity) {}

  // The key of a query's bound values (kind and value of each, in order).
  static std::string KeyOf(const Params& params);

  // The kept answer of the key: none when none is kept; an empty record is
  // a kept "no row". Valid until the next Put.
  std::optional<std::span<const std::uint8_t>> Get(std::string_view key) const;
  // Keeps the answer of the key unless the cache is full: the kept answer
  // (valid until the next Put), or none when it was not kept.
  std::optional<std::span<const std::uint8_t>> Put(std::string_view key, std::span<const std::uint8_t> record);
  // Bytes of the kept records.
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t at = 0;  // the key's first byte in store_, its record right after it
    std::uint32_t keySize = 0;
    std::uint32_t recordSize = 0;
    bool used = false;
  };

  // The slot of the key: its answer's, or the empty one it would take.
  std::size_t SlotOf(std::string_view key, std::uint64_t hash) const;
  std::span<const std::uint8_t> RecordOf(const Slot& slot) const;
  void Grow();

  std::size_t capacity_;
  std::size_t bytes_ = 0;
  std::size_t kept_ = 0;
  std::vector<Slot> slots_;  // a power of two in size, at most 3/4 used
  std::vector<std::uint8_t> store_;
};

}  // namespace gds
