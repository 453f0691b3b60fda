#pragma once

#include <cstdint>
#include <vector>

// The dye colours of one worn item (at most three channels, one packed
// colour each) and whether they differ from what the model last applied;
// the model layer lowers the flag after applying them.
class MirelCheckItemColor {
 public:
  static constexpr std::size_t kMaxChannels = 3;

  // No list keeps the colours; a list equal to the current ones keeps the
  // flag as it is; otherwise its first three entries are taken (the
  // caller's list stays as it was) and the flag goes up.
  void Set(const std::vector<std::uint32_t>* colors);
  // Whether `colors`, taken as Set takes them (the first three), are the
  // colours held now.
  bool Holds(const std::vector<std::uint32_t>& colors) const;
  void Reset();

  const std::vector<std::uint32_t>& ColorList() const { return colors_; }
  bool IsEmpty() const { return colors_.empty(); }
  bool IsChanged = false;

 private:
  std::vector<std::uint32_t> colors_;
};
