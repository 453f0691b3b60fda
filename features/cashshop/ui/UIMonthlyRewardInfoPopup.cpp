/*
 * Builds and runs a small info popup with a title, a description and a close button. BuildTemplate
 * assembles the object tree and wires the outside press; Awake later fills the title and wires the
 * button, while the body text comes from the caller through SetDesc. Both ways of closing end in
 * Hide, which acts once per instance.
 */
#include "features/cashshop/ui/UIMonthlyRewardInfoPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {}  // namespace

void UIMonthlyRewardInfoPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Awake reads titleLabel and closeButton, so the root stays inactive until both are set, and its
  // former state comes back at the end.
  root.SetActive(false);
  auto* popup = root.AddComponent<UIMonthlyRewardInfoPopup>();
  engine::Image* frame = UiParts::Panel(root.transform(), "Frame", {240, 300}, {0, 0}, UITheme::SlatePanel(0.08f));
  engine::Transform* t = frame->transform();
  popup->titleLabel = UiParts::RichLabel(t, "Title", {200, 30}, {0, 125}, 18);
  popup->closeButton =
      UiParts::CaptionButton(t, "Close", {36, 30}, {100, 125}, UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontSmall);
  popup->descLabel = UiParts::RichLabel(t, "Desc", {220, 230}, {0, -20}, 14);
  auto* outside = frame->sceneObject()->AddComponent<Core::UI::View::Element::ElementOutsideClick>();
  const engine::Ref<UIMonthlyRewardInfoPopup> self(popup);
  outside->AddOnClick([self] {
    if (self) self->OnClickOutside();
  });
  root.SetActive(wasActive);
}

void UIMonthlyRewardInfoPopup::Awake() {
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(titleLabel.Get(), StringsFace::Text("storeUI_info"));
  if (!closeButton) return;
  const engine::Ref<UIMonthlyRewardInfoPopup> self(this);
  EngineEventExtensions::AddListener(
      closeButton->onClick, [self] { if (self) self->Hide(); }, UISoundType::PopupClose);
}

void UIMonthlyRewardInfoPopup::SetDesc(const std::string& descKey) {
  UiParts::SetText(descLabel.Get(), StringsFace::Text(descKey));
}

void UIMonthlyRewardInfoPopup::OnClickOutside() {
  // Only this path asks about the tutorial; the close button calls Hide directly.
  if (!sceneObject()->activeInHierarchy() || TutorialsFace::Get().IsPlayingNormal()) return;
  Hide();
}

void UIMonthlyRewardInfoPopup::Hide() {
  if (_closed) return;
  // Set before closing, so a second press or a nested call returns at once.
  _closed = true;
  if (Information()) {
    Close();
  } else {
    sceneObject()->SetActive(false);
  }
}
