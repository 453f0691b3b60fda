#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"

namespace UI {

// A cache of icon sprites by kind and name, kept for the run. A failed load
// is not stored and is tried again on the next request.
class UIIcon {
 public:
  enum class Type : std::int32_t { Item = 0, PrivateLandObjectFilter = 1, PrivateLandObjectAttach = 2 };

  // The sprites by "type name:name".
  class Icon {
   public:
    engine::Sprite* Get(Type type, const std::string& name) const;
    bool TryGetValue(Type type, const std::string& name, engine::Sprite*& sprite) const;
    // Stores only a sprite that exists.
    void Set(Type type, const std::string& name, engine::Sprite* sprite);
    static std::string Key(Type type, const std::string& name);

   private:
    std::unordered_map<std::string, engine::Ref<engine::Sprite>> _sprites;
  };

  UIIcon() = delete;
  // iconName + ".png".
  static engine::Sprite* GetItem(const std::string& iconName);
  static engine::Sprite* GetPrivateLandObjectFilter(const std::string& address);
  static engine::Sprite* GetPrivateLandObjectAttach(const std::string& itemType);
  static Icon& Cache();

 private:
  static engine::Sprite* Load(Type type, const std::string& name, const std::string& address);
};

}  // namespace UI
