/*
 * Loads nine copies of one effect and keeps them in a three by three grid around the controlled
 * actor. Start asks for the copies, whose callbacks fill the slots; the ninth arrival marks the
 * grid loaded, and OnLoaded places and shows it. From then on Update fades the particles and moves
 * the grid when the actor enters another cell. End hides and releases the copies, and the load
 * number lets late callbacks tell whether their copy is still wanted.
 */
#include "world/environment/WeatherNineGrid.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "services/ActorsFace.h"
#include "world/environment/MirelWeatherControl_New.h"

namespace {

constexpr float kHalf = WeatherNineGrid::_gridSize / 2.0f;
constexpr float g = WeatherNineGrid::_gridSize;

bool ControlActorPosition(engine::Vector3& out) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  out = actors.Position(actors.ControlActorId());
  return true;
}

}  // namespace

// Row by row from +z to -z, and from -x to +x in each row. Slot 4 must stay the zero offset,
// because the grid is rebuilt around it.
const std::array<engine::Vector3, WeatherNineGrid::kCells> WeatherNineGrid::_gridPos = {{
    {-g, 0, g}, {0, 0, g}, {g, 0, g}, {-g, 0, 0}, {0, 0, 0}, {g, 0, 0}, {-g, 0, -g}, {0, 0, -g}, {g, 0, -g},
}};

void WeatherNineGrid::Start(float weatherVolume, float duration, Completed completed) {
  MirelWeahterBase::Start(weatherVolume, duration, completed);
  if (_state != LOADING) Load(nullptr);
}

void WeatherNineGrid::Load(Completed /*completed*/) {
  if (_state == LOADING || !_effectSet) return;
  _state = LOADING;
  _arrived = 0;
  const int seq = ++_loadSeq;
  // The callbacks hold no ownership, so a pending load doesn't keep an ended weather alive.
  std::weak_ptr<MirelWeahterBase> weak = weak_from_this();
  for (int slot = 0; slot < kCells; ++slot) {
    MirelAddressables::InstantiateAsync(0, _effectSet->path, [weak, slot, seq](engine::SceneObject* obj) {
      auto self = std::static_pointer_cast<WeatherNineGrid>(weak.lock());
      if (!self) {
        MirelAddressables::ReleaseInstance(obj);
        return;
      }
      if (!obj) return;
      // A copy of a load that was ended (and perhaps followed by a new one,
      // as when the channel entry and the relay start both play the
      // weather) would count towards the new load and then be swapped for
      // a hidden copy: it is let go.
      if (self->_state == UNLOADING || self->_state == EMPTY || seq != self->_loadSeq) {
        MirelAddressables::ReleaseInstance(obj);
        return;
      }
      auto& held = self->_nineObjs[static_cast<std::size_t>(slot)];
      // A slot that still holds a copy from an earlier load gives it back before taking the new
      // one.
      if (held) MirelAddressables::ReleaseInstance(held.Get());
      held = engine::Ref<engine::SceneObject>(obj);
      obj->transform()->SetParent(self->ControlTransform(), false);
      // Copies stay hidden until OnLoaded has put them in their places.
      obj->SetActive(false);
      self->_bounds[static_cast<std::size_t>(slot)].bounds.extents = {kHalf, kHalf, kHalf};
      self->FindPaticle(obj->transform());
      if (++self->_arrived == kCells) {
        self->_state = LOADED;
        self->SetPaticleColor();
        self->OnLoaded();
      }
    });
  }
}

void WeatherNineGrid::OnLoaded() {
  engine::Vector3 actor;
  _hasActor = ControlActorPosition(actor);
  // Without a controlled actor there is no centre: the copies stay hidden and CheckReposition does
  // nothing.
  if (!_hasActor) return;
  for (int slot = 0; slot < kCells; ++slot) {
    auto& cell = _bounds[static_cast<std::size_t>(slot)];
    cell.order = slot;
    cell.bounds.center = actor + _gridPos[static_cast<std::size_t>(slot)];
    if (engine::SceneObject* obj = instance(slot)) {
      obj->SetActive(true);
      obj->transform()->SetPosition(cell.bounds.center);
    }
  }
  SetParticleVolume(0.0f);
}

void WeatherNineGrid::Update() {
  if (_state != LOADED) return;
  FadeParticleRoutine();
  CheckReposition();
}

void WeatherNineGrid::CheckReposition() {
  engine::Vector3 actor;
  if (!_hasActor || !ControlActorPosition(actor)) return;
  if (_bounds[kMiddle].bounds.Contains(actor)) return;
  int shift = 0;
  for (int i = 0; i < kCells; ++i) {
    if (_bounds[static_cast<std::size_t>(i)].bounds.Contains(actor)) {
      // Entering slot 5, the +x neighbour, gives a shift of 4 - 5 = -1.
      shift = kMiddle - i;
      break;
    }
  }
  if (shift == 0) return;
  // The second remainder keeps the order within 0 to 8, since % can be negative in C++. With a
  // shift of -1, slot 5 gets order 4, while slot 0 gets -1 and wraps to 8.
  for (int j = 0; j < kCells; ++j) _bounds[static_cast<std::size_t>(j)].order = ((j + shift) % kCells + kCells) % kCells;
  std::stable_sort(_bounds.begin(), _bounds.end(), [](const Cell& a, const Cell& b) { return a.order < b.order; });
  for (int k = 0; k < kCells; ++k) {
    // After the sort the middle entry is the box the actor is in. Its own offset is zero, so its
    // centre doesn't change while the others are set from it.
    _bounds[static_cast<std::size_t>(k)].bounds.center = _bounds[kMiddle].bounds.center + _gridPos[static_cast<std::size_t>(k)];
    if (engine::SceneObject* obj = instance(k)) obj->transform()->SetPosition(_bounds[static_cast<std::size_t>(k)].bounds.center);
  }
}

void WeatherNineGrid::End() {
  // Set first, so that copies still loading are released on arrival.
  _state = UNLOADING;
  for (auto& obj : _nineObjs) {
    if (obj) obj->SetActive(false);
  }
  Release();
}

void WeatherNineGrid::Release() {
  MirelWeahterBase::Release();
  for (auto& obj : _nineObjs) {
    if (obj) MirelAddressables::ReleaseInstance(obj.Get());
    // Cleared so that a second Release can't hand the same copy back again.
    obj = nullptr;
  }
}
