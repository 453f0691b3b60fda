/*
 * Maps a level number to engine state through small tables and pushes the result to the quality
 * settings, the game camera, the frame timer and the post-effect control. ApplyGraphicsLevel is
 * the main path: it checks the level, makes sure the presets exist, selects one and then runs the
 * single Apply steps in turn. Those steps keep no state here and can also be called alone. A step
 * whose target is absent, such as the post-effect control, does nothing and reports nothing.
 */
#include "settings/store/MirelQualityLevels.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "core/MirelHelper.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "services/ClientCoreFace.h"
#include "services/InputCameraFace.h"
#include "settings/store/MirelMainPostEffectControl.h"
#include "settings/store/MirelSetting.h"

namespace {

constexpr const char* kMirelQualityLevelsTag = "MirelSetting";
using Level = MirelSetting::QualityLevel;

// Guards the table lookups below, which use the level itself as index; the tables therefore have
// five entries in level order, LOWEST first.
bool IsLevel(int level) { return level >= Level::LOWEST && level <= Level::ULTRA; }

// The control while a play scene exists as well.
MirelMainPostEffectControl* PlayControl() {
  // Switches that go through here are dropped, not stored, when there is no play scene, so a level
  // applied earlier has to be applied again once the scene exists.
  return ClientCoreFace::Get().HasPlayScene() ? MirelMainPostEffectControl::instance() : nullptr;
}

}  // namespace

void MirelQualityLevels::InstallPresets() {
  // The project-wide pipeline asset the HDR and anti-aliasing switches act on.
  if (!engine::GraphicsSettings::defaultRenderPipeline()) {
    // An asset that is already installed is kept, so repeated calls do not discard its HDR,
    // anti-aliasing or scale values.
    engine::GraphicsSettings::SetDefaultRenderPipeline(std::make_shared<engine::RenderPipelineAsset>());
  }
  // Five names are needed because PresetOf goes up to index 4; a longer list that is already in
  // place stays.
  if (engine::QualitySettings::names().size() >= 5) return;
  engine::QualitySettings::SetNames({"Lowest", "Low", "Medium", "High", "Ultra"});
}

int MirelQualityLevels::GetFrameRateByFrameLevel(int level) {
  switch (level) {
    case Level::HIGH: return 60;
    case Level::MIDDLE: return 45;
    case Level::LOW: return 30;
    case Level::LOWEST: return 24;
    default: return 30;
  }
}

int MirelQualityLevels::GetDefaultFrameRate() { return Level::LOW; }

int MirelQualityLevels::GetCameraFarDistance(int graphicsLevel) {
  switch (graphicsLevel) {
    case Level::LOW: return 1000;
    case Level::MIDDLE: return 1500;
    case Level::HIGH:
    case Level::ULTRA: return 2000;
    default: return 1500;
  }
}

int MirelQualityLevels::GetTextureMaxLevelforMyPhone() {
  const int memory = engine::Device::graphicsMemorySize();
  // The upper borders differ: 512 is already MIDDLE and 1024 already HIGH, but 2048 is still HIGH
  // and ULTRA starts at 2049. LOWEST is never returned.
  if (memory < 512) return Level::LOW;
  if (memory < 1024) return Level::MIDDLE;
  if (memory <= 2048) return Level::HIGH;
  return Level::ULTRA;
}

std::optional<float> MirelQualityLevels::LodBiasOf(int level) {
  static constexpr float kBias[] = {0.8f, 0.9f, 1.0f, 1.0f, 1.5f};
  if (!IsLevel(level)) return std::nullopt;
  return kBias[level];
}

std::optional<float> MirelQualityLevels::ViewDistanceOf(int level) {
  static constexpr float kDistance[] = {500.0f, 800.0f, 1000.0f, 1200.0f, 1500.0f};
  if (!IsLevel(level)) return std::nullopt;
  return kDistance[level];
}

std::optional<int> MirelQualityLevels::PresetOf(int level) {
  // LOWEST and LOW share preset 1, so preset 0 is never chosen by a level.
  static constexpr int kPreset[] = {1, 1, 2, 3, 4};
  if (!IsLevel(level)) return std::nullopt;
  return kPreset[level];
}

