#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class VertexHelper;

// A component that changes the mesh of the graphic on its object after the
// graphic built it (shadows, outlines, gradients).
class BaseMeshEffect : public UIBehaviour {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  Graphic* graphic() const;

 protected:
  BaseMeshEffect() = default;
  void OnEnable() override;
  void OnDisable() override;
  // Marks the graphic for rebuild.
  void Refresh();
};

}  // namespace engine
