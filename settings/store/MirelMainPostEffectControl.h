#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "util/SingleInstance.h"

namespace engine {
class RenderPipelineAsset;
class Volume;
struct Bloom;
struct ColorLookup;
struct DepthOfField;
struct Tonemapping;
struct Vignette;
}  // namespace engine

// The post-processing volume of the scene it sits in, with switches for
// depth of field, vignette, colour grading, bloom, HDR, camera shadows,
// camera post-processing, render scale and anti-aliasing; the quality
// levels drive it through `instance`, and the camera distance sets its
// depth-of-field focus. A switch of an effect the profile lacks does
// nothing.
class MirelMainPostEffectControl : public engine::Behaviour {
 public:
  // The last values set or found (nothing reads them back).
  struct DefaultPostEffectSetting {
    bool s_volume = false;
    bool s_dof = false;
    bool s_vignette = false;
    bool s_bloom = false;
    bool s_hdr = false;
    bool s_lookup = false;
    int s_aa = 0;
    bool s_shadow = false;
    float s_rs = 1.0f;
  };

  static constexpr const char* kObjectName = "MainPostEffect";

  static MirelMainPostEffectControl* instance() { return SingleInstance<MirelMainPostEffectControl>::Get(); }
  // The scene's post-processing volume with its profile (depth of field,
  // vignette, bloom, colour lookup, tone mapping) and its control, as a
  // root object of the active scene; the live control when one exists.
  static MirelMainPostEffectControl* Create();

  void InitControl();

  bool IsActiveDof() const;
  void SetIsActiveDof(bool value);
  bool IsActiveVignette() const;
  void SetIsActiveVignette(bool value);
  bool IsActiveColorGrading() const;
  void SetIsActiveColorGrading(bool value);
  bool IsActiveBloom() const;
  void SetIsActiveBloom(bool value);
  bool IsHDR() const;
  void SetIsHDR(bool value);
  bool IsAntiAliasing() const;
  void SetIsAntiAliasing(bool value);
  float RenderScale() const;
  void SetRenderScale(float value);
  bool IsRenderShadow() const;
  void SetIsRenderShadow(bool value);
  bool IsRenderPostEffect() const;
  void SetIsRenderPostEffect(bool value);
  // The project-wide default pipeline asset, while a main camera exists.
  static engine::RenderPipelineAsset* GetPipelineAsset();
  // The depth-of-field focus by the camera distance rate (0 near .. 1 far).
  void SetCameraDistanceRate(float rate);

  const DefaultPostEffectSetting& Default() const { return _Default; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Volume> volume;
  engine::DepthOfField* _Dof = nullptr;
  engine::Vignette* _Vignette = nullptr;
  engine::Bloom* _Bloom = nullptr;
  engine::ColorLookup* _Lookup = nullptr;
  engine::Tonemapping* _Tonemapping = nullptr;
  DefaultPostEffectSetting _Default;
};
