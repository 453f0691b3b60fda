#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "util/SingleInstance.h"

namespace engine {
class Light;
class Material;
class Object;
class Renderer;
class SceneObject;
}  // namespace engine
class MirelEnvironmentObject;
class MirelLightSetting;
struct MirelDaySetting;
class TweenValue;

// The time of day the server sends: a six-sided sky, the main light, fog,
// the three ambient colours, a tint on landscape objects, an optional
// far-environment object and a focus spot light over the player at night.
// Queued days blend one after another in a routine; the screens before the
// field apply a fixed day at once. One instance, on the persistent main
// scene. Main thread only.
class MirelDayControl : public engine::Behaviour {
 public:
  static constexpr float DEFAULT_LIGHT_INTENSITY = 0.6f;
  static inline float DEFAULT_GLOBAL_LIGHT_FACTOR = 1.0f;
  static inline float MAX_GLOBAL_LIGHT_FACTOR = 1.7f;
  static constexpr float kMaxLightIntensity = 2.0f;
  // Fog density while a day is prepared, and of immediate and first days.
  static constexpr float kPreparedFogDensity = 0.00025f;
  // Seconds the sky faces may take to arrive.
  static constexpr float kFaceLoadTimeout = 120.0f;

  enum Face { Front, Back, Left, Right, Up, Down, FaceCount };

  // One day request.
  struct DayInfo {
    std::string id;
    std::array<std::string, FaceCount> faces;  // front, back, left, right, up, down
    float delayTime = 0.0f;
    engine::Color lightColor;
    float lightIntensity = 0.9f;
    bool isNight = false;
    engine::Color focusLightColor;
    float focusLightIntensity = 0.0f;
    float focusLightRange = 0.0f;
    bool useFog = false;
    int fogMode = 0;
    engine::Color fogColor;
    float fogDensity = 0.0f;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    engine::Color landscapeColor;
    engine::Color environmentSkyColor;
    engine::Color environmentEquatorColor;
    engine::Color environmentGroundColor;
    std::string environmentFarObject;
    std::array<engine::Ref<engine::Object>, FaceCount> textures;  // the loaded faces
    engine::Ref<engine::SceneObject> environmentFarTemplate;
    engine::Ref<MirelEnvironmentObject> envObject;
    float speed = 0.1f;  // kept; the blend speed is fixed
  };
  using DayPtr = std::shared_ptr<DayInfo>;

  static MirelDayControl* Instance() { return SingleInstance<MirelDayControl>::Get(); }
  static bool IsCheckInstance() { return SingleInstance<MirelDayControl>::Has(); }
  static void ClearVariables();
  // A day from a day setting; with `clamp` the light intensity is held to
  // 0.6..2.
  static DayPtr MakeDay(const MirelDaySetting& setting, bool clamp);

  // Queues a day (its light intensity clamped).
  void SetDay(const MirelDaySetting& setting);
  // Shows a day at once, without queue or blend.
  void ApplyImmediate(const MirelDaySetting& setting);
  void ClearDay(bool clearBlendQueue);
  void StopDayControl() { isDayControl = false; }
  void ResumeDayConrol();
  void FillSkyMaterial();
  void RemoveAllForPlayScene();
  void Destroy();
  void SetPositionByFloorHeight();
  void EnableFocusSpotLight();
  void DisableFocusSpotLight();
  void PlayLightning();

  bool IsNight() const;
  float DayRate() const { return dayRate; }
  void SetDayRate(float rate) { dayRate = rate; }
  MirelLightSetting* MainLight() const { return _mainLight.Get(); }
  const DayPtr& current() const { return _current; }
  const DayPtr& next() const { return _next; }
  bool isBlending() const { return bBlending; }
  bool isDayControlOn() const { return isDayControl; }
  std::size_t queuedDays() const { return blends.size(); }
  bool isLightningPlaying() const { return isPlayingLightning; }
  const std::shared_ptr<engine::Material>& skyMaterial() const { return skyboxMaterial; }
  const std::vector<engine::Ref<engine::Renderer>>& landscapeRenderers() const { return lstLandscapeObjectRenderers; }

  // The sky material's faces (day and blend-target) and blend weight; none
  // and 0 without a sky material.
  engine::Object* GetFace(Face face, bool blendTarget) const;
  void SetFace(Face face, bool blendTarget, engine::Object* texture);
  float BlendFactor() const;
  void SetBlendFactor(float value);

  // Set with the scene.
  engine::Ref<MirelLightSetting> _mainLight;
  engine::Ref<engine::Light> focusSpotLight;
  float focusSpotLightIntensity = 1.0f;
  engine::Ref<engine::SceneObject> skyObject;

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine ProcBlendQueue();
  engine::Routine ShowFirstDay(DayPtr day);
  engine::Routine BlendToDay(DayPtr day);
  engine::Routine AsyncLoadSkyboxTextures(DayPtr day, std::function<void(bool)> result);
  engine::Routine UpdateBlend();
  engine::Routine PlayLightningRoutine();
  void GenerateLandscapeObjectRendererList();
  void SetLandscapeColor(const engine::Color& color);
  void SetDefaultFog(const DayInfo& day);
  void SetAmbient(const engine::Color& sky, const engine::Color& equator, const engine::Color& ground);
  void SetMainLight(float intensity, const engine::Color& color);
  void PrepareBlendSpotLight();
  void BlendSpotLight(float t, float r);
  void SetSpotLight(bool on, const DayInfo* day);
  void FinishBlend();
  // Instantiates the day's far-environment object; `arrived` gets it while
  // the day is still shown or blending (otherwise it is released).
  void LoadFarObject(const DayPtr& day, std::function<void(DayInfo&, engine::SceneObject&)> arrived);
  static void ReleaseFarObject(const DayPtr& day);
  void ReleaseDayFaces();
  void ForgetDays();
  void StopQueueRoutine();
  bool IsLive(const DayPtr& day) const { return day && (day == _current || day == _next); }

  DayPtr _current;
  DayPtr _next;
  std::shared_ptr<engine::Material> skyboxMaterial;
  float dayRate = 1.0f;
  bool isDayControl = false;
  bool bBlending = false;
  std::deque<DayPtr> blends;
  bool bAliveRoutine = true;
  engine::RoutineHandle queueRoutine_;
  bool bActiveFocusSpotLight = true;
  std::vector<engine::Ref<engine::Renderer>> lstLandscapeObjectRenderers;
  float _FixedFocusSpotLightTime = 0.0f;
  bool isPlayingLightning = false;
  engine::Ref<TweenValue> lightningTween_;
};
