#pragma once

namespace Core::UI {

template <class T>
class BaseUIView;

template <class T = void>
class IAttachChild;

// Told of each child view opened with it.
template <>
class IAttachChild<void> {
 public:
  virtual ~IAttachChild() = default;
  virtual void Attached(BaseUIView<void>* child) = 0;
};

// A view that names T as a child view that opens with it; Attached passes
// the child on as a T (none when it is of another class). A view with
// several child classes lists them as
//   using AttachTypes = std::tuple<UIChildA, UIChildB>;
// and overrides Attached itself to hand each child to its OnAttached.
template <class T>
class IAttachChild : public virtual IAttachChild<void> {
 public:
  virtual void OnAttached(T* child) = 0;
  void Attached(BaseUIView<void>* child) override { OnAttached(dynamic_cast<T*>(child)); }
};

}  // namespace Core::UI
