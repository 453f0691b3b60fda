#pragma once

#include <array>
#include <optional>
#include <string>

// How the settings' graphics and frame levels (LOWEST 0 .. ULTRA 4) turn
// into engine state: the quality preset, the level's render pipeline asset,
// the level-of-detail bias, the game camera's far clip, the texture mipmap
// limit and the target frame rate, and the post-processing switches of
// each level (camera post-processing, vignette, colour grading, depth of
// field, HDR and bloom, anti-aliasing, camera shadows) through the scene's
// post-effect control (MirelMainPostEffectControl), when it exists; the
// effect switches change only inside a play scene.
class MirelQualityLevels {
 public:
  // The engine's quality presets: index 1 serves LOWEST and LOW, 2 MIDDLE,
  // 3 HIGH, 4 ULTRA (project data; put in place before a level applies).
  static void InstallPresets();

  static int GetFrameRateByFrameLevel(int level);
  static int GetDefaultFrameRate();
  // By the graphics level; 1500 for a value outside the levels.
  static int GetCameraFarDistance(int graphicsLevel);
  // By the device's graphics memory.
  static int GetTextureMaxLevelforMyPhone();

  // Applies a graphics level's column (the preset, the pipeline asset of
  // the level's slot, the bias, the far clip); false, after the log line,
  // for a value outside 0..4. Grass is the caller's (it is a stored
  // setting).
  static bool ApplyGraphicsLevel(int level, const std::array<std::string, 5>& pipelineAssets);
  // Sets the target frame rate: `tempChangeFrameRate` when not 0, else the
  // frame level's.
  static void ApplyFrameLevel(int frameLevel, int tempChangeFrameRate);
  static void ApplyLODBias(int level);
  static void ApplyViewDistance(int level);
  static void ApplyTexture(int level);
  // The post-effect control's switches, when the control exists.
  static void ApplyRenderPostEffect(bool on);
  static void ApplyRenderShadow(bool on);
  static void ApplyRenderScale(float scale);
  // The same, when a play scene exists as well.
  static void ApplyVignetteSetting(bool on);
  static void ApplyColorGradingSetting(bool on);
  static void ApplyDOFSetting(bool on);
  static void ApplyHDRSetting(bool on);
  static void ApplyAASetting(bool on);
  // Camera shadows on for MIDDLE and above, off for LOW; other values
  // leave them.
  static void ApplyShadow(int level);

  // The column values, none for a value outside the levels.
  static std::optional<float> LodBiasOf(int level);
  static std::optional<float> ViewDistanceOf(int level);
  static std::optional<int> PresetOf(int level);
};
