#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SceneObjectFilterData;

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

namespace Data::PrivateLand {
class DataPrivateLandOwnedObjectItem;
}

namespace UI::PrivateLand::Editing {

class UIViewObjectViewMode;
class UIViewOwnedObject;

// The edit panel's strip of owned housing items, one tab per filter row
// (every item, one per item-type group, the bookmarked ones) and the
// theme filter. It is in view only while nothing is selected. Items of
// every tab are listed placed or not, in the data facade's order; a theme
// choice keeps only the items of the chosen themes. Main thread only.
class UIViewOwnedObjectList : public engine::Behaviour {
 public:
  using OwnedItem = std::shared_ptr<Data::PrivateLand::DataPrivateLandOwnedObjectItem>;
  using Row = std::shared_ptr<const SceneObjectFilterData>;

  static UIViewOwnedObjectList* Build(engine::Transform* parent);

  void SetViewMode(int index);
  void SetOnClickInformation(std::function<void(const OwnedItem&)> handler) { _onClickInformation = std::move(handler); }
  void SetFilter(const std::vector<int>& themeKeys);
  void Refresh();

  const std::vector<OwnedItem>& ViewObjects() const { return _viewObjects; }
  std::vector<UIViewOwnedObject*> Slots() const;
  bool IsOpen() const;

  engine::Ref<engine::SceneObject> _elementEdgeCloseRoot, _emptyList, _tabRoot, _content;
  engine::Ref<engine::Button> _buttonFilter;

 protected:
  void Awake() override;

 private:
  void BuildTabs();
  void OpenFilter();
  UIViewOwnedObject* TakeSlot(std::size_t index);
  int StartIndex() const;

  std::vector<engine::Ref<UIViewObjectViewMode>> _tabs;
  std::vector<engine::Ref<UIViewOwnedObject>> _slots;
  std::function<void(const OwnedItem&)> _onClickInformation;
  Row _selectViewMode;
  std::vector<int> _filterList;
  std::vector<OwnedItem> _viewObjects;
};

}  // namespace UI::PrivateLand::Editing
