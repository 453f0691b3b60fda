#pragma once

#include <string>

#include "engine/assets/AssetType.h"
#include "engine/core/Object.h"

namespace engine {

// Something loaded from an asset bundle. The bundle owns it: it lives until
// the bundle is unloaded together with its objects (Refs then read empty) or,
// when the bundle is unloaded alone, until the end of the run. Hold a
// Ref<T> across frames, never a raw pointer.
class Asset : public Object {
 public:
  static constexpr AssetType kAssetType = AssetType::Any;

  // The name the bundle lists it under (the full address).
  const std::string& name() const { return name_; }
  AssetType type() const { return type_; }

 protected:
  Asset(std::string name, AssetType type) : name_(std::move(name)), type_(type) {}

 private:
  std::string name_;
  AssetType type_;
};

}  // namespace engine
