#include "features/collections/book/UIPictorialIndexChild.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookParts.h"
#include "features/collections/ui/CollectionUiParts.h"
#include "services/PlatformFace.h"

namespace {
using P = CollectionUiParts;
constexpr const char* kTabSound = "event:/es2d/ui/select_tab";
}  // namespace

UIPictorialIndexChild* UIPictorialIndexChild::Build(engine::Transform* parent) {
  engine::SceneObject* root = P::Rect(parent, "PanelChild", {280, 56}, {0, 0});
  auto* view = root->AddComponent<UIPictorialIndexChild>();
  engine::Transform* t = root->transform();
  view->ImageSelectedChild = P::Panel(t, "ImageSelectedChild", {260, 52}, {10, 0}, 0.3f);
  view->ButtonChild = P::Button(t, "ButtonChild", {260, 52}, {10, 0});
  view->TextChildLabel = P::Label(t, "TextChildLabel", {220, 48}, {20, 0}, 20);
  view->_childSubNoti = PictorialBookParts::RedDot(t, "ChildSubNoti", {16, 16}, {130, 18});
  engine::Ref<UIPictorialIndexChild> self(view);
  view->ButtonChild->onClick.Add([self] {
    PlatformFace::PlayIfPresent(kTabSound);
    if (UIPictorialIndexChild* c = self.Get()) c->OnClickChildButton();
  });
  return view;
}

void UIPictorialIndexChild::SetLabel(const std::string& label) { P::SetText(TextChildLabel.Get(), label); }

void UIPictorialIndexChild::SetSelected(bool selected) {
  if (engine::Image* mark = ImageSelectedChild.Get()) mark->sceneObject()->SetActive(selected);
}

void UIPictorialIndexChild::SetcChildNoti(bool active) {
  if (engine::SceneObject* dot = _childSubNoti.Get()) dot->SetActive(active);
}

void UIPictorialIndexChild::OnClickChildButton() {
  if (_onClickChildButton) _onClickChildButton();
  SetSelected(true);
}
