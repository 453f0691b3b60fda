/*
 * Runs the season weather, the world-map weather and the lightning strikes. LoadEffects has to
 * come first: it turns effect rows into kinds held in _effectDic, where PlayWeather and
 * PlayWorldmap look up their keys before starting the kinds and putting them on an active list.
 * Update drives both lists and ends each when its duration is over. Lightning uses a separate
 * pool, filled by InitLightningPosition, from which PlayLightningOneShot borrows an instance that
 * its routine later hands back.
 */
#include "world/environment/MirelWeatherControl_New.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "data/tables/GameWeatherEffectSetData.h"
#include "data/tables/GameWeatherSeasonSetData.h"
#include "engine/camera/Camera.h"
#include "engine/camera/GeometryUtility.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/WindZone.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "services/SettingsFace.h"
#include "world/environment/MirelWeahterBase.h"
#include "world/environment/WeatherNineGrid.h"
#include "world/environment/WeatherOverlay.h"
#include "world/environment/WeatherSkybox.h"
#include "world/environment/WeatherWorldmap.h"

namespace {

constexpr const char* kRainOn = "RainOn";
constexpr const char* kWalkableGround = "WalkableGround";
constexpr int kQualityLow = 1;

float Now() { return MirelClock::RealtimeSinceStartup(); }

}  // namespace

void MirelWeatherControl_New::Awake() {
  engine::SceneObject* wind = engine::SceneObject::Create("WindZone", transform());
  wind->transform()->SetLocalPosition(engine::Vector3::Zero());
  engine::WindZone* zone = wind->AddComponent<engine::WindZone>();
  zone->mode = engine::WindZoneMode::Directional;
  zone->windMain = 0.0f;
  zone->windTurbulence = 0.0f;
  zone->windPulseFrequency = 0.0f;
  zone->windPulseMagnitude = 0.0f;
  _windZone = engine::Ref<engine::WindZone>(zone);
}

void MirelWeatherControl_New::OnDestroy() {
  // Drops the lists' shares without calling End; the kinds in _effectDic get their Cleanup from
  // ReleaseEffects below.
  _activatedWeatherEffectList.clear();
  _activatedWorldmapEffectList.clear();
  CleanLightningPosition();
  SetRainOn(0.0f);
  ReleaseEffects();
  if (engine::WindZone* zone = _windZone.Get()) engine::Object::Destroy(zone->sceneObject());
  _windZone = nullptr;
  Singleton<MirelWeatherControl_New>::OnDestroy();
}

void MirelWeatherControl_New::SetRainOn(float value) {
  if (PlatformFace* audio = PlatformFace::AudioManager()) audio->SetBGMLayerParameter(PlatformFace::MainSE, kRainOn, value);
}

std::shared_ptr<MirelWeahterBase> MirelWeatherControl_New::CreateWeather(const std::string& effectType) {
  if (effectType == "ninegrid") return std::make_shared<WeatherNineGrid>(*this);
  if (effectType == "skybox") return std::make_shared<WeatherSkybox>(*this);
  if (effectType == "overlay") return std::make_shared<WeatherOverlay>(*this);
  if (effectType == "worldmap") return std::make_shared<WeatherWorldmap>(*this);
  return nullptr;
}

void MirelWeatherControl_New::LoadEffects() {
  for (const GameWeatherEffectSetData::Ptr& row : GameWeatherEffectSetData::FindAll()) {
    // A null row or a type CreateWeather doesn't know adds nothing to _effectDic.
    std::shared_ptr<MirelWeahterBase> kind = row ? CreateWeather(row->type) : nullptr;
    if (!kind) continue;
    kind->Init(row);
    // A key loaded again replaces its kind; the old one lets its instances go.
    if (auto old = _effectDic.find(row->key); old != _effectDic.end()) old->second->Cleanup();
    _effectDic[row->key] = std::move(kind);
  }
}

void MirelWeatherControl_New::ReleaseEffects() {
  for (auto& [key, kind] : _effectDic) kind->Cleanup();
  _effectDic.clear();
}

void MirelWeatherControl_New::EndAll(std::vector<std::shared_ptr<MirelWeahterBase>>& list) {
  for (auto& kind : list) kind->End();
  list.clear();
}

void MirelWeatherControl_New::StartSets(const std::vector<int>& keys, float weatherVolume, float duration,
                                        std::vector<std::shared_ptr<MirelWeahterBase>>& into) {
  for (int key : keys) {
    auto it = _effectDic.find(key);
    if (it == _effectDic.end()) continue;
    // The list takes its own share, so a running kind stays alive even if LoadEffects replaces its
    // key.
    into.push_back(it->second);
    it->second->Start(weatherVolume, duration, nullptr);
  }
}

