#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "util/DestructionWatch.h"
#include "util/IPoolStorage.h"

namespace Core::ObjectPool {

// On every pooled item: knows the storage that made it and watches its
// current parent, running its action (by default: back to its storage) when
// that parent is gone.
class PoolObject : public engine::Behaviour {
 public:
  // Null (storing nothing) once destroyed.
  PoolObject* SetStorage(std::weak_ptr<IPoolStorage> pool_storage);
  PoolObject* SetOnParentDestroy(std::function<void()> on_parent_destroy);
  // Watches the current parent; an item without one runs its action at once.
  PoolObject* ResetForPop();
  // Re-parents keeping the world placement (none: the top of the scene) and
  // watches the new parent.
  PoolObject* SetParent(engine::Transform* parent);
  PoolObject* SetParent(engine::SceneObject* parent);
  PoolObject* SetParent(engine::Component* parent);
  // With is_parent_push the stored action runs (a nested item goes back to
  // its own storage); otherwise the item goes to its own storage.
  void Push(bool is_parent_push);

  bool _isDestroy() const { return isDestroy_; }
  bool IsWatching() const { return _disposableParentDestroy && _disposableParentDestroy->IsActive(); }

 protected:
  void Awake() override { isDestroy_ = false; }
  void OnDestroy() override;
  void OnApplicationQuit() override { isDestroy_ = true; }
  // The watched parent is about to be destroyed: the action runs now, while
  // the item can still leave the doomed subtree (by default it goes back
  // under its storage's holder).
  void OnBeforeDestroy(engine::SceneObject& root) override;

 private:
  void DropWatch() {
    _disposableParentDestroy.reset();
    watchedParent_ = engine::Ref<engine::SceneObject>();
  }

  std::weak_ptr<IPoolStorage> _poolStorage;
  std::unique_ptr<DestructionWatch::Handle> _disposableParentDestroy;
  std::function<void()> _onParentPushOrDestroy;
  engine::Ref<engine::SceneObject> watchedParent_;
  bool isDestroy_ = false;
};

}  // namespace Core::ObjectPool
