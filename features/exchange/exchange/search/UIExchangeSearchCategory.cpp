#include "features/exchange/exchange/search/UIExchangeSearchCategory.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/exchange/exchange/content/ExchangeUiParts.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace UI::Exchange {

namespace {}  // namespace

UIExchangeSearchCategory* UIExchangeSearchCategory::Build(engine::Transform* parent) {
  engine::RichTextLabel* title = nullptr;
  engine::Button* button = ExchangeUiParts::Button(parent, "UIExchangeSearchCategory", {240, 52}, {0, 0}, &title);
  auto* row = button->sceneObject()->AddComponent<UIExchangeSearchCategory>();
  row->_button = button;
  row->_mainTitle = title;
  row->_arrow = UiParts::WithoutMarkup(
      UiParts::RichLabel(button->transform(), "Arrow", {30, 40}, {100, 0}, ExchangeUiParts::kLabelFont));
  row->_subTitle = UiParts::WithoutMarkup(UiParts::RichLabel(button->transform(), "SubTitle", {200, 40}, {16, 0}, 20));
  row->_selectedMark =
      UiParts::Panel(button->transform(), "SelectedMark", {8, 44}, {-114, 0}, ExchangeUiParts::Shade(0.9f))
          ->sceneObject();
  return row;
}

void UIExchangeSearchCategory::SetCatetory(const CategoryData& data, std::function<void(const CategoryData&)> callback) {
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
  const std::string title = StringsFace::TextByCache(data._name);
  UiParts::SetText(isSub ? _mainTitle.Get() : _subTitle.Get(), std::string(""));
  UiParts::SetText(isSub ? _subTitle.Get() : _mainTitle.Get(), std::string(title));
  UiParts::Show(_arrow ? _arrow->sceneObject() : nullptr, data._categoryType == CategoryType::Main);
  UiParts::SetText(_arrow.Get(), std::string(data._isSelected ? "v" : ">"));
  UiParts::Show(_selectedMark.Get(), data._categoryType != CategoryType::Main && data._isSelected);
}

void UIExchangeSearchCategory::OnClickAction() {
  if (_eventOnClick) _eventOnClick(_curCategoryData);
}

}  // namespace UI::Exchange
