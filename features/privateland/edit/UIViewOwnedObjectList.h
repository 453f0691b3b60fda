#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class SceneObjectFilterData;
template <class T>
class UICommonScrollView;

namespace engine {
class Button;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementProductionEdgeClose;
class ElementToggleGroup;
enum class PlayType : std::int32_t;
}  // namespace Core::UI::View::Element

namespace Data::PrivateLand {
class DataPrivateLandOwnedObjectItem;
}

namespace UI::PrivateLand::Editing {

class UIViewCameraController;
class UIViewObjectViewMode;
class UIViewOwnedObject;

// The edit panel's strip of owned housing items, one tab per filter row
// (every item, one per item-type group, the bookmarked ones) and the
// theme filter. The strip is a horizontal recycling list: a slot per place
// in view, bound to the item it shows as it scrolls. It slides in from the
// bottom edge, with the camera buttons, while nothing is selected, and out
// while an object is; once out, the camera buttons go back beside it.
// Items of every tab are listed placed or not, in the data facade's order;
// a theme choice keeps only the items of the chosen themes; a forced
// tutorial opens the strip at its target item. Main thread only.
class UIViewOwnedObjectList : public engine::Behaviour {
 public:
  using OwnedItem = std::shared_ptr<Data::PrivateLand::DataPrivateLandOwnedObjectItem>;
  using Row = std::shared_ptr<const SceneObjectFilterData>;

  static constexpr float kSlotSpacing = 10.0f;

  UIViewOwnedObjectList();
  ~UIViewOwnedObjectList() override;

  static UIViewOwnedObjectList* Build(engine::Transform* parent);

  void SetViewMode(int index);
  const std::vector<engine::Ref<UIViewObjectViewMode>>& Tabs() const { return _tabs; }
  // A slot's information button with its item; the editing screen observes it.
  engine::Event<const OwnedItem&> InformationRequested;
  void SetFilter(const std::vector<int>& themeKeys);
  void Refresh();

  const std::vector<OwnedItem>& ViewObjects() const { return _viewObjects; }
  // The slots in view, in list order.
  std::vector<UIViewOwnedObject*> Slots() const;
  // In view or sliding in.
  bool IsOpen() const;
  // Slid away, its slide ended.
  bool IsOutOfView() const;

  engine::Ref<Core::UI::View::Element::ElementProductionEdgeClose> _elementEdgeCloseRoot;
  engine::Ref<engine::SceneObject> _emptyList, _tabRoot;
  engine::Ref<engine::ScrollRect> _scrollRect;
  // The slot template the strip's slots are made from.
  engine::Ref<UIViewOwnedObject> _uiViewOwnedObject;
  engine::Ref<engine::Button> _buttonFilter;
  engine::Ref<UIViewCameraController> _uiViewCameraController;

 protected:
  void Awake() override;

 private:
  void BuildTabs();
  void OnTabOn(int index);
  void BuildStrip();
  void OpenFilter();
  int StartIndex() const;
  void Slide(bool open);
  void OnSlideEnd(Core::UI::View::Element::PlayType type);
  void PlaceCameraButtons(bool inStrip);
  void BindSlot(int index, UIViewOwnedObject* slot);

  std::vector<engine::Ref<UIViewObjectViewMode>> _tabs;
  engine::Ref<Core::UI::View::Element::ElementToggleGroup> _tabGroup;
  std::unique_ptr<UICommonScrollView<UIViewOwnedObject>> _scrollView;
  Row _selectViewMode;
  std::vector<int> _filterList;
  std::vector<OwnedItem> _viewObjects;
  engine::Vector3 _stripOpenPosition;
  bool _isOpen = false;
};

}  // namespace UI::PrivateLand::Editing
