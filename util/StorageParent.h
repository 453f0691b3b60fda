#pragma once

#include "engine/core/Behaviour.h"

namespace Core::ObjectPool {

// The hidden holder of a storage's idle items ("PushItemStorage"). Once it
// is destroyed or the application quits, its storages refuse every push.
class StorageParent : public engine::Behaviour {
 public:
  bool _isDestroy() const { return isDestroy_; }

 protected:
  void Awake() override { isDestroy_ = false; }
  void OnDestroy() override { isDestroy_ = true; }
  void OnApplicationQuit() override { isDestroy_ = true; }

 private:
  bool isDestroy_ = false;
};

}  // namespace Core::ObjectPool
