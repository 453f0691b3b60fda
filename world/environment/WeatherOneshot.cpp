/*
 * Loads a single copy of an effect and shows it only inside precomputed time windows. Start
 * triggers the load, and once that succeeds BuildFireSections lays out the windows, which need the
 * particle duration read from the loaded copy. Each Update then compares the current time with the
 * windows and switches the copy on or off. Derived kinds place the copy in OnLoaded, which runs
 * before the windows are built.
 */
#include "world/environment/WeatherOneshot.h"

#include "assets/MirelAddressables.h"
#include "engine/math/RandomGenerator.h"
#include "engine/render/ParticleSystem.h"
#include "world/environment/MirelDayControl.h"
#include "world/environment/MirelWeatherControl_New.h"

namespace {
constexpr const char* kLightningMark = "env_lightning";
}

void WeatherOneshot::Load(Completed completed) {
  if (_state == LOADING || !_effectSet) return;
  if (_effectSet->path.str().find(kLightningMark) != std::string::npos) isLightning = true;
  _state = LOADING;
  std::weak_ptr<MirelWeahterBase> weak = weak_from_this();
  MirelAddressables::InstantiateAsync(0, _effectSet->path, [weak, completed](engine::SceneObject* obj) {
    auto self = std::static_pointer_cast<WeatherOneshot>(weak.lock());
    if (!self) {
      MirelAddressables::ReleaseInstance(obj);
      return;
    }
    if (!obj) {
      self->_particleDuration = 0.0f;
      return;
    }
    if (self->_state != LOADING) {
      // Ended while it was on its way.
      MirelAddressables::ReleaseInstance(obj);
      return;
    }
    if (self->_root) MirelAddressables::ReleaseInstance(self->_root.Get());
    self->_root = engine::Ref<engine::SceneObject>(obj);
    obj->transform()->SetParent(self->ControlTransform(), false);
    obj->SetActive(false);
    self->FindPaticle(obj->transform());
    // With no particle system in front, the previous duration is kept, 3 seconds by default.
    if (!self->_particleList.empty() && self->_particleList.front().first) {
      self->_particleDuration = self->_particleList.front().first->duration;
    }
    self->_state = LOADED;
    self->OnLoaded(true, completed);
  });
}

void WeatherOneshot::OnLoaded(bool ok, Completed completed) {
  if (completed) completed(ok);
}

void WeatherOneshot::Start(float weatherVolume, float duration, Completed completed) {
  // The base gets no callback, because the load below reports the result through its own.
  MirelWeahterBase::Start(weatherVolume, duration, nullptr);
  if (_state == LOADING) return;
  std::weak_ptr<MirelWeahterBase> weak = weak_from_this();
  Load([weak, completed](bool ok) {
    if (auto self = std::static_pointer_cast<WeatherOneshot>(weak.lock()); self && ok) self->BuildFireSections();
    if (completed) completed(ok);
  });
}

void WeatherOneshot::BuildFireSections() {
  _fireSectionList.clear();
  const int frequency = _effectSet ? _effectSet->frequency : 0;
  if (frequency < 1) {
    _fireSectionList.emplace_back(0.0f, _startupTime + _duration);
    return;
  }
  const float d = _duration / static_cast<float>(frequency);
  for (int i = 0; i < frequency; ++i) {
    // A generator of its own: the schedule never reseeds the shared one.
    engine::RandomGenerator random(i + control_.randomSeed());
    // Each window starts at random within its own slice. With a duration of 60 and a frequency of
    // 3 the slices are 20 long, so window 1 starts 20 to 40 after the startup time.
    const float start = _startupTime + d * static_cast<float>(i) + random.Range(0.0f, d);
    _fireSectionList.emplace_back(start, start + _particleDuration);
  }
}

bool WeatherOneshot::CheckFire() const {
  const float now = Now();
  for (const auto& [start, end] : _fireSectionList) {
    // Both ends are exclusive, so a window of zero length never fires.
    if (now > start && now < end) return true;
  }
  return false;
}

void WeatherOneshot::ApplyFire(bool firing) {
  engine::SceneObject* obj = _root.Get();
  // Acting only on a change gives one flash per showing, not one per frame; windows that overlap
  // count as a single showing.
  if (!obj || obj->activeSelf() == firing) return;
  obj->SetActive(firing);
  if (firing && isLightning) {
    if (MirelDayControl* day = MirelDayControl::Instance()) day->PlayLightning();
  }
}

void WeatherOneshot::Update() { ApplyFire(CheckFire()); }

void WeatherOneshot::End() {
  // The load callback accepts a copy only while LOADING, so this turns away one still on its way.
  _state = UNLOADING;
  if (_root) _root->SetActive(false);
  Release();
}

void WeatherOneshot::Release() {
  MirelWeahterBase::Release();
  if (_root) MirelAddressables::ReleaseInstance(_root.Get());
  _root = nullptr;
}
