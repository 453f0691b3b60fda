#include "actor/equipment/MirelCheckItemColor.h"

#include <algorithm>

namespace {

std::vector<std::uint32_t> Taken(const std::vector<std::uint32_t>& colors) {
  const std::size_t n = std::min(colors.size(), MirelCheckItemColor::kMaxChannels);
  return {colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace

void MirelCheckItemColor::Set(const std::vector<std::uint32_t>* colors) {
  if (!colors || Holds(*colors)) return;
  colors_ = Taken(*colors);
  IsChanged = true;
}

bool MirelCheckItemColor::Holds(const std::vector<std::uint32_t>& colors) const { return Taken(colors) == colors_; }

void MirelCheckItemColor::Reset() {
  IsChanged = false;
  colors_ = {};
}
