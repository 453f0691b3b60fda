#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/privateland/scene/geometry/TilePanelRecord.h"

namespace PrivateLand {

class ObjectView;
class TilePanel;

// A presenter of tile panels that a scene may hold: it lays out a list of
// panel records under its own object, for an object view, with panels taken
// from the housing view's panel pool. The placement code keeps its panels
// on the object views themselves.
class ObjectViewPanelPresent : public engine::Component {
 public:
  // Gives back the panels it holds and lays out one per record.
  ObjectViewPanelPresent* Set(ObjectView& objectView, const std::vector<TilePanelRecord>& records);
  ObjectViewPanelPresent* Refresh() { return this; }
  const std::vector<engine::Ref<TilePanel>>& Panels() const { return panels_; }

 private:
  std::vector<engine::Ref<TilePanel>> panels_;
};

}  // namespace PrivateLand
