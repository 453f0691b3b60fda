/*
 * Creates the frame-rate label, registers it as the single instance and counts frames while its
 * object is active. Create assembles the object asleep, Start then applies the stored switch, and
 * LateUpdate does the counting. Two timers run side by side, one closing the counted second and
 * one pacing the text.
 */
#include "settings/store/FPSCounter.h"

#include <string>

#include "core/MirelHelper.h"
#include "core/MirelSceneBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "util/SingleInstance.h"

FPSCounter* FPSCounter::Create() {
  // Under the play scene's own object, where the developer popup looks for
  // it (a scene root otherwise).
  MirelSceneBehaviour* play = MirelHelper::mirelPlayScene.Get();
  engine::Transform* parent = play ? play->sceneObject()->transform() : nullptr;
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(kObjectName, parent);
  // Kept inactive until the canvas and label are set, so the counter does not wake without them.
  object->SetActive(false);
  auto* canvas = object->AddComponent<engine::Canvas>();
  engine::SceneObject* label = engine::SceneObject::CreateWith<engine::RectTransform>("Text", object->transform());
  auto* counter = object->AddComponent<FPSCounter>();
  counter->_ParentCanvas = engine::Ref<engine::Canvas>(canvas);
  counter->text = engine::Ref<engine::RichTextLabel>(label->AddComponent<engine::RichTextLabel>());
  counter->text->SetRaycastTarget(false);
  SingleInstance<FPSCounter>::Set(counter);
  object->SetActive(true);
  return counter;
}

FPSCounter* FPSCounter::Current() { return SingleInstance<FPSCounter>::Get(); }

void FPSCounter::SetVisible(bool visible) {
  if (engine::Canvas* canvas = _ParentCanvas.Get()) canvas->SetEnabled(visible);
  sceneObject()->SetActive(visible);
}

void FPSCounter::Start() { SetVisible(engine::Prefs::Instance().GetInt("bViewFPSCounter", 0) != 0); }

void FPSCounter::LateUpdate() {
  const float dt = engine::Time::unscaledDeltaTime();
  _frameSecond += dt;
  ++_frameCount;
  // Time beyond the second is dropped, not carried over: frames of 0.4 s close it at 1.2 s with a
  // count of 3.
  if (_frameSecond >= 1.0f) {
    _framePerSecond = _frameCount;
    _frameSecond = 0.0f;
    _frameCount = 0;
  }
  _refeshTime += dt;
  // Checked after the count, so when both timers run out in one frame the label gets the new
  // number.
  if (_refeshTime >= _hudRefreshRate) {
    _refeshTime = 0.0f;
    if (engine::RichTextLabel* label = text.Get()) label->SetText(std::to_string(_framePerSecond) + " fps");
  }
}

void FPSCounter::OnDestroy() { SingleInstance<FPSCounter>::Release(this); }
