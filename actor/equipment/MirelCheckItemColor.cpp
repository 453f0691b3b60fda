/*
 * Holds one item's dye colours and raises a flag only when Set really changes them.
 */
#include "actor/equipment/MirelCheckItemColor.h"

#include <algorithm>

void MirelCheckItemColor::Set(std::vector<std::uint32_t>* colors) {
  if (!colors) return;
  if (colors->size() > kMaxChannels) colors->resize(kMaxChannels);
  if (Holds(*colors)) return;
  IsChanged = true;
  std::vector<std::uint32_t>& held = _itemColor.ColorList();
  held.clear();
  held.insert(held.end(), colors->begin(), colors->end());
}

bool MirelCheckItemColor::Holds(const std::vector<std::uint32_t>& colors) const {
  const std::size_t n = std::min(colors.size(), kMaxChannels);
  const std::vector<std::uint32_t>& held = _itemColor.ColorList();
  // The sizes are compared first: std::equal reads as many entries from colors as held has, which
  // could run past its end.
  return held.size() == n && std::equal(held.begin(), held.end(), colors.begin());
}

void MirelCheckItemColor::Reset() {
  IsChanged = false;
  _itemColor = MirelItemColor{};
}
