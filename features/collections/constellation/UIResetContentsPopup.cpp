/*
 * Builds the reset popup's template and fills a shown copy with texts, icons, a price and the
 * action to run. Awake connects the two buttons, so their references must be in place before it
 * runs. SetContentsData and SetBtnData can be called again on the same popup, and both return it
 * so that calls can be chained. The positive button runs the stored action and does not close the
 * popup by itself, while the close button and Hide both release the default instance.
 */
#include "features/collections/constellation/UIResetContentsPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

// Puts the component and its parts on the given root and stores references to them. Texts that
// depend on the use stay open for SetBtnData and SetContentsData; only the cancel caption is
// written here.
void UIResetContentsPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root is off while it is being put together, so that Awake does not run as soon as the
  // component is added. At that point both button references are still empty, and Awake would
  // connect nothing.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UIResetContentsPopup>();
  engine::Transform* t =
      UiParts::Panel(root.transform(), "Window", {640, 400}, {0, 0}, UITheme::BlueGreyPanel(0.15f))->transform();
  popup->_descText = UiParts::RichLabel(t, "DescText", {580, 80}, {0, 130}, UITheme::kFontBody);
  popup->_pointTitleText = UiParts::RichLabel(t, "PointTitleText", {580, 40}, {0, 60}, UITheme::kFontBody);
  popup->_itemIconImg0._image = UiParts::Panel(t, "ItemIcon0", {64, 64}, {-80, -20}, UITheme::BlueGreyPanel(0.5f));
  popup->_itemCountText0 = UiParts::RichLabel(t, "ItemCount0", {120, 40}, {-80, -70}, UITheme::kFontBody);
  popup->_itemIconImg1._image = UiParts::Panel(t, "ItemIcon1", {64, 64}, {80, -20}, UITheme::BlueGreyPanel(0.5f));
  popup->_itemCountText1 = UiParts::RichLabel(t, "ItemCount1", {120, 40}, {80, -70}, UITheme::kFontBody);
  engine::RichTextLabel* label = nullptr;
  popup->_positiveBtn = UiParts::CaptionButton(t, "PositiveBtn", {240, 60}, {120, -150},
                                               UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                               UITheme::kFontBody, &label);
  popup->_positiveBtnText = label;
  // The price row is a child of the positive button, so it moves and hides with it, while
  // SetBtnData can still hide the row alone.
  engine::SceneObject* price = UiParts::Rect(popup->_positiveBtn->transform(), "ItemCount", {200, 30}, {0, 40});
  popup->positiveBtnItemCount = price;
  popup->_positiveBtnItemCountIconImg._image =
      UiParts::Panel(price->transform(), "Icon", {28, 28}, {-60, 0}, UITheme::BlueGreyPanel(0.5f));
  popup->_positiveBtnItemCountText =
      UiParts::RichLabel(price->transform(), "Count", {120, 30}, {20, 0}, UITheme::kFontBody);
  popup->_closeBtn = UiParts::CaptionButton(t, "CloseBtn", {240, 60}, {-120, -150},
                                            UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                            UITheme::kFontBody, &label);
  UiParts::Write(label, "popUp_btn_cancel");
  // Restores the earlier state instead of forcing it on, so a root that came in inactive stays
  // inactive.
  root.SetActive(wasActive);
}

void UIResetContentsPopup::Awake() {
  if (engine::Button* close = _closeBtn.Get()) {
    // Needs no reference to this popup, because closing works on the default instance through a
    // static call.
    EngineEventExtensions::AddListener(close->onClick, [] { HideDefault(); }, UISoundType::PopupClose);
  }
  const engine::Ref<UIResetContentsPopup> self(this);
  if (engine::Button* positive = _positiveBtn.Get()) {
    EngineEventExtensions::AddListener(positive->onClick, [self] {
      // The popup is looked up again at the click, and nothing happens if it is gone by then.
      if (UIResetContentsPopup* popup = self.Get()) popup->OnClickPositive();
    }, UISoundType::ButtonClick);
  }
}

