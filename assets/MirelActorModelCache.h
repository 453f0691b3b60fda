#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {
class Template;
}

// The two player body templates, loaded once when the main scene starts so
// that actors with a player body are cloned at once.
class MirelActorModelCache {
 public:
  static constexpr std::array<std::string_view, 2> kBodies = {"humanM", "humanW"};
  // "Characters/Players00/pc_<b>_0000/pc_<b>.template".
  static std::string TemplatePath(std::string_view body);

  static void Initialized();
  static bool IsInitialized() { return _isInitialized; }
  // By body name (the class name of the actor's static row).
  static bool TryGet(std::string_view path, engine::Template*& model);
  static void Reset();

 private:
  static inline std::unordered_map<std::string, engine::Ref<engine::Template>> _cacheActorModel;
  static inline bool _isInitialized = false;
};
