#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/UIRelativeSibling.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/framework/UITemplateBehaviourBase.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "util/SingleInstance.h"
#include "util/TypeName.h"

namespace KVUI {

// The base of panel components built from a stored UI template. Each panel
// type T has at most one default instance, made on the first request and
// handed out again on every later one; extra instances can be made at once
// or asynchronously. A synchronously made instance goes under the canvas of
// its sibling group in the fixed sibling order.
//
//   class UIInventoryPanel : public KVUI::UITemplateBehaviour<UIInventoryPanel> {
//    public:
//     static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
//       return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Inventory/UIInventoryPanel");
//     }
//   };
//   UIInventoryPanel* panel = UIInventoryPanel::CreateOrGetDefault(nullptr);
//
// The template's root object must carry the T component.
template <class T>
class UITemplateBehaviour : public UITemplateBehaviourBase {
 public:
  // The default instance, made on first call (or again once the old one is
  // gone); `forceParent` replaces the canvas parent and is ignored when the
  // default already exists.
  static T* CreateOrGetDefault(engine::Transform* forceParent = nullptr) {
    Register();
    if (T* live = GetDefault()) return live;
    engine::SceneObject* object = _Instantiate(forceParent);
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component) {
      // A template without the panel's component is no panel: it would
      // otherwise stay alive and listed with nothing to release it.
      UIRelativeSibling::RemoveRelativeSiblingIndex(TypeKey(), object);
      UITemplateBehaviourManager::Release(object);
      return nullptr;
    }
    UITemplateBehaviourManager::RecordDefault(TypeKey(), object);
    component->_curType = TypeKey();
    component->_object = object;
    _baseDefault::Set(component);
    return component;
  }

  static T* GetDefault() { return static_cast<T*>(_baseDefault::Get()); }

  static void ReleaseDefault() {
    Register();
    if (!UITemplateBehaviourManager::HasDefault(TypeKey())) return;
    engine::SceneObject* object = UITemplateBehaviourManager::GetDefault(TypeKey());
    UIRelativeSibling::RemoveRelativeSiblingIndex(TypeKey(), object);
    UITemplateBehaviourManager::Release(object);
    UITemplateBehaviourManager::ForgetDefault(TypeKey());
    _baseDefault::Forget();
  }

  // A new instance that is not the default; its owner releases it.
  static T* Instantiate() {
    Register();
    engine::SceneObject* object = _Instantiate(nullptr);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // A new instance for `onResult` once loaded, active or not as asked. No
  // canvas parent and no sibling order; a failed load calls nothing.
  static void InstantiateAsync(std::function<void(T*)> onResult, bool activeSelf) {
    Register();
    UITemplateBehaviourManager::InstantiatePanelAsync(
        TypeKey(), [onResult = std::move(onResult), activeSelf](engine::SceneObject* object) {
          if (!object) return;
          object->SetActive(activeSelf);
          if (onResult) onResult(object->GetComponent<T>());
        });
  }

  // Releases this panel's object through the registry (not the default slot).
  void Release() { UITemplateBehaviourManager::Release(this->sceneObject()); }

  static const std::string& TypeKey() { return TypeName<T>::Full(); }

  // Makes the type known to the registry (done on first use).
  static void Register() {
    static const bool done = [] {
      UITemplateBehaviourManager::RegisterType(UITemplateBehaviourManager::TypeEntry{
          TypeKey(), TemplatePath(), [] { _baseDefault::Forget(); },
          [](engine::Transform* parent) -> engine::SceneObject* {
            T* t = CreateOrGetDefault(parent);
            return t ? t->sceneObject() : nullptr;
          }});
      return true;
    }();
    (void)done;
  }

 private:
  static std::string TemplatePath() {
    if constexpr (requires { T::TemplateAttribute(); }) {
      return T::TemplateAttribute().GetTemplatePath();
    } else {
      return std::string();
    }
  }

  static engine::SceneObject* _Instantiate(engine::Transform* forceParent) {
    return UITemplateBehaviourManager::InstantiatePanel(TypeKey(), forceParent);
  }

  // The default instance's slot: the process-wide one of this panel base,
  // apart from any slot T keeps for an instance of its own.
  using _baseDefault = SingleInstance<UITemplateBehaviour<T>>;
};

}  // namespace KVUI
