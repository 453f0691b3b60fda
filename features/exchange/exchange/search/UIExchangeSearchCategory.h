#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/exchange/exchange/model/CategoryData.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::Exchange {

// One row of the exchange search's category list: a main category (with
// its arrow when it is a group) or a sub category with its selected mark.
class UIExchangeSearchCategory : public engine::Component {
 public:
  static UIExchangeSearchCategory* Build(engine::Transform* parent);

  void SetCatetory(const CategoryData& data, std::function<void(const CategoryData&)> callback);
  void OnClickAction();
  const CategoryData& Category() const { return _curCategoryData; }

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::RichTextLabel> _mainTitle;
  engine::Ref<engine::RichTextLabel> _arrow;
  engine::Ref<engine::RichTextLabel> _subTitle;
  engine::Ref<engine::SceneObject> _selectedMark;

 private:
  bool _isInit = false;
  CategoryData _curCategoryData;
  std::function<void(const CategoryData&)> _eventOnClick;
};

}  // namespace UI::Exchange
