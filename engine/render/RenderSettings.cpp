/*
 * Keeps the scene's fog, ambient light, sky and reflection values in one shared state object, with
 * a plain getter and setter for each. Nothing is checked or clamped on the way in, and no setter
 * touches another value: fog distances can be set while fog is off, and they stay when the mode
 * changes.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/ResettingState.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// The initializers are the defaults a reset brings back. The skybox has none, so it reads as null
// until one is set.
struct Settings {
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color sky{0.212f, 0.227f, 0.259f, 1.0f};
  Color equator{0.114f, 0.125f, 0.133f, 1.0f};
  Color ground{0.047f, 0.043f, 0.035f, 1.0f};
  float ambientIntensity = 1.0f;
  std::shared_ptr<Material> skybox;
  float reflectionIntensity = 1.0f;
};

Settings& S() { return ResettingState<Settings>(); }

}  // namespace

bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
FogMode RenderSettings::fogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { S().fogMode = mode; }
// Colours are returned by value; to change one channel, edit the copy and pass it to the setter.
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(Color c) { S().fogColor = c; }
float RenderSettings::fogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float d) { S().fogDensity = d; }
float RenderSettings::fogStartDistance() { return S().fogStart; }
void RenderSettings::SetFogStartDistance(float d) { S().fogStart = d; }
float RenderSettings::fogEndDistance() { return S().fogEnd; }
void RenderSettings::SetFogEndDistance(float d) { S().fogEnd = d; }
AmbientMode RenderSettings::ambientMode() { return S().ambientMode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) { S().ambientMode = mode; }
Color RenderSettings::ambientSkyColor() { return S().sky; }
// Also changes what ambientLight() returns, as the flat colour has no storage of its own.
void RenderSettings::SetAmbientSkyColor(Color c) { S().sky = c; }
Color RenderSettings::ambientEquatorColor() { return S().equator; }
void RenderSettings::SetAmbientEquatorColor(Color c) { S().equator = c; }
Color RenderSettings::ambientGroundColor() { return S().ground; }
void RenderSettings::SetAmbientGroundColor(Color c) { S().ground = c; }
float RenderSettings::ambientIntensity() { return S().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float i) { S().ambientIntensity = i; }
// The caller shares ownership of the material, so edits made through the pointer show up here too.
std::shared_ptr<Material> RenderSettings::skybox() { return S().skybox; }
// Passing null removes the sky and drops this state's share of the old material.
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { S().skybox = std::move(material); }
float RenderSettings::reflectionIntensity() { return S().reflectionIntensity; }
void RenderSettings::SetReflectionIntensity(float i) { S().reflectionIntensity = i; }

}  // namespace engine