void UIResetContentsPopup::OnDestroy() {
  _positiveBtnItemCountIconImg.Release();
  _itemIconImg0.Release();
  _itemIconImg1.Release();
  KVUI::UITemplateBehaviour<UIResetContentsPopup>::OnDestroy();
}

void UIResetContentsPopup::OnClickPositive() {
  // The action may hide (and so destroy) the popup: run a copy.
  const std::function<void()> action = _positiveAction;
  // With no action set the click has no effect.
  if (action) action();
}

// Fills the positive button and sets what it does. The price row is shown only with isShowCount.
UIResetContentsPopup* UIResetContentsPopup::SetBtnData(bool isShowCount, const std::string& priceText,
                                                       const engine::Color& priceColor, const std::string& btnText,
                                                       const std::string& priceIconPath,
                                                       std::function<void()> positiveAction) {
  UiParts::SetText(_positiveBtnText.Get(), btnText);
  if (engine::SceneObject* price = positiveBtnItemCount.Get()) price->SetActive(isShowCount);
  // A hidden price still holds its text (a free reset passes the free text).
  if (engine::RichTextLabel* count = _positiveBtnItemCountText.Get()) {
    count->SetText(priceText);
    count->SetColor(priceColor);
  }
  // The icon is loaded only for a visible price with a path; otherwise the picture from an earlier
  // fill stays in place.
  if (isShowCount && !priceIconPath.empty()) _positiveBtnItemCountIconImg.LoadSpriteAsync(priceIconPath, nullptr);
  // A refill replaces the earlier action rather than adding to it: with both
  // kept, one touch after two reset answers would send the committed reset
  // twice, the second after the first had already used up the screen's key.
  _positiveAction = std::move(positiveAction);
  return this;
}

// Fills the description and up to two items. The first item stays visible in any case, and an
// empty path only leaves its icon unchanged. The second is optional and is shown or hidden as a
// whole.
UIResetContentsPopup* UIResetContentsPopup::SetContentsData(const std::string& desc, const std::string& pointTitle,
                                                            const std::string& countText0,
                                                            const std::string& iconPath0,
                                                            const std::string& countText1,
                                                            const std::string& iconPath1) {
  UiParts::SetText(_descText.Get(), desc);
  UiParts::SetText(_pointTitleText.Get(), pointTitle);
  UiParts::SetText(_itemCountText0.Get(), countText0);
  if (!iconPath0.empty()) _itemIconImg0.LoadSpriteAsync(iconPath0, nullptr);
  // The second item needs both its count and its icon: a count of "3" with an empty path hides
  // both parts, so no half-filled item appears.
  const bool second = !countText1.empty() && !iconPath1.empty();
  // Visibility is set in both cases, so a refill with one item hides the second item of an earlier
  // fill, and a later one with two brings it back.
  if (engine::RichTextLabel* count = _itemCountText1.Get()) count->sceneObject()->SetActive(second);
  if (engine::Image* icon = _itemIconImg1._image.Get()) icon->sceneObject()->SetActive(second);
  if (second) {
    UiParts::SetText(_itemCountText1.Get(), countText1);
    _itemIconImg1.LoadSpriteAsync(iconPath1, nullptr);
  }
  return this;
}

// Blocks touches but leaves the button visible. SetBtnData does not turn it on again, so the block
// outlasts a refill.
void UIResetContentsPopup::DeActivePositiveBtn() {
  if (engine::Button* positive = _positiveBtn.Get()) positive->SetInteractable(false);
}

// Releases only an existing default instance, so calling it when the popup is already closed does
// nothing.
void UIResetContentsPopup::HideDefault() {
  if (GetDefault()) ReleaseDefault();
}

// Closes the default instance, whichever popup object it is called on.
void UIResetContentsPopup::Hide() { HideDefault(); }

// Counts the parents too, so a popup under an inactive parent is reported as not shown.
bool UIResetContentsPopup::IsShow() const { return sceneObject()->activeInHierarchy(); }