bool MirelQualityLevels::ApplyGraphicsLevel(int level, const std::array<std::string, 5>& pipelineAssets) {
  engine::Log::Info(kMirelQualityLevelsTag, "Graphics Level: {}", level);
  const std::optional<int> preset = PresetOf(level);
  // This return also protects the direct table lookup by level further down, so it has to stay
  // ahead of it.
  if (!preset) return false;
  // Must come before the preset is selected, since the index may not exist until the names are
  // installed.
  InstallPresets();
  engine::QualitySettings::SetQualityLevel(*preset);
  // The level's asset, an empty slot included, goes to the preset in force.
  engine::QualitySettings::SetRenderPipelineAssetAt(engine::QualitySettings::GetQualityLevel(),
                                                    pipelineAssets[static_cast<std::size_t>(*preset)]);
  ApplyLODBias(level);
  // LOWEST clips at LOW's distance, LOW and HIGH at MIDDLE's.
  static constexpr int kViewDistanceLevel[] = {Level::LOW, Level::MIDDLE, Level::MIDDLE, Level::MIDDLE, Level::ULTRA};
  // The level is mapped before the distance is looked up: LOWEST gets 800, LOW, MIDDLE and HIGH
  // get 1000, and ULTRA gets 1500. HIGH therefore does not get the 1200 that ViewDistanceOf gives
  // for it.
  ApplyViewDistance(kViewDistanceLevel[level]);
  // The two support flags are independent: a device without post effects can still get
  // anti-aliasing at HIGH and ULTRA.
  const bool effects = level >= Level::HIGH && MirelHelper::isSupportPostEffect;
  const bool antiAliasing = level >= Level::HIGH && MirelHelper::isSupportAA;
  ApplyRenderPostEffect(effects);
  ApplyVignetteSetting(effects);
  ApplyColorGradingSetting(effects);
  // Depth of field is the one effect that HIGH leaves off.
  ApplyDOFSetting(level == Level::ULTRA && MirelHelper::isSupportPostEffect);
  ApplyHDRSetting(effects);
  ApplyAASetting(antiAliasing);
  // For the other levels the camera shadows stay as they were; a caller that wants them set calls
  // ApplyShadow itself.
  if (level == Level::MIDDLE) ApplyShadow(level);
  return true;
}

void MirelQualityLevels::ApplyRenderPostEffect(bool on) {
  // Goes to the control directly, with no need for a play scene, so camera post-processing can
  // change while the effects keep their state.
  if (MirelMainPostEffectControl* control = MirelMainPostEffectControl::instance()) control->SetIsRenderPostEffect(on);
}

void MirelQualityLevels::ApplyRenderShadow(bool on) {
  if (MirelMainPostEffectControl* control = MirelMainPostEffectControl::instance()) control->SetIsRenderShadow(on);
}

void MirelQualityLevels::ApplyRenderScale(float scale) {
  if (MirelMainPostEffectControl* control = MirelMainPostEffectControl::instance()) control->SetRenderScale(scale);
}

void MirelQualityLevels::ApplyVignetteSetting(bool on) {
  if (MirelMainPostEffectControl* control = PlayControl()) control->SetIsActiveVignette(on);
}

void MirelQualityLevels::ApplyColorGradingSetting(bool on) {
  if (MirelMainPostEffectControl* control = PlayControl()) control->SetIsActiveColorGrading(on);
}

void MirelQualityLevels::ApplyDOFSetting(bool on) {
  if (MirelMainPostEffectControl* control = PlayControl()) control->SetIsActiveDof(on);
}

void MirelQualityLevels::ApplyHDRSetting(bool on) {
  if (MirelMainPostEffectControl* control = PlayControl()) {
    // Bloom has no step of its own here; it goes on and off together with HDR.
    control->SetIsActiveBloom(on);
    control->SetIsHDR(on);
  }
}

void MirelQualityLevels::ApplyAASetting(bool on) {
  if (MirelMainPostEffectControl* control = PlayControl()) control->SetIsAntiAliasing(on);
}

void MirelQualityLevels::ApplyShadow(int level) {
  if (level == Level::ULTRA || level == Level::HIGH || level == Level::MIDDLE) ApplyRenderShadow(true);
  if (level == Level::LOW) ApplyRenderShadow(false);
}

void MirelQualityLevels::ApplyFrameLevel(int frameLevel, int tempChangeFrameRate) {
  // 0 means no override: HIGH with 0 gives 60, HIGH with 90 gives 90.
  const int rate = tempChangeFrameRate != 0 ? tempChangeFrameRate : GetFrameRateByFrameLevel(frameLevel);
  engine::Log::Info(kMirelQualityLevelsTag, "ApplyFrameLevel: {}", rate);
  engine::Time::SetTargetFrameRate(rate);
}

void MirelQualityLevels::ApplyLODBias(int level) {
  if (const std::optional<float> bias = LodBiasOf(level)) engine::QualitySettings::SetLodBias(*bias);
}

void MirelQualityLevels::ApplyViewDistance(int level) {
  // A level outside the table leaves the far clip as it is.
  if (const std::optional<float> distance = ViewDistanceOf(level)) {
    InputCameraFace::Get().SetGameCameraFarClipPlane(*distance);
  }
}

void MirelQualityLevels::ApplyTexture(int level) {
  int limit = 0;
  if (level == Level::MIDDLE) limit = 1;
  if (level == Level::LOW) limit = 2;
  engine::QualitySettings::SetGlobalTextureMipmapLimit(limit);
}
