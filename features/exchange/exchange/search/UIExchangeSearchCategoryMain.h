#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/exchange/exchange/search/IUIExchangeCategory.h"

namespace engine {
class RectTransform;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::Exchange {

// The look of a main category row: its title, an arrow that points down
// when its group is open, an active or inactive look in select mode, and a
// notice mark.
class UIExchangeSearchCategoryMain : public engine::Component, public IUIExchangeCategory {
 public:
  // The arrow icon's scale, collapsed and expanded.
  struct ArrowDirection {
    static constexpr engine::Vector3 Collapsed{1, 1, 1};
    static constexpr engine::Vector3 Expanded{1, -1, 1};
  };

  static UIExchangeSearchCategoryMain* Build(engine::Transform* parent);

  void SetData(const std::string& title, bool isSelected) override;
  void SetActive(bool value) override;
  void SetNotice(bool value) override;
  void SetShowArrow(bool useArrow);
  void SetUseSelectMode(bool isUseSelectMode);
  // The active look when selected, else the inactive one.
  void SetSelectValue(bool value);

  engine::Ref<engine::SceneObject> _selectActive;
  engine::Ref<engine::SceneObject> _selectInactive;
  engine::Ref<engine::RichTextLabel> _title;
  engine::Ref<engine::SceneObject> _arrow;
  engine::Ref<engine::RectTransform> _arrowIcon;
  engine::Ref<engine::SceneObject> _notice;

 private:
  bool _isUseSelectMode = false;
};

}  // namespace UI::Exchange
