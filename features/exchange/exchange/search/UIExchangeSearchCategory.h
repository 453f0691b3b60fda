#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/exchange/exchange/model/CategoryData.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace UI::Exchange {

class UIExchangeSearchCategoryMain;
class UIExchangeSearchCategorySub;

// One row of the exchange search's category list: the main view for the
// whole list, the favourites and a group (with its arrow), the sub view
// for a sub category; its button runs the click action with the row's
// category.
class UIExchangeSearchCategory : public engine::Component {
 public:
  static UIExchangeSearchCategory* Build(engine::Transform* parent);

  void SetCatetory(const CategoryData& data, std::function<void(const CategoryData&)> callback);
  // The main or the sub view's notice mark.
  void SetNotice(bool isMain, bool active);
  void OnClickAction();
  const CategoryData& Category() const { return _curCategoryData; }

  engine::Ref<UIExchangeSearchCategoryMain> _main;
  engine::Ref<UIExchangeSearchCategorySub> _sub;
  engine::Ref<engine::Button> _button;

 private:
  bool _isInit = false;
  CategoryData _curCategoryData;
  std::function<void(const CategoryData&)> _eventOnClick;
};

}  // namespace UI::Exchange
