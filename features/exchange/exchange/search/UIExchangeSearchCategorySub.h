#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/exchange/exchange/search/IUIExchangeCategory.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::Exchange {

// The look of a sub category row: its title, the mark of the current
// category and a notice mark.
class UIExchangeSearchCategorySub : public engine::Component, public IUIExchangeCategory {
 public:
  static UIExchangeSearchCategorySub* Build(engine::Transform* parent);

  void SetData(const std::string& title, bool isSelected) override;
  void SetActive(bool value) override;
  void SetNotice(bool value) override;

  engine::Ref<engine::SceneObject> _selectedMark;
  engine::Ref<engine::RichTextLabel> _title;
  engine::Ref<engine::SceneObject> _notice;
};

}  // namespace UI::Exchange
