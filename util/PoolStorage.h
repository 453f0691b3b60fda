#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "util/ExtensionComponent.h"
#include "util/IPoolStorage.h"
#include "util/PoolObject.h"
#include "util/StorageParent.h"
#include "util/TimerDelegate.h"

namespace Core::ObjectPool {

// Pools copies of one template component T under a root: idle copies wait
// under the root's hidden, inactive child "PushItemStorage"; Pop hands one
// out (making a copy only when none is idle) and Push takes it back,
// together with the pooled items nested in it. Each copy watches its parent
// and goes back to its storage when that parent is gone.
//
// Copies come from an engine Template, or, for a template placed in a
// scene, from the clone function given with it. An item whose parent is
// destroyed goes back under the holder in the engine's destroy notice, so
// it survives and Count stays as it was. Main thread only.
template <class T>
class PoolStorage {
 public:
  using CloneFn = std::function<engine::SceneObject*(engine::Transform* parent)>;
  static constexpr const char* _storageName = "PushItemStorage";

  PoolStorage(engine::Transform* root_parent, const engine::Template* resource) : core_(std::make_shared<Core>()) {
    core_->self = core_;
    core_->templateAsset = resource;
    core_->CreateSetting(nullptr, root_parent);
  }
  PoolStorage(engine::SceneObject* root_parent, const engine::Template* resource)
      : PoolStorage(root_parent ? root_parent->transform() : nullptr, resource) {}
  PoolStorage(engine::Component* root_parent, const engine::Template* resource)
      : PoolStorage(root_parent ? root_parent->transform() : nullptr, resource) {}
  // A template placed in a scene (or none: a new empty object with a T).
  PoolStorage(engine::Transform* root_parent, T* resource, CloneFn clone = nullptr) : core_(std::make_shared<Core>()) {
    core_->self = core_;
    core_->clone = std::move(clone);
    core_->CreateSetting(resource, root_parent);
  }
  PoolStorage(engine::SceneObject* root_parent, T* resource, CloneFn clone = nullptr)
      : PoolStorage(root_parent ? root_parent->transform() : nullptr, resource, std::move(clone)) {}
  ~PoolStorage() = default;
  PoolStorage(const PoolStorage&) = delete;
  PoolStorage& operator=(const PoolStorage&) = delete;

  T* Pop(engine::Transform* parent, bool is_default_local_transform, std::function<void()> on_parent_destroy) {
    return core_->Pop(parent, is_default_local_transform, std::move(on_parent_destroy));
  }
  T* Pop(bool is_default_local_transform) { return Pop(nullptr, is_default_local_transform, nullptr); }
  T* Pop(engine::Component* parent, bool is_default_local_transform) {
    return Pop(parent ? parent->transform() : nullptr, is_default_local_transform, nullptr);
  }
  T* Pop(engine::SceneObject* parent, bool is_default_local_transform) {
    return Pop(parent ? parent->transform() : nullptr, is_default_local_transform, nullptr);
  }

  void Push(T* item) { core_->PushItem(item); }
  void Push(PoolObject* pool_object) { core_->Push(pool_object); }
  // The handed-out items that match (all for an empty predicate), each once.
  // A single Push of a hidden item takes nothing back, but returning all
  // takes back the hidden ones too, on their own (the pooled items nested in
  // them stay inside and come out with them): a list or bar refreshed while
  // it, or one of its rows, is hidden would otherwise keep those rows handed
  // out for good and show them beside the new ones once it shows again.
  void PushAll(const std::function<bool(T*)>& match = nullptr) {
    std::vector<engine::Ref<T>> chosen;
    for (T* item : PopItems())
      if (!match || match(item)) chosen.emplace_back(item);
    for (const engine::Ref<T>& ref : chosen) {
      T* item = ref.Get();
      if (!item) continue;
      if (item->sceneObject()->activeInHierarchy()) {
        Push(item);
      } else if (PoolObject* own = item->template GetComponent<PoolObject>()) {
        own->Push(false);
      }
    }
  }
  // Destroys every idle item.
  void PushItemClear() { core_->PushItemClear(); }
  void Clear() {
    PushAll();
    PushItemClear();
  }

  using PushHandler = typename TimerDelegate<T*>::Handle;
  // Called with each item pushed back; keep the handle to remove it.
  void AddOnPush(PushHandler handler) { core_->_onPush.Combine(std::move(handler)); }
  void RemoveOnPush(const PushHandler& handler) { core_->_onPush.Remove(handler); }

