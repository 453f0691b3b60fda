#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "actor/presentation/MirelBaseSocket.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Behaviour;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

// The socket component on the root of every base model template: the
// sockets, the skeleton's bones by name, the parent of the part models,
// the head bone, the animator, the renderers, the dissolve template, the
// roulette table of a table's model and the placeholder pieces. The template fills the fields.
class MirelModelSocket : public MirelBaseSocket {
 public:
  // The bone of that name, or none. The dictionary is built from the
  // cached bone arrays on first use (a later equal name wins).
  engine::Transform* GetBone(const std::string& name);
  const std::map<std::string, engine::Transform*>& BoneDict();
  void SetCachedBones(std::vector<std::string> names, std::vector<engine::Transform*> bones);

  // A tool over a project's asset folders: the first file named
  // `findFileName` (compared in lower case) below the project's
  // "Assets/Bundles/MainResources/Characters", depth first, each folder's
  // sub-folders before its files, names in order. `findFullPath` is its
  // path from the project root with the file name in lower case, or empty.
  static constexpr const char* kCharactersFolder = "Assets/Bundles/MainResources/Characters";
  static bool FindCharacterTemplate(const std::string& projectRoot, const std::string& findFileName,
                                    std::string& findFullPath);

  void SetActiveAttachedParticles(bool value);
  void AddAttachedRealTimeParticle(engine::SceneObject* particleObj);
  void RemoveAttachedRealTimeParticle(engine::SceneObject* particleObj);

  engine::Ref<engine::Transform> parts_root;
  engine::Ref<engine::Transform> head_bone;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SkinnedMeshRenderer> dummySkinnedMeshRenderer;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderer;
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer;
  std::vector<engine::Ref<engine::ParticleSystem>> attachedParticleArray;
  engine::Ref<engine::Transform> dissolve_template;
  float dissolve_time = 3.0f;
  // The roulette table the model carries (the mini-games' table component,
  // set by the table's template); none on every other model.
  engine::Ref<engine::Behaviour> roulette;
  engine::Vector3 npcCameraAddPos{0.0f, 0.7f, 0.0f};
  engine::Vector3 npcCameraLookAddPos{0.0f, 0.0f, 0.0f};
  float npcCameraYRot = -23.0f;
  float npcCameraZoomDist = 5.0f;
  engine::Ref<engine::SceneObject> mannequinModelArm;
  engine::Ref<engine::SceneObject> mannequinModelBody;
  engine::Ref<engine::SceneObject> mannequinModelLegs;

 private:
  void Awake() override { BuildBoneDict(); }
  void BuildBoneDict();

  std::vector<std::string> cachedBoneNames_;
  std::vector<engine::Ref<engine::Transform>> cachedBoneRefs_;
  std::optional<std::map<std::string, engine::Transform*>> boneDict_;
  std::optional<std::vector<engine::Ref<engine::SceneObject>>> lstRealTimeAddedParticle_;
};
