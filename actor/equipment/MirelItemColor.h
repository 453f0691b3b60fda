#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The dye colours of one worn item: one packed colour per dye channel.
// A value type whose copies share one list; the list is made empty on the
// first read of ColorList.
class MirelItemColor {
 public:
  std::vector<std::uint32_t>& ColorList() const;
  // True while no list exists or it holds no entry.
  bool IsEmpty() const { return !_lstUColor || _lstUColor->empty(); }
  // Empties the list when there is one; the list itself stays (and stays
  // shared with the copies).
  void Clear();

 private:
  // Made on first read, which may come through a const holder.
  mutable std::shared_ptr<std::vector<std::uint32_t>> _lstUColor;
};
