#pragma once

#include <cstdint>
#include <vector>

#include "actor/equipment/MirelItemColor.h"

// The dye colours of one worn item (at most three channels, one packed
// colour each) and whether they differ from what the model last applied;
// the model layer lowers the flag after applying them.
class MirelCheckItemColor {
 public:
  static constexpr std::size_t kMaxChannels = 3;

  MirelCheckItemColor() = default;
  // Not copied: a copy would share the colour list (MirelItemColor) and
  // write the other holder's colours behind its flag. Hand on ItemColor or
  // a copy of ColorList instead.
  MirelCheckItemColor(const MirelCheckItemColor&) = delete;
  MirelCheckItemColor& operator=(const MirelCheckItemColor&) = delete;

  // No list keeps the colours and the flag. A longer list is cut to its
  // first three entries in place (the caller's list is shortened too).
  // A list equal to the current one keeps the flag as it is; otherwise
  // the colours become the list's and the flag goes up.
  void Set(std::vector<std::uint32_t>* colors);
  // Whether `colors`, taken as Set takes them (the first three), are the
  // colours held now; leaves `colors` as it is.
  bool Holds(const std::vector<std::uint32_t>& colors) const;
  // Flag down and the colours let go: copies of ItemColor taken before
  // keep the old list, the next use makes a fresh one.
  void Reset();

  const MirelItemColor& ItemColor() const { return _itemColor; }
  const std::vector<std::uint32_t>& ColorList() const { return _itemColor.ColorList(); }
  bool IsEmpty() const { return _itemColor.IsEmpty(); }
  bool IsChanged = false;

 private:
  MirelItemColor _itemColor;
};
