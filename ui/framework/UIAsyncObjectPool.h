#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/UIObjectPoolLayer.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "util/TypeName.h"

namespace KVUI {

// The asynchronous twin of UIObjectPool: panels are made with asynchronous
// loads and handed to callbacks; a callback waits in a queue (first come,
// first served) while no object is ready. Waiting callbacks are served by
// completing loads and by objects pushed back: a callback left waiting
// while a returned object sat idle would keep its row empty until some
// later load, and for ever once no load is pending. A load that fails is counted
// off and logged, so that a later Pop starts new loads instead of waiting
// for it for ever. Main thread only; loads that complete after the pool is
// gone are released.
template <class T>
class UIAsyncObjectPool {
 public:
  using ReturnFunc = std::function<void(T*)>;

  UIAsyncObjectPool(int count, engine::SceneObject* uiObjectPoolLayer = nullptr,
                    std::function<void(T*)> customInitDelegate = nullptr, int addCount = 0)
      : _state(std::make_shared<State>()) {
    _state->count = count;
    _state->addCount = addCount != 0 ? addCount : count;
    _state->customInitDelegate = std::move(customInitDelegate);
    SetObjectPoolLayer(uiObjectPoolLayer);
    Allocate(_state->count);
  }
  UIAsyncObjectPool(const UIAsyncObjectPool&) = delete;
  UIAsyncObjectPool& operator=(const UIAsyncObjectPool&) = delete;

  engine::SceneObject* ObjectPoolLayer() const { return _state->holder.Get(); }
  void SetObjectPoolLayer(engine::SceneObject* holder) {
    if (_state->holder) return;
    _state->holder = holder ? holder : MakeHolder();
  }

  void Pop(ReturnFunc returnFunc) {
    State& s = *_state;
    if (s.objects.empty() && s.remainAllocating == 0) Allocate(s.addCount);
    while (!s.objects.empty()) {
      T* top = s.objects.back().Get();
      s.objects.pop_back();
      if (top) {
        if (returnFunc) returnFunc(top);
        return;
      }
    }
    s.waiting.push_back(std::move(returnFunc));
  }

  void Push(T* uiObject, bool isDestroy) {
    if (!uiObject) return;
    State& s = *_state;
    if (std::any_of(s.objects.begin(), s.objects.end(), [&](const engine::Ref<T>& r) { return r.Get() == uiObject; })) {
      engine::Log::Warning("UIAsyncObjectPool", "{} pushed twice; refused", TypeName<T>::Short());
      return;
    }
    if (!isDestroy) {
      if (!s.holder) s.holder = MakeHolder();
      UIObjectPoolLayer::Place(uiObject->sceneObject(), s.holder.Get());
      uiObject->Reset();
    }
    if (!s.waiting.empty() && !isDestroy) {
      ReturnFunc next = std::move(s.waiting.front());
      s.waiting.pop_front();
      if (next) next(uiObject);
      return;
    }
    s.objects.emplace_back(uiObject);
  }

  // Releases the waiting objects; pending loads and queued callbacks stay.
  void Clear() {
    auto waiting = std::move(_state->objects);
    _state->objects.clear();
    for (auto& ref : waiting)
      if (T* t = ref.Get()) UITemplateBehaviourManager::Release(t->sceneObject());
  }

  int Count() const { return static_cast<int>(_state->objects.size()); }
  int PendingLoads() const { return _state->remainAllocating; }
  int WaitingCallbacks() const { return static_cast<int>(_state->waiting.size()); }

 private:
  struct State {
    int count = 0;
    int addCount = 0;
    int remainAllocating = 0;
    engine::Ref<engine::SceneObject> holder;
    std::vector<engine::Ref<T>> objects;
    std::deque<ReturnFunc> waiting;
    std::function<void(T*)> customInitDelegate;
  };

  static engine::SceneObject* MakeHolder() {
    return UIObjectPoolLayer::Make("UIAsyncObjectPoolLayer(", TypeName<T>::Full());
  }

  void Allocate(int allocateCount) {
    UITemplateBehaviour<T>::Register();
    _state->remainAllocating += std::max(0, allocateCount);
    std::weak_ptr<State> weak = _state;
    for (int i = 0; i < allocateCount; ++i) {
      UITemplateBehaviourManager::InstantiatePanelAsync(UITemplateBehaviour<T>::TypeKey(),
                                                        [weak](engine::SceneObject* object) { Arrived(weak, object); });
    }
  }

  static void Arrived(const std::weak_ptr<State>& weak, engine::SceneObject* object) {
    std::shared_ptr<State> s = weak.lock();
    if (!s) {
      if (object) UITemplateBehaviourManager::Release(object);
      return;
    }
    --s->remainAllocating;
    T* made = object ? object->GetComponent<T>() : nullptr;
    if (!made) {
      engine::Log::Warning("UIAsyncObjectPool", "a {} could not be made", TypeName<T>::Short());
      return;
    }
    object->SetActive(true);
    made->Init();
    if (!s->holder) s->holder = MakeHolder();
    UIObjectPoolLayer::Place(object, s->holder.Get());
    if (s->customInitDelegate) s->customInitDelegate(made);
    if (!s->waiting.empty()) {
      ReturnFunc next = std::move(s->waiting.front());
      s->waiting.pop_front();
      if (next) next(made);
      return;
    }
    s->objects.emplace_back(made);
  }

  std::shared_ptr<State> _state;
};

}  // namespace KVUI
