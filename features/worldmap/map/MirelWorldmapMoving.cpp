/*
 * Scrolls and turns the world map from touch input and decides which floor is current. Climbing
 * lowers the field model root: floor f rests at minus f floor heights, and a few model segments
 * are recycled above and below to cover the whole tower. A drag moves the root directly, its
 * tracked speed carries on after release, and the glide ends in a snap to a floor. Snaps, finished
 * jumps and direct jumps all meet in OnSetCurrentFloor, which swaps materials, starts dissolves
 * and asks for the floor's capsules. ManualFixedUpdate does the recycling and prefetching,
 * ManualLateUpdate the motion.
 */
#include "features/worldmap/map/MirelWorldmapMoving.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/effects/WorldmapModelDissolveAnimation.h"
#include "features/worldmap/map/CurrentAreaParamData.h"
#include "features/worldmap/map/MirelWorldmapDetailInfo.h"
#include "util/MirelUtil.h"
#include "util/TransformExtensions.h"

namespace {

constexpr float kUnionDefaultYaw = -180.0f;
// Factors for the raw drag deltas in TouchMoveDown. The vertical one is multiplied by the model
// scale as well, so that a drag covers the same share of a floor at any scale.
constexpr float kHorizontalAmount = 0.75f;
constexpr float kVerticalAmount = 150.0f;
// Share of each turn that is added to _rotateTarget, from which the horizontal glide speed is
// measured.
constexpr float kRotateTargetRate = 0.3f;
constexpr float kPrefetchTick = 0.2f;
constexpr int kPrefetchStep = 15;
constexpr float kTapRadius = 0.01f;
constexpr float kTapDistance = 1000.0f;

// Keeps the sign of its input, so -370 becomes -10 and not 350.
float Repeat360(float value) { return std::fmod(value, 360.0f); }

}  // namespace

MirelWorldmapMoving::MirelWorldmapMoving(engine::Transform* worldmapTransform, engine::Transform* fieldmapModelRoot,
                                         engine::Transform* towermapModelRoot)
    : _worldmapTransform(worldmapTransform),
      _fieldmap_model_root(fieldmapModelRoot),
      _towermap_model_root(towermapModelRoot) {
  if (fieldmapModelRoot) _scale = fieldmapModelRoot->localScale().y;
  // Floor height after scaling. Root positions, snapping and jumps use this one, while segments
  // are laid out inside the root with the unscaled heights.
  _heightPerFieldFoor = HEIGHT_PER_FIELD_FLOOR * _scale;
  if (towermapModelRoot)
    _towerDissolveAnimation = towermapModelRoot->sceneObject()->GetComponent<WorldmapModelDissolveAnimation>();
}

MirelAreaType MirelWorldmapMoving::Area() { return CurrentAreaParamData::Current().areaType; }
int MirelWorldmapMoving::RoofFloor() { return CurrentAreaParamData::Current().ExistStageRoofFloor(); }

float MirelWorldmapMoving::WorldmapHeight() const {
  return _worldmapTransform ? _worldmapTransform->position().y : 0.0f;
}

float MirelWorldmapMoving::RootHeight() const {
  return _fieldmap_model_root ? _fieldmap_model_root->localPosition().y : 0.0f;
}

void MirelWorldmapMoving::SetTowerPosition(float height) {
  if (!_fieldmap_model_root) return;
  engine::Vector3 p = _fieldmap_model_root->localPosition();
  p.y = height;
  _fieldmap_model_root->SetLocalPosition(p);
}

// ---- layout and recycling ----

void MirelWorldmapMoving::Renumber(MirelWorldmapDetailInfo& segment, float localHeight) {
  // A segment is four floors high. At a local height of two segments this gives 2 * 4 - 1 = 7, so
  // the labels run 7, 8 and on; a negative start, below the first floor, sets every label to 0.
  const int start = static_cast<int>(localHeight / HEIGHT_PER_FIELD_MODEL * 4.0f - 1.0f);
  for (int k = 0; k < MirelWorldmapDetailInfo::kFloorCount; ++k) segment.SetFloorText(k, start >= 0 ? start + k : 0);
}

