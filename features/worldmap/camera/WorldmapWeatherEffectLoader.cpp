/*
 * Shows at most one weather effect at a time by switching cached objects on and off.
 * LoadWeatherEffect turns an id into a template path, makes the effect on first use and keeps it
 * under its id; UnloadWeatherObj hides the current one, and Clear destroys them all. InitLoader
 * has to come first, since new effects take their parent and pose from what it stores.
 */
#include "features/worldmap/camera/WorldmapWeatherEffectLoader.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/AssetsFace.h"

namespace {

// Null for an id without an effect; it becomes an empty path, and LoadWeatherEffect then leaves
// the shown effect alone.
const char* EffectName(int id) {
  switch (id) {
    case 1: return "towermap_weather_rain";
    case 2: return "towermap_weather_snow";
    case 3: return "towermap_weather_sandstorm";
    case 4: return "towermap_weather_sakura";
    case 5: return "towermap_weather_volcanosmoke";
    case 6: return "towermap_weather_leaves";
    default: return nullptr;
  }
}

}  // namespace

void WorldmapWeatherEffectLoader::InitLoader(engine::Transform* parent, engine::Transform* cameraTrans) {
  _weatherParentTrans = parent;
  _cameraTrans = cameraTrans;
}

std::string WorldmapWeatherEffectLoader::GetWeatherTemplatePath(int id) {
  const char* name = EffectName(id);
  if (!name) return std::string();
  std::string path(DEFAULT_PATH);
  // Replaces the three characters of {0}: id 2 gives
  // FX/env00/env_towermap/towermap_weather_snow.template.
  path.replace(path.find("{0}"), 3, name);
  return path;
}

void WorldmapWeatherEffectLoader::LoadWeatherEffect(int id) {
  const TYPE_WEATHER_ID weather = GetWeatherID(id);
  if (weather == TYPE_WEATHER_ID_DARKNESS || weather == TYPE_WEATHER_ID_FINE) {
    UnloadWeatherObj();
    return;
  }
  if (weather == _curActiveWeatherID) return;
  auto cached = _cacheWeatherDic.find(id);
  engine::SceneObject* effect = cached != _cacheWeatherDic.end() ? cached->second.Get() : nullptr;
  if (!effect) effect = MakeEffect(id);
  if (!effect) return;
  // The old effect goes only once the new one exists, so a failed load keeps it. This must also
  // come before the new values are stored, as it switches off the stored object and resets the id.
  UnloadWeatherObj();
  _curActiveWeatherObj = effect;
  _curActiveWeatherID = weather;
  effect->SetActive(true);
}

// The effect at the camera's pose under the weather object, kept for reuse.
engine::SceneObject* WorldmapWeatherEffectLoader::MakeEffect(int id) {
  const std::string path = GetWeatherTemplatePath(id);
  engine::Log::Debug("WorldmapWeatherEffectLoader", "weather effect {}", path);
  if (path.empty()) return nullptr;
  engine::SceneObject* effect = AssetsFace::Get().Instantiate(path);
  if (!effect) return nullptr;
  engine::Transform* t = effect->transform();
  t->SetParent(_weatherParentTrans.Get(), true);
  // The pose is copied once, when the effect is made; showing it again later doesn't set it anew.
  if (engine::Transform* camera = _cameraTrans.Get()) t->SetPositionAndRotation(camera->position(), camera->rotation());
  _cacheWeatherDic[id] = effect;
  return effect;
}

void WorldmapWeatherEffectLoader::UnloadWeatherObj() {
  engine::SceneObject* shown = _curActiveWeatherObj.Get();
  if (!shown) return;
  shown->SetActive(false);
  _curActiveWeatherObj = nullptr;
  // Back to fine, so asking for the same weather again isn't skipped as already shown.
  _curActiveWeatherID = TYPE_WEATHER_ID_FINE;
}

void WorldmapWeatherEffectLoader::Clear() {
  if (_cacheWeatherDic.empty()) return;
  for (auto& [id, effect] : _cacheWeatherDic)
    if (engine::SceneObject* object = effect.Get()) engine::Object::Destroy(object);
  _cacheWeatherDic.clear();
  _curActiveWeatherObj = nullptr;
  _curActiveWeatherID = TYPE_WEATHER_ID_FINE;
}

void WorldmapWeatherEffectLoader::OnDestroy() {
  Clear();
  engine::Behaviour::OnDestroy();
}