void MirelWeatherControl_New::PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume,
                                          float duration) {
  // Returns before StopWeather, so at level 1 or below the running weather, the wind and RainOn
  // stay as they are. An unset level plays.
  if (std::optional<int> level = SettingsFace::Get().GraphicsLevel(); level && *level <= kQualityLow) return;
  StopWeather();
  if (engine::WindZone* zone = _windZone.Get()) {
    zone->transform()->SetRotation(engine::Quaternion::Euler(0.0f, static_cast<float>(windDirection), 0.0f));
    // A speed of 0.5 gives 12.5; 2.0 is clamped to 1 and gives 25. The wind is set before the row
    // lookup, so it applies even when the season set is missing.
    zone->windMain = engine::Mathf::Clamp01(windSpeed) * kWindStrength;
  }
  GameWeatherSeasonSetData::Ptr row = GameWeatherSeasonSetData::Find_Single(seasonSetKey);
  if (!row) return;
  // Raised before StartSets, so a kind that reads randomSeed() while starting sees the number of
  // this play.
  ++_randomSeed;
  _weatherStartupTime = Now();
  _weatherDuration = duration;
  if (row->effectSetList) StartSets(*row->effectSetList, weatherVolume, duration, _activatedWeatherEffectList);
  // Depends on the volume alone: it is set even when the row has no effect list or none of its
  // keys is loaded.
  SetRainOn(weatherVolume);
}

void MirelWeatherControl_New::StopWeather() {
  EndAll(_activatedWeatherEffectList);
  SetRainOn(0.0f);
}

void MirelWeatherControl_New::ResetWindZone() {
  // StopWeather leaves the wind blowing; it lasts until this call or the next PlayWeather.
  if (engine::WindZone* zone = _windZone.Get()) {
    zone->transform()->SetRotation(engine::Quaternion::Identity());
    zone->windMain = 0.0f;
  }
}

void MirelWeatherControl_New::PlayWorldmap(int seasonSetKey, float weatherVolume, float duration) {
  // Unlike PlayWeather, this path checks no graphics level and touches neither the wind nor
  // RainOn, so both weathers can run side by side.
  StopWorldmap();
  GameWeatherSeasonSetData::Ptr row = GameWeatherSeasonSetData::Find_Single(seasonSetKey);
  if (!row) return;
  _worldmapStartupTime = Now();
  _worldmapDuration = duration;
  if (row->effectSetWorldMapList) StartSets(*row->effectSetWorldMapList, weatherVolume, duration, _activatedWorldmapEffectList);
}

void MirelWeatherControl_New::StopWorldmap() { EndAll(_activatedWorldmapEffectList); }

void MirelWeatherControl_New::Update() {
  for (auto& kind : _activatedWeatherEffectList) kind->Update();
  // Tested after the loop because StopWeather clears the list being walked. The kinds therefore
  // still get an Update in the frame that ends them.
  if (!_activatedWeatherEffectList.empty() && Now() - _weatherStartupTime >= _weatherDuration) StopWeather();
  for (auto& kind : _activatedWorldmapEffectList) kind->Update();
  if (!_activatedWorldmapEffectList.empty() && Now() - _worldmapStartupTime >= _worldmapDuration) StopWorldmap();
}

// ---- lightning strikes ----

void MirelWeatherControl_New::InitLightningPosition() {
  for (int r = 0; r < MaxLightningPositionY; ++r) {
    for (int c = 0; c < MaxLightningPositionX; ++c) {
      engine::Vector3 offset;
      // Offsets run from -20 to 20 in steps of 5, one unit up: index 0 is (-20, 1, -20) and index
      // 80 is (20, 1, 20). The centre, index 4 * 9 + 4 = 40, stays zero.
      if (r != CenterY || c != CenterX) offset = {-20.0f + CellSize * c, 1.0f, -20.0f + CellSize * r};
      CheckLightningPosition[static_cast<std::size_t>(r * MaxLightningPositionX + c)] = offset;
    }
  }
  // The pool stays at six live instances however often the play scene starts.
  const int held = static_cast<int>(WaitInstancedLightningEffects.size() + PlayingInstancedLightningEffects.size());
  // Requests still on their way count as held: with four instances pooled and two pending, nothing
  // more is asked for.
  for (int i = held + *pendingLightning_; i < MaxLightningEffect; ++i) {
    ++*pendingLightning_;
    MirelAddressables::InstantiateAsync(
        0, kLightningTemplate,
        [weak = engine::Ref<MirelWeatherControl_New>(this), pending = pendingLightning_](engine::SceneObject* obj) {
          // The callback shares the counter, so it can count down even after the control is gone.
          // A failed load counts down too, which lets a later call ask again.
          --*pending;
          if (!obj) return;
          MirelWeatherControl_New* self = weak.Get();
          if (!self) {
            // There is no pool left to take the instance, so it goes straight back.
            MirelAddressables::ReleaseInstance(obj);
            return;
          }
          obj->SetActive(false);
          self->WaitInstancedLightningEffects.emplace_back(obj);
        });
  }
}

