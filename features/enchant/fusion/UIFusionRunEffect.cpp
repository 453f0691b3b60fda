/*
 * Runs the visible side of a fusion run by switching prepared scene objects on and off around a
 * timed directing. PlayDirecting hides everything, stores the outcome, shows the start effects and
 * hands two callbacks to _directing, which Update then ticks. The result callback swaps the start
 * effects for one end or fail effect, and the finish callback hides the skip button before it
 * tells the caller. Both reach the component through a Ref that they look up when called.
 */
#include "features/enchant/fusion/UIFusionRunEffect.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "util/MirelUtil.h"

namespace {

constexpr float kParticleHideSeconds = 0.5f;

// Accepts null, so callers can pass Ref::Get() unchecked, and leaves an object alone when it is
// already in the wanted state.
void SetShown(engine::SceneObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void UIFusionRunEffect::BuildParts(UIFusionRunEffect& effect, int rows, int grades) {
  engine::Transform* t = effect.transform();
  engine::SceneObject* skip = UiParts::Rect(t, "SkipButton");
  skip->AddComponent<engine::Image>();
  effect._fusionSkipBtn = skip->AddComponent<engine::Button>();
  for (int r = 0; r < rows; ++r) {
    engine::SceneObject* row = UiParts::Rect(t, "StartEffects" + std::to_string(r + 1));
    std::vector<engine::Ref<engine::SceneObject>> effects;
    for (int g = 0; g < grades; ++g) effects.emplace_back(UiParts::Rect(row->transform(), "grade" + std::to_string(g + 1)));
    effect._startEffectRows.push_back(std::move(effects));
  }
  engine::SceneObject* ends = UiParts::Rect(t, "EndEffects");
  // End effects are named one grade higher than their index: with 3 grades the start effects are
  // grade1 to grade3 and the end effects grade2 to grade4, so end index 0 is grade2.
  for (int g = 0; g < grades; ++g) effect._fusionEndEffects.emplace_back(UiParts::Rect(ends->transform(), "grade" + std::to_string(g + 2)));
  effect._fusionFailEffects = UiParts::Rect(t, "FailEffect");
  effect._fusionStartAnimators.emplace_back(UiParts::Rect(t, "StartAnimator")->AddComponent<engine::Animator>());
  effect._fusionEndEffectParent = UiParts::Rect(t, "EndEffectParent")->transform();
  // Comes last because it hides the parts through the lists filled above.
  effect.Reset();
}

void UIFusionRunEffect::Start() {
  Reset();
  engine::Ref<UIFusionRunEffect> self(this);
  if (engine::Button* skip = _fusionSkipBtn.Get()) {
    skip->onClick.Add([self] {
      if (UIFusionRunEffect* effect = self.Get()) effect->Stop();
    });
  }
}

void UIFusionRunEffect::OnDisable() {
  // A directing cut short still ends: the screen waits for its finish.
  std::function<void()> finish = _directing.IsPlaying() ? _directing.onFinish : nullptr;
  // The callback was copied out first, so clearing the directing cannot lose it. It is called
  // last, when all effects are already hidden.
  _directing.Reset();
  Reset();
  if (finish) finish();
}

void UIFusionRunEffect::Reset() {
  if (engine::Button* skip = _fusionSkipBtn.Get()) SetShown(skip->sceneObject(), false);
  // Index -1 matches no grade, so this hides every start effect.
  SetShownRows(static_cast<int>(_startEffectRows.size()), -1);
  for (auto& end : _fusionEndEffects) SetShown(end.Get(), false);
  SetShown(_fusionFailEffects.Get(), false);
}

// Sets every start effect, not just the chosen ones, so no earlier choice stays visible. With rows
// 2 and index 1, the second effect of the first two rows is shown and all others are hidden. A row
// count above the number of rows simply covers them all.
void UIFusionRunEffect::SetShownRows(int rows, int index) {
  for (int r = 0; r < static_cast<int>(_startEffectRows.size()); ++r) {
    for (int g = 0; g < static_cast<int>(_startEffectRows[r].size()); ++g) {
      SetShown(_startEffectRows[r][g].Get(), r < rows && g == index);
    }
  }
}

void UIFusionRunEffect::PlayDirecting(int startIndex, int endIndex, int rows, bool success, float startSeconds,
                                      std::function<void()> finish) {
  _directing.Reset();
  Reset();
  _startEffectIndex = startIndex;
  _endEffectIndex = endIndex;
  _isSuccess = success;
  if (engine::Button* skip = _fusionSkipBtn.Get()) SetShown(skip->sceneObject(), true);
  engine::Ref<UIFusionRunEffect> self(this);
  // The caller's finish is called even when the component can no longer be reached; only the
  // button update depends on it.
  _directing.onFinish = [self, finish = std::move(finish)] {
    if (UIFusionRunEffect* effect = self.Get()) {
      if (engine::Button* skip = effect->_fusionSkipBtn.Get()) SetShown(skip->sceneObject(), false);
    }
    if (finish) finish();
  };
  _directing.onShowResult = [self] {
    if (UIFusionRunEffect* effect = self.Get()) effect->ShowResult();
  };
  SetShownRows(rows, startIndex);
  RestartStartAnimators();
  _directing.Play(startSeconds);
}

void UIFusionRunEffect::ShowResult() {
  SetShownRows(0, -1);
  engine::SceneObject* result = _fusionFailEffects.Get();
  if (_isSuccess) {
    // An end index outside the list leaves the result null, so a success then shows nothing. The
    // fail effect does not use the index.
    result = _endEffectIndex >= 0 && _endEffectIndex < static_cast<int>(_fusionEndEffects.size())
                 ? _fusionEndEffects[_endEffectIndex].Get()
                 : nullptr;
  }
  if (!result) return;
  if (engine::Transform* anchor = _fusionEndEffectParent.Get()) result->transform()->SetParent(anchor, false);
  SetShown(result, true);
  MirelUtil::ShowParticlePlay(result->transform(), kParticleHideSeconds, false);
}

void UIFusionRunEffect::RestartStartAnimators() {
  // Each start animator plays its current state again from the beginning.
  for (auto& ref : _fusionStartAnimators) {
    engine::Animator* animator = ref.Get();
    // The state is read from layer 0, so an animator without layers is skipped.
    if (!animator || animator->layerCount() == 0) continue;
    animator->Play(animator->GetCurrentAnimatorStateInfo(0).name, 0, 0.0f);
  }
}

void UIFusionRunEffect::Stop() { _directing.Stop(); }

void UIFusionRunEffect::Update() { _directing.Tick(engine::Time::deltaTime()); }
