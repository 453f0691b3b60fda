/*
 * Flies pooled trail objects along a curve to the tower reward panel and tells the panel to play
 * its next reward when each one lands. DoTrailListener and SetTrail turn their start into a screen
 * point and hand it to Start, which takes a trail from the pool, places it, records a Flight in
 * active_ and starts a timer under the same key. The timer calls Fly on its updates and Land at
 * its end, both of which look the flight up by that key. Init has to run first, since without a
 * pool Start does nothing.
 */
#include "combat/ui/hud/UISkillHUDRewardTrails.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/DungeonsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"
#include "util/ExtensionSceneObject.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr float kSoundDistance = 100.0f;

// The HUD canvas's size, or the camera's pixels without a HUD canvas.
engine::Vector2 CanvasSize(const engine::Camera& camera) {
  const engine::Canvas* canvas = UIManager::_HUDCanvas.Get();
  const auto* rect = canvas ? dynamic_cast<const engine::RectTransform*>(canvas->transform()) : nullptr;
  if (rect) return {rect->rect().width, rect->rect().height};
  return {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())};
}

}  // namespace

engine::RectTransform* UISkillHUDRewardTrails::BuildTrail(engine::Transform* parent) {
  engine::SceneObject* trail = UiParts::Rect(parent, "Trail");
  for (const char* name : {"ExpTrail", "LevelUpTrail"}) UiParts::Rect(trail->transform(), name)->SetActive(false);
  return static_cast<engine::RectTransform*>(trail->transform());
}

// The timer callbacks capture this object, so the flights must be stopped before it goes away.
UISkillHUDRewardTrails::~UISkillHUDRewardTrails() { StopAll(); }

void UISkillHUDRewardTrails::Init(engine::RectTransform* trailTemplate, engine::Object* owner,
                                  engine::SceneObject* towerRewardPanel) {
  template_ = trailTemplate;
  owner_ = owner;
  towerRewardPanel_ = towerRewardPanel;
  if (!trailTemplate) return;
  engine::Transform* parent = trailTemplate->parent();
  pool_ = std::make_unique<MirelObjectPool<engine::Ref<engine::RectTransform>>>(kPoolCount, [parent] {
    engine::RectTransform* copy = BuildTrail(parent);
    copy->SetParent(parent, false);
    copy->sceneObject()->SetActive(false);
    return engine::Ref<engine::RectTransform>(copy);
  });
  trailTemplate->sceneObject()->SetActive(false);
  // The template joins the pool beside its copies and flies like them, so its children need the
  // same order as in BuildTrail.
  pool_->push(engine::Ref<engine::RectTransform>(trailTemplate));
}

void UISkillHUDRewardTrails::DoTrailListener(int dropType, const engine::Vector3& startPosition,
                                             engine::Transform* destTarget) {
  engine::SceneObject* panel = towerRewardPanel_.Get();
  if (!panel || DungeonsFace::Get().TowerRewardRemainCount(*panel) <= 0) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(startPosition);
  Start(dropType, {screen.x, screen.y}, destTarget);
}

void UISkillHUDRewardTrails::SetTrail(int dropType, const engine::Vector3& startPosition,
                                      engine::Transform* destTarget) {
  Start(dropType, engine::RectTransformUtility::WorldToScreenPoint(nullptr, startPosition), destTarget);
}

void UISkillHUDRewardTrails::Start(int dropType, engine::Vector2 screenPoint, engine::Transform* destTarget) {
  engine::SceneObject* panel = towerRewardPanel_.Get();
  // Place dereferences the main camera unchecked and relies on this test.
  if (!pool_ || !panel || !engine::Camera::main()) return;
  engine::Ref<engine::RectTransform> trail = pool_->pop();
  while (!trail) trail = pool_->pop();  // copies destroyed with their parent are dropped
  Place(*trail.Get(), dropType, screenPoint);
  const std::string key = MirelUtil::GetGuidHashString();
  // destTarget only locates the sound, and null means no sound; the trail itself heads for the
  // reward panel.
  if (destTarget) PlatformFace::Get().Play3dShot(kSound, destTarget->position(), kSoundDistance, kSoundDistance);
  // The start is read back after Place has moved the trail, because the curve runs in world
  // positions while Place works in canvas units.
  Flight flight{trail, trail->position(), {}, panel->transform()->position(), dropType};
  const engine::Vector3 half = (flight.end - flight.start) * 0.5f;
  const engine::Vector3 forward(0.0f, 0.0f, 1.0f);
  // The control point lies half the distance to the side of the start, on a random side. From
  // (0,0,0) to (10,0,0), half is (5,0,0) and the control point is (0,-5,0) or (0,5,0).
  flight.control = flight.start + (engine::Random::value() < 0.5f ? engine::Vector3::Cross(half, forward)
                                                                   : engine::Vector3::Cross(forward, half));
  active_[key] = flight;
  MirelTimerEvent::Play(owner_, key, 0.0f, engine::Random::Range(kMinSeconds, kMaxSeconds),
                        MirelTimerEvent::UpdateEvent([this, key](float c, float t) { Fly(key, c, t); }),
                        MirelTimerEvent::FinishEvent([this, key] { Land(key); }));
}

