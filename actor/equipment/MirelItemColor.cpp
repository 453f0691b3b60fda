/*
 * Creates the colour list on first access; copies taken before that share nothing.
 */
#include "actor/equipment/MirelItemColor.h"

std::vector<std::uint32_t>& MirelItemColor::List() const {
  if (!_lstUColor) _lstUColor = std::make_shared<std::vector<std::uint32_t>>();
  return *_lstUColor;
}

void MirelItemColor::Clear() {
  if (_lstUColor) _lstUColor->clear();
}