// Moving and renumbering go together, because a recycled segment would otherwise keep the labels
// of its old place.
void MirelWorldmapMoving::PlaceSegment(MirelWorldmapDetailInfo& segment, float localHeight) {
  engine::Transform* t = segment.sceneObject()->transform();
  engine::Vector3 p = t->localPosition();
  p.y = localHeight;
  t->SetLocalPosition(p);
  Renumber(segment, localHeight);
}

void MirelWorldmapMoving::InitModel(engine::SceneObject* rootFieldObj,
                                    std::function<void(engine::Transform*, float, bool)> onLoadFloorCapsule) {
  _onLoadFloorCapsule = std::move(onLoadFloorCapsule);
  _lstWorldmapDetailInfo.clear();
  if (rootFieldObj)
    for (MirelWorldmapDetailInfo* segment : rootFieldObj->GetComponentsInChildren<MirelWorldmapDetailInfo>(true))
      if (segment) _lstWorldmapDetailInfo.push_back(segment);
  const int floor = std::max(1, hooks_.stageFloor ? hooks_.stageFloor() : 1);
  // The division is between integers, so the start rises by two segments for each full ten floors:
  // floor 25 starts four segments up. Recycling then brings the segments to where the root stands.
  const float start = START_POSITION_FIELD_FLOOR_MODEL + 2.0f * HEIGHT_PER_FIELD_MODEL * (floor / 10);
  for (std::size_t i = 0; i < _lstWorldmapDetailInfo.size(); ++i)
    PlaceSegment(*_lstWorldmapDetailInfo[i], start + HEIGHT_PER_FIELD_MODEL * static_cast<float>(i));
  SetTowerPosition(-_heightPerFieldFoor * static_cast<float>(floor));
  ManualFixedUpdate();
}

// With _curFloor at -1, the next floor found counts as a change even if it is the one shown
// before. Clearing the sent flag lets prefetching ask again.
void MirelWorldmapMoving::Reset() {
  _bDirectGoToFloor = false;
  _towerRotation = 0.0f;
  _unionRotation = kUnionDefaultYaw;
  _bSendedReqTowerInfo = false;
  _curFloor = -1;
  _preFloor = -1;
  SetZeroVelocity();
  _isTouchEnable = !(hooks_.isPlayingTutorial && hooks_.isPlayingTutorial());
}

void MirelWorldmapMoving::ManualFixedUpdate() {
  // Worked out anew on each call, since the limits are world heights that follow the map's
  // transform. Only the placing of segments uses local heights.
  MAX_WORLDMAP_LIMIT_POS = WorldmapHeight() + kViewLimit * _scale;
  MIN_WORLDMAP_LIMIT_POS = WorldmapHeight() - kViewLimit * _scale;
  auto& list = _lstWorldmapDetailInfo;
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    MirelWorldmapDetailInfo* segment = list[i];
    const float height = segment->sceneObject()->transform()->position().y;
    if (height > MAX_WORLDMAP_LIMIT_POS) {
      // A segment too high goes below the lowest one. The front is read before the list changes,
      // and the move to the front keeps the list ordered by height.
      PlaceSegment(*segment, list.front()->sceneObject()->transform()->localPosition().y - HEIGHT_PER_FIELD_MODEL);
      list.erase(list.begin() + i);
      list.insert(list.begin(), segment);
      // The insertion shifts the entries before i up by one, so going on with i - 1 would pass
      // over a segment. The next call handles the rest.
      return;
    }
    if (height < MIN_WORLDMAP_LIMIT_POS) {
      // Moving an entry to the back leaves those before i in place, so the loop can go on and
      // recycle several segments in one call.
      PlaceSegment(*segment, list.back()->sceneObject()->transform()->localPosition().y + HEIGHT_PER_FIELD_MODEL);
      list.erase(list.begin() + i);
      list.push_back(segment);
    }
  }
  if (HasPanel()) {
    const float root = RootHeight();
    // Despite its name, _floorScrollViewItemRatio holds the root height last reported, so the
    // panel is told only of changes.
    if (root != _floorScrollViewItemRatio && _heightPerFieldFoor != 0.0f) {
      // Turns the height into an index from zero: a root five floor heights down gives 4.
      if (hooks_.moveFloorInfoItem) hooks_.moveFloorInfoItem(std::fabs(root / _heightPerFieldFoor) - 1.0f);
      _floorScrollViewItemRatio = root;
    }
    if (Area() == MirelAreaType::Tower && _onRotationCamera) _onRotationCamera(MirelAreaType::Tower, _towerRotation);
  }
  CheckSendReqTowerInfoUpdate();
}

