/*
 * Lists the furniture themes as toggles in a scroll area and reports which of them are on.
 * BuildTemplate makes the empty frame, Awake adds one item per theme row, and each later change
 * runs through OnToggleChange, which gathers the keys again and fires Changed. The toggles
 * themselves are the only record of the choice, so there is no second list to keep in step.
 */
#include "features/privateland/ui/UIPrivateLandObjectFilter.h"

#include "data/rows/GameHousingThemeData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewObjectFilterItem.h"
#include "services/PlatformFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/RecyclingRows.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

void UIPrivateLandObjectFilter::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({360, 520});
  auto* view = root.AddComponent<UIPrivateLandObjectFilter>();
  UiParts::Panel(root.transform(), "_background", {360, 520}, {0, 0}, UITheme::kLandFill);
  view->_closeButtons.emplace_back(UiParts::CaptionButton(root.transform(), "_closeButton", {40, 40}, {160, 240}, UITheme::kLandPress, "_closeButtonLabel", UITheme::kFontBody));
  // The themes scroll when there are more than the area holds.
  engine::SceneObject* area = UiParts::Rect(root.transform(), "_scrollRect", {320, 440}, {0, -20});
  view->_scrollRect = RecyclingRows::ScrollOver(*area, RecyclingRows::Axis::Down);
  // The scroll content serves as the parent of the items, and Awake later sets its height.
  view->_toggleGroup = view->_scrollRect->content()->sceneObject();
  root.SetActive(wasActive);
}

void UIPrivateLandObjectFilter::Awake() {
  _items.clear();
  // Items hang from the top edge of the content, so y runs negative: with a height of 60 they sit
  // at -30, -90, -150 and so on.
  float y = -kItemHeight / 2;
  engine::Ref<UIPrivateLandObjectFilter> self(this);
  for (const auto& theme : GameHousingThemeData::FindAll()) {
    if (!theme || !_toggleGroup) continue;
    UIViewObjectFilterItem* item = UIViewObjectFilterItem::Build(_toggleGroup->transform());
    engine::RectTransform* place = engine::RectTransform::Of(item->sceneObject());
    place->SetAnchorMin({0.5f, 1});
    place->SetAnchorMax({0.5f, 1});
    place->SetAnchoredPosition({0, y});
    // y moves on only for an item that was built, so a skipped row leaves no gap.
    y -= kItemHeight;
    item->SetData(*theme);
    // Every theme starts selected, without reporting.
    item->_toggle->SetToggle(true, false);
    // The new state is ignored here because OnToggleChange reads all the toggles afresh.
    item->_toggle->OnToggleChange.Add([self](bool) {
      EngineEventExtensions::Play(UISoundType::SelectTab);
      if (UIPrivateLandObjectFilter* view = self.Get()) view->OnToggleChange();
    });
    _items.emplace_back(item);
  }
  if (engine::RectTransform* content = engine::RectTransform::Of(_toggleGroup.Get())) {
    // The height follows the items built, and the width is kept. Seven themes give 420, which fits
    // the 440 area; eight give 480 and scroll.
    content->SetSizeDelta({content->sizeDelta().x, kItemHeight * static_cast<float>(_items.size())});
  }
  for (engine::Ref<engine::Button>& button : _closeButtons) {
    EngineEventExtensions::AddListener(button.Get(), [self] {
      if (UIPrivateLandObjectFilter* view = self.Get()) view->Close();
    }, UISoundType::PopupClose);
  }
}

std::vector<int> UIPrivateLandObjectFilter::SelectedKeys() const {
  std::vector<int> keys;
  for (const engine::Ref<UIViewObjectFilterItem>& item : _items) {
    if (item && item->_toggle && item->_toggle->IsToggle()) keys.push_back(item->ThemeKey());
  }
  return keys;
}

void UIPrivateLandObjectFilter::OnToggleChange() {
  // With every toggle off, listeners still get a call, with an empty list.
  Changed.Invoke(SelectedKeys());
}

}  // namespace UI::PrivateLand
