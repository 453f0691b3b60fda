/*
 * Turns a layer's reason bits into the mute state of its buses, which are looked up by path on
 * each Set.
 */
#include "sdk/audio/AudioLayers.h"

#include "sdk/audio/AudioStudio.h"
#include "sdk/audio/Bus.h"

namespace sdk::audio {

bool AudioLayers::Set(int layer, int bits, bool on) {
  auto buses = buses_.find(layer);
  if (buses == buses_.end()) return false;
  int& w = words_[layer];
  w = on ? (w | bits) : (w & ~bits);
  // With 12 required, a word of 4 mutes and 12 unmutes.
  const bool mute = !IsOpen(layer);
  for (const std::string& path : buses->second)
    if (Bus* bus = AudioStudio::GetBus(path)) bus->setMute(mute);
  return true;
}

int AudioLayers::word(int layer) const {
  auto it = words_.find(layer);
  return it == words_.end() ? 0 : it->second;
}

}  // namespace sdk::audio
