#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Renderer;

// One level of detail: from which screen-relative height down it shows,
// and its renderers.
struct LOD {
  float screenRelativeTransitionHeight = 0.0f;
  std::vector<Ref<Renderer>> renderers;
};

// Levels of detail of an object. The levels and the group's local box are
// kept and answered; which level shows is not computed (ForceLOD is kept).
class LODGroup : public Behaviour {
 public:
  const std::vector<LOD>& GetLODs() const { return lods_; }
  void SetLODs(std::vector<LOD> lods) { lods_ = std::move(lods); }
  int lodCount() const { return static_cast<int>(lods_.size()); }
  // The box around the live renderers of every level, in the group's local
  // space: its centre and its largest side.
  void RecalculateBounds();
  Vector3 localReferencePoint() const { return reference_; }
  void SetLocalReferencePoint(Vector3 p) { reference_ = p; }
  float size() const { return size_; }
  void SetSize(float s) { size_ = s; }
  // -1: none forced.
  void ForceLOD(int index) { forced_ = index; }
  int forcedLOD() const { return forced_; }

 private:
  std::vector<LOD> lods_;
  Vector3 reference_;
  float size_ = 1.0f;
  int forced_ = -1;
};

}  // namespace engine
