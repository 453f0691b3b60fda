#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A mesh deformed by bones. The bones are real transforms of the scene, so
// sockets hung on them move with them; the deformation itself is not
// computed.
class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    if (mesh_) SetLocalBounds(mesh_->bounds());
  }
  // Destroyed bones read as null.
  std::vector<Transform*> bones() const;
  void SetBones(const std::vector<Transform*>& bones);
  // Names of the bones in order ("" for a destroyed one).
  std::vector<std::string> boneNames() const;
  // The first bone of that name, or null.
  Transform* FindBone(const std::string& name) const;
  Transform* rootBone() const { return rootBone_.Get(); }
  void SetRootBone(Transform* bone) { rootBone_ = bone; }
  int subMeshCount() const { return mesh_ ? mesh_->subMeshCount() : 0; }

  bool updateWhenOffscreen = false;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
};

}  // namespace engine
