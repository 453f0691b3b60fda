/*
 * Keeps one global table of layer names and converts between names, indices and bit masks; the
 * table fills itself with the built-in names on first use.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names;
  static bool initialised = false;
  if (!initialised) {
    // Set before the call, because Reset calls Names() again and would otherwise recurse without
    // end.
    initialised = true;
    Layers::Reset();
  }
  return names;
}

const std::string kNoName;

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them,
  // such as 3 after a Reset.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i) {
    if (names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return kNoName;
  return Names()[static_cast<std::size_t>(layer)];
}

bool Layers::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) {
    Log::Error("engine", "layer {} is out of range 0..{}", layer, kCount - 1);
    return false;
  }
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
  return true;
}

unsigned Layers::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    // With the built-in names, "Water" and "UI" give 16 | 32 = 48; unknown names add no bit.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

void Layers::Reset() {
  auto& names = Names();
  for (auto& n : names) n.clear();
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
}

}  // namespace engine
