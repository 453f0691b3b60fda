/*
 * Keeps the occupation points as an ordered id list whose index is also the icon's number in the
 * view, so the order of that list must match what is on screen. Actor positions are read afresh
 * from the actor manager and turned into server coordinates before they reach the view. The view
 * is looked up on each use and may be closed; the lists are kept up without it.
 */
#include "features/pvp/alliance/MirelAllianceWorldmap.h"

#include <algorithm>
#include <cmath>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/pvp/alliance/UIHUDAllianceBattleWorldmap.h"
#include "services/ActorsFace.h"
#include "util/MirelLocation.h"

namespace {

constexpr float kYellowR = 1.0f, kYellowG = 0.92156863f, kYellowB = 0.015686275f;

// The map's x and y: the server's x and z of a client position.
bool MapPositionOf(std::int64_t actorId, float& x, float& y) {
  // An actor the manager doesn't know leaves x and y untouched, so callers must check the result
  // before using them.
  const MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (!actor) return false;
  const MirelLocation at =
      MirelLocation::Get(actor->sceneObject()->transform()->position(), MirelLocation::CoordType::Client, "");
  x = at.serverCoord.x;
  y = at.serverCoord.z;
  return true;
}

int IndexOf(const std::vector<std::int64_t>& list, std::int64_t id) {
  const auto it = std::find(list.begin(), list.end(), id);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

float MirelAllianceWorldmap::NormalizeDegrees(float degrees) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below, while 450 becomes 90. A tiny
  // negative angle can round to exactly 360 when 360 is added, which the last line turns into 0.
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}

void MirelAllianceWorldmap::Show() {
  UIHUDAllianceBattleWorldmap::OpenAndGet();
  _isActive = true;
}

void MirelAllianceWorldmap::Hide() {
  if (UIHUDAllianceBattleWorldmap::IsOpened()) UIHUDAllianceBattleWorldmap::CloseAll(true);
  _isActive = false;
}

void MirelAllianceWorldmap::Clear() {
  // The icons are reset before the lists are emptied, because the list's size tells how many were
  // in use.
  if (UIHUDAllianceBattleWorldmap* view = UIHUDAllianceBattleWorldmap::Get()) {
    for (int i = 0; i < static_cast<int>(_ocupancyActors.size()); ++i)
      view->SetOcupancyIconColor(i, kYellowR, kYellowG, kYellowB, 1.0f);
  }
  _ocupancyActors.clear();
  _myTeamActors.clear();
}

void MirelAllianceWorldmap::AddActor(int type, std::int64_t actorId) {
  if (type == kOcupancyActor) {
    // A known id keeps its index and is not added again, but the positions are refreshed either
    // way.
    if (IndexOf(_ocupancyActors, actorId) < 0) _ocupancyActors.push_back(actorId);
    RefreshOcupancyActorsPosition();
  } else if (type == kMyTeamActor) {
    if (IndexOf(_myTeamActors, actorId) < 0) _myTeamActors.push_back(actorId);
  }
}

void MirelAllianceWorldmap::RemoveActor(std::int64_t actorId) {
  if (const int i = IndexOf(_ocupancyActors, actorId); i >= 0) {
    _ocupancyActors.erase(_ocupancyActors.begin() + i);
    return;
  }
  if (const int i = IndexOf(_myTeamActors, actorId); i >= 0) _myTeamActors.erase(_myTeamActors.begin() + i);
}

void MirelAllianceWorldmap::SetOcupancyColor(float r, float g, float b, float a, std::int64_t actorId) {
  const int index = IndexOf(_ocupancyActors, actorId);
  UIHUDAllianceBattleWorldmap* view = UIHUDAllianceBattleWorldmap::Get();
  // The colour goes straight to the icon and is not stored here; an unknown actor or a closed view
  // drops it.
  if (index >= 0 && view) view->SetOcupancyIconColor(index, r, g, b, a);
}

void MirelAllianceWorldmap::RefreshOcupancyActorsPosition() {
  UIHUDAllianceBattleWorldmap* view = UIHUDAllianceBattleWorldmap::Get();
  for (int i = 0; i < static_cast<int>(_ocupancyActors.size()); ++i) {
    float x = 0, y = 0;
    // A point whose actor can't be found is skipped, and its icon stays where it was.
    if (MapPositionOf(_ocupancyActors[static_cast<std::size_t>(i)], x, y) && view) view->SetOcupancyIconPos(i, x, y);
  }
}

void MirelAllianceWorldmap::ManualUpdate() {
  if (!_isActive) return;
  MirelControlActor* me = MirelControlActor::Get();
  UIHUDAllianceBattleWorldmap* view = UIHUDAllianceBattleWorldmap::Get();
  // The arrow simply stays put for a frame in which the player, the view or a valid capsule is
  // lacking.
  if (!me || !view || !ActorsFace::Get().IsControlActorValidationCapsule()) return;
  float x = 0, y = 0;
  if (!MapPositionOf(me->InstanceID(), x, y)) return;
  const float rot = NormalizeDegrees(me->sceneObject()->transform()->eulerAngles().y);
  view->SetMyIconPos(x, y, rot);
}
