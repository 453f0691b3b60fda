/*
 * Shows a small window with a buff's icon, name and description, which closes on its confirm
 * button or on a press outside it. Build makes it hidden; Show looks up the buff and switches the
 * window on, and SetPosition then moves it next to a given transform. While it is open, Update
 * watches for outside presses.
 */
#include "features/rankings/ui/UIRankingBuffTooltipPopup.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GamebuffActData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/ui/RankingBuffIcon.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

UIRankingBuffTooltipPopup* UIRankingBuffTooltipPopup::Build(engine::Transform* parent) {
  engine::SceneObject* root =
      UiParts::Panel(parent, "_buffTooltip", {420, 220}, {0, 0}, UITheme::VioletPanel(0.97f))->sceneObject();
  // Awake needs the button and label that are set further down, so the object is off before the
  // component is added and stays off until Show.
  root->SetActive(false);
  auto* tooltip = root->AddComponent<UIRankingBuffTooltipPopup>();
  engine::Transform* t = root->transform();
  tooltip->_buffIcon = UiParts::Panel(t, "_buffIcon", {64, 64}, {-160, 60}, UITheme::VioletPanel(1.0f));
  tooltip->_buffNameLabel = UiParts::RichLabel(t, "_buffNameLabel", {300, 40}, {40, 70}, 22);
  tooltip->_buffDescLabel = UiParts::RichLabel(t, "_buffDescLabel", {400, 90}, {0, -10}, 18);
  engine::RichTextLabel* caption = nullptr;
  tooltip->_confirmButton = UiParts::CaptionButton(t, "_confirmButton", {160, 44}, {0, -80}, UITheme::kWineButton,
                                                   "_confirmButtonLabel", UITheme::kFontBody, &caption);
  tooltip->_confirmLabel = caption;
  return tooltip;
}

void UIRankingBuffTooltipPopup::Awake() {
  _rect = engine::RectTransform::Of(sceneObject());
  engine::Ref<UIRankingBuffTooltipPopup> self(this);
  if (engine::Button* confirm = _confirmButton.Get()) {
    confirm->onClick.Add([self] {
      if (UIRankingBuffTooltipPopup* tooltip = self.Get()) tooltip->Hide();
    });
  }
  UiParts::Write(_confirmLabel.Get(), "popUp_btn_confirm");
}

void UIRankingBuffTooltipPopup::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
  // Hide only switches the object off and keeps the icon, so the icon is released here.
  RankingBuffIcon::Release(_buffIcon.Get());
}

bool UIRankingBuffTooltipPopup::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

void UIRankingBuffTooltipPopup::Show(int buffKey) {
  sceneObject()->SetActive(true);
  const GameBuffData::Ptr buff = GameBuffData::Find(buffKey);
  if (!buff) return;
  // Two lookups: the buff's row names its act row, which supplies the icon and name, while the
  // description is found by the buff key itself.
  const GamebuffActData::Ptr act = GamebuffActData::Find(buff->buffActKey);
  if (!act) return;
  _buffKey = buffKey;
  RankingBuffIcon::Show(_buffIcon.Get(), sceneObject()->GetInstanceID(), *act, _iconLoads);
  UiParts::Write(_buffNameLabel.Get(), act->abnormalName.str());
  UiParts::SetText(_buffDescLabel.Get(), GameStringData::GetBuffTooltipText(buffKey, nullptr, 1));
}

void UIRankingBuffTooltipPopup::SetPosition(engine::Transform* refTr, engine::Vector2 offset) {
  // The window is first put on the reference's position, then shifted in anchored units: from an
  // anchored (100, 50), an offset of (0, -40) gives (100, 10). Without a reference the offset adds
  // to the present place, so repeated calls move it further. The shift needs the rect that Awake
  // stores.
  if (refTr) transform()->SetPosition(refTr->position());
  if (engine::RectTransform* rect = _rect.Get()) rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
}

void UIRankingBuffTooltipPopup::Hide() {
  if (sceneObject()) sceneObject()->SetActive(false);
}

void UIRankingBuffTooltipPopup::Update() {
  // The mouse button or the first touch: on the phone a tap beside the
  // tooltip closes it as a click does.
  engine::Vector2 at;
  // The point is read only after PressBegan has returned true. A hidden tooltip does not ask for
  // presses at all.
  if (!IsShow() || !Core::UI::View::Element::ElementOutsideClick::PressBegan(at)) return;
  // A press inside leaves the window open, so the confirm button can still receive its click.
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(_rect.Get(), at)) Hide();
}

std::string UIRankingBuffTooltipPopup::NameText() const {
  return _buffNameLabel.Get() ? _buffNameLabel->text() : std::string();
}

std::string UIRankingBuffTooltipPopup::DescriptionText() const {
  return _buffDescLabel.Get() ? _buffDescLabel->text() : std::string();
}
