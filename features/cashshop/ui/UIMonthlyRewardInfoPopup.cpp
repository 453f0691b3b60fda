#include "features/cashshop/ui/UIMonthlyRewardInfoPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashShopUiParts.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ElementOutsideClick.h"
#include "util/EngineEventExtensions.h"

namespace {
using P = CashShopUiParts;
}  // namespace

void UIMonthlyRewardInfoPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* popup = root.AddComponent<UIMonthlyRewardInfoPopup>();
  engine::Image* frame = P::Panel(root.transform(), "Frame", {240, 300}, {0, 0}, 0.08f);
  engine::Transform* t = frame->transform();
  popup->titleLabel = P::Label(t, "Title", {200, 30}, {0, 125}, 18);
  popup->closeButton = P::Button(t, "Close", {36, 30}, {100, 125});
  popup->descLabel = P::Label(t, "Desc", {220, 230}, {0, -20}, 14);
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
  P::SetText(titleLabel.Get(), StringsFace::Text("storeUI_info"));
  if (!closeButton) return;
  const engine::Ref<UIMonthlyRewardInfoPopup> self(this);
  EngineEventExtensions::AddListener(
      closeButton->onClick, [self] { if (self) self->Hide(); }, kCloseSound);
}

void UIMonthlyRewardInfoPopup::SetDesc(const std::string& descKey) {
  P::SetText(descLabel.Get(), StringsFace::Text(descKey));
}

void UIMonthlyRewardInfoPopup::OnClickOutside() {
  if (!sceneObject()->activeInHierarchy() || TutorialsFace::Get().IsPlayingNormal()) return;
  Hide();
}

void UIMonthlyRewardInfoPopup::Hide() {
  if (_closed) return;
  _closed = true;
  if (Information()) {
    Close();
  } else {
    sceneObject()->SetActive(false);
  }
}
