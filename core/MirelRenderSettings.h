#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"

// What the main scene sets of the renderer: the lightmap mode, the
// three-colour ambient light, global shader values, and screen captures.
// The headless build draws nothing, so this default keeps every value it
// is given (a renderer reads them from here; tests check them) and records
// each capture request instead of writing an image. A build with a
// renderer installs its own.
class MirelRenderSettings {
 public:
  virtual ~MirelRenderSettings() = default;

  // Non-directional lightmaps, and every lightmap released.
  virtual void UseNonDirectionalLightmaps() {
    nonDirectionalLightmaps = true;
    ++lightmapClears;
  }
  virtual void SetAmbientTrilight(const engine::Color& sky, const engine::Color& equator,
                                  const engine::Color& ground) {
    ambientSky = sky;
    ambientEquator = equator;
    ambientGround = ground;
    ambientTrilight = true;
  }
  virtual void SetGlobalFloat(const std::string& name, float value) { globalFloats[name] = value; }
  // Captures the current frame to a PNG file; true when written. The
  // default has no frame to capture: it records the path and says so.
  virtual bool CaptureScreenshot(const std::string& path) {
    captures.push_back(path);
    return false;
  }

  bool nonDirectionalLightmaps = false;
  int lightmapClears = 0;
  bool ambientTrilight = false;
  engine::Color ambientSky{}, ambientEquator{}, ambientGround{};
  std::map<std::string, float> globalFloats;
  std::vector<std::string> captures;

  static MirelRenderSettings& Get();
  // Null restores the default.
  static void Install(MirelRenderSettings* settings);
};
