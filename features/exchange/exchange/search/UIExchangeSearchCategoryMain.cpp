/*
 * Builds and drives the look of a main category row from plain panels and labels. The caller sets
 * the arrow and select mode first, then passes title and state to SetData, which reads both
 * settings. The state turns the arrow and, in select mode, swaps the two background looks.
 */
#include "features/exchange/exchange/search/UIExchangeSearchCategoryMain.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Exchange {

namespace {

// Both looks share one size and place and differ in shade. They take no pointer hits, as they are
// only decoration on the row's button.
engine::SceneObject* Look(engine::Transform* parent, const char* name, float shade) {
  engine::Image* look = UiParts::Panel(parent, name, {240, 52}, {0, 0}, UITheme::IndigoPanel(shade));
  look->SetRaycastTarget(false);
  return look->sceneObject();
}

}  // namespace

UIExchangeSearchCategoryMain* UIExchangeSearchCategoryMain::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIExchangeSearchCategoryMain", {240, 52}, {0, 0});
  auto* view = root->AddComponent<UIExchangeSearchCategoryMain>();
  view->_selectInactive = Look(root->transform(), "SelectInactive", 0.25f);
  view->_selectActive = Look(root->transform(), "SelectActive", 0.45f);
  view->_title = UiParts::WithoutMarkup(
      UiParts::RichLabel(root->transform(), "Title", {180, 40}, {-20, 0}, UITheme::kFontBody));
  engine::SceneObject* arrow = UiParts::Rect(root->transform(), "Arrow", {30, 30}, {100, 0});
  view->_arrow = arrow;
  // A caret pointing up; turned over (the expanded scale) it points down.
  engine::RichTextLabel* icon = UiParts::WithoutMarkup(
      UiParts::RichLabel(arrow->transform(), "ArrowIcon", {30, 30}, {0, 0}, UITheme::kFontBody));
  icon->SetText("^");
  view->_arrowIcon = engine::RectTransform::Of(icon);
  view->_notice = UiParts::Panel(root->transform(), "Notice", {12, 12}, {-110, 18}, engine::Color(0.9f, 0.2f, 0.2f, 1))
                      ->sceneObject();
  // The notice starts hidden and appears only through SetNotice.
  UiParts::Show(view->_notice.Get(), false);
  return view;
}

void UIExchangeSearchCategoryMain::SetActive(bool value) { UiParts::Show(sceneObject(), value); }

void UIExchangeSearchCategoryMain::SetNotice(bool value) { UiParts::Show(_notice.Get(), value); }

void UIExchangeSearchCategoryMain::SetShowArrow(bool useArrow) { UiParts::Show(_arrow.Get(), useArrow); }

// Only stores the mode; the looks follow at the next SetData.
void UIExchangeSearchCategoryMain::SetUseSelectMode(bool isUseSelectMode) { _isUseSelectMode = isUseSelectMode; }

void UIExchangeSearchCategoryMain::SetSelectValue(bool value) {
  UiParts::Show(_selectActive.Get(), value);
  UiParts::Show(_selectInactive.Get(), !value);
}

void UIExchangeSearchCategoryMain::SetData(const std::string& title, bool isSelected) {
  // The title is a string key such as comn_all, turned into the shown text here.
  UiParts::SetText(_title.Get(), StringsFace::TextByCache(title));
  engine::SceneObject* arrow = _arrow.Get();
  // The arrow's own active flag decides, so a row without an arrow skips the turn. An open group
  // gets the scale (1, -1, 1), which flips the caret to point down; a closed one gets (1, 1, 1).
  if (arrow && arrow->activeSelf()) {
    if (engine::RectTransform* icon = _arrowIcon.Get())
      icon->SetLocalScale(isSelected ? ArrowDirection::Expanded : ArrowDirection::Collapsed);
  }
  // Outside select mode both looks stay as they were.
  if (_isUseSelectMode) SetSelectValue(isSelected);
}

}  // namespace UI::Exchange
