/*
 * Builds one category row as a button carrying two alternative views, and shows the one that fits
 * the category it is given. The scroll list hands a row new data through SetCatetory, which stores
 * the category and the callback, switches the views and fills the visible one. A click then runs
 * the stored callback with the stored category.
 */
#include "features/exchange/exchange/search/UIExchangeSearchCategory.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/exchange/exchange/search/UIExchangeSearchCategoryMain.h"
#include "features/exchange/exchange/search/UIExchangeSearchCategorySub.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace UI::Exchange {

UIExchangeSearchCategory* UIExchangeSearchCategory::Build(engine::Transform* parent) {
  engine::Button* button =
      UiParts::CaptionButton(parent, "UIExchangeSearchCategory", {240, 52}, {0, 0}, UITheme::kIndigoButton,
                             "UIExchangeSearchCategoryText", UITheme::kFontBody);
  auto* row = button->sceneObject()->AddComponent<UIExchangeSearchCategory>();
  row->_button = button;
  row->_main = UIExchangeSearchCategoryMain::Build(button->transform());
  row->_sub = UIExchangeSearchCategorySub::Build(button->transform());
  return row;
}

void UIExchangeSearchCategory::SetCatetory(const CategoryData& data, std::function<void(const CategoryData&)> callback) {
  // The listener is added once, because a row is bound again on list refreshes and each further
  // listener would run the click once more. It reads the stored members at click time, so new data
  // needs no new listener.
  if (!_isInit) {
    _isInit = true;
    const engine::Ref<UIExchangeSearchCategory> self(this);
    if (engine::Button* b = _button.Get()) {
      EngineEventExtensions::AddListener(b->onClick, [self] { if (self) self->OnClickAction(); }, UISoundType::ButtonClick);
    }
  }
  _curCategoryData = data;
  _eventOnClick = std::move(callback);
  const bool isSub = data._categoryType == CategoryType::Sub;
  UIExchangeSearchCategoryMain* main = _main.Get();
  UIExchangeSearchCategorySub* sub = _sub.Get();
  if (main) {
    main->SetActive(!isSub);
    // The arrow has to be set before SetData below, which turns the arrow icon only while the
    // arrow is active.
    main->SetShowArrow(data._categoryType == CategoryType::Main);
    main->SetUseSelectMode(true);
  }
  if (sub) sub->SetActive(isSub);
  // The cast gives both branches the common interface type; a missing view stays null and is
  // skipped.
  IUIExchangeCategory* shown = isSub ? static_cast<IUIExchangeCategory*>(sub) : main;
  if (shown) shown->SetData(data._name, data._isSelected);
}

void UIExchangeSearchCategory::SetNotice(bool isMain, bool active) {
  IUIExchangeCategory* view = isMain ? static_cast<IUIExchangeCategory*>(_main.Get()) : _sub.Get();
  if (view) view->SetNotice(active);
}

void UIExchangeSearchCategory::OnClickAction() {
  if (_eventOnClick) _eventOnClick(_curCategoryData);
}

}  // namespace UI::Exchange
