#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "world/environment/MirelWeatherEventControl.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The weather of the shown floor as an effect in front of the world map
// camera: each weather's effect is made once, then only switched on and
// off. Fine weather and darkness show none; a weather without an effect
// keeps the shown one. Main thread only.
class WorldmapWeatherEffectLoader : public engine::Behaviour {
 public:
  static constexpr const char* DEFAULT_PATH = "FX/env00/env_towermap/{0}.template";

  void InitLoader(engine::Transform* parent, engine::Transform* cameraTrans);
  void LoadWeatherEffect(int id);
  void UnloadWeatherObj();
  void Clear();
  static TYPE_WEATHER_ID GetWeatherID(int id) { return static_cast<TYPE_WEATHER_ID>(id); }
  static std::string GetWeatherTemplatePath(int id);

  TYPE_WEATHER_ID CurrentWeather() const { return _curActiveWeatherID; }
  engine::SceneObject* CurrentEffect() const { return _curActiveWeatherObj.Get(); }
  std::size_t CachedCount() const { return _cacheWeatherDic.size(); }

 protected:
  void OnDisable() override { UnloadWeatherObj(); }
  void OnDestroy() override;

 private:
  engine::SceneObject* MakeEffect(int id);

  engine::Ref<engine::Transform> _weatherParentTrans;
  engine::Ref<engine::Transform> _cameraTrans;
  std::map<int, engine::Ref<engine::SceneObject>> _cacheWeatherDic;
  TYPE_WEATHER_ID _curActiveWeatherID = TYPE_WEATHER_ID_FINE;
  engine::Ref<engine::SceneObject> _curActiveWeatherObj;
};
