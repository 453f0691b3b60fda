#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "ui/hud/target/Margin.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

class MirelActor;
class UIGradient;

enum class GAUGE_TYPE : int { NORMAL = 0, BOSS = 1, MAX = 2 };

// The HP bar of the HUD. NORMAL: one bar and "cur/max". BOSS: the HP split
// into stacked lines of a fixed amount, a line counter and per-line colours
// from the HP gauge step rows. A change moves the bar at once; a damage
// trail shrinks towards the new value, or the bar grows towards it behind
// a heal trail, and the bar flashes.
class UIHPGauge : public engine::Behaviour {
 public:
  static constexpr int UI_LAYER_ORDER = 100;
  static constexpr float DELAY_LERP_SPEED = 3.0f;
  static constexpr std::string_view COLOR_DAMAGE_EFFECT = "FFFFFFFF";
  static constexpr std::string_view COLOR_PC_HP_0 = "FF5027";
  static constexpr std::string_view COLOR_PC_HP_1 = "E40E32";
  static constexpr std::string_view COLOR_HEAL = "FF8954FF";
  static constexpr int ALPHA_DAMAGE = 140;
  static constexpr float MARGIN_NORMAL_LEFT = 1.0f;
  static constexpr float MARGIN_NORMAL_RIGHT = 1.0f;
  static constexpr float MARGIN_NORMAL_TOP = 1.0f;
  static constexpr float MARGIN_NORMAL_BOTTOM = 1.0f;

  // Builds the gauge's parts under `root` and puts the gauge on it.
  static UIHPGauge* BuildTemplate(engine::SceneObject& root);

  // ---- settings ----
  bool _GaugeDecoEnable = true;
  bool _SetColorControl = true;
  float _DelayLerpSpeed = DELAY_LERP_SPEED;
  // The flash's curve and its length.
  engine::Ease _DamageEffectType = engine::Ease::Linear;
  float _DamageEffectTime = 0.1f;
  // HP per line of a BOSS gauge (Set takes it from the actor's rows).
  float _gaugeStepValue = 0.0f;

  // ---- parts ----
  engine::Ref<engine::RectTransform> acGaugeArea;
  engine::Ref<engine::Image> acGaugeDamage;
  engine::Ref<engine::Image> acGaugeHeal;
  engine::Ref<engine::Image> acGaugeHP1;
  engine::Ref<engine::Image> acGaugeHP2;
  engine::Ref<UIGradient> acGaugeHP1Gradient;
  engine::Ref<UIGradient> acGaugeHP2Gradient;
  engine::Ref<engine::Text> acGaugeText;
  engine::Ref<engine::Text> acGaugeCountText;

  void Set(MirelActor* actor);
  void SetMaxHP(GAUGE_TYPE type, std::int64_t max, std::int64_t cur);
  void SetMaxHP(GAUGE_TYPE type, std::int64_t max) { SetMaxHP(type, max, max); }
  void SetCurHP(std::int64_t cur);
  void SetMargin(const Margin& margin);
  void SetCanvasOverrideSorting(bool value);

  int GaugeCount() const { return _gaugeCount; }
  void SetGaugeCount(int count);
  int GetNextGaugeCount(int delta) const;

  static engine::Color GetDamageColor(engine::Color color);
  static bool IsNearlyZero(float value);
  // "#" + text as an HTML colour; transparent black when it does not parse.
  static engine::Color StringToColor(std::string_view text);

  // ---- reads ----
  GAUGE_TYPE Type() const { return _Type; }
  std::int64_t MaxHP() const { return _MaxHP; }
  std::int64_t CurHP() const { return _CurHP; }
  float Ratio() const { return _Ratio; }
  float CurGauge() const { return _CurGauge; }
  float MaxGauge() const { return _MaxGauge; }
  float GaugeStepValue() const { return _gaugeStepValue; }
  bool IsDamage() const { return _IsDamage; }
  bool IsHeal() const { return _IsHeal; }
  engine::Image* FrontBar() const { return _CurHPGauge.Get(); }
  engine::Image* BackBar() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  void SwapLines();
  void StepColors(int lineIndex, engine::Color& first, engine::Color& second);
  void ApplyDamageTrailColor();
  void StartFlash();
  void UpdateFlash(float dt);
  void UpdateTrails(float dt);
  void WriteTexts();
  static void AppendDecimal(std::string& out, std::int64_t value);

  std::int64_t _MaxHP = 0;
  std::int64_t _CurHP = 0;
  int _gaugeCount = 1;
  GAUGE_TYPE _Type = GAUGE_TYPE::NORMAL;
  Margin _Margin{MARGIN_NORMAL_LEFT, MARGIN_NORMAL_RIGHT, MARGIN_NORMAL_TOP, MARGIN_NORMAL_BOTTOM};
  bool _IsInit = false;
  float _Ratio = 1.0f;
  engine::Ref<engine::Image> _CurHPGauge;
  engine::Ref<UIGradient> _CurHPGaugeGradient;
  std::int64_t _OldHP = 0;
  float _MaxGauge = 0.0f;
  float _CurGauge = 0.0f;
  bool _IsDamage = false;
  bool _IsHeal = false;
  engine::Color _ColorEffect;
  engine::Color _ColorDamageEffect;
  engine::Color _GradientColorCur0;
  engine::Color _GradientColorCur1;
  int _CurGaugeIndex = 0;
  int _GaugeCountMax = 1;
  // The labels' text buffer, reused by every change.
  std::string _StringBuilder;
  int _StepCount = 0;
  float _addRatioValue = 0.0f;
  MirelActor* _actor = nullptr;
  // The flash: two passes towards _ColorEffect, then back.
  int _flashPass = 0;
  float _flashElapsed = 0.0f;
};
