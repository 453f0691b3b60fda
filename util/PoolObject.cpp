/*
 * Ties a pooled item to the life of its current parent. ResetForPop arms a watch on that parent;
 * the stored action runs when the watch signals, or earlier from the notice before destruction,
 * which then drops the watch so the action does not run twice. Push sends the item to its own
 * storage or, when an item around it is being pushed, through the stored action.
 */
#include "util/PoolObject.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Core::ObjectPool {

PoolObject* PoolObject::SetStorage(std::weak_ptr<IPoolStorage> pool_storage) {
  if (isDestroy_) return nullptr;
  _poolStorage = std::move(pool_storage);
  return this;
}

PoolObject* PoolObject::SetOnParentDestroy(std::function<void()> on_parent_destroy) {
  _onParentPushOrDestroy = std::move(on_parent_destroy);
  return this;
}

PoolObject* PoolObject::ResetForPop() {
  if (isDestroy_) return nullptr;
  engine::Transform* parent = transform()->parent();
  // The callbacks can outlive this component, so they hold a Ref and look it up at each call.
  engine::Ref<PoolObject> self(this);
  auto handle = DestructionWatch::Watch(
      parent ? static_cast<engine::Object*>(parent->sceneObject()) : nullptr,
      [self] {
        if (PoolObject* p = self.Get())
          if (p->_onParentPushOrDestroy) p->_onParentPushOrDestroy();
      },
      [self] {
        if (PoolObject* p = self.Get()) p->DropWatch();
      });
  // A missing parent signals inside Watch; the handle is then spent already.
  if (handle->IsActive()) {
    _disposableParentDestroy = std::move(handle);
    watchedParent_ = parent ? parent->sceneObject() : nullptr;
  }
  return this;
}

void PoolObject::OnBeforeDestroy(engine::SceneObject& root) {
  engine::SceneObject* watched = watchedParent_.Get();
  if (isDestroy_ || !watched || !IsWatching()) return;
  // Only a destruction that takes the watched parent along counts: the parent is the root itself
  // or lies below it.
  if (watched != &root && !watched->transform()->IsChildOf(root.transform())) return;
  const DestructionWatch::Handle* armed = _disposableParentDestroy.get();
  if (_onParentPushOrDestroy) _onParentPushOrDestroy();
  // The action may have handed the item out again, with a new watch.
  if (_disposableParentDestroy.get() == armed) DropWatch();
}

PoolObject* PoolObject::SetParent(engine::Transform* parent) {
  DropWatch();
  transform()->SetParent(parent, true);
  return ResetForPop();
}

PoolObject* PoolObject::SetParent(engine::SceneObject* parent) {
  // A null object leaves the item and its watch as they are, while a null Transform moves it to
  // the top of the scene.
  if (!parent) return this;
  return SetParent(parent->transform());
}

PoolObject* PoolObject::SetParent(engine::Component* parent) {
  if (!parent) return this;
  if (auto* t = dynamic_cast<engine::Transform*>(parent)) return SetParent(t);
  return SetParent(parent->transform());
}

void PoolObject::Push(bool is_parent_push) {
  if (isDestroy_) return;
  if (is_parent_push) {
    if (_onParentPushOrDestroy) _onParentPushOrDestroy();
  } else if (auto storage = _poolStorage.lock()) {
    storage->Push(this);
  }
  DropWatch();
}

void PoolObject::OnDestroy() {
  isDestroy_ = true;
  DropWatch();
}

}  // namespace Core::ObjectPool