// Picks the block of floors to ask for ahead of the scroll, and {0, 0} for none. A positive speed
// raises the root and so leads to lower floors: from floor 45 it gives 16 to 30. A negative speed
// climbs: from floor 30 with a roof of 50 it gives 46 to 50, cut at the roof.
std::array<int, 2> MirelWorldmapMoving::PrefetchRange(int floor, float verticalSpeed, int roofFloor) {
  if (floor % kPrefetchStep != 0) return {0, 0};
  if (verticalSpeed > 0) {
    const int begin = floor - 29;
    if (begin < 1 || begin >= roofFloor) return {0, 0};
    return {begin, std::min(roofFloor, floor - 15)};
  }
  if (verticalSpeed < 0) {
    const int begin = floor + 16;
    if (begin >= roofFloor) return {0, 0};
    return {begin, std::min(roofFloor, floor + 30)};
  }
  return {0, 0};
}

void MirelWorldmapMoving::CheckSendReqTowerInfoUpdate() {
  _req_tower_info_list_tick += engine::Time::deltaTime();
  if (_req_tower_info_list_tick < kPrefetchTick) return;
  // Cleared before the tests below, so they run at most once per tick whether or not a request
  // goes out.
  _req_tower_info_list_tick = 0.0f;
  if (_bSendedReqTowerInfo) return;
  const std::array<int, 2> range = PrefetchRange(GetPhysicalFloor(), _velocity.y, RoofFloor());
  if (range[0] == 0) return;
  const int towerKey = CurrentAreaParamData::Current().towerKey;
  // The first floor stands for the whole block: if its data is there, nothing is sent.
  if (MirelWorldmapData::Get(range[0], towerKey, 0)) return;
  if (hooks_.sendTowerInfo) hooks_.sendTowerInfo(range[0], range[1]);
  // Holds back further requests until the flag is cleared, as Reset does.
  _bSendedReqTowerInfo = true;
}

// ---- floors ----

int MirelWorldmapMoving::GetTargetFloor() const {
  return static_cast<int>(std::fabs(_targetScrollPos.y)) / static_cast<int>(kFloorUnit);
}

// Reads the floor from the root's height alone, without asking the segments. The union area has no
// floors and gives 0; heights under 4 count as floor 1.
int MirelWorldmapMoving::GetPhysicalFloor() const {
  if (Area() == MirelAreaType::Union) return 0;
  const int n = static_cast<int>(std::fabs(RootHeight()));
  return n > 3 ? n / static_cast<int>(kFloorUnit) : 1;
}

engine::Vector3 MirelWorldmapMoving::GetTargetScrollPos() const {
  engine::Vector3 p = _fieldmap_model_root ? _fieldmap_model_root->localPosition() : engine::Vector3();
  const float h = _heightPerFieldFoor;
  if (h == 0.0f) return p;
  const float a = std::fmod(p.y, h);
  // Rounds to the nearest floor; a remainder of exactly half goes towards zero. With a floor
  // height of 20, -47 has remainder -7 and becomes -40, while -53 has remainder -13 and becomes
  // -53 + 13 - 20 = -60.
  p.y = std::fabs(a) > h / 2.0f ? p.y - a - h : p.y - a;
  return p;
}

