/*
 * Swaps the instance attached to a popup section as requests come and go. A new context drops the
 * old instance and starts an asynchronous load, whose callback parents the result under the view
 * and keeps it in _attached. The callback can run after the view is gone, so it reaches the view
 * only through a Ref.
 */
#include "ui/framework/UIViewAttachTemplate.h"

#include "assets/MirelAddressables.h"
#include "engine/ui/RectTransform.h"

namespace UI::Common::PopupWindow {

void UIViewAttachTemplate::OnSetContext(const std::shared_ptr<ContextPopupAttachTemplate>& context) {
  // A reused section holds one attached instance, never two.
  DropAttached();
  if (!context) return;
  engine::Ref<UIViewAttachTemplate> self(this);
  MirelAddressables::InstantiateAsync(GetInstanceID(), context->Path, [self](engine::SceneObject* instance) {
    UIViewAttachTemplate* view = self.Get();
    if (!instance) return;
    if (!view) {
      // With no view left to keep it in _attached, no later DropAttached could reach this
      // instance.
      MirelAddressables::ReleaseInstance(instance);
      return;
    }
    // Another request's load may have landed since OnSetContext cleared the section.
    view->DropAttached();
    instance->transform()->SetParent(view->transform(), true);
    view->_attached = instance;
  });
}

void UIViewAttachTemplate::OnClose() { DropAttached(); }

void UIViewAttachTemplate::DropAttached() {
  if (engine::SceneObject* attached = _attached.Get()) engine::Object::Destroy(attached);
  _attached = nullptr;
}

void UIViewAttachTemplate::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  Core::UI::BaseUIView<UIViewAttachTemplate>::OnDestroy();
}

void UIViewAttachTemplate::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  // The attached template brings its own parts and places itself.
  engine::RectTransform::Of(&root)->SetSizeDelta({1100, 240});
  root.AddComponent<UIViewAttachTemplate>();
  root.SetActive(wasActive);
}

}  // namespace UI::Common::PopupWindow
