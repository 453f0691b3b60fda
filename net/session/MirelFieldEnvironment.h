#pragma once

namespace KVNF {
class EcoSystem;
class FieldUpdate;
class Skybox;
}  // namespace KVNF

struct MirelDaySetting;

// The environment rules shared by the channel-enter and relay-start
// answers: how a sky box becomes a day setting, how the weather is played,
// and the environment step of the relay-start answer.
class MirelFieldEnvironment {
 public:
  static constexpr float kChannelEnterDelay = 2.0f;
  static constexpr float kRelayStartDelay = 0.0f;
  static constexpr float kBlendSpeed = 0.1f;

  // The day setting of a sky box (a white focus light when it has none).
  static MirelDaySetting DaySettingOf(const KVNF::Skybox& skybox, float delayTime, float speed);
  static void ApplySkybox(const KVNF::Skybox& skybox, float delayTime, float speed);
  // Nothing while the weather control blocks server actions; the first
  // weather entry's value, or wind reset and stop without one.
  static void ApplyWeather(const KVNF::EcoSystem& ecosystem);
  // The "Hour" of the main sound-effect layer.
  static void SetHour(const KVNF::EcoSystem& ecosystem);
  // The relay-start answer's environment: resume the day, then sky box,
  // capsule sound, hour and weather of the ecosystem when present.
  static void ApplyRelayStartEnvironment(const KVNF::FieldUpdate* fieldUpdate);
};
