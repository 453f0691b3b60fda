/*
 * Brings up the login scene's surroundings over several frames, then watches the fog. Start
 * launches StartUp, which sets the quality level, applies the sky and starts the music, with frame
 * waits between the steps. SetupEnvironmentData stores the sky in lstSkyboxData; Update takes its
 * fog limit from that list, so the watch begins once the list is filled.
 */
#include "core/login/MirelLoginSceneEnvironment.h"

#include "core/MirelHelper.h"
#include "engine/camera/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "services/WorldFace.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/PlatformFace.h"

namespace {
constexpr const char* kMirelLoginSceneEnvironmentTag = "MirelLoginSceneEnvironment";

MirelDaySetting::Color ColorOf(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// A sky record as the day control applies it.
MirelDaySetting DaySettingOf(const SkyboxData& sky, float delayTime, float speed) {
  // lifeTime is not carried over, and the speed comes from the parameter, not from sky.speed.
  MirelDaySetting day;
  day.name = sky.id;
  day.front = sky.front;
  day.back = sky.back;
  day.left = sky.left;
  day.right = sky.right;
  day.up = sky.up;
  day.down = sky.down;
  day.lightColor = ColorOf(sky.lightColor);
  day.lightIntensity = sky.lightIntensity;
  day.isNight = sky.isNight;
  day.focusLightColor = ColorOf(sky.focusLightColor);
  day.focusLightIntensity = sky.focusLightIntensity;
  day.focusLightRange = sky.focusLightRange;
  day.useFog = sky.fogUse;
  day.fogMode = sky.fogMode;
  day.fogColor = ColorOf(sky.fogColor);
  day.fogDensity = sky.fogDensity;
  day.fogStart = sky.fogStart;
  day.fogEnd = sky.fogEnd;
  day.landscapeColor = ColorOf(sky.landscapeColor);
  day.environmentSkyColor = ColorOf(sky.environmentSkyColor);
  day.environmentEquatorColor = ColorOf(sky.environmentEquatorColor);
  day.environmentGroundColor = ColorOf(sky.environmentGroundColor);
  day.environmentFarObject = sky.environmentFarObject;
  day.delayTime = delayTime;
  day.speed = speed;
  return day;
}

}  // namespace

SkyboxData MirelLoginSceneEnvironment::FineDay() {
  SkyboxData sky;
  sky.id = std::string("0");
  sky.front = std::string("Skybox/00/skybox_fine_day_side.tif");
  // One side texture serves all four walls, so front must be set before this chain copies it.
  sky.back = sky.left = sky.right = sky.front;
  sky.up = "Skybox/00/skybox_fine_day_top.tif";
  sky.down = "Skybox/00/skybox_fine_day_bottom.tif";
  sky.lightColor = {0.7f, 0.3f, 0.1f, 1.0f};
  sky.lightIntensity = 1.4f;
  sky.isNight = false;
  sky.fogUse = true;
  sky.fogMode = 1;
  sky.fogColor = {0.7f, 0.6f, 0.6f, 1.0f};
  sky.fogDensity = 0.2f;
  sky.fogStart = 5.0f;
  sky.fogEnd = 390.0f;
  sky.landscapeColor = {1.0f, 1.0f, 1.0f, 1.0f};
  sky.environmentSkyColor = {0.68f, 0.81f, 0.96f, 1.0f};
  sky.environmentEquatorColor = {0.1f, 0.3f, 0.3f, 1.0f};
  sky.environmentGroundColor = {0.3f, 0.4f, 0.8f, 1.0f};
  sky.lifeTime = SkyboxData::MAX_LIFE_TIME;
  sky.speed = 0.3f;
  return sky;
}

void MirelLoginSceneEnvironment::Start() {
  StartRoutine([this]() { return StartUp(); });
}

engine::Routine MirelLoginSceneEnvironment::StartUp() {
  if (WorldFace::Get().HasDayControl()) WorldFace::Get().FillSkyMaterial();
  co_await engine::NextFrame();
  // With post effects the quality level is 2, otherwise 1, and the optional MainPostEffect object
  // is switched to match.
  const bool postEffect = MirelHelper::isSupportPostEffect;
  engine::QualitySettings::SetQualityLevel(postEffect ? 2 : 1);
  if (MainPostEffect) MainPostEffect->SetActive(postEffect);
  co_await engine::NextFrame();
  SetupEnvironmentData();
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // Without an audio manager the scene stays silent, and the rest of the setup stands.
  if (PlatformFace* audio = PlatformFace::AudioManager()) {
    audio->PlayBGMLayer(PlatformFace::MainBGM, "event:/bgm/title 2");
    audio->PlayBGMLayer(PlatformFace::MainSE, "event:/ambience2d/_none_");
  }
}

void MirelLoginSceneEnvironment::SetupEnvironmentData() {
  // The record is stored before the day control check, so Update guards the fog even when no sky
  // can be applied. Each call appends another record, while the index stays at 0.
  lstSkyboxData.push_back(FineDay());
  CurrentSkyboxIndex = 0;
  WorldFace& world = WorldFace::Get();
  // Without a day control there is nothing to apply the sky to.
  if (!world.HasDayControl()) {
    engine::Log::Warning(kMirelLoginSceneEnvironmentTag, "no day control in the scene; the login sky is not applied");
    return;
  }
  world.ResumeDayConrol();
  const SkyboxData& sky = lstSkyboxData[static_cast<std::size_t>(CurrentSkyboxIndex)];
  // A delay of 0 goes with the record's own speed, 0.3 for the fine day.
  world.ApplyImmediate(DaySettingOf(sky, 0.0f, sky.speed));
}

void MirelLoginSceneEnvironment::Update() {
  if (lstSkyboxData.empty()) return;
  const float fogEnd = lstSkyboxData.front().fogEnd;
  const float current = engine::RenderSettings::fogEndDistance();
  // Only a fog end more than a tenth too near is reset. With 390 the limit is about 351: 350 goes
  // back to 390, while 352 and anything farther out are left alone.
  if (current < fogEnd * 0.9f) {
    engine::RenderSettings::SetFogEndDistance(fogEnd);
    engine::Log::Info(kMirelLoginSceneEnvironmentTag, "fog end distance {} restored to {}", current, fogEnd);
  }
}

void MirelLoginSceneEnvironment::OnDisable() {
  // Detaches the render texture from the child camera, so the camera no longer refers to it once
  // this component is disabled. A missing child or camera component is skipped.
  if (engine::Transform* camera = sceneObject()->transform()->Find("Camera")) {
    if (auto* view = camera->sceneObject()->GetComponent<engine::Camera>()) view->SetTargetTexture(nullptr);
  }
}