// The remainder must be exactly zero, so a root that is merely close is not yet at rest.
// ManualLateUpdate therefore copies the target position at the end of a snap.
bool MirelWorldmapMoving::IsFitPerfect() const {
  return _heightPerFieldFoor != 0.0f && std::fmod(RootHeight(), _heightPerFieldFoor) == 0.0f;
}

void MirelWorldmapMoving::StartSnap() {
  _targetScrollPos = GetTargetScrollPos();
  _bSetFitPos = true;
  // Left running, the glide would pull the root away from the snap target in the next frames.
  _velocity.y = 0.0f;
}

// ---- touch ----

float MirelWorldmapMoving::DragAngle(const engine::Vector3& from, const engine::Vector3& to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  // Measures the drag anticlockwise from straight up: left is 90, down 180 and right 270. A drag
  // from (0, 0) to (10, 0) gives -90, which becomes 270 and counts as horizontal.
  float angle = std::atan2(-dx, dy) * 180.0f / 3.14159265358979f;
  if (angle < 0) angle += 360.0f;
  return angle;
}

bool MirelWorldmapMoving::IsHorizontalDrag(float angle) {
  return (angle >= 45.0f && angle < 135.0f) || (angle >= 225.0f && angle < 315.0f);
}

void MirelWorldmapMoving::TouchMoveBegin(const engine::Vector3& touchScreenPos) {
  // A running jump to a floor owns the root, so a touch that starts during it is ignored.
  if (_bDirectGoToFloor) return;
  _bTouchingMoveDown = false;
  _bTouching = true;
  _controlType = ControlType::None;
  _touchStartScreenPos = touchScreenPos;
}

void MirelWorldmapMoving::TouchMoveDown(float deltaX, float deltaY, const engine::Vector3& touchScreenPos) {
  if (_bDirectGoToFloor || !_isTouchEnable || !_bTouching) return;
  // Small jitter stays below the threshold and leaves the touch a tap. Once a control type is
  // chosen the distance no longer matters, so dragging back to the start keeps working.
  if (_controlType == ControlType::None &&
      engine::Vector3::Distance(touchScreenPos, _touchStartScreenPos) < kDragThreshold)
    return;
  const float horizontal = deltaX * kHorizontalAmount;
  const float vertical = deltaY * kVerticalAmount;
  const MirelAreaType area = Area();
  if (_controlType == ControlType::None) {
    // The axis is chosen once, from the whole way since the touch began, and holds until
    // TouchMoveUp resets it, so a drag cannot switch between turning and scrolling midway.
    if (IsHorizontalDrag(DragAngle(_touchStartScreenPos, touchScreenPos))) {
      _controlType = area == MirelAreaType::Tower   ? ControlType::TowerRotate
                     : area == MirelAreaType::Union ? ControlType::UnionRotate
                                                    : ControlType::FieldRotate;
    } else if (area == MirelAreaType::Field || area == MirelAreaType::Tower) {
      _controlType = ControlType::FieldVerticalMove;
    } else {
      // The union area has no floors to scroll. The type stays None, so a later move of the same
      // touch can still become a turn.
      return;
    }
  }
  if (_controlType == ControlType::FieldVerticalMove)
    MoveTowerPosition(vertical * _scale);
  else
    RotationModel(horizontal);
  _bTouchingMoveDown = true;
}

