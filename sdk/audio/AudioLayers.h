#pragma once

#include <map>
#include <string>
#include <vector>

namespace sdk::audio {

// Play layers whose sound is let through for several reasons at once. Each
// layer keeps a word of reason bits and the buses it plays on; the layer's
// buses are unmuted only while every required bit is set in its word
// (otherwise muted), and every Set applies that again, changed or not.
// Words start at 0 (muted) until set.
class AudioLayers {
 public:
  explicit AudioLayers(int requiredBits) : required_(requiredBits) {}

  void SetBuses(int layer, std::vector<std::string> busPaths) { buses_[layer] = std::move(busPaths); }
  // Sets or clears `bits` in the layer's word, then mutes or unmutes its
  // buses; false for a layer that has no buses.
  bool Set(int layer, int bits, bool on);
  int word(int layer) const;
  bool IsOpen(int layer) const { return (word(layer) & required_) == required_; }

 private:
  int required_;
  std::map<int, int> words_;
  std::map<int, std::vector<std::string>> buses_;
};

}  // namespace sdk::audio
