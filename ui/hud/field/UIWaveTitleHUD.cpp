/*
 * Shows a title that slides in along local x, and closes the view by a timer. Play stores the text
 * and slide time; until StartStep has finished they wait there for that routine to pick up,
 * afterwards PlayNow runs at once. PlayNow restarts both the tween and the timer, whose finish
 * callback ends in Hide. After PlayNow both callers set _showTime back to zero, so a time above
 * zero marks a waiting request.
 */
#include "ui/hud/field/UIWaveTitleHUD.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

void UIWaveTitleHUD::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 200});
  UIWaveTitleHUD* view = root.AddComponent<UIWaveTitleHUD>();
  engine::SceneObject* slide = UiParts::Rect(root.transform(), "root", {800, 120});
  view->_root = slide;
  view->_title = UiParts::Label(slide->transform(), "title", {800, 120});
}

UIWaveTitleHUD::UIWaveTitleHUD() : _timerHash(MirelUtil::GetGuidHashString()) {}

UIWaveTitleHUD::~UIWaveTitleHUD() = default;

void UIWaveTitleHUD::Start() { StartRoutine(StartStep()); }

engine::Routine UIWaveTitleHUD::StartStep() {
  if (engine::Text* title = _title.Get()) title->sceneObject()->SetActive(false);
  co_await engine::EndOfFrame();
  if (engine::Text* title = _title.Get()) title->sceneObject()->SetActive(true);
  _isInit = true;
  if (_showTime > 0.0f) {
    PlayNow();
    _showTime = 0.0f;
  }
}

void UIWaveTitleHUD::Play(const std::string& title, float time) {
  _titleText = title;
  _showTime = time;
  if (!_isInit) return;
  PlayNow();
  _showTime = 0.0f;
}

void UIWaveTitleHUD::PlayNow() {
  const float time = _showTime;
  // Ends the countdown of an earlier title, which runs under the same hash, before a new one
  // starts.
  MirelTimerEvent::Stop(_timerHash, false);
  if (engine::Text* title = _title.Get()) title->SetText(_titleText);
  engine::SceneObject* slide = _root.Get();
  if (!slide) return;
  slide->SetActive(true);
  slide->transform()->SetLocalPosition(engine::Vector3(kStartX, 0.0f, 0.0f));
  // A slide still running would compete with the new one for the same local x.
  engine::Tween::Cancel(slide->transform());
  engine::Tween::MoveLocalX(slide->transform(), 0.0f, time).SetEase(engine::Ease::Spring);
  const engine::Ref<UIWaveTitleHUD> self(this);
  // The timer starts together with the slide, so the slide time is part of it: a 0.5 s slide gives
  // 0.5 + 1.5 = 2.0 s until Hide. The callback asks the Ref for the view again, as it may be gone
  // by then.
  MirelTimerEvent::Play(this, _timerHash, 0.0f, time + kCloseAfterSeconds, nullptr,
                        MirelTimerEvent::FinishEvent([self] {
                          if (UIWaveTitleHUD* view = self.Get()) view->Hide();
                        }));
}

void UIWaveTitleHUD::Hide() {
  if (engine::SceneObject* slide = _root.Get()) engine::Tween::Cancel(slide->transform());
  CloseAll(false);
}

void UIWaveTitleHUD::OnDisable() { MirelTimerEvent::Stop(_timerHash, false); }
