/*
 * Builds the resource bar, fills it with an item for each display key and decides whether it may
 * show. Awake runs Init, which sets up the controls once, rebuilds the items and then refreshes
 * the visibility. Refresh applies IsAllowed to the inner root, and the info button opens the popup
 * through OnClickInfo.
 */
#include "ui/hud/menu/UIWealthInfoHUD.h"

#include "data/rows/GameUIResourceBarHUDDisplayData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/PlatformFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIWealthInfoItem.h"
#include "ui/hud/menu/UIWealthInfoPopup.h"
#include "ui/hud/target/MirelSelectActorInfo.h"
#include "ui/widgets/topbar/UITopBar.h"
#include "util/EngineEventExtensions.h"

namespace UI::HUD::WealthInfo {

namespace {


// Null cache rows are skipped, and the cache order becomes the order of the keys.
std::vector<int> DisplayKeys() {
  std::vector<int> keys;
  for (const auto& row : GameUIResourceBarHUDDisplayData::GetCache())
    if (row) keys.push_back(row->resource_key);
  return keys;
}

bool IsBossTargetShown() {
  // getDefault() is dereferenced below without a null test, so IsDefault() has to be asked first.
  if (!MirelSelectActorInfo::IsDefault()) return false;
  const MirelSelectActorInfo* info = MirelSelectActorInfo::getDefault();
  return info->IsShow() && info->_showType() == MirelSelectActorInfo::ShowType::BOSS;
}

}  // namespace

void UIWealthInfoHUD::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({700, 50});
  auto* view = root.AddComponent<UIWealthInfoHUD>();
  engine::SceneObject* bar = UiParts::Rect(root.transform(), "Root", {700, 50});
  view->_root = bar;
  // The items side by side, the info button at the bar's right end.
  view->_itemRoot = UiParts::Rect(bar->transform(), "ItemRoot", {600, 50}, {-20, 0});
  auto* row = view->_itemRoot->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(24.0f);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  // The template sits under the bar, outside ItemRoot, so the layout group there does not arrange
  // it.
  view->_itemTemplate = UIWealthInfoItem::Build(bar->transform(), true);
  view->_infoButton = UiParts::Button(bar->transform(), "InfoBtn", {40, 40}, {330, 0});
}

void UIWealthInfoHUD::Awake() { Init(); }

void UIWealthInfoHUD::InitControl() {
  // Init may be called again to rebuild the items; this flag keeps the press listener from being
  // added twice.
  if (_isInit) return;
  _isInit = true;
  if (engine::Button* info = _infoButton.Get()) _extraTouchArea = {info->sceneObject()};
  engine::Ref<UIWealthInfoHUD> self(this);
  // The factory captures a Ref and gives null once the view is gone. Without a root, new items are
  // built under the view's own transform.
  _items.Init(_itemTemplate.Get(), [self]() -> UIWealthInfoItem* {
    if (!self) return nullptr;
    engine::SceneObject* root = self->_root.Get();
    return UIWealthInfoItem::Build(root ? root->transform() : self->transform(), false);
  });
  if (engine::Button* info = _infoButton.Get()) info->onClick.Add([self] {
      if (self) self->OnClickInfo();
    });
}

void UIWealthInfoHUD::Init() {
  // This must come before Rebuild, as it hands the list its template and factory.
  InitControl();
  engine::SceneObject* itemRoot = _itemRoot.Get();
  _items.Rebuild(itemRoot ? itemRoot->transform() : transform(), DisplayKeys());
  Refresh();
}

bool UIWealthInfoHUD::IsAllowed() {
  if (WidgetsFace::Get().IsContentsShow()) return false;
  if (IsBossTargetShown()) return false;
  // An opened but inactive top bar does not hide the resource bar; both conditions have to hold.
  return !(UI::Common::TopBar::UITopBar::IsOpened() && UI::Common::TopBar::UITopBar::IsActive());
}

// The state is worked out at the moment of the call, so a caller has to refresh again after a
// panel, top bar or boss target changes.
void UIWealthInfoHUD::Refresh() { SetShowActive(IsAllowed()); }

void UIWealthInfoHUD::SetShowActive(bool isActive) {
  // The inner root is switched, not the view's own object, so the view itself stays active while
  // the bar is hidden.
  if (engine::SceneObject* root = _root.Get()) root->SetActive(isActive);
}

void UIWealthInfoHUD::OnClickInfo() {
  // A press while the popup is open does nothing, not even the sound.
  if (UIWealthInfoPopup::IsOpened()) return;
  EngineEventExtensions::Play(UISoundType::PopupOpen);
  UIWealthInfoPopup* popup = UIWealthInfoPopup::OpenAndGet();
  if (!popup) return;
  popup->SetExtraInsideArea(_extraTouchArea);
  popup->SetData();
}

}  // namespace UI::HUD::WealthInfo
