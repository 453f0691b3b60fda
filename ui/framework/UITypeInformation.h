#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <type_traits>
#include <vector>

#include "ui/framework/Layer.h"
#include "ui/framework/OptionAttribute.h"
#include "util/TypeName.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine
namespace Core::ObjectPool {
template <class T>
class PoolStorage;
}

namespace Core::UI {

template <class T>
class BaseUIView;
template <class T>
class IUIContext;
class UIViewContext;

// The view manager's registry entry of one view class: its description,
// its open views (oldest first), the children attached with them, the
// whole-class show state and the pool of closed instances.
//
// Views register by class (Register<TView>, also done on first use of the
// class's typed operations); the registry keeps them in the fixed registry
// order. Lookups answer none while no view manager exists. Main thread only.
class UITypeInformation {
 public:
  struct Registration {
    std::type_index type = std::type_index(typeid(void));
    std::string className;
    OptionAttribute option;
    std::optional<std::type_index> contextType;
    std::vector<std::type_index> attachTypes;
  };

  template <class TView>
  static void Register() {
    if constexpr (requires { TView::ViewOption(); }) {
      static const bool done = [] {
        Registration r;
        r.type = std::type_index(typeid(TView));
        r.className = TypeName<TView>::Short();
        r.option = TView::ViewOption();
        if constexpr (requires { typename TView::ContextType; })
          r.contextType = std::type_index(typeid(typename TView::ContextType));
        if constexpr (requires { typename TView::AttachTypes; }) {
          r.attachTypes = AttachList(static_cast<typename TView::AttachTypes*>(nullptr));
        }
        Add(std::move(r));
        // The child classes are known from here on, used or not.
        if constexpr (requires { typename TView::AttachTypes; })
          RegisterAll(static_cast<typename TView::AttachTypes*>(nullptr));
        return true;
      }();
      (void)done;
    }
  }
  static void Add(Registration registration);

  // The first entry (registry order) that contains the type (a view class or
  // its context class); none without a view manager.
  static UITypeInformation* Find(std::type_index type);
  // The first entry registered under the view name.
  static UITypeInformation* FindByName(std::string_view uiViewName);
  static UITypeInformation* FindByClassName(std::string_view className);
  // Every entry in registry order (also without a view manager).
  static const std::vector<UITypeInformation*>& All();
  static bool IsAvailable();

  UITypeInformation(Registration registration);
  ~UITypeInformation();
  UITypeInformation(const UITypeInformation&) = delete;
  UITypeInformation& operator=(const UITypeInformation&) = delete;

  std::type_index Type;
  std::string ClassName;
  OptionAttribute Option;
  std::optional<std::type_index> ContextType;
  std::vector<std::type_index> AttachUITypes;
  // Shown or hidden for the whole class; back to true when the last view of
  // the class closes.
  bool IsView = true;
  std::vector<std::shared_ptr<UIViewContext>> OpenUIViews;
  std::vector<std::weak_ptr<UIViewContext>> AttachedUIViews;
  // Pooled classes: the loaded template and the pool of closed instances.
  const engine::Template* Resource = nullptr;
  std::unique_ptr<Core::ObjectPool::PoolStorage<BaseUIView<void>>> Pool;

  bool IsOpened() const { return !OpenUIViews.empty(); }
  bool IsContext() const { return ContextType.has_value(); }
  int OpenCount() const { return static_cast<int>(OpenUIViews.size()); }
  bool Contains(std::type_index type) const;

  // Opens a view of the class (see Manager for the rules); none without a
  // view manager, or when the template cannot be made.
  BaseUIView<void>* OpenAndGet(engine::Transform* parent, std::optional<Layer> layer,
                               std::shared_ptr<IUIContext<void>> context, const std::string& id,
                               std::optional<bool> is_new);
  BaseUIView<void>* OpenAndGet(engine::SceneObject* parent, std::optional<Layer> layer,
                               std::shared_ptr<IUIContext<void>> context, const std::string& id,
                               std::optional<bool> is_new);
  BaseUIView<void>* GetLast() const;
  BaseUIView<void>* GetOpenUIById(const std::string& id) const;
  UIViewContext* GetUIView(const BaseUIView<void>* view) const;
  UIViewContext* GetUIView(const std::string& id) const;
  // Animated close of the context holding the view.
  void Close(BaseUIView<void>* view);
  // Newest first; each drops its stacked contexts and closes.
  void CloseAll(bool is_immediate);
  void SetView(bool is_view);
  void SetViewLast(bool is_view);
  void SetActiveLast(bool is_active);
  bool AnyActive() const;
  bool AnyRendering() const;
  void ClearPool();

  // The last opened view as H when the class answers H.
  template <class H>
  H* GetHandler() const {
    BaseUIView<void>* last = GetLast();
    return last ? dynamic_cast<H*>(last) : nullptr;
  }

  // --- the view contexts' side ---
  void OnContextClosed(UIViewContext* context);
  // A view was destroyed by other means (its parent went): its context goes.
  void OnViewDestroyed(const BaseUIView<void>* view);
  // Forgets open views, pools and loaded templates (a clean engine).
  void ForgetRuntimeState();

 private:
  template <class... Ts>
  static std::vector<std::type_index> AttachList(std::tuple<Ts...>*) {
    return {std::type_index(typeid(Ts))...};
  }
  template <class... Ts>
  static void RegisterAll(std::tuple<Ts...>*) {
    (Register<Ts>(), ...);
  }

  std::shared_ptr<UIViewContext> NewContext(engine::Transform* parent, std::shared_ptr<IUIContext<void>> context,
                                            const std::string& id);
  bool EnsurePool();
  void OpenChildren(BaseUIView<void>* view);
};

}  // namespace Core::UI
