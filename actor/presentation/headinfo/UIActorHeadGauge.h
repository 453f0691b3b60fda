#pragma once

#include <array>
#include <cstdint>

#include "actor/presentation/headinfo/UIActorHeadBase.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

// The plate's four bars: HP (energy), casting, skill cancel and shield.
// Each bar is a mesh whose shader reads its fill from the renderer's own
// property block ("_Cutoff"); a value of -1 hides the bar and drops its
// overrides. The skill-cancel numbers ride along for the plate.
class UIActorHeadGauge : public UIActorHeadBase {
 public:
  static constexpr const char* kFillProperty = "_Cutoff";
  enum Bar { ENERGY = 0, CAST = 1, CANCEL = 2, SHIELD = 3, BAR_MAX = 4 };

  // Template builder: the piece and one bar child per bar.
  static void BuildTemplate(engine::SceneObject& root);

  float EnergyGaugeValue() const { return _values[ENERGY]; }
  // A hidden HP bar shows again only for a value that follows a shown one
  // and differs from it, so that a plate's first HP does not pop it up.
  void SetEnergyGaugeValue(float value);
  float CastGaugeValue() const { return _values[CAST]; }
  void SetCastGaugeValue(float value) { SetShownBar(CAST, value); }
  float CancelGaugeValue() const { return _values[CANCEL]; }
  void SetCancelGaugeValue(float value) { SetShownBar(CANCEL, value); }
  float SheildGaugeValue() const { return _values[SHIELD]; }
  void SetSheildGaugeValue(float value) { SetShownBar(SHIELD, value); }

  std::int64_t CancelCurHPValue() const { return _cancelCurHP; }
  void SetCancelCurHPValue(std::int64_t value) { _cancelCurHP = value; }
  std::int64_t CancelMaxHPValue() const { return _cancelMaxHP; }
  void SetCancelMaxHPValue(std::int64_t value) { _cancelMaxHP = value; }
  float CancelMaxRemainTime() const { return _cancelMaxRemainTime; }
  void SetCancelMaxRemainTime(float value) { _cancelMaxRemainTime = value; }
  // Reads the set value less the real time passed since, never below 0.
  float CancelRemainTime() const;
  void SetCancelRemainTime(float value);

  // The HP bar's object is active.
  bool IsActive() const;
  bool IsBarShown(Bar bar) const;
  engine::MeshRenderer* BarRenderer(Bar bar) const { return _renderers[bar].Get(); }

  void Clear();

 private:
  void SetShownBar(Bar bar, float value);
  void ShowBar(Bar bar, bool show);
  void WriteFill(Bar bar, float value);

  std::array<engine::Ref<engine::MeshRenderer>, BAR_MAX> _renderers;
  std::array<float, BAR_MAX> _values{-1.0f, -1.0f, -1.0f, -1.0f};
  std::int64_t _cancelCurHP = -1;
  std::int64_t _cancelMaxHP = -1;
  float _cancelRemainTime = 0.0f;
  float _cancelMaxRemainTime = 0.0f;
  float _cancelTimeStamp = 0.0f;
};
