#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "util/MirelObjectPool.h"

namespace engine {
class Object;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

// The reward trails of the skill HUD: a copy of the trail template flies
// on a curve from a drop in the world, or from a point of the UI, to the
// tower reward panel; at its end the panel fills its next entry for the
// trail's drop type. Copies come from a pool of five (five more when it
// runs dry) and go back after their flight. Each flight is a timer owned
// by the panel. Main thread only.
class UISkillHUDRewardTrails {
 public:
  static constexpr int kPoolCount = 5;
  static constexpr int REWARD_EXP = 16;
  static constexpr int REWARD_LEVELUP = 17;
  static constexpr float kMinSeconds = 1.0f;
  static constexpr float kMaxSeconds = 1.5f;
  static constexpr const char* kSound = "event:/se2d/ui/ui_bosspackage_effect";

  // A trail object under the parent: a rectangle with the EXP trail as
  // child 0 and the level-up trail as child 1.
  static engine::RectTransform* BuildTrail(engine::Transform* parent);

  UISkillHUDRewardTrails() = default;
  ~UISkillHUDRewardTrails();
  UISkillHUDRewardTrails(const UISkillHUDRewardTrails&) = delete;
  UISkillHUDRewardTrails& operator=(const UISkillHUDRewardTrails&) = delete;

  // The template (hidden and pooled at once), the panel that owns the
  // flights' timers and the tower reward panel the trails fly to.
  void Init(engine::RectTransform* trailTemplate, engine::Object* owner, engine::SceneObject* towerRewardPanel);
  // A drop that landed without its own trail: only while the tower reward
  // panel has a queued entry; the start is projected by the main camera.
  void DoTrailListener(int dropType, const engine::Vector3& startPosition, engine::Transform* destTarget);
  // A trail from a point of the overlay UI.
  void SetTrail(int dropType, const engine::Vector3& startPosition, engine::Transform* destTarget);
  // Stops every flight without its finish step.
  void StopAll();
  int ActiveCount() const { return static_cast<int>(active_.size()); }

  // Quartic ease in and out; the point of the quadratic curve at u.
  static float EaseInOutQuart(float t);
  static engine::Vector3 Bezier(const engine::Vector3& s, const engine::Vector3& c, const engine::Vector3& e, float u);

 private:
  struct Flight {
    engine::Ref<engine::RectTransform> trail;
    engine::Vector3 start, control, end;
    int dropType = 0;
  };

  void Start(int dropType, engine::Vector2 screenPoint, engine::Transform* destTarget);
  void Place(engine::RectTransform& trail, int dropType, engine::Vector2 screenPoint) const;
  void Fly(const std::string& key, float current, float target);
  void Land(const std::string& key);

  std::unique_ptr<MirelObjectPool<engine::Ref<engine::RectTransform>>> pool_;
  std::map<std::string, Flight> active_;
  engine::Ref<engine::RectTransform> template_;
  engine::Object* owner_ = nullptr;
  engine::Ref<engine::SceneObject> towerRewardPanel_;
};
