/*
 * Passes a view's close, escape and destroy events on to the registry entry of its own class.
 * ClassInformation is the common step: Close, Escape, Context and the destroy hooks look the entry
 * up through it and skip that work when there is none. Closing goes through the entry, while
 * CloseEvent only runs the view's own hook and callback.
 */
#include "ui/framework/BaseUIView.h"

#include "ui/framework/Manager.h"
#include "ui/framework/UITypeInformation.h"
#include "ui/framework/UIViewContext.h"

namespace Core::UI {

const std::string& BaseUIView<void>::Id() {
  // Made on first use and then kept; setting an empty id brings the instance id back.
  if (_id.empty()) _id = std::to_string(GetInstanceID());
  return _id;
}

void BaseUIView<void>::CloseEvent() {
  OnClose();
  // Taken out of the member before the call, so a callback that sets a new one through SetOnClose
  // does not lose it.
  std::function<void()> callback = std::move(_onClose);
  _onClose = nullptr;
  if (callback) callback();
}

BaseUIView<void>* BaseUIView<void>::SetOnClose(std::function<void()> callback) {
  _onClose = std::move(callback);
  return this;
}

UITypeInformation* BaseUIView<void>::ClassInformation() const {
  // typeid(*this) names the most derived class, so this base method finds the entry of the actual
  // view.
  return UITypeInformation::Find(std::type_index(typeid(*this)));
}

void BaseUIView<void>::Close() {
  if (UITypeInformation* entry = ClassInformation()) entry->Close(this);
}

void BaseUIView<void>::Escape() {
  if (UITypeInformation* entry = ClassInformation()) {
    // A copy, because a child's OnEscape can close it and change the list being walked.
    const auto attached = entry->AttachedUIViews;
    for (const auto& weak : attached) {
      if (auto ctx = weak.lock())
        if (BaseUIView<void>* child = ctx->View()) child->OnEscape();
    }
  }
  OnEscape();
}

UIViewContext* BaseUIView<void>::Context() {
  UITypeInformation* entry = ClassInformation();
  return entry ? entry->GetUIView(this) : nullptr;
}

engine::RectTransform* BaseUIView<void>::RectFrame() {
  if (Manager::IsShuttingDown()) return nullptr;
  if (!_rectFrame) _rectFrame = dynamic_cast<engine::RectTransform*>(transform());
  return _rectFrame.Get();
}

void BaseUIView<void>::OnEscape() { Close(); }

// A view made under a parent that is now being destroyed closes at once, its
// close steps and back-key removal included (a pooled view hears it through
// its pool object). Views under the manager's own layers go with the manager.
void BaseUIView<void>::OnBeforeDestroy(engine::SceneObject& root) {
  // The view's own destruction is left to OnDestroy; this handles a destroyed ancestor.
  if (&root == sceneObject() || Manager::IsShuttingDown() || !Manager::Exists()) return;
  const Manager* manager = Manager::instance();
  if (!manager || manager->sceneObject() == &root || manager->transform()->IsChildOf(root.transform())) return;
  UITypeInformation* entry = ClassInformation();
  if (!entry || entry->Option.isPool) return;
  if (UIViewContext* context = entry->GetUIView(this)) context->CloseAll(true);
}

void BaseUIView<void>::OnDestroy() {
  if (Manager::IsShuttingDown()) return;
  if (UITypeInformation* entry = ClassInformation()) entry->OnViewDestroyed(this);
}

}  // namespace Core::UI
