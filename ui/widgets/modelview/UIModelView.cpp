/*
 * Remembers the context last asked for and applies it on each enable, so hiding the screen unloads
 * the actor without losing the request.
 */
#include "ui/widgets/modelview/UIModelView.h"

#include "engine/core/SceneObject.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"

UIModelView* UIModelView::Build(engine::SceneObject& area) {
  UIActorModelViewPanel::BuildTemplate(area);
  auto* view = area.AddComponent<UIModelView>();
  view->panel_ = area.GetComponent<UIActorModelViewPanel>();
  return view;
}

void UIModelView::Show(const UIActorModelViewContext& context) {
  context_ = context;
  UIActorModelViewPanel* panel = panel_.Get();
  if (panel && isActiveAndEnabled()) panel->ApplyModel(*context_);
}

void UIModelView::Clear() {
  context_.reset();
  if (UIActorModelViewPanel* panel = panel_.Get()) panel->UnloadActorModel();
}

// The context is empty before the first Show and after Clear, and then nothing loads.
void UIModelView::OnEnable() {
  UIActorModelViewPanel* panel = panel_.Get();
  if (panel && context_) panel->ApplyModel(*context_);
}

void UIModelView::OnDisable() {
  if (UIActorModelViewPanel* panel = panel_.Get()) panel->UnloadActorModel();
}
