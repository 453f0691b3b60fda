/*
 * Shows reward steps in a fixed set of rows and closes by either of two buttons. Show prepares the
 * controls and brings the popup to the front, SetData hands each step to the row of the same
 * index, and Hide ends the shown state before it releases the default instance.
 */
#include "features/dungeons/ui/popups/UIInstantDungeonRewardInfoPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/popups/UIInstantDungeonRewardItem.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

void UIInstantDungeonRewardInfoPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({680, 480});
  auto* popup = root.AddComponent<UIInstantDungeonRewardInfoPopup>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "_background", {680, 480}, {0, 0}, UITheme::kNavyPanel)
      ->SetColor(engine::Color(0.08f, 0.1f, 0.16f, 0.98f));
  popup->titleText = UiParts::RichLabel(t, "titleText", {600, 50}, {0, 200}, 28);
  popup->_closeButton = UiParts::Button(t, "_closeButton", {40, 40}, {310, 210}, UITheme::kNavyPanel);
  for (int i = 0; i < kRows; ++i) {
    const std::string name = "uiInstantDungeonRewardItem" + std::to_string(i);
    // The rows are placed at y = 110, 5 and -100; at 96 high and 105 apart, they leave a gap of 9.
    popup->uiInstantDungeonRewardItems[static_cast<std::size_t>(i)] =
        UIInstantDungeonRewardItem::Build(t, name.c_str(), 110.0f - 105.0f * static_cast<float>(i));
  }
  popup->_confirmButton = UiParts::Button(t, "_confirmButton", {200, 56}, {0, -200}, UITheme::kNavyPanel);
  popup->confirmBtnText =
      UiParts::RichLabel(popup->_confirmButton->transform(), "confirmBtnText", {200, 56}, {0, 0}, 24);
  root.SetActive(wasActive);
}

void UIInstantDungeonRewardInfoPopup::Start() { InitControl(); }

void UIInstantDungeonRewardInfoPopup::InitControl() {
  // Both Show and Start come here, in either order. Without the flag the buttons would get their
  // listeners twice, and one click would call Hide twice.
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIInstantDungeonRewardInfoPopup> self(this);
  auto hide = [self] {
    if (UIInstantDungeonRewardInfoPopup* popup = self.Get()) popup->Hide();
  };
  if (_closeButton) EngineEventExtensions::AddListener(_closeButton->onClick, hide, UISoundType::PopupClose);
  if (_confirmButton) EngineEventExtensions::AddListener(_confirmButton->onClick, hide, UISoundType::ButtonClick);
  UiParts::Write(titleText.Get(), "instant_daily_popup_desc_02");
  UiParts::Write(confirmBtnText.Get(), "popUp_btn_confirm");
}

void UIInstantDungeonRewardInfoPopup::Show() {
  InitControl();
  // The last sibling is drawn over the others, so the popup covers what shares its parent.
  transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
  _isShow = true;
}

void UIInstantDungeonRewardInfoPopup::SetData(
    const google::protobuf::RepeatedPtrField<KVNF::InstanceDungeonChallengeReward>& reward) {
  // Stops at the shorter side: one step touches row 0 alone, and a fourth step would have no row.
  for (int i = 0; i < kRows && i < reward.size(); ++i) {
    if (UIInstantDungeonRewardItem* row = uiInstantDungeonRewardItems[static_cast<std::size_t>(i)].Get()) {
      row->SetData(reward.Get(i));
    }
  }
}

void UIInstantDungeonRewardInfoPopup::Hide() {
  sceneObject()->SetActive(false);
  _isShow = false;
  // Release comes last because the popup should not be touched after it. An instance that is not
  // the default stays alive, switched off and marked as hidden.
  if (GetDefault() == this) ReleaseDefault();
}
