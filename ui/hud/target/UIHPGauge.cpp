/*
 * Draws a target's HP either as one bar or, for a boss, as a stack of lines that are emptied one
 * after another. Set() derives the HP per line and passes on to SetMaxHP(), which resets the gauge
 * without animation; SetCurHP() then applies each change relative to that state. Two bars take
 * turns as the current line and the line beneath it, and SwapLines() exchanges them when a line is
 * crossed. SetCurHP() leaves the target fill in _Ratio, and Update() moves the trailing bar
 * towards it and plays the colour flash.
 */
#include "ui/hud/target/UIHPGauge.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>
#include <string>

#include "actor/MirelActor.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameHpGaugeStepData.h"
#include "data/rows/GameHpLineData.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIGradient.h"
#include "util/MirelUtil.h"

namespace {

// How far beyond the real ratio a trail aims when the decoration is on, as a share of the full
// bar.
constexpr float kDecoRatio = 0.012f;

// Every part of the gauge covers the gauge's frame.
engine::SceneObject* UIHPGaugeChild(engine::SceneObject& parent, const char* name) {
  return engine::RectLayout::Fill().Place(UiParts::Rect(parent.transform(), name));
}

engine::Image* BarImage(engine::SceneObject& parent, const char* name, const engine::Color& color) {
  auto* image = UIHPGaugeChild(parent, name)->AddComponent<engine::Image>();
  image->SetType(engine::Image::Type::Filled);
  image->SetFillMethod(engine::Image::FillMethod::Horizontal);
  image->SetColor(color);
  return image;
}

void SetShown(engine::Component* part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

void SetFill(engine::Image* image, float amount) {
  if (image) image->SetFillAmount(amount);
}

float Fill(engine::Image* image) { return image ? image->fillAmount() : 0.0f; }

void SetSibling(engine::Component* part, int index) {
  if (part) part->sceneObject()->transform()->SetSiblingIndex(index);
}

}  // namespace

// The bars are created in the order back line, damage, heal, front line, the same order that
// SetMaxHP() restores after swaps.
UIHPGauge* UIHPGauge::BuildTemplate(engine::SceneObject& root) {
  auto* gauge = root.AddComponent<UIHPGauge>();
  engine::SceneObject* area = UIHPGaugeChild(root, "acGaugeArea");
  gauge->acGaugeArea = static_cast<engine::RectTransform*>(area->transform());
  engine::Image* back = BarImage(*area, "acGaugeHP2", engine::Color(0.45f, 0.08f, 0.08f, 0.9f));
  gauge->acGaugeHP2 = back;
  gauge->acGaugeHP2Gradient = back->sceneObject()->AddComponent<UIGradient>();
  gauge->acGaugeDamage = BarImage(*area, "acGaugeDamage", engine::Color(0.95f, 0.65f, 0.25f, 1.0f));
  gauge->acGaugeHeal = BarImage(*area, "acGaugeHeal", engine::Color(0.35f, 0.85f, 0.40f, 1.0f));
  engine::Image* front = BarImage(*area, "acGaugeHP1", engine::Color(0.86f, 0.16f, 0.14f, 1.0f));
  gauge->acGaugeHP1 = front;
  gauge->acGaugeHP1Gradient = front->sceneObject()->AddComponent<UIGradient>();
  gauge->acGaugeText = engine::TextStyle{18}.Apply(UIHPGaugeChild(root, "acGaugeText")->AddComponent<engine::Text>());
  gauge->acGaugeCountText = engine::TextStyle{18, engine::TextAnchor::MiddleRight}.Apply(
      UIHPGaugeChild(root, "acGaugeCountText")->AddComponent<engine::Text>());
  return gauge;
}

void UIHPGauge::Awake() { Init(); }

void UIHPGauge::OnDestroy() { _IsInit = false; }

// Runs once until OnDestroy() clears the flag. SetMaxHP() and SetCurHP() call it too, so they may
// come before Awake().
void UIHPGauge::Init() {
  if (_IsInit) return;
  _IsInit = true;
  SetMargin(_Margin);
  _addRatioValue = _GaugeDecoEnable ? kDecoRatio : 0.0f;
  if (!_CurHPGauge) {
    _CurHPGauge = acGaugeHP1;
    _CurHPGaugeGradient = acGaugeHP1Gradient;
  }
}

// Margins are insets, which is why the right and top values are negated: a right margin of 4 gives
// a maximum x offset of -4.
void UIHPGauge::SetMargin(const Margin& margin) {
  _Margin = margin;
  if (engine::RectTransform* area = acGaugeArea.Get()) {
    area->SetOffsetMin(engine::Vector2(margin.Left, margin.Bottom));
    area->SetOffsetMax(engine::Vector2(-margin.Right, -margin.Top));
  }
}

void UIHPGauge::SetCanvasOverrideSorting(bool value) {
  engine::RectTransform* area = acGaugeArea.Get();
  if (!area) return;
  for (engine::Canvas* canvas : area->sceneObject()->GetComponentsInChildren<engine::Canvas>(true)) {
    canvas->SetOverrideSorting(value);
  }
}

// A null actor is stored and the gauge keeps its last picture. The line size must be stored before
// SetMaxHP() runs, which divides the HP by it: 50000 HP in 5 lines gives 10000 per line.
void UIHPGauge::Set(MirelActor* actor) {
  _actor = actor;
  if (!actor) return;
  const MirelPlayerData& data = actor->PlayerData();
  // A class without a weapon-type or HP-line row (or with a line count of 0)
  // shows its HP as one line: keeping the step of the target shown before
  // would draw this target's HP in another target's lines.
  float step = static_cast<float>(data.MaxHP());
  if (const auto& row = actor->ActorData()) {
    if (const auto weapon = GameSkillWeaponType::FindByKlass(row->klass)) {
      const auto line = GameHpLineData::Find(GameHpLineData::MakeKey(weapon->hpGaugeLineType, data.Level()));
      if (line && line->hpGaugeLine > 0) step = static_cast<float>(data.MaxHP()) / static_cast<float>(line->hpGaugeLine);
    }
  }
  _gaugeStepValue = step;
  const auto& npcType = actor->NpcType();
  const GAUGE_TYPE type = npcType && npcType->targetInfo == 2 ? GAUGE_TYPE::BOSS : GAUGE_TYPE::NORMAL;
  SetMaxHP(type, data.MaxHP(), data.CurHP());
}

// Starts a fresh target: both trails are stopped and hidden, and _OldHP equals _CurHP, so nothing
// is animated from the HP shown before.
void UIHPGauge::SetMaxHP(GAUGE_TYPE type, std::int64_t max, std::int64_t cur) {
  Init();
  _MaxHP = max;
  _Type = type;
  _CurHP = cur;
  _OldHP = cur;
  _IsDamage = false;
  _IsHeal = false;
  SetShown(acGaugeDamage.Get(), false);
  SetShown(acGaugeHeal.Get(), false);
  int lines = 1;
  if (type == GAUGE_TYPE::BOSS) {
    // Without a line size the whole HP is one line.
    if (_gaugeStepValue <= 0.0f) _gaugeStepValue = max > 0 ? static_cast<float>(max) : 1.0f;
    const float step = _gaugeStepValue;
    SetShown(acGaugeHP2.Get(), true);
    SetShown(acGaugeCountText.Get(), true);
    SetShown(acGaugeText.Get(), false);
    // Rounded up so that a partly filled line counts: 2500 of 3000 HP with a step of 1000 gives 3
    // lines with 500 in the front one. At 0 HP one empty or full line still counts, never zero
    // lines.
    lines = static_cast<int>(std::ceil(static_cast<float>(cur) / step));
    if (lines == 0) lines = 1;
    _GaugeCountMax = std::max(1, static_cast<int>(std::ceil(static_cast<float>(max) / step)));
    _MaxGauge = step;
    _CurGauge = std::trunc(std::fmod(static_cast<float>(cur), step));
    // An exact multiple means a full line, not an empty one: 2000 HP with a step of 1000 is 2
    // lines, the front one filled with 1000.
    if (_CurGauge == 0.0f) _CurGauge = step;
    StepColors(lines - 1, _GradientColorCur0, _GradientColorCur1);
    _CurGaugeIndex = 0;
    if (lines > 1 && _SetColorControl && acGaugeHP2Gradient) {
      engine::Color first, second;
      StepColors(lines - 2, first, second);
      acGaugeHP2Gradient->SetColors(first, second);
    }
    // The bar beneath shows the next line as full; on the last line it is empty, so nothing
    // appears behind the draining HP.
    SetFill(acGaugeHP2.Get(), lines > 1 ? 1.0f : 0.0f);
  } else {
    SetShown(acGaugeHP2.Get(), false);
    SetShown(acGaugeCountText.Get(), false);
    SetShown(acGaugeText.Get(), true);
    _GradientColorCur0 = StringToColor(COLOR_PC_HP_0);
    _GradientColorCur1 = StringToColor(COLOR_PC_HP_1);
    _GaugeCountMax = 1;
    _MaxGauge = static_cast<float>(max);
    _CurGauge = static_cast<float>(cur);
  }
  _gaugeCount = lines;
  SetSibling(acGaugeHP2.Get(), 0);
  SetSibling(acGaugeDamage.Get(), 1);
  SetSibling(acGaugeHP1.Get(), 3);
  _CurHPGauge = acGaugeHP1;
  _CurHPGaugeGradient = acGaugeHP1Gradient;
  _ColorDamageEffect = StringToColor(COLOR_DAMAGE_EFFECT);
  if (_SetColorControl) {
    if (UIGradient* front = _CurHPGaugeGradient.Get()) front->SetColors(_GradientColorCur0, _GradientColorCur1);
    ApplyDamageTrailColor();
    if (engine::Image* heal = acGaugeHeal.Get()) heal->SetColor(StringToColor(COLOR_HEAL));
  }
  // A maximum of 0 would divide by zero, so the ratio becomes 0.
  _Ratio = _MaxGauge > 0.0f ? _CurGauge / _MaxGauge : 0.0f;
  SetFill(_CurHPGauge.Get(), _Ratio);
  SetFill(acGaugeDamage.Get(), _Ratio);
  WriteTexts();
}

// Works on the difference from the last value, so SetMaxHP() has to come first. The new HP is
// clamped to 0 and the maximum. An unchanged value moves no bar and starts no flash.
void UIHPGauge::SetCurHP(std::int64_t cur) {
  Init();
  const std::int64_t next = std::clamp<std::int64_t>(cur, 0, std::max<std::int64_t>(_MaxHP, 0));
  const std::int64_t prev = _CurHP;
  // The value from two calls back, needed below to recognise a change that is simply undone.
  const std::int64_t earlier = _OldHP;
  _OldHP = prev;
  _CurHP = next;
  const float d = static_cast<float>(prev - next);
  const float step = _gaugeStepValue > 0.0f ? _gaugeStepValue : 1.0f;
  if (_Type != GAUGE_TYPE::BOSS) {
    _CurGauge = std::max(0.0f, _CurGauge - d);
  } else {
    const float g = _CurGauge - d;
    _CurGauge = g;
    if (g <= 0.0f && _gaugeCount == 1) {
      _CurGauge = 0.0f;
    } else {
      // Counts the whole lines crossed beyond the current one, and stays 0 while the overshoot
      // fits in one line.
      int c = std::fabs(g) > _MaxGauge ? static_cast<int>(std::fabs(g) / step) : 0;
      if (g <= 0.0f) {
        // The front line is used up, so the trail restarts from full on the next one. From 2500 to
        // 1800 HP with a step of 1000, g is 500 - 700 = -200 and c is 0: the count drops from 3 to
        // 2 and the new line holds 800. From 2500 to 300, g is -1700 and c is 1, which leaves 1
        // line with 300.
        SetFill(acGaugeDamage.Get(), 1.0f);
        _MaxGauge = step;
        _CurGauge = std::fmod(static_cast<float>(next), step);
        if (IsNearlyZero(_CurGauge) && static_cast<float>(next) >= step) _CurGauge = step;
        _gaugeCount = std::clamp(_gaugeCount - c - 1, 1, _GaugeCountMax);
        SwapLines();
      } else {
        if (g > _MaxGauge) _CurGauge = std::fmod(g, _MaxGauge);
        // A heal that ends exactly on a line boundary fills that line and does not open another.
        // From 1800 to 3000 HP with a step of 1000, g is 2000 and c is 2; c becomes 1, so the
        // count goes from 2 to 3 with a full line.
        if (c > 1 && IsNearlyZero(_CurGauge)) {
          _CurGauge = _MaxGauge;
          c -= 1;
        }
        if (c >= 1) {
          _gaugeCount = std::clamp(_gaugeCount + c, 1, _GaugeCountMax);
          SwapLines();
          if (_gaugeCount == _GaugeCountMax) {
            // The top line may be shorter than the others: 2500 maximum HP with a step of 1000
            // leaves 500, so 300 HP in it fills 0.6 of the bar.
            const float top = std::fmod(static_cast<float>(_MaxHP), step);
            _MaxGauge = IsNearlyZero(top) ? step : top;
          } else {
            _MaxGauge = step;
          }
          // SwapLines() leaves the new front bar full; after a heal it has to grow from empty.
          SetFill(_CurHPGauge.Get(), 0.0f);
        }
      }
    }
  }
  _Ratio = _MaxGauge > 0.0f ? _CurGauge / _MaxGauge : 0.0f;
  // Comes after a possible SwapLines(), so the trail takes its colour from the line now in front.
  ApplyDamageTrailColor();
  if (next < prev) {
    SetShown(acGaugeDamage.Get(), true);
    SetShown(acGaugeHeal.Get(), false);
    _IsDamage = true;
    _ColorEffect = _ColorDamageEffect;
    StartFlash();
    // On damage the HP bar jumps at once and the damage bar keeps its old fill for Update() to
    // shrink. A heal works the other way round: the heal bar jumps and the HP bar grows after it.
    SetFill(_CurHPGauge.Get(), _Ratio);
    // When the HP returns to the value before last, as in 80, 100, 80, the trail is skipped and
    // the bar is placed directly.
    if (cur == earlier) SetFill(acGaugeDamage.Get(), _Ratio);
  } else if (next > prev) {
    SetShown(acGaugeDamage.Get(), false);
    SetShown(acGaugeHeal.Get(), true);
    _IsHeal = true;
    _ColorEffect = acGaugeHeal ? acGaugeHeal->color() : StringToColor(COLOR_HEAL);
    StartFlash();
    SetFill(acGaugeHeal.Get(), _Ratio);
    // Keeps the hidden damage bar level with the HP, so the next hit trails from the right place
    // and a damage trail still running ends.
    SetFill(acGaugeDamage.Get(), _Ratio);
    if (cur == earlier) SetFill(_CurHPGauge.Get(), _Ratio);
  }
  WriteTexts();
}

// The bars change places on each call, even if the count is the same, and the count is taken
// without clamping.
void UIHPGauge::SetGaugeCount(int count) {
  _gaugeCount = count;
  SwapLines();
}

int UIHPGauge::GetNextGaugeCount(int delta) const { return std::clamp(_gaugeCount - delta, 1, _GaugeCountMax); }

engine::Image* UIHPGauge::BackBar() const {
  return _CurHPGauge.Get() == acGaugeHP1.Get() ? acGaugeHP2.Get() : acGaugeHP1.Get();
}

// Turns the bar beneath into the current line and puts the old one under it. _gaugeCount must
// already hold the new count, as both line colours come from it. Both fills are only starting
// values; SetCurHP() sets the current bar's real fill afterwards.
void UIHPGauge::SwapLines() {
  engine::Image* front = _CurGaugeIndex == 0 ? acGaugeHP1.Get() : acGaugeHP2.Get();
  engine::Image* other = _CurGaugeIndex == 0 ? acGaugeHP2.Get() : acGaugeHP1.Get();
  UIGradient* otherGradient = _CurGaugeIndex == 0 ? acGaugeHP2Gradient.Get() : acGaugeHP1Gradient.Get();
  UIGradient* frontGradient = _CurGaugeIndex == 0 ? acGaugeHP1Gradient.Get() : acGaugeHP2Gradient.Get();
  SetSibling(front, 0);
  SetSibling(acGaugeDamage.Get(), 1);
  // With the four bars of BuildTemplate() this leaves the heal bar at index 2, between the damage
  // trail and the current line.
  SetSibling(other, 3);
  _CurHPGauge = other;
  _CurHPGaugeGradient = otherGradient;
  _CurGaugeIndex = 1 - _CurGaugeIndex;
  StepColors(_gaugeCount - 1, _GradientColorCur0, _GradientColorCur1);
  if (_SetColorControl && otherGradient) otherGradient->SetColors(_GradientColorCur0, _GradientColorCur1);
  if (_gaugeCount > 1) {
    engine::Color first, second;
    StepColors(_gaugeCount - 2, first, second);
    if (_SetColorControl && frontGradient) frontGradient->SetColors(first, second);
    SetFill(front, 1.0f);
  } else {
    SetFill(front, 0.0f);
  }
  SetFill(other, 1.0f);
}

void UIHPGauge::StepColors(int lineIndex, engine::Color& first, engine::Color& second) {
  if (_StepCount == 0) _StepCount = GameHpGaugeStepData::Count();
  if (_StepCount <= 0) {
    first = StringToColor(COLOR_PC_HP_0);
    second = StringToColor(COLOR_PC_HP_1);
    return;
  }
  // Colour rows are numbered from 1 and repeat. With 5 rows, index 1 gives row 1, index 6 gives
  // row 1 again, and indices 0 and 5 give row 5. Adding the count before the second remainder
  // keeps a negative index in range.
  int row = ((lineIndex % _StepCount) + _StepCount) % _StepCount;
  if (row == 0) row = _StepCount;
  const auto data = GameHpGaugeStepData::FindSingle(row);
  first = data ? StringToColor(std::string(data->gaugeRes.str())) : engine::Color();
  second = data ? StringToColor(std::string(data->gaugeRes2.str())) : engine::Color();
}

void UIHPGauge::ApplyDamageTrailColor() {
  if (!_SetColorControl) return;
  if (engine::Image* damage = acGaugeDamage.Get()) {
    damage->SetColor(_GaugeDecoEnable ? engine::Color::White() : GetDamageColor(_GradientColorCur0));
  }
}

void UIHPGauge::StartFlash() {
  // A time of 0 switches the flash off and keeps UpdateFlash() from dividing by a zero half.
  if (_DamageEffectTime <= 0.0f) return;
  _flashPass = 1;
  _flashElapsed = 0.0f;
}

// Plays two equal passes, each starting at the line's own colour and moving towards the effect
// colour. With an effect time of 0.4 a pass lasts 0.2 seconds; after the second one the line
// colour is put back.
void UIHPGauge::UpdateFlash(float dt) {
  if (_flashPass == 0) return;
  UIGradient* gradient = _CurHPGaugeGradient.Get();
  const float half = _DamageEffectTime * 0.5f;
  _flashElapsed += dt;
  if (_flashElapsed >= half) {
    _flashElapsed = 0.0f;
    _flashPass += 1;
  }
  if (_flashPass > 2) {
    _flashPass = 0;
    if (gradient) gradient->SetColor1(_GradientColorCur0);
    return;
  }
  const float t = engine::Easing::Evaluate(_DamageEffectType, _flashElapsed / half);
  if (gradient) gradient->SetColor1(engine::Color::Lerp(_GradientColorCur0, _ColorEffect, t));
}

void UIHPGauge::Update() {
  if (!_IsInit) return;
  const float dt = engine::Time::deltaTime();
  UpdateFlash(dt);
  UpdateTrails(dt);
}

void UIHPGauge::UpdateTrails(float dt) {
  // Capped at 1 so that a long frame cannot carry the trail past its target.
  const float k = engine::Mathf::Clamp(dt * _DelayLerpSpeed, 0.0f, 1.0f);
  if (_IsDamage) {
    engine::Image* damage = acGaugeDamage.Get();
    float f = Fill(damage);
    if (f > _Ratio) {
      // Rounding down to four decimals makes the trail arrive instead of creeping ever closer;
      // max() then stops it at the ratio. From 0.8 towards 0.5 with k = 0.1 the next fill is 0.77,
      // or 0.7688 with the decoration's extra 0.012.
      const float next = std::floor((f + (_Ratio - _addRatioValue - f) * k) * 10000.0f) / 10000.0f;
      f = std::max(next, _Ratio);
      SetFill(damage, f);
    }
    if (f <= _Ratio) {
      _IsDamage = false;
      if (!_GaugeDecoEnable) SetShown(damage, false);
    }
  }
  if (_IsHeal) {
    engine::Image* front = _CurHPGauge.Get();
    float f = Fill(front);
    if (f < _Ratio) {
      // The mirror of the damage step: rounding up lets the growing bar reach the ratio, and min()
      // stops it there.
      const float next = std::ceil((f + (_Ratio + _addRatioValue - f) * k) * 10000.0f) / 10000.0f;
      f = std::min(next, _Ratio);
      SetFill(front, f);
    }
    if (f >= _Ratio) {
      _IsHeal = false;
      if (!_GaugeDecoEnable) SetShown(acGaugeHeal.Get(), false);
    }
  }
}

// Both labels are written through the gauge's own text buffer, so a change
// allocates nothing beyond the labels' own strings.
void UIHPGauge::WriteTexts() {
  if (engine::Text* value = acGaugeText.Get()) {
    _StringBuilder.clear();
    AppendDecimal(_StringBuilder, _CurHP);
    _StringBuilder += '/';
    AppendDecimal(_StringBuilder, _MaxHP);
    value->SetText(_StringBuilder);
  }
  if (engine::Text* count = acGaugeCountText.Get()) {
    _StringBuilder.clear();
    // The count is written only above one line, as "x3"; on the last line the label is emptied.
    if (_gaugeCount > 1) {
      _StringBuilder += 'x';
      AppendDecimal(_StringBuilder, _gaugeCount);
    }
    count->SetText(_StringBuilder);
  }
}

void UIHPGauge::AppendDecimal(std::string& out, std::int64_t value) {
  // The longest 64-bit value takes 19 digits and a sign, so 24 characters are enough.
  char digits[24];
  const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
  if (ec == std::errc()) out.append(digits, end);
}

// Keeps the line's red, green and blue and replaces only the alpha.
engine::Color UIHPGauge::GetDamageColor(engine::Color color) {
  color.a = static_cast<float>(ALPHA_DAMAGE) / 255.0f;
  return color;
}

bool UIHPGauge::IsNearlyZero(float value) { return std::fabs(value) < 0.000001f; }

// Expects the digits without the leading '#', which is added here.
engine::Color UIHPGauge::StringToColor(std::string_view text) {
  return MirelUtil::ToColor("#" + std::string(text));
}
