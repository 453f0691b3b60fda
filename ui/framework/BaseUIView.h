#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/Layer.h"
#include "ui/framework/UITypeInformation.h"
#include "ui/framework/UIWindow.h"

namespace Core::UI {

class UIViewContext;

template <class T = void>
class BaseUIView;

// The view base the manager works with: a window (UIWindow) on a view
// template's root. The manager runs the window's open and close hooks and
// these animation hooks while the view opens, animates and closes;
// the animation hooks return a routine (or none) that the manager runs on
// its own component, so that it survives the view's deactivation.
template <>
class BaseUIView<void> : public UIWindow {
 public:
  // The id; a view without one reports its instance id as text.
  virtual const std::string& Id();
  virtual void SetId(std::string id) { _id = std::move(id); }

  void OpenEvent() { OnOpen(); }
  // OnClose, then the one-shot close callback (then forgotten).
  void CloseEvent();
  BaseUIView<void>* SetOnClose(std::function<void()> callback);
  // Animated close through the class's registry entry.
  void Close();
  // The escape hook of every attached child view, then its own.
  void Escape() override;
  // The view's context in its class's entry (none when not open).
  UIViewContext* Context();
  // The view's rect frame; none while the client quits, restarts or closes.
  engine::RectTransform* RectFrame();
  // The registry entry of this view's own class.
  UITypeInformation* ClassInformation() const;

  virtual engine::Routine OnOpenAnimation() { return {}; }
  virtual void OnOpenAnimationComplete() {}
  virtual engine::Routine OnCloseAnimation() { return {}; }
  virtual void OnCloseAnimationComplete() {}
  // By default the view closes itself.
  void OnEscape() override;

 protected:
  void OnDestroy() override;
  void OnBeforeDestroy(engine::SceneObject& root) override;

 private:
  std::string _id;
  std::function<void()> _onClose;
  engine::Ref<engine::RectTransform> _rectFrame;
};

// The base of every view class T. Its static operations give type-safe
// access to T's registry entry; T describes itself with
//   static Core::UI::OptionAttribute ViewOption();
// and, when it takes contexts, implements Core::UI::IUIContext<TContext>.
// Every static operation does nothing (or answers false, zero, none or the
// empty text) while T has no registry entry, e.g. before the view manager
// exists.
template <class T>
class BaseUIView : public BaseUIView<void> {
 public:
  // T's registry entry (T registers on first use); none without a manager.
  static UITypeInformation* Information() {
    UITypeInformation::Register<T>();
    if (!UITypeInformation::IsAvailable()) return nullptr;
    if (!_typeInformation) _typeInformation = UITypeInformation::Find(std::type_index(typeid(T)));
    return _typeInformation;
  }

  static T* OpenAndGet(const std::string& id = {}) { return Open(nullptr, std::nullopt, id); }
  static T* OpenAndGet(engine::Component* parent, const std::string& id) {
    return Open(parent ? parent->transform() : nullptr, std::nullopt, id);
  }
  static T* OpenAndGet(engine::SceneObject* parent, const std::string& id) {
    return Open(parent ? parent->transform() : nullptr, std::nullopt, id);
  }
  static T* OpenAndGet(Layer input_layer, const std::string& id) { return Open(nullptr, input_layer, id); }

  static T* Get() {
    UITypeInformation* info = Information();
    return info ? dynamic_cast<T*>(info->GetLast()) : nullptr;
  }
  static bool TryGetLastOpened(T*& ui_view) {
    ui_view = Get();
    return ui_view != nullptr;
  }
  static bool TryGetOpenedUIById(const std::string& id, T*& ui_view) {
    UITypeInformation* info = Information();
    ui_view = info ? dynamic_cast<T*>(info->GetOpenUIById(id)) : nullptr;
    return ui_view != nullptr;
  }
  static bool IsOpened() {
    UITypeInformation* info = Information();
    return info && info->IsOpened();
  }
  static int OpenUICount() {
    UITypeInformation* info = Information();
    return info ? info->OpenCount() : 0;
  }
  static bool IsActive() {
    UITypeInformation* info = Information();
    return info && info->AnyActive();
  }
  static bool IsRenderering() {
    UITypeInformation* info = Information();
    return info && info->AnyRendering();
  }
  static bool IsViewForType() {
    UITypeInformation* info = Information();
    return info && info->IsView;
  }
  static std::string UIViewName() {
    UITypeInformation* info = Information();
    return info ? info->Option.UIViewName : std::string();
  }
  static void SetViewForUIType(bool is_view) {
    if (UITypeInformation* info = Information()) info->SetView(is_view);
  }
  static void SetViewLastOpened(bool is_view) {
    if (UITypeInformation* info = Information()) info->SetViewLast(is_view);
  }
  static void SetActiveLastOpened(bool is_active) {
    if (UITypeInformation* info = Information()) info->SetActiveLast(is_active);
  }
  static void CloseLastOpened() {
    UITypeInformation* info = Information();
    if (info && info->GetLast()) info->Close(info->GetLast());
  }
  static void CloseAll(bool is_immediate) {
    if (UITypeInformation* info = Information()) info->CloseAll(is_immediate);
  }
  static void ClearPool() {
    if (UITypeInformation* info = Information()) info->ClearPool();
  }

  // This view's own show state, through its context.
  bool IsView();
  void SetView(bool is_view);
  void SetActive(bool active);

 private:
  static T* Open(engine::Transform* parent, std::optional<Layer> layer, const std::string& id) {
    UITypeInformation* info = Information();
    if (!info) return nullptr;
    return dynamic_cast<T*>(info->OpenAndGet(parent, layer, nullptr, id, std::nullopt));
  }

  static inline UITypeInformation* _typeInformation = nullptr;
};

}  // namespace Core::UI

#include "ui/framework/UIViewContext.h"

namespace Core::UI {

template <class T>
bool BaseUIView<T>::IsView() {
  UIViewContext* context = Context();
  return context && context->IsView();
}
template <class T>
void BaseUIView<T>::SetView(bool is_view) {
  if (UIViewContext* context = Context()) context->SetView(is_view);
}
template <class T>
void BaseUIView<T>::SetActive(bool active) {
  if (UIViewContext* context = Context()) context->SetActive(active);
}

}  // namespace Core::UI
