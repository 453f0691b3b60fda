#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SceneObjectFilterData;

namespace engine {
class RecyclingListItem;
class RecyclingListView;
class SceneObject;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementProductionEdgeClose;
class ElementToggleGroup;
}

namespace Data::PrivateLand {
class DataPrivateLandOwnedObjectItem;
}

namespace UI::PrivateLand::Editing {

class UIPlacementObjectGroup;
class UIViewObjectViewMode;

// The edit panel's overview of what stands in the land: the same filter
// tabs as the owned strip, one group per owned item kind with placed copies
// (the bookmark tab lists every bookmarked item), each group expandable to
// its copies. The groups stand in a recycling list: only those in view
// exist, an information update re-binds them in place, and a group that
// grows or shrinks is measured again a frame later. The panel's
// placement-information button slides the list in from the left edge and
// out again. Main thread only.
class UIPlacementObjectList : public engine::Behaviour {
 public:
  using OwnedItem = std::shared_ptr<Data::PrivateLand::DataPrivateLandOwnedObjectItem>;
  using Row = std::shared_ptr<const SceneObjectFilterData>;

  static constexpr const char* kGroupTemplate = "UIPlacementObjectGroup";
  static constexpr float kSlideSeconds = 0.5f;

  static UIPlacementObjectList* Build(engine::Transform* parent);

  void SetSelectFiter(int index);
  void Refresh();
  // The list's row binding: the group row shows the objects of its index
  // (nothing outside the list).
  void RefreshObjectList(engine::RecyclingListItem* item, int index);
  void OnOpenClose();
  // In view or sliding in.
  bool IsOpen() const;
  const std::vector<OwnedItem>& ViewObjects() const { return _viewObjects; }
  // The groups in view, in list order.
  std::vector<UIPlacementObjectGroup*> Groups() const;

  engine::Ref<Core::UI::View::Element::ElementProductionEdgeClose> _elementEdgeCloseRoot;
  engine::Ref<engine::SceneObject> _emptyList, _tabRoot;
  engine::Ref<engine::RecyclingListView> _listViewPlacementObjectList;

 protected:
  void Awake() override;

 private:
  void SetUpListView();
  void OnTabOn(int index);
  void OnGroupSizeChanged(int index);

  std::vector<engine::Ref<UIViewObjectViewMode>> _tabs;
  engine::Ref<Core::UI::View::Element::ElementToggleGroup> _tabGroup;
  Row _selectViewMode;
  std::vector<OwnedItem> _viewObjects;
};

}  // namespace UI::PrivateLand::Editing
