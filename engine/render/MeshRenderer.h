#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh (the mesh filter's, kept here): its local bounds are the
// mesh's bounds unless set otherwise.
class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    if (mesh_) SetLocalBounds(mesh_->bounds());
  }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
