/*
 * Draws a heading row of the book's index and handles its taps. The fold state set by SetFoldState
 * picks the open or fold mark and later also the click sound. Icons load asynchronously, so
 * SetIcon records the wanted path and a finished load is used only while that path is still the
 * wanted one. A tap runs the owner's callback, then marks the row and plays the sound.
 */
#include "features/collections/book/UIPictorialIndexParent.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookParts.h"
#include "services/AssetsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {

// Switches the whole object, children included, and does nothing when the reference is empty.
void Show(const engine::Ref<engine::Image>& image, bool on) {
  if (engine::Image* i = image.Get()) i->sceneObject()->SetActive(on);
}
}  // namespace

UIPictorialIndexParent* UIPictorialIndexParent::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "PanelParent", {280, 56}, {0, 0});
  auto* view = root->AddComponent<UIPictorialIndexParent>();
  engine::Transform* t = root->transform();
  view->ImageSelectedParent = UiParts::Panel(t, "ImageSelectedParent", {280, 56}, {0, 0}, UITheme::BlueGreyPanel(0.35f));
  view->ButtonParent =
      UiParts::CaptionButton(t, "ButtonParent", {280, 56}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  view->ImageParentIcon = UiParts::Panel(t, "ImageParentIcon", {40, 40}, {-110, 0}, UITheme::BlueGreyPanel(0.5f));
  view->TextParentLabel = UiParts::RichLabel(t, "TextParentLabel", {190, 50}, {0, 0}, 22);
  view->ImageOpen = UiParts::Panel(t, "ImageOpen", {20, 20}, {120, 0}, UITheme::BlueGreyPanel(0.8f));
  view->ImageFold = UiParts::Panel(t, "ImageFold", {20, 20}, {120, 0}, UITheme::BlueGreyPanel(0.5f));
  // The marker's label is a child of this object, so switching acVisitBg shows or hides both.
  engine::SceneObject* visit = UiParts::Rect(t, "acVisitBg", {280, 56}, {0, 0});
  view->acVisitBg = visit;
  view->TextNotVisitLabel = UiParts::RichLabel(visit->transform(), "TextNotVisitLabel", {200, 40}, {0, 0}, 18);
  visit->SetActive(false);
  view->_parentSubNoti = PictorialBookParts::RedDot(t, "ParentSubNoti", {18, 18}, {130, 20});
  // What the row draws over its button (icon, label, fold marks, the
  // not-visited marker, the red dot) lets touches through to it.
  for (engine::SceneObject* over :
       {view->ImageParentIcon->sceneObject(), view->TextParentLabel->sceneObject(), view->ImageOpen->sceneObject(),
        view->ImageFold->sceneObject(), view->acVisitBg.Get(), view->_parentSubNoti.Get()}) {
    over->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  engine::Ref<UIPictorialIndexParent> self(view);
  // No sound is attached here because it depends on the fold state at the tap; OnClickParentButton
  // plays it.
  view->ButtonParent->onClick.Add([self] {
    if (UIPictorialIndexParent* p = self.Get()) p->OnClickParentButton();
  });
  return view;
}

void UIPictorialIndexParent::SetLabel(const std::string& label, PictorialFoldState /*state*/) {
  UiParts::SetText(TextParentLabel.Get(), label);
  UiParts::Write(TextNotVisitLabel.Get(), "pictorialUI_config_12");
}

void UIPictorialIndexParent::SetSelected(bool selected) { Show(ImageSelectedParent, selected); }

void UIPictorialIndexParent::SetIcon(const std::string& path) {
  engine::Image* icon = ImageParentIcon.Get();
  if (!icon) return;
  // The path is recorded even when empty, so a load still running for an earlier icon fails its
  // check and cannot fill the hidden image.
  iconPath_ = path;
  if (path.empty()) {
    icon->sceneObject()->SetActive(false);
    return;
  }
  icon->sceneObject()->SetActive(true);
  // A later icon asked in the meantime wins.
  engine::Ref<UIPictorialIndexParent> self(this);
  // If "a" is asked for and then "b", the arrival of "a" finds iconPath_ equal to "b" and is
  // refused, whichever load ends first.
  PictorialBookParts::LoadSpriteInto(GetInstanceID(), path, ImageParentIcon,
                                     [self, path] { return self && self->iconPath_ == path; });
}

// Both marks lie at the same place and at most one is shown; None hides both.
void UIPictorialIndexParent::SetFoldState(PictorialFoldState state) {
  _foldState = state;
  Show(ImageOpen, state == PictorialFoldState::Open);
  Show(ImageFold, state == PictorialFoldState::Fold);
}

void UIPictorialIndexParent::SetParentNoti(bool active) {
  if (engine::SceneObject* dot = _parentSubNoti.Get()) dot->SetActive(active);
}

void UIPictorialIndexParent::SetTextNovisitLabel(bool isShow) {
  if (engine::SceneObject* marker = acVisitBg.Get()) marker->SetActive(isShow);
}

void UIPictorialIndexParent::OnClickParentButton() {
  // The state is read before the callback, which may rebind this row and change it. A row that was
  // None at the tap plays the tab sound even if the callback opens it.
  const PictorialFoldState state = _foldState;
  if (_onClickParentButton) _onClickParentButton();
  // The mark is set after the callback and so overrides whatever selection the callback drew.
  SetSelected(true);
  EngineEventExtensions::Play(state == PictorialFoldState::None ? UISoundType::SelectTab : UISoundType::MenuSpread);
}

void UIPictorialIndexParent::OnDestroy() {
  // Loads are only started for non-empty paths, so clearing the path makes every pending check
  // fail before the sprite is released.
  iconPath_.clear();
  PictorialBookParts::ReleaseSprite(ImageParentIcon);
  engine::Behaviour::OnDestroy();
}
