#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/MirelAddressables.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

// Loads a template the first time someone asks for its component T, clones
// it under a parent and hands that one component to every asker. Askers
// before the clone arrives wait in order; a load that fails answers nobody
// (the holder then counts as loaded without a component). A released
// holder, or one that went away, destroys a clone that arrives later.
template <class T>
class MirelAsyncAddSceneObject {
 public:
  using ResultEvent = std::function<void(T*)>;

  MirelAsyncAddSceneObject(std::string path, engine::Transform* parent) : state_(std::make_shared<State>()) {
    state_->_path = std::move(path);
    state_->_parent = parent;
  }
  ~MirelAsyncAddSceneObject() { state_->_isReleased = true; }
  MirelAsyncAddSceneObject(const MirelAsyncAddSceneObject&) = delete;
  MirelAsyncAddSceneObject& operator=(const MirelAsyncAddSceneObject&) = delete;

  void Get(ResultEvent onResultEvent) {
    State& s = *state_;
    if (!s._isLoaded) {
      s._lstLoadAfterResultEvent.push_back(std::move(onResultEvent));
      if (s._lstLoadAfterResultEvent.size() == 1) {
        std::weak_ptr<State> weak = state_;
        MirelAddressables::InstantiateAsync(0, s._path, [weak](engine::SceneObject* clone) { OnLoaded(weak, clone); });
      }
      return;
    }
    if (T* component = s._component.Get()) {
      if (onResultEvent) onResultEvent(component);
    }
  }

  void SetActive(bool value) {
    if (engine::SceneObject* clone = state_->_object.Get()) clone->SetActive(value);
  }

  void Release() {
    State& s = *state_;
    if (engine::SceneObject* clone = s._object.Get()) MirelAddressables::ReleaseInstance(clone);
    s._object = nullptr;
    s._component = nullptr;
    s._isLoaded = false;
    s._isReleased = true;
    s._lstLoadAfterResultEvent.clear();
  }

  bool isLoaded() const { return state_->_isLoaded; }
  T* component() const { return state_->_component.Get(); }

 private:
  struct State {
    std::string _path;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::SceneObject> _object;
    engine::Ref<T> _component;
    bool _isLoaded = false;
    bool _isReleased = false;
    std::vector<ResultEvent> _lstLoadAfterResultEvent;
  };

  static void OnLoaded(const std::weak_ptr<State>& weak, engine::SceneObject* clone) {
    std::shared_ptr<State> s = weak.lock();
    if (!s || s->_isReleased) {
      if (clone) MirelAddressables::ReleaseInstance(clone);
      return;
    }
    std::vector<ResultEvent> waiting = std::move(s->_lstLoadAfterResultEvent);
    s->_lstLoadAfterResultEvent.clear();
    s->_isLoaded = true;
    if (!clone) {
      engine::Log::Warning("MirelAsyncAddSceneObject", "{} did not load", s->_path);
      return;
    }
    s->_object = clone;
    clone->transform()->SetParent(s->_parent.Get(), false);
    s->_component = clone->GetComponent<T>();
    if (T* component = s->_component.Get()) {
      for (auto& callback : waiting) {
        if (callback) callback(component);
      }
    }
  }

  std::shared_ptr<State> state_;
};
