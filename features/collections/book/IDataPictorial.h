#pragma once

#include <cstdint>
#include <string>

namespace Data::PictorialBook {

// One registrable entry of a book group, as views read it: its group, its
// slot in the group (CollectNumber), its id and its registration state.
// For an item entry Registered is a set of rarity bits (bit r for rarity r)
// and ItemKey is the item the server last named for the slot; servant rank
// and skin entries carry 0 (not reached), 1 (registered) or 2 (ready).
class IDataPictorial {
 public:
  virtual ~IDataPictorial() = default;
  virtual std::int32_t Group() const = 0;
  virtual std::int32_t CollectNumber() const = 0;
  virtual const std::string& Id() const = 0;
  virtual std::int32_t Registered() const = 0;
  virtual std::int32_t ItemKey() const = 0;
};

}  // namespace Data::PictorialBook
