#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "features/privateland/scene/geometry/TilePanelRecord.h"

namespace PrivateLand {

class ObjectView;

// One surface of a placed object in the scene, on a child object named
// "TilePanel": placed on its object from its settings record, with the
// point its tiles are counted from. Objects that stand or hang on it are
// its children.
class TilePanel : public engine::Component {
 public:
  static constexpr const char* kName = "TilePanel";

  // Places the panel on `owner` by `record`.
  void Set(const TilePanelRecord& record, ObjectView& owner);

  std::int32_t Id() const { return record_.Id; }
  const TilePanelRecord& Record() const { return record_; }
  ObjectView* Owner() const { return owner_.Get(); }
  const engine::Vector3& StartLocalPosition() const { return start_; }
  // The panel is shown as a place to put objects on (edit mode).
  bool IsView() const { return view_; }
  void SetView(bool view) { view_ = view; }
  // Its facing in world space, rounded to whole axes.
  engine::Vector3Int WorldFacing() const;

  // The tile of a point given in the panel's frame.
  engine::Vector3Int GetTilePositionByLocalPosition(const engine::Vector3& local) const;
  // The minimum corner of a tile in the panel's frame.
  engine::Vector3 GetLocalPositionByTilePosition(const engine::Vector3Int& tile) const;

 private:
  TilePanelRecord record_;
  engine::Ref<ObjectView> owner_;
  engine::Vector3 start_;
  bool view_ = false;
};

}  // namespace PrivateLand
