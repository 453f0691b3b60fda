#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/UITypeInformation.h"

namespace Core::UI {

// The base of context classes: T1 is the context class itself, T2 the view
// class it opens. Contexts are shared objects (make them with
// std::make_shared): the view keeps them on its context stack.
//
//   auto context = std::make_shared<ContextPopup>();
//   context->Open(nullptr, "id");
template <class T1, class T2>
class BaseUIContext : public IUIContext<void> {
 public:
  BaseUIContext() : _lookup(&BaseUIView<T2>::Information) { _information = _lookup(); }

  UITypeInformation* Information() const override { return _information; }
  void SetInformation(UITypeInformation* information) override { _information = information; }

  // Opens T2 with this context under `parent` (its layer's canvas when none).
  BaseUIView<void>* Open(engine::Component* parent, const std::string& id,
                         std::optional<bool> is_new = std::nullopt) override {
    if (!_information && _lookup) _information = _lookup();
    if (!_information) return nullptr;
    std::shared_ptr<IUIContext<void>> self = weak_from_this().lock();
    if (!self) {
      engine::Log::Error("UI", "a view context must be a shared object to open its view");
      return nullptr;
    }
    BaseUIView<void>* view =
        _information->OpenAndGet(parent ? parent->transform() : nullptr, std::nullopt, self, id, is_new);
    _ui = view;
    return view;
  }

  // The view this context opened last (as its view class).
  template <class U = T2>
  U* UI() const {
    return dynamic_cast<U*>(_ui.Get());
  }

 private:
  UITypeInformation* (*_lookup)() = nullptr;
  UITypeInformation* _information = nullptr;
  engine::Ref<BaseUIView<void>> _ui;
};

}  // namespace Core::UI
