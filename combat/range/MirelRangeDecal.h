#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// A ground decal whose material is one of three shared ones, picked by who
// owns what it marks (the bottom circle under summoned monsters). It keeps
// a private copy of each cached material; a choice made before that
// material has arrived is applied when the decal next prepares itself
// with it. Shader values go to the renderer's own property block.
class MirelRangeDecal final : public engine::Behaviour {
 public:
  // eOwnerActorState.
  static constexpr int MySelf = 0, Enemy = 1, OtherCommon = 2, kOwnerStates = 3;
  static constexpr float kAnimSpeed = 14.0f;

  // RangeDecalCache: the three materials by owner state, loaded once.
  static void Initialize();
  static bool IsInitialize();
  static const std::shared_ptr<engine::Material>& CachedMaterial(int ownerState);
  static constexpr std::array<const char*, kOwnerStates> kMaterialPaths = {
      "GUI/Templates/GamePlay/skillrange/summon_monster.mat",
      "GUI/Templates/GamePlay/skillrange/summon_monster_enemy.mat",
      "GUI/Templates/GamePlay/skillrange/summon_monster_other.mat"};

  void Show();
  void Hide();
  void SetColor(const engine::Color& color);
  void SetDgree(float degrees);
  void SetAlpha(float value);
  void SetSize(float value, bool isAnimation);
  void SetSize(float x, float y, float z, bool isAnimation);
  void SetPosition(const engine::Vector3& target, bool isAnimation, bool isRelativeCoord);
  void SetRotateY(float degrees);
  void ChangeBottomCircleMaterial(int ownerState);

  const engine::MaterialPropertyBlock& Block() const { return _mpb; }
  int PendingMaterial() const { return _pendingSetMaterial; }

 protected:
  void Start() override { Prepare(); }
  void Update() override;
  void OnDestroy() override;

 private:
  void Prepare();
  void CopyMaterials();
  void Write();

  bool _prepared = false;
  engine::Vector4 _alpha;
  engine::MaterialPropertyBlock _mpb;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Vector3 _targetScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 _targetPosition;
  bool _isAnimScale = false;
  bool _isAnimPos = false;
  std::array<std::shared_ptr<engine::Material>, kOwnerStates> _materialArray;
  int _pendingSetMaterial = -1;
};