void MirelWorldmapMoving::TouchMoveUp(const engine::Vector3& position, float /*deltaX*/, float /*deltaY*/,
                                      const engine::Ray& touchRay) {
  if (!_bTouching) return;
  // Released beyond an end of the tower, the map returns at once instead of gliding on. The snap
  // has to start before the overshoot is cleared, as that is what shows it.
  if (_offsetRatio != 0.0f && !_bDirectGoToFloor) StartSnap();
  _offsetRatio = 0.0f;
  const bool overPanel = hooks_.ignoreOverGuiComponent && hooks_.ignoreOverGuiComponent(position);
  // Only a touch that never became a drag counts as a tap, and not when it lies over the panel.
  if (!_bTouchingMoveDown && HasPanel() && !overPanel) {
    const int count = engine::Physics::SphereCastNonAlloc(touchRay, kTapRadius, RaycastClickMove_SphereCastHit_Results.data(), kHitBuffer, kTapDistance,
                                                          1 << engine::Layers::NameToLayer("Default"));
    for (int i = 0; i < count; ++i)
      if (_onClickMove) _onClickMove(RaycastClickMove_SphereCastHit_Results[i]);
  }
  _bTouching = false;
  _controlType = ControlType::None;
}

// Tower and union turns are kept as angles and handed to the camera callback, while in a field the
// model itself turns.
void MirelWorldmapMoving::RotationModel(float value) {
  const MirelAreaType area = Area();
  if (area == MirelAreaType::Union) {
    _unionRotation = Repeat360(_unionRotation + value);
    if (_onRotationCamera) _onRotationCamera(MirelAreaType::Union, _unionRotation);
  } else if (area == MirelAreaType::Tower) {
    _towerRotation = Repeat360(_towerRotation + value);
    if (_onRotationCamera) _onRotationCamera(MirelAreaType::Tower, _towerRotation);
  } else if (area == MirelAreaType::Field && _fieldmap_model_root) {
    engine::Vector3 e = _fieldmap_model_root->localEulerAngles();
    e.y = Repeat360(e.y + value);
    _fieldmap_model_root->SetLocalEulerAngles(e);
  }
  _rotateTarget.x += value * kRotateTargetRate;
}

// Moves the root and lets it stretch past the ends like rubber. _offsetRatio sums the movement
// made beyond an end, and the root is placed at that end plus the damped sum, so the damping is
// not applied to its own result. Back in range, the sum returns to zero.
void MirelWorldmapMoving::MoveTowerPosition(float value) {
  float y = RootHeight() + value;
  // The roof floor gives the lowest allowed height, since climbing lowers the root.
  const float bottom = _floorScrollValue * static_cast<float>(RoofFloor());
  if (y > _scrollStart) {
    _offsetRatio += value;
    y = _scrollStart + MirelUtil::RubberDelta(_offsetRatio, 1.0f);
  } else if (y < bottom) {
    _offsetRatio += value;
    y = bottom - MirelUtil::RubberDelta(std::fabs(_offsetRatio), 1.0f);
  } else {
    _offsetRatio = 0.0f;
  }
  SetTowerPosition(y);
  if (HasPanel() && hooks_.updateFloorSelectImg) hooks_.updateFloorSelectImg(GetTargetFloor());
}

// ---- per frame ----

