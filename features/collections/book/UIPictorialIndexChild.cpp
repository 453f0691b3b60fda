/*
 * Draws an entry row of the book's index and passes its taps on. Build stacks the selection mark,
 * button, label and red dot, and the button leads to OnClickChildButton, which runs the owner's
 * callback and then marks the row. The setters each change one part and keep no other record, so
 * whoever binds the row sets every part that may differ from the last binding.
 */
#include "features/collections/book/UIPictorialIndexChild.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookParts.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
}  // namespace

UIPictorialIndexChild* UIPictorialIndexChild::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "PanelChild", {280, 56}, {0, 0});
  auto* view = root->AddComponent<UIPictorialIndexChild>();
  engine::Transform* t = root->transform();
  view->ImageSelectedChild = UiParts::Panel(t, "ImageSelectedChild", {260, 52}, {10, 0}, UITheme::BlueGreyPanel(0.3f));
  view->ButtonChild =
      UiParts::CaptionButton(t, "ButtonChild", {260, 52}, {10, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  view->TextChildLabel = UiParts::RichLabel(t, "TextChildLabel", {220, 48}, {20, 0}, 20);
  view->_childSubNoti = PictorialBookParts::RedDot(t, "ChildSubNoti", {16, 16}, {130, 18});
  // The label and the red dot lie over the row's button: touches go through.
  for (engine::SceneObject* over : {view->TextChildLabel->sceneObject(), view->_childSubNoti.Get()}) {
    over->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  engine::Ref<UIPictorialIndexChild> self(view);
  // The sound is tied to this listener, so calling OnClickChildButton directly runs the callback
  // and the mark without passing through it.
  EngineEventExtensions::AddListener(view->ButtonChild.Get(), [self] {
    if (UIPictorialIndexChild* c = self.Get()) c->OnClickChildButton();
  }, UISoundType::SelectTab);
  return view;
}

void UIPictorialIndexChild::SetLabel(const std::string& label) { UiParts::SetText(TextChildLabel.Get(), label); }

void UIPictorialIndexChild::SetSelected(bool selected) {
  if (engine::Image* mark = ImageSelectedChild.Get()) mark->sceneObject()->SetActive(selected);
}

void UIPictorialIndexChild::SetcChildNoti(bool active) {
  if (engine::SceneObject* dot = _childSubNoti.Get()) dot->SetActive(active);
}

// The mark goes on after the callback, so the row ends up marked even if the callback unmarked it,
// and also when no callback is set.
void UIPictorialIndexChild::OnClickChildButton() {
  if (_onClickChildButton) _onClickChildButton();
  SetSelected(true);
}
