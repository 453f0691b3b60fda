#include "actor/equipment/MirelCheckItemColor.h"

#include <algorithm>

void MirelCheckItemColor::Set(const std::vector<std::uint32_t>* colors) {
  if (!colors) return;
  const std::size_t n = std::min(colors->size(), kMaxChannels);
  const std::vector<std::uint32_t> taken(colors->begin(), colors->begin() + static_cast<std::ptrdiff_t>(n));
  if (taken == colors_) return;
  colors_ = taken;
  IsChanged = true;
}

void MirelCheckItemColor::Reset() {
  IsChanged = false;
  colors_ = {};
}