void MirelWorldmapMoving::ManualLateUpdate() {
  // Drag speed and glide run on unscaled time, so slowing or stopping the game clock does not
  // affect them. The snap below uses scaled time.
  const float dt = engine::Time::unscaledDeltaTime();
  if (!_bTouching && _velocity.x != 0.0f) {
    // The decay is a power of the elapsed time, so the glide slows alike at any frame rate.
    _velocity.x *= std::pow(kDecelerationRate, dt);
    if (std::fabs(_velocity.x) < 1.0f) _velocity.x = 0.0f;
    RotationModel(dt * _velocity.x);
  }
  if (!_bTouching && _velocity.y != 0.0f) {
    _velocity.y *= std::pow(kDecelerationRate, 5.0f * dt);
    // Beyond an end the glide dies away far faster, so that the map does not stretch on.
    if (_offsetRatio != 0.0f) _velocity.y *= std::pow(kDecelerationRate * 0.00001f, dt);
    if (std::fabs(_velocity.y) < 1.0f ||
        (_fieldmap_model_root &&
         engine::Vector3::Distance(_fieldmap_model_root->localPosition(), _targetScrollPos) < 1.0f))
      StartSnap();
    else
      MoveTowerPosition(dt * _velocity.y * _scale);
  }
  // A frame without time gives no speed to track.
  if (_bTouching && dt > 0.0f) {
    // Moves the tracked speed part of the way to the measured one, which evens out jerky input. At
    // 0.02 seconds per frame the share is 0.2; the clamp keeps a long frame from overshooting.
    const float a = std::clamp(10.0f * dt, 0.0f, 1.0f);
    _velocity.x += a * ((_rotateTarget.x - _prevPos.x) / dt - _velocity.x);
    // Dividing by a fifth of the time makes the tracked speed five times the real one: a move of 2
    // in 0.02 seconds counts as 500, not 100. The fivefold exponent in the glide's decay goes with
    // it.
    _velocity.y += a * ((RootHeight() - _prevPos.y) / (0.2f * dt) - _velocity.y);
  }
  // Stored only after the speed was measured; any earlier and the difference would be zero.
  _prevPos.x = _rotateTarget.x;
  _prevPos.y = RootHeight();
  if (_bSetFitPos) {
    // A new touch also ends the snap, and the floor reached so far is then taken as current.
    if (IsFitPerfect() || _bTouching) {
      _bSetFitPos = false;
      OnSetCurrentFloor();
    } else if (_fieldmap_model_root) {
      const float step = std::clamp(10.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
      engine::Vector3 p = engine::Vector3::Lerp(_fieldmap_model_root->localPosition(), _targetScrollPos, step);
      // Each step covers only a share of the distance left, so the last 0.1 is closed by copying
      // the target. IsFitPerfect can then end the snap on the next frame.
      if (engine::Vector3::Distance(p, _targetScrollPos) < 0.1f) p = _targetScrollPos;
      _fieldmap_model_root->SetLocalPosition(p);
    }
  }
  if (_bDirectGoToFloor && _fieldmap_model_root) {
    if (hooks_.updateFloorSelectImg && HasPanel()) hooks_.updateFloorSelectImg(_directGotFloor);
    if (TransformExtensions::UpdateMove(_fieldmap_model_root.Get(), _goToTargetPos, 10.0f, 1, true)) {
      _bDirectGoToFloor = false;
      OnSetCurrentFloor();
    }
  }
}

// ---- the current floor ----

int MirelWorldmapMoving::GetCurrentFloorByHeight() const {
  // The reading line lies one floor height above the map's origin, because floor 1 rests one floor
  // height below it. Other segment queries here use the same height, and they must agree or
  // materials and floor number drift apart.
  const float h = WorldmapHeight() + _heightPerFieldFoor;
  for (MirelWorldmapDetailInfo* segment : _lstWorldmapDetailInfo) {
    const int floor = segment->GetCurrentFloor(h);
    if (floor != -1) return floor;
  }
  return -1;
}

void MirelWorldmapMoving::OnSetCurrentFloor() {
  const int floor = GetCurrentFloorByHeight();
  // -1 means that no segment covers the reading line. The second test makes repeated calls for the
  // same floor harmless, so snaps and jumps can call this freely.
  if (floor == -1 || floor == _curFloor) return;
  _preFloor = _curFloor;
  _curFloor = floor;
  // If prepare runs this later, it reads _curFloor and _preFloor as they are then, not the floor
  // asked for. It captures this, so it must not run after the object is gone.
  auto ready = [this] {
    SetChangeCurrentFloor();
    ShowFastMovePanel(_curFloor);
  };
  if (hooks_.prepare)
    hooks_.prepare(CurrentAreaParamData::Current().towerKey, floor, ready);
  else
    ready();
}

// The order matters: the old floor is signed off first, SetChangeFloor then picks the models that
// the field dissolve needs, and the new floor is announced last.
void MirelWorldmapMoving::SetChangeCurrentFloor() {
  OnSeDeActiveCurrentFloor();
  SetChangeFloor();
  if (Area() == MirelAreaType::Tower)
    PlayTowerDissolveEffect();
  else if (Area() == MirelAreaType::Field)
    PlayFieldDissolveEffect();
  if (_onActiveCurrentFloor) _onActiveCurrentFloor(_curFloor);
}

void MirelWorldmapMoving::SetChangeFloor() {
  const float h = WorldmapHeight() + _heightPerFieldFoor;
  // Cleared first, as a floor may have no dummy in any segment, on the first change for instance,
  // when _preFloor is -1. The dissolve would otherwise run on models of an earlier change.
  _disappearFieldModel = _appearFieldModel = nullptr;
  _disappearFieldDummyModel = _appearFieldDummyModel = nullptr;
  engine::Transform* kept = nullptr;
  for (int i = static_cast<int>(_lstWorldmapDetailInfo.size()) - 1; i >= 0; --i) {
    MirelWorldmapDetailInfo* segment = _lstWorldmapDetailInfo[i];
    segment->StopDissolveEffect();
    // The loop runs from the top down, so if several segments return a transform the lowest one is
    // kept. With none, the callback receives null.
    if (engine::Transform* t = segment->SetActiveFloorMat(h)) kept = t;
    segment->UpdateDummyState(_curFloor);
    if (engine::SceneObject* dummy = segment->GetDummyObjectByFloor(_curFloor)) {
      _appearFieldModel = segment;
      _appearFieldDummyModel = dummy;
    }
    if (engine::SceneObject* dummy = segment->GetDummyObjectByFloor(_preFloor)) {
      _disappearFieldModel = segment;
      _disappearFieldDummyModel = dummy;
    }
  }
  if (_onLoadFloorCapsule)
    _onLoadFloorCapsule(kept, static_cast<float>(_curFloor), CurrentAreaParamData::Current().clearFloor < _curFloor);
}

void MirelWorldmapMoving::PlayTowerDissolveEffect() {
  WorldmapModelDissolveAnimation* dissolve = _towerDissolveAnimation.Get();
  engine::Transform* root = _towermap_model_root.Get();
  if (dissolve && root) dissolve->PlayDissolveEffect(true, root, root->sceneObject(), nullptr);
}

// The two halves mirror each other: the floor left behind gets true for its dummy and false for
// its model, the floor reached the reverse.
void MirelWorldmapMoving::PlayFieldDissolveEffect() {
  if (_disappearFieldModel) {
    _disappearFieldModel->SetDissolveEffect(true, _disappearFieldDummyModel, nullptr);
    _disappearFieldModel->SetDissolveEffect(false, _disappearFieldModel->GetModelObjectByFloor(_preFloor), nullptr);
  }
  if (_appearFieldModel) {
    _appearFieldModel->SetDissolveEffect(false, _appearFieldDummyModel, nullptr);
    _appearFieldModel->SetDissolveEffect(true, _appearFieldModel->GetModelObjectByFloor(_curFloor), nullptr);
  }
}

// Applies the materials again and reports the floor without dissolves or loading. The number comes
// from the root's height, not from _curFloor, and is 0 in the union area.
void MirelWorldmapMoving::OnSetActiveCurrentFloor() {
  const MirelAreaType area = Area();
  if (area == MirelAreaType::Field || area == MirelAreaType::Tower)
    for (MirelWorldmapDetailInfo* segment : _lstWorldmapDetailInfo)
      segment->SetActiveFloorMat(WorldmapHeight() + _heightPerFieldFoor);
  if (_onActiveCurrentFloor) _onActiveCurrentFloor(GetPhysicalFloor());
}

void MirelWorldmapMoving::OnSeDeActiveCurrentFloor() {
  if (_onDeActiveCurrentFloor) _onDeActiveCurrentFloor();
}

void MirelWorldmapMoving::GoToFloor(int target_floor, bool isMovingAnimation) {
  // The inner max keeps the bounds in order when the roof floor is 0, since std::clamp is
  // undefined if the upper bound is below the lower.
  const int floor = std::clamp(target_floor, 1, std::max(1, RoofFloor()));
  if (!_fieldmap_model_root) return;
  _goToTargetPos = _fieldmap_model_root->localPosition();
  _goToTargetPos.y = -_heightPerFieldFoor * static_cast<float>(floor);
  if (!isMovingAnimation) {
    _fieldmap_model_root->SetLocalPosition(_goToTargetPos);
    OnSetCurrentFloor();
    if (HasPanel() && hooks_.updateFloorSelectImg) hooks_.updateFloorSelectImg(floor);
    return;
  }
  // Snap and glide are stopped so that only the jump moves the root. ManualLateUpdate carries it
  // out and reports the floor on arrival.
  _bSetFitPos = false;
  _bDirectGoToFloor = true;
  _directGotFloor = floor;
  _velocity = engine::Vector2(0, 0);
}

void MirelWorldmapMoving::ShowFastMovePanel(int target_floor) {
  const int floor = std::clamp(target_floor, 1, std::max(1, RoofFloor()));
  // An exact comparison: the button appears only when the root rests on this floor. GoToFloor
  // computes its target with the same product, so its result compares equal.
  if (RootHeight() != -_heightPerFieldFoor * static_cast<float>(floor)) return;
  if (HasPanel() && hooks_.showCurrentFloorFastMoveBtn) hooks_.showCurrentFloorFastMoveBtn(floor);
}

// Searches from the highest segment down and returns the first match, or null when no segment has
// a model at the reading line.
engine::Transform* MirelWorldmapMoving::GetCurrentFloorFieldModelParent(bool isPositionIcon) const {
  for (auto it = _lstWorldmapDetailInfo.rbegin(); it != _lstWorldmapDetailInfo.rend(); ++it)
    if (engine::Transform* t = (*it)->GetFloorModelTransform(WorldmapHeight() + _heightPerFieldFoor, isPositionIcon))
      return t;
  return nullptr;
}

void MirelWorldmapMoving::SetRotationMyPosition() {
  const std::optional<PlayerPlace> place = hooks_.playerPlace ? hooks_.playerPlace() : std::nullopt;
  if (!place) return;
  // Both angles return to their defaults even if the player is not in a field; without a known
  // place they stay as they are.
  _towerRotation = 0.0f;
  _unionRotation = kUnionDefaultYaw;
  if (!place->inField || !_fieldmap_model_root) return;
  const float yaw = YawTowardsPlayer(place->towerCentre, place->capsulePosition);
  _fieldmap_model_root->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}

// Gives the yaw from 0 up to 360 that brings the player's capsule to the camera's side; height is
// ignored. A capsule towards +x has direction yaw 90 and gives 90, one towards +z gives 180, and
// one towards -z is already in front and gives 0.
float MirelWorldmapMoving::YawTowardsPlayer(const engine::Vector3& towerCentre,
                                            const engine::Vector3& capsulePosition) {
  engine::Vector3 d(capsulePosition.x - towerCentre.x, 0.0f, capsulePosition.z - towerCentre.z);
  // A capsule at the tower's centre has no direction, and normalising a vector of almost no length
  // would give a meaningless one.
  if (d.Magnitude() < 0.00001f) return 0.0f;
  d = d.Normalized();
  // A turn about the vertical axis adds its angle to a direction's yaw
  // (measured from +z towards +x); the camera's side (0, 0, -1) lies at 180.
  const float yaw = 180.0f - std::atan2(d.x, d.z) * 180.0f / 3.14159265358979f;
  return std::fmod(yaw + 360.0f, 360.0f);
}
