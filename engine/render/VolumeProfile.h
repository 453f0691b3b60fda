#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/render/VolumeComponent.h"

namespace engine {

// The effects of a post-processing volume, at most one of each kind.
class VolumeProfile {
 public:
  // The effect of kind T, added when the profile has none.
  template <class T>
  T& Add() {
    std::unique_ptr<VolumeComponent>& slot = components_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }
  // The effect of kind T, none when the profile has none.
  template <class T>
  T* Get() const {
    const auto it = components_.find(std::type_index(typeid(T)));
    return it == components_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  void Remove() {
    components_.erase(std::type_index(typeid(T)));
  }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<VolumeComponent>> components_;
};

}  // namespace engine
