#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Component;
}

namespace Core::UI {

class UITypeInformation;
template <class T>
class BaseUIView;

template <class T = void>
class IUIContext;

// A context object: the data a caller hands to a view, which opens that
// view with itself. Contexts are shared: a view keeps a stack of them.
template <>
class IUIContext<void> : public std::enable_shared_from_this<IUIContext<void>> {
 public:
  virtual ~IUIContext() = default;
  // The registry entry of the view it opens.
  virtual UITypeInformation* Information() const = 0;
  virtual void SetInformation(UITypeInformation* information) = 0;
  virtual BaseUIView<void>* Open(engine::Component* parent, const std::string& id,
                                 std::optional<bool> is_new = std::nullopt) = 0;
};

// What a view class implements to receive contexts of type T; the view
// manager delivers them before OnOpen, and again when an earlier stacked
// context comes back.
class IUIContextReceiver {
 public:
  virtual ~IUIContextReceiver() = default;
  virtual void DeliverContext(const std::shared_ptr<IUIContext<void>>& context) = 0;
};

template <class T>
class IUIContext : public IUIContextReceiver {
 public:
  using ContextType = T;
  virtual void OnSetContext(const std::shared_ptr<T>& context) = 0;

  void DeliverContext(const std::shared_ptr<IUIContext<void>>& context) override {
    if (auto typed = std::dynamic_pointer_cast<T>(context)) OnSetContext(typed);
  }
};

}  // namespace Core::UI
