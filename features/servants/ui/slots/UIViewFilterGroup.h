#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementToggle;
}

namespace UI::Servant {

class UIViewFilterItem;

// One filter type's group of the servant filter: a title, an all-toggle
// and an icon toggle per value. The chosen values are kept in the order
// they were chosen, and every change is reported with the type.
class UIViewFilterGroup : public engine::Behaviour {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;  // value, icon path
  using Filters = std::pair<std::string, Values>;                    // title key, values
  using Selection = std::shared_ptr<std::vector<std::string>>;
  using OnChange = std::function<void(const std::string& filterType, const Selection& selected)>;

  static UIViewFilterGroup* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _titleText;
  engine::Ref<Core::UI::View::Element::ElementToggle> _allToggle;
  engine::Ref<engine::SceneObject> _toggleGroup;

  UIViewFilterGroup* Set(const std::string& filterType, const Filters& filters, OnChange onChange);
  // A value's toggle pressed (its index in the group's values).
  void OnItemToggled(int index, bool isOn);
  void OnAllToggled(bool isOn);
  const std::string& FilterType() const { return _filterType; }
  const Selection& SelectValue() const { return _selectValue; }
  // The group's shown value toggles, in value order.
  std::vector<UIViewFilterItem*> Items() const;

 private:
  UIViewFilterItem* TakeItem(int index);
  void Raise();

  std::vector<engine::Ref<UIViewFilterItem>> _poolStorage;
  std::string _filterType;
  Filters _filters;
  Selection _selectValue = std::make_shared<std::vector<std::string>>();
  OnChange _OnChange;
  int _shown = 0;
};

}  // namespace UI::Servant
