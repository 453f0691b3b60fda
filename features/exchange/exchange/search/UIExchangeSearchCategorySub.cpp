/*
 * Builds a sub category row from a bar at its left edge, a title without markup and a small red
 * notice square. Build creates and stores all three before it returns the view, so the setters can
 * be called in any order afterwards.
 */
#include "features/exchange/exchange/search/UIExchangeSearchCategorySub.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Exchange {

UIExchangeSearchCategorySub* UIExchangeSearchCategorySub::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIExchangeSearchCategorySub", {240, 52}, {0, 0});
  auto* view = root->AddComponent<UIExchangeSearchCategorySub>();
  view->_selectedMark =
      UiParts::Panel(root->transform(), "SelectedMark", {8, 44}, {-114, 0}, UITheme::IndigoPanel(0.9f))->sceneObject();
  view->_title = UiParts::WithoutMarkup(UiParts::RichLabel(root->transform(), "Title", {200, 40}, {16, 0}, 20));
  view->_notice = UiParts::Panel(root->transform(), "Notice", {12, 12}, {-100, 18}, engine::Color(0.9f, 0.2f, 0.2f, 1))
                      ->sceneObject();
  // A fresh row shows no notice until SetNotice(true); the selected mark keeps its built state
  // until the first SetData.
  UiParts::Show(view->_notice.Get(), false);
  return view;
}

void UIExchangeSearchCategorySub::SetActive(bool value) { UiParts::Show(sceneObject(), value); }

void UIExchangeSearchCategorySub::SetNotice(bool value) { UiParts::Show(_notice.Get(), value); }

void UIExchangeSearchCategorySub::SetData(const std::string& title, bool isSelected) {
  // `title` is a string key, looked up here, and not the text to show.
  UiParts::SetText(_title.Get(), StringsFace::TextByCache(title));
  UiParts::Show(_selectedMark.Get(), isSelected);
}

}  // namespace UI::Exchange