  // The live handed-out items in pop order.
  std::vector<T*> PopItems() const { return core_->Live(core_->_popItems); }
  int PopItemsCount() const { return static_cast<int>(PopItems().size()); }
  int PoolItemCount() const { return static_cast<int>(core_->Live(core_->_poolItem).size()); }
  int Count() const { return PopItemsCount() + PoolItemCount(); }
  T* LastPopItem() const {
    auto items = PopItems();
    return items.empty() ? nullptr : items.back();
  }
  T* Peek(int index) const {
    if (index < 0) throw std::out_of_range("Peek index");
    auto items = PopItems();
    return static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)] : nullptr;
  }
  bool Contains(const T* item) const {
    auto items = PopItems();
    return std::find(items.begin(), items.end(), item) != items.end();
  }
  bool Any(const std::function<bool(T*)>& match) const { return FindIndex(match) >= 0; }
  bool Exists(const std::function<bool(T*)>& match) const { return FindIndex(match) >= 0; }
  bool All(const std::function<bool(T*)>& match) const {
    Require(match);
    for (T* item : PopItems())
      if (!match(item)) return false;
    return true;
  }
  T* Find(const std::function<bool(T*)>& match) const {
    int i = FindIndex(match);
    return i < 0 ? nullptr : PopItems()[static_cast<std::size_t>(i)];
  }
  int FindIndex(const std::function<bool(T*)>& match) const {
    Require(match);
    auto items = PopItems();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (match(items[i])) return static_cast<int>(i);
    return -1;
  }
  std::vector<T*> FindAll(const std::function<bool(T*)>& match) const {
    Require(match);
    std::vector<T*> out;
    for (T* item : PopItems())
      if (match(item)) out.push_back(item);
    return out;
  }
  std::vector<T*> FindAll(const engine::Transform* parent) const {
    std::vector<T*> out;
    for (T* item : PopItems())
      if (item->transform()->parent() == parent) out.push_back(item);
    return out;
  }

  StorageParent* Holder() const { return core_->_pushItemStorage.Get(); }
  T* Resource() const { return core_->_resource.Get(); }

 private:
  static void Require(const std::function<bool(T*)>& match) {
    if (!match) throw std::invalid_argument("match");
  }

  struct Core : IPoolStorage {
    std::weak_ptr<Core> self;
    const engine::Template* templateAsset = nullptr;
    CloneFn clone;
    engine::Ref<T> _resource;
    std::vector<engine::Ref<T>> _popItems;
    std::vector<engine::Ref<T>> _poolItem;
    engine::Ref<engine::Transform> _rootParent;
    engine::Ref<StorageParent> _pushItemStorage;
    TimerDelegate<T*> _onPush;

    std::vector<T*> Live(const std::vector<engine::Ref<T>>& refs) const {
      std::vector<T*> out;
      for (const auto& r : refs)
        if (T* t = r.Get()) out.push_back(t);
      return out;
    }
    void Prune() {
      auto dead = [](const engine::Ref<T>& r) { return !r; };
      _popItems.erase(std::remove_if(_popItems.begin(), _popItems.end(), dead), _popItems.end());
      _poolItem.erase(std::remove_if(_poolItem.begin(), _poolItem.end(), dead), _poolItem.end());
    }
    bool HolderGone() const {
      StorageParent* h = _pushItemStorage.Get();
      return !h || h->_isDestroy();
    }

    void CreateSetting(T* resource, engine::Transform* root) {
      _rootParent = root;
      engine::SceneObject* holderObject = nullptr;
      if (root) {
        if (engine::Transform* found = root->Find(_storageName)) holderObject = found->sceneObject();
      }
      if (!holderObject) {
        holderObject = engine::SceneObject::Create(_storageName, root);
        _pushItemStorage = holderObject->AddComponent<StorageParent>();
        ExtensionComponent::StretchRectFrame(ExtensionComponent::RequireRectFrame(holderObject));
      } else {
        _pushItemStorage = ExtensionComponent::GetOrAddComponent<StorageParent>(holderObject->transform());
      }
      holderObject->SetActive(false);
      if (root && root->GetComponent<engine::Canvas>() && !holderObject->GetComponent<engine::Canvas>()) {
        auto* canvas = holderObject->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(-1);
        canvas->SetTargetDisplay(0);
        canvas->SetAdditionalShaderChannels(0);
        canvas->SetEnabled(false);
      }
      if (!templateAsset && !resource) {
        engine::SceneObject* made = engine::SceneObject::Create("New Object");
        resource = made->AddComponent<T>();
      }
      _resource = resource;
      if (resource) {
        engine::SceneObject* obj = resource->sceneObject();
        engine::Scene* scene = obj->scene();
        if (scene && scene->isLoaded() && scene->handle() != 0 && !scene->name().empty()) {
          std::string name = obj->name();
          if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
          obj->SetName(name);
          obj->transform()->SetParent(holderObject->transform(), true);
          obj->SetActive(true);
        }
      }
    }

    engine::SceneObject* MakeCopy(engine::Transform* parent) {
      if (templateAsset) return templateAsset->Instantiate(parent);
      if (clone) return clone(parent);
      // A template of its own: a fresh object with a T, named as a copy.
      T* source = _resource.Get();
      std::string name = (source ? source->sceneObject()->name() : std::string("New Object")) + "(Clone)";
      engine::SceneObject* copy = engine::SceneObject::Create(name, parent);
      copy->AddComponent<T>();
      return copy;
    }

    T* Pop(engine::Transform* parent, bool is_default_local_transform, std::function<void()> on_parent_destroy) {
      Prune();
      if (_poolItem.empty()) {
        engine::SceneObject* copy = MakeCopy(parent);
        T* item = copy ? copy->GetComponent<T>() : nullptr;
        if (!item) {
          if (copy) engine::Object::Destroy(copy);
          return nullptr;
        }
        auto* po = ExtensionComponent::GetOrAddComponent<PoolObject>(item);
        po->SetStorage(std::weak_ptr<IPoolStorage>(self.lock()));
        std::string name = copy->name();
        if (auto at = name.find("(Clone)"); at != std::string::npos)
          name.replace(at, 7, "(Clone_" + std::to_string(_popItems.size()) + ")");
        copy->SetName(name);
        _poolItem.push_back(item);
      }
      T* item = _poolItem.back().Get();
      _poolItem.pop_back();
      _popItems.push_back(item);
      engine::Transform* target = parent ? parent : _rootParent.Get();
      if (item->transform()->parent() != parent || !item->transform()->parent()) {
        if (target) item->transform()->SetParent(target, true);
      }
      if (is_default_local_transform) ExtensionComponent::SetLocalTransformDefault(item);
      auto* po = ExtensionComponent::GetOrAddComponent<PoolObject>(item);
      if (on_parent_destroy) {
        po->SetOnParentDestroy(std::move(on_parent_destroy));
      } else {
        std::weak_ptr<Core> weak = self;
        engine::Ref<PoolObject> ref(po);
        po->SetOnParentDestroy([weak, ref] {
          if (auto core = weak.lock()) core->Push(ref.Get());
        });
      }
      po->ResetForPop();
      return item;
    }

    void PushItem(T* item) {
      if (!item || !engine::Ref<T>(item)) return;
      PushInternal(item->template GetComponent<PoolObject>());
    }

    void PushInternal(PoolObject* own) {
      if (HolderGone() || !own) return;
      // Own PoolObject first, then the active ones below it; an item that is
      // not active in the hierarchy collects nothing.
      auto collected = own->sceneObject()->template GetComponentsInChildren<PoolObject>(false);
      std::vector<engine::Ref<PoolObject>> refs(collected.begin(), collected.end());
      for (auto& ref : refs) {
        PoolObject* po = ref.Get();
        if (!po) continue;
        po->Push(po != own);
      }
    }

    void Push(PoolObject* pool_object) override {
      if (HolderGone()) return;
      Prune();
      if (!pool_object) return;
      T* item = pool_object->template GetComponent<T>();
      if (!item) return;
      if (std::none_of(_poolItem.begin(), _poolItem.end(), [&](const engine::Ref<T>& r) { return r.Get() == item; }))
        _poolItem.push_back(item);
      auto it = std::find_if(_popItems.begin(), _popItems.end(), [&](const engine::Ref<T>& r) { return r.Get() == item; });
      if (it != _popItems.end()) _popItems.erase(it);
      if (StorageParent* holder = _pushItemStorage.Get()) {
        item->transform()->SetParent(holder->transform(), true);
        _onPush.Invoke(item);
      }
    }

    void PushItemClear() {
      while (!_poolItem.empty()) {
        T* item = _poolItem.back().Get();
        _poolItem.pop_back();
        if (item) engine::Object::Destroy(item->sceneObject());
      }
    }
  };

  std::shared_ptr<Core> core_;
};

}  // namespace Core::ObjectPool
