/*
 * Recycles template panels so that they need not be instantiated each time. The constructor fills
 * the list, Pop takes from its end and refills it when empty, and Push parks a returned panel
 * under the holder and resets it. A panel that has been popped is no longer tracked, so its owner
 * must push it back or destroy it. Clear destroys only the panels waiting at that moment.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/UIObjectPoolLayer.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "util/TypeName.h"

namespace KVUI {

// Keeps template panels of one type T (made synchronously, T implements
// IUIPoolable<T>) waiting under a hidden holder; objects are handed out at
// once. An object already waiting in the pool is refused when pushed again,
// so that it is never handed to two owners. Main thread only.
template <class T>
class UIObjectPool {
 public:
  UIObjectPool(int count, engine::SceneObject* uiObjectPoolLayer = nullptr,
               std::function<void(T*)> customInitDelegate = nullptr, int addCount = 0)
      : _count(count), _addCount(addCount != 0 ? addCount : count), _customInitDelegate(std::move(customInitDelegate)) {
    // The holder has to exist before Allocate, which places new panels under it.
    SetObjectPoolLayer(uiObjectPoolLayer);
    Allocate(_count);
  }
  // Forgets the holder and the waiting objects without destroying anything.
  ~UIObjectPool() = default;
  UIObjectPool(const UIObjectPool&) = delete;
  UIObjectPool& operator=(const UIObjectPool&) = delete;

  engine::SceneObject* ObjectPoolLayer() const { return _uiObjectPoolLayer.Get(); }
  void SetObjectPoolLayer(engine::SceneObject* holder) {
    // The first holder stays: a later call has no effect while the reference is set.
    if (_uiObjectPoolLayer) return;
    _uiObjectPoolLayer = holder ? holder : UIObjectPoolLayer::Make("UIObjectPoolLayer(", TypeName<T>::Full());
  }

  T* Pop() {
    // With count 5 and addCount 0 the refill size is 5, so popping from an empty pool makes five,
    // returns the last and keeps four.
    if (_uiObjects.empty()) Allocate(_addCount);
    while (!_uiObjects.empty()) {
      T* top = _uiObjects.back().Get();
      _uiObjects.pop_back();
      // References that read null are dropped and the search goes on; null is returned once
      // nothing is left, for instance when instantiation failed.
      if (top) return top;
    }
    return nullptr;
  }

  void Push(T* uiObject) {
    if (!uiObject) return;
    if (Contains(uiObject)) {
      engine::Log::Warning("UIObjectPool", "{} pushed twice; refused", TypeName<T>::Short());
      return;
    }
    if (!_uiObjectPoolLayer) _uiObjectPoolLayer = UIObjectPoolLayer::Make("UIObjectPoolLayer(", TypeName<T>::Full());
    UIObjectPoolLayer::Place(uiObject->sceneObject(), _uiObjectPoolLayer.Get());
    uiObject->Reset();
    _uiObjects.emplace_back(uiObject);
  }

  void Clear() {
    // The list is emptied before anything is destroyed, so a call back into the pool during
    // destruction doesn't meet the panels being removed.
    auto waiting = std::move(_uiObjects);
    _uiObjects.clear();
    for (auto& ref : waiting) {
      if (T* t = ref.Get()) {
        engine::SceneObject* object = t->sceneObject();
        // The panel leaves the template manager before its object is destroyed.
        UITemplateBehaviourManager::Release(object);
        engine::Object::Destroy(object);
      }
    }
  }

  int Count() const { return static_cast<int>(_uiObjects.size()); }

 private:
  bool Contains(const T* t) const {
    return std::any_of(_uiObjects.begin(), _uiObjects.end(), [&](const engine::Ref<T>& r) { return r.Get() == t; });
  }

  void Allocate(int allocateCount) {
    for (int i = 0; i < allocateCount; ++i) {
      T* made = UITemplateBehaviour<T>::Instantiate();
      // The first failure ends the batch; panels made so far stay in the pool.
      if (!made) return;
      made->Init();
      if (_uiObjectPoolLayer) UIObjectPoolLayer::Place(made->sceneObject(), _uiObjectPoolLayer.Get());
      // Runs once per panel, after Init and parenting, and not again on reuse.
      if (_customInitDelegate) _customInitDelegate(made);
      _uiObjects.emplace_back(made);
    }
  }

  int _count;
  int _addCount;
  engine::Ref<engine::SceneObject> _uiObjectPoolLayer;
  std::vector<engine::Ref<T>> _uiObjects;
  std::function<void(T*)> _customInitDelegate;
};

}  // namespace KVUI