void MirelWeatherControl_New::PlayLightningOneShot() {
  if (isPlayingLightning || WaitInstancedLightningEffects.empty() || !MirelHelper::mirelPlayScene) return;
  ActorsFace& actors = ActorsFace::Get();
  engine::Camera* camera = engine::Camera::main();
  if (!actors.HasControlActor() || !camera) return;
  VisibleLightningPositions.clear();
  const engine::Vector3 actor = actors.Position(actors.ControlActorId());
  const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
  const int layer = engine::Layers::NameToLayer(kWalkableGround);
  // Layer 8 gives 1 << 8; an unknown layer gives an empty mask instead of a shift by a negative
  // number, which is undefined.
  const int mask = layer < 0 ? 0 : (1 << layer);
  for (const engine::Vector3& offset : CheckLightningPosition) {
    const engine::Vector3 point = actor + offset;
    // The view test uses the point near the player's height, before the ray has found the ground,
    // which may lie up to 50 above it or 2950 below.
    if (!engine::GeometryUtility::TestPlanesAABB(planes, engine::Bounds(point, {0.2f, 0.2f, 0.2f}))) continue;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(point + engine::Vector3(0.0f, 50.0f, 0.0f), engine::Vector3::Down(), hit, 3000.0f, mask)) {
      VisibleLightningPositions.push_back(hit.point);
    }
  }
  // Only the copy is shuffled; VisibleLightningPositions keeps the grid order for its accessor.
  std::vector<engine::Vector3> positions = VisibleLightningPositions;
  engine::Random::Shuffle(positions);
  StartRoutine([this, positions = std::move(positions)]() mutable { return _PlayLightningOntshot(std::move(positions)); });
}

engine::Routine MirelWeatherControl_New::_PlayLightningOntshot(std::vector<engine::Vector3> positions) {
  isPlayingLightning = true;
  // At most one strike per call. With no visible ground the loop is skipped and the routine just
  // holds the playing flag for half a second.
  const std::size_t n = std::min<std::size_t>(positions.size(), 1);
  for (std::size_t i = 0; i < n; ++i) {
    if (WaitInstancedLightningEffects.empty()) break;
    engine::Ref<engine::SceneObject> strike = WaitInstancedLightningEffects.front();
    WaitInstancedLightningEffects.erase(WaitInstancedLightningEffects.begin());
    PlayingInstancedLightningEffects.push_back(strike);
    if (engine::SceneObject* obj = strike.Get()) {
      // Moved while inactive, so that it is switched on at the new place.
      obj->SetActive(false);
      obj->transform()->SetPosition(positions[i]);
      obj->SetActive(true);
    }
    co_await engine::Seconds(engine::Random::Range(0.5f, 1.0f));
  }
  // Together with the wait above, a strike stays lit for 1.0 to 1.5 s before it is switched off.
  co_await engine::Seconds(0.5f);
  for (auto& strike : PlayingInstancedLightningEffects) {
    // An instance destroyed in the meantime is not returned, so the pool shrinks and the next
    // InitLightningPosition refills it.
    if (engine::SceneObject* obj = strike.Get()) {
      obj->SetActive(false);
      WaitInstancedLightningEffects.push_back(strike);
    }
  }
  PlayingInstancedLightningEffects.clear();
  isPlayingLightning = false;
}

void MirelWeatherControl_New::CleanLightningPosition() {
  for (auto* list : {&WaitInstancedLightningEffects, &PlayingInstancedLightningEffects}) {
    for (auto& strike : *list) {
      if (engine::SceneObject* obj = strike.Get()) MirelAddressables::ReleaseInstance(obj);
    }
    list->clear();
  }
}
