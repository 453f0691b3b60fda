#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The dye colours of one worn item: one packed colour per dye channel.
// A value type whose copies share one list: a write through one copy shows
// in every other. A caller that hands colours on without meaning to change
// its own copies the list itself (a vector), not this value. The list is
// made empty on the first read of ColorList.
class MirelItemColor {
 public:
  const std::vector<std::uint32_t>& ColorList() const { return List(); }
  std::vector<std::uint32_t>& ColorList() { return List(); }
  // True while no list exists or it holds no entry.
  bool IsEmpty() const { return !_lstUColor || _lstUColor->empty(); }
  // Empties the list when there is one; the list itself stays (and stays
  // shared with the copies).
  void Clear();

 private:
  std::vector<std::uint32_t>& List() const;
  // Made on first read, which may come through a const holder.
  mutable std::shared_ptr<std::vector<std::uint32_t>> _lstUColor;
};