void UISkillHUDRewardTrails::Place(engine::RectTransform& trail, int dropType, engine::Vector2 screenPoint) const {
  Core::ExtensionSceneObject::SetShown(trail.sceneObject(), true);
  if (trail.childCount() > 0) Core::ExtensionSceneObject::SetShown(trail.GetChild(0)->sceneObject(), dropType == REWARD_EXP);
  if (trail.childCount() > 1) Core::ExtensionSceneObject::SetShown(trail.GetChild(1)->sceneObject(), dropType == REWARD_LEVELUP);
  const engine::Camera& camera = *engine::Camera::main();
  const engine::Vector2 canvas = CanvasSize(camera);
  const float pw = static_cast<float>(std::max(camera.pixelWidth(), 1));
  const float ph = static_cast<float>(std::max(camera.pixelHeight(), 1));
  trail.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  // Scales camera pixels to canvas units, counted from the lower left corner set by the anchors.
  // With a canvas 1920 wide and a camera of 960 pixels, x = 100 becomes 200. The lower bound of 1
  // on the pixel sizes avoids a division by zero.
  trail.SetAnchoredPosition({canvas.x / pw * screenPoint.x, canvas.y / ph * screenPoint.y});
}

void UISkillHUDRewardTrails::Fly(const std::string& key, float current, float target) {
  auto it = active_.find(key);
  if (it == active_.end() || !it->second.trail) return;
  // A timer without length counts as finished, which puts the trail at the end of the curve.
  const float u = EaseInOutQuart(target > 0.0f ? current / target : 1.0f);
  it->second.trail->SetPosition(Bezier(it->second.start, it->second.control, it->second.end, u));
}

void UISkillHUDRewardTrails::Land(const std::string& key) {
  auto it = active_.find(key);
  if (it == active_.end()) return;
  // The flight is copied because the erase below destroys the map entry, and it leaves active_
  // before the panel is called. A trail destroyed in flight is not pooled again, but its reward
  // still plays.
  const Flight flight = it->second;
  active_.erase(it);
  if (engine::RectTransform* trail = flight.trail.Get()) {
    Core::ExtensionSceneObject::SetShown(trail->sceneObject(), false);
    pool_->push(flight.trail);
  }
  if (engine::SceneObject* panel = towerRewardPanel_.Get()) {
    DungeonsFace::Get().PlayNextTowerReward(*panel, flight.dropType);
  }
}

void UISkillHUDRewardTrails::StopAll() {
  // The flights move to a local map first, so the loop does not depend on active_ while timers are
  // being stopped.
  const std::map<std::string, Flight> flights = std::move(active_);
  active_.clear();
  for (const auto& [key, flight] : flights) MirelTimerEvent::Stop(key, false);
}

// The halves mirror each other and meet at 0.5: t = 0.25 gives 0.03125 and t = 0.75 gives 0.96875.
float UISkillHUDRewardTrails::EaseInOutQuart(float t) {
  if (t < 0.5f) return 8.0f * t * t * t * t;
  const float r = t - 1.0f;
  return 1.0f - 8.0f * r * r * r * r;
}

engine::Vector3 UISkillHUDRewardTrails::Bezier(const engine::Vector3& s, const engine::Vector3& c,
                                               const engine::Vector3& e, float u) {
  const float v = 1.0f - u;
  // The three weights add up to 1; at u = 0.5 they are 0.25, 0.5 and 0.25.
  return s * (v * v) + c * (2.0f * v * u) + e * (u * u);
}
