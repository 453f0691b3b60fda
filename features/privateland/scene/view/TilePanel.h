#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "features/privateland/scene/geometry/TilePanelRecord.h"

namespace engine {
class BoxCollider;
}

namespace PrivateLand {

class ObjectView;
class TileGrid;

// One surface of a placed object in the scene, on a child object named
// "TilePanel": placed on its object from its settings record, with the
// point its tiles are counted from. Objects that stand or hang on it are
// its children. Its grid (a TileGrid covering its tiles, shown while the
// panel is, in edit mode) has a thin collider under the panel's plane,
// whose world bounds the placement checks test footprints against. The
// panel's children are the panels among which an object
// standing on it may move: its object's own panels when that object is
// edited (the land, a house), and the panels of the fixed objects standing
// on it (a table's top), highest first.
class TilePanel : public engine::Component {
 public:
  static constexpr const char* kName = "TilePanel";

  // Places the panel on `owner` by `record`.
  void Set(const TilePanelRecord& record, ObjectView& owner);

  std::int32_t Id() const { return record_.Id; }
  const TilePanelRecord& Record() const { return record_; }
  ObjectView* Owner() const { return owner_.Get(); }
  std::int32_t ObjectId() const;
  // Its tiles along its two in-plane axes.
  engine::Vector2Int TileCount() const { return record_.Size.ToVector2Int(); }
  // Its facing in its object's frame, from the record.
  engine::Vector3Int LookAtDirection() const { return record_.EulerAngles.ToLookAt(); }
  // It faces left, right, forward or back.
  bool IsWall() const;
  // Its object's scene object name; empty without object.
  std::string NameTest() const;
  const engine::Vector3& StartLocalPosition() const { return start_; }
  // The panel is shown as a place to put objects on (edit mode).
  bool IsView() const { return view_; }
  // Shows or hides the grid with the panel.
  void SetView(bool view);
  // Its facing in world space, rounded to whole axes.
  engine::Vector3Int WorldFacing() const;
  // The grid, made on first request.
  TileGrid* Grid();
  engine::BoxCollider* Collider();
  // The world bounds of its grid's collider.
  engine::Bounds GridBounds() const;
  // The tile where the ray meets the grid; (0, 0, 0) for a miss.
  engine::Vector3Int GetTilePositionByRay(const engine::Ray& ray);

  // The tile of a point given in the panel's frame.
  engine::Vector3Int GetTilePositionByLocalPosition(const engine::Vector3& local) const;
  // The minimum corner of a tile in the panel's frame.
  // With a size in tiles: the centre of a block of that size whose minimum
  // corner is at `tile`.
  engine::Vector3 GetLocalPositionByTilePosition(const engine::Vector3Int& tile,
                                                 std::optional<engine::Vector2Int> size = std::nullopt) const;

  // Takes the panels in its object's scene subtree anew (see above).
  void RefreshChidren();
  // By world height: lowest first when `lowestFirst`, else highest first.
  void Sort(bool lowestFirst);
  const std::vector<engine::Ref<TilePanel>>& Children() const { return children_; }
  // The children facing `up`, shown ones only unless `includeInactive`,
  // leaving out those in `ignore`; the list is the panel's own and is
  // overwritten by the next call.
  const std::vector<TilePanel*>& GetChildrenByDirection(const engine::Vector3Int& up, bool includeInactive,
                                                        const std::vector<TilePanel*>& ignore);
  // With a direction: shows the children facing it whose object is not the
  // selected one and hides the others; without one: shows all but the
  // selected object's when `isView`, else hides all.
  void SetChildrenView(bool isView, const std::optional<engine::Vector3Int>& up);

 private:
  TilePanelRecord record_;
  engine::Ref<ObjectView> owner_;
  engine::Vector3 start_;
  engine::Ref<TileGrid> grid_;
  bool view_ = true;
  bool childrenMade_ = false;
  std::vector<engine::Ref<TilePanel>> children_;
  std::vector<TilePanel*> result_;
};

}  // namespace PrivateLand
