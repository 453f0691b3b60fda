#pragma once

#include "actor/MirelActor.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// A summoned monster: an actor with a pool of its own and a coloured
// circle under it that shows whose it is and points to its owner.
class MirelSummonActor final : public MirelActor {
 public:
  static constexpr int TYPE_CIRCLE_NONE = 0, TYPE_CIRCLE_MINE = 1, TYPE_CIRCLE_ALLY = 2, TYPE_CIRCLE_ENEMY = 3;
  static constexpr int kNotLoaded = 0, kLoading = 1, kLoaded = 2;
  // The range decal's materials by owner: MySelf, Enemy, OtherCommon.
  static constexpr int kDecalMySelf = 0, kDecalEnemy = 1, kDecalOtherCommon = 2;

  // The circle's template for a type; empty for none.
  static const char* CircleTemplate(int circleType);

  void SetBottomCircle(bool isMine, bool isPK, bool isParty);
  void SetEnable(bool value, int modelEnableType) override;
  void Reset() override;
  void UpdateActor(float deltaTime) override;

  int CircleType() const { return circleType_; }
  int CircleLoadStatus() const { return circleLoadStatus_; }
  bool CircleVisible() const;
  bool DecalActive() const { return decalActive_; }
  engine::SceneObject* Circle() const { return circle_.Get(); }
  const engine::Vector3& CircleDirection() const { return circleRotDir_; }

 private:
  void CreateBottomCircle();
  void OnCircleLoaded(engine::SceneObject* circle);
  void SetCircleType();
  // The decal's owner state for a circle type; -1 hides it.
  static int DecalOwnerState(int circleType);
  void SetCircleVisible(bool visible);

  engine::Ref<engine::SceneObject> circle_;
  // The circle's first child, which carries its range decal.
  engine::Ref<engine::SceneObject> decal_;
  engine::Vector3 circleRotDir_;
  int circleLoadStatus_ = kNotLoaded;
  int circleType_ = TYPE_CIRCLE_NONE;
  bool decalActive_ = false;
};
