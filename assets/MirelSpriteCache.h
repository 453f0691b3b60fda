#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

// The fixed inventory sprites, loaded once when the field scene starts so
// that screens never wait for them. Lookups that miss fall through to the
// inventory icon cache (and count a reference there).
class MirelSpriteCache {
 public:
  static constexpr std::size_t kCount = 39;
  static const std::array<std::string_view, kCount>& Paths();

  // Once per run: loads every fixed sprite (blocking); those that fail are
  // left out.
  static void Initialized();
  static bool IsInitialized() { return _isInitialized; }
  static bool TryGet(std::string_view path, engine::Sprite*& sprite);
  // False for a fixed sprite (never released); otherwise the icon cache's
  // answer.
  static bool ReleaseCache(std::string_view path);

  // Forgets everything (tests).
  static void Reset();

 private:
  static inline std::unordered_map<std::string, engine::Ref<engine::Sprite>> _cacheSprites;
  static inline bool _isInitialized = false;
};
