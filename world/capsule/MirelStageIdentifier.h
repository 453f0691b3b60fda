#pragma once

#include <cstdint>
#include <string>

#include "data/store/NullableString.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "util/StageType.h"

namespace engine {
class SceneObject;
}  // namespace engine

// The data of a stage that a scene carries: ids, kind, music and ambience,
// light, world map, tower floor, sight and timing, and the drop counts. The
// map data's stage records stand for it in the field.
class MirelStageIdentifier : public engine::Behaviour {
 public:
  static constexpr int MAX_SUB_AMBIENCE = 3;

  // Forgets the stage's ids, its kind and its sounds.
  void Clear();

  std::string suid;
  std::string continentKey;
  std::string stageNameId;
  std::string tagId;
  std::string restartTagId;
  StageType stageType = StageType::FIELD;
  NullableString mainBGM;
  NullableString mainSE;
  engine::Ref<engine::SceneObject> mainAmbienceObj;
  std::string currBGM;
  engine::Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};
  float lightIntensity = 1.0f;
  bool alwaysProjectionLight = false;
  std::string worldMapId;
  std::int32_t ttowerkey = 0;
  std::int32_t floor = 0;
  std::int32_t sight = 0;
  std::int32_t battletime = 0;
  std::int32_t retrytime = 0;
  std::string parent_suid;
  std::string continentNameId;
  bool indoor = false;
  std::int32_t conGroup = 0;
  std::int32_t dropCountEqiup_Min = 0;
  std::int32_t dropCountEqiup_Max = 0;
  std::int32_t dropCountBag_Min = 0;
  std::int32_t dropCountBag_Max = 0;
  engine::Vector3 centerPosition;
};
