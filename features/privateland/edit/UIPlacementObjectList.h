#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SceneObjectFilterData;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Data::PrivateLand {
class DataPrivateLandOwnedObjectItem;
}

namespace UI::PrivateLand::Editing {

class UIPlacementObjectGroup;
class UIViewObjectViewMode;

// The edit panel's overview of what stands in the land: the same filter
// tabs as the owned strip, one group per owned item kind with placed copies
// (the bookmark tab lists every bookmarked item), each group expandable to
// its copies. The panel's placement-information button slides it in and
// out. Main thread only.
class UIPlacementObjectList : public engine::Behaviour {
 public:
  using OwnedItem = std::shared_ptr<Data::PrivateLand::DataPrivateLandOwnedObjectItem>;
  using Row = std::shared_ptr<const SceneObjectFilterData>;

  static UIPlacementObjectList* Build(engine::Transform* parent);

  void SetSelectFiter(int index);
  void Refresh();
  void OnOpenClose();
  bool IsOpen() const { return _isOpen; }
  const std::vector<OwnedItem>& ViewObjects() const { return _viewObjects; }
  std::vector<UIPlacementObjectGroup*> Groups() const;

  engine::Ref<engine::SceneObject> _elementEdgeCloseRoot, _emptyList, _tabRoot;
  engine::Ref<engine::Transform> _content;

 protected:
  void Awake() override;

 private:
  void Layout();

  std::vector<engine::Ref<UIViewObjectViewMode>> _tabs;
  std::vector<engine::Ref<UIPlacementObjectGroup>> _groups;
  Row _selectViewMode;
  std::vector<OwnedItem> _viewObjects;
  bool _isOpen = false;
};

}  // namespace UI::PrivateLand::Editing
