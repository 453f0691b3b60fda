/*
 * Runs the loading cover as a small state machine that Update advances: FadeOut shows the screen
 * at full alpha, the next update tells the cover callers, and the gauge then creeps until FadeIn
 * speeds it up. Once the gauge is full after a FadeIn, the uncover callers are told and the object
 * is switched off. Activating and deactivating the object drives OnEnable and OnDisable, which
 * take and release the canvas, the HUD setting and the hide entry. Guide panels are made on demand
 * and cached by text group id.
 */
#include "core/UILoadingScreen.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "core/UILoadingAttachScreen.h"
#include "data/rows/GameLoadingScreenData.h"
#include "data/strings/GameStringGroupData.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "services/AssetsFace.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/MirelUtil.h"

UILoadingScreen* UILoadingScreen::Find() { return engine::SceneManager::FindObjectOfType<UILoadingScreen>(true); }

UILoadingScreen* UILoadingScreen::Create(engine::Transform* parent) {
  engine::SceneObject* root = engine::SceneObject::Create("UILoadingScreen", parent);
  // The canvas group is added before the screen component, because Awake looks it up on the same
  // object and SetAlpha only records the number when there is none.
  root->AddComponent<engine::CanvasGroup>();
  engine::SceneObject* image = engine::SceneObject::Create("LoadingImage", root->transform());
  engine::SceneObject* panels = engine::SceneObject::Create("AttachScreenParnet", root->transform());
  engine::SceneObject* comment = engine::SceneObject::Create("Comment", root->transform());
  UILoadingScreen* screen = root->AddComponent<UILoadingScreen>();
  screen->AttachScreenParnet = panels->transform();
  screen->Comment = comment->AddComponent<engine::RichTextLabel>();
  screen->LoadingImage = image->AddComponent<engine::Image>();
  CreateGauge(*screen);
  root->SetActive(false);
  return screen;
}

void UILoadingScreen::CreateGauge(UILoadingScreen& screen) {
  // A bar along the bottom of the screen.
  constexpr engine::Vector2 kGaugeSize{1200, 24};
  engine::SceneObject* gauge = UiParts::Rect(screen.transform(), "LoadingSlider", kGaugeSize, engine::Vector2{0, -480});
  engine::SceneObject* mask = UiParts::Rect(gauge->transform(), "LoadingGaugeMask", kGaugeSize);
  engine::SceneObject* fill = UiParts::Rect(mask->transform(), "Fill", kGaugeSize);
  screen.LoadingGaugeMask = mask->AddComponent<engine::Image>();
  fill->AddComponent<engine::Image>();
  engine::Slider* slider = gauge->AddComponent<engine::Slider>();
  // The bar only displays progress; the player must not be able to drag it.
  slider->SetInteractable(false);
  slider->SetFillRect(engine::RectTransform::Of(fill));
  slider->SetValueWithoutNotify(0.0f);
  screen.LoadingSlider = slider;
}

void UILoadingScreen::Awake() {
  UICanvasChecker::Awake();
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  SetAlpha(0.0f);
}

void UILoadingScreen::SetAlpha(float alpha) {
  alpha_ = alpha;
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

void UILoadingScreen::SetGauge(float gauge) {
  gauge_ = gauge;
  if (engine::Slider* slider = LoadingSlider.Get()) slider->SetValueWithoutNotify(gauge);
}

std::shared_ptr<GameLoadingScreenData> UILoadingScreen::FindLoadingScreenData(int contentStageKey, int movetype) {
  return GameLoadingScreenData::FindSingle(contentStageKey, movetype);
}

int UILoadingScreen::RandomIndex(int count) {
  // The range includes both ends, so count must be at least 1; callers check for an empty set
  // first.
  std::uniform_int_distribution<int> pick(0, count - 1);
  return pick(random_);
}

int UILoadingScreen::ChooseGuideId(int contentStageKey, int movetype) {
  if (const auto row = FindLoadingScreenData(contentStageKey, movetype)) {
    // A row without groups is treated as no row, so the cover still shows a guide.
    if (row->textGroupid && !row->textGroupid->empty())
      return (*row->textGroupid)[RandomIndex(static_cast<int>(row->textGroupid->size()))];
  }
  // Assumes that group ids run from 1 to the row count: with 3 rows this gives 1, 2 or 3. Id 0
  // stands for no group, and SetLoadingScreenGuide then finds no row and changes nothing.
  const int count = GameStringGroupData::GetCount();
  return count > 0 ? 1 + RandomIndex(count) : 0;
}

void UILoadingScreen::SetLoadingScreenGuide(int id) {
  // A visible guide stays for the whole cover, so repeated FadeOut calls do not swap the panel or
  // its text under the reader. OnFinishedFadeIn hides it, which lets the next cover choose again.
  if (engine::SceneObject* shown = curAttached_.Get(); shown && shown->activeSelf()) return;
  const auto row = GameStringGroupData::Find(id);
  if (!row) return;
  engine::SceneObject* panel = nullptr;
  // A cached reference may have lost its panel, so an entry counts only while it still resolves.
  // Otherwise the panel is made again and replaces the entry.
  if (const auto it = cachedAttachScreen_.find(id); it != cachedAttachScreen_.end() && it->second.Get()) {
    panel = it->second.Get()->sceneObject();
  } else if (!(panel = AttachScreen(id, *row))) {
    return;
  }
  curAttached_ = panel;
  panel->SetActive(true);
  if (engine::RichTextLabel* comment = Comment.Get()) comment->SetText(StringsFace::Text(row->stringKey.str()));
}

engine::SceneObject* UILoadingScreen::AttachScreen(int id, const GameStringGroupData& row) {
  engine::SceneObject* made = AssetsFace::Get().Instantiate(row.template_.str() + kTemplateExtension);
  if (!made) return nullptr;
  made->transform()->SetParent(AttachScreenParnet.Get() ? AttachScreenParnet.Get() : transform(), false);
  UILoadingAttachScreen* panel = made->GetComponent<UILoadingAttachScreen>();
  if (!panel) return made;  // not a guide panel: shown as made, never cached
  // The panel is filled once, when it is made; showing it from the cache does not call Set again.
  panel->Set(&row);
  cachedAttachScreen_[id] = panel;
  return made;
}

void UILoadingScreen::FadeOut(Result onResult, int contentStageKey, int movetype) {
  SetLoadingScreenGuide(ChooseGuideId(contentStageKey, movetype));
  MirelUtil::HideAndroidBackBtn();
  InputCameraFace& cutScenes = InputCameraFace::Get();
  if (cutScenes.IsPlaying()) cutScenes.Stop();
  // The guide and backdrop steps come before the early return below, so a request that joins a
  // running cover still updates what is visible.
  ShowBackdrop();
  if (onResult) coverCallbacks_.push_back(std::move(onResult));
  if (fadeState_ == FadeState::FADE_OUT) return;  // both callers are told at the cover
  // Activation comes before the alpha is set, because an Awake that ran as part of it would put
  // the alpha back to 0.
  sceneObject()->SetActive(true);
  fadeState_ = FadeState::FADE_OUT;
  SetAlpha(1.0f);
  // Clears an earlier FadeIn's report, so a new cover waits for its own.
  isCompleted_ = false;
  gageSpeed_ = 0.1f;
  SetGauge(0.0f);
  SetSound(false);
}

void UILoadingScreen::ShowBackdrop() {
  // Without a play scene the image and text show, and the dungeon service is not asked.
  const bool show = !MirelHelper::mirelPlayScene.Get() || DungeonsFace::Get().IsShowLoadingScreen();
  if (engine::Image* image = LoadingImage.Get()) image->SetEnabled(show);
  if (engine::RichTextLabel* comment = Comment.Get()) comment->sceneObject()->SetActive(show);
}

void UILoadingScreen::FadeIn(Result onResult) {
  // With nothing to uncover, the caller is answered at once and neither onFinishLoad nor the sound
  // is touched.
  if (!IsShow()) {
    if (onResult) onResult(true);
    return;
  }
  // The cover's callers and the uncover's are kept apart and each is told:
  // one shared slot that a later request replaces would drop a caller that
  // still waits for the cover (a fade-in asked in the same frame as the
  // fade-out) or for an earlier fade-in, and that caller would wait for ever.
  if (onResult) uncoverCallbacks_.push_back(std::move(onResult));
  isCompleted_ = true;
  gageSpeed_ = 2.0f;
  onFinishLoad.Invoke();
  SetSound(true);
}

void UILoadingScreen::SetSound(bool playing) {
  // While the screen covers the game no positioned sound starts and the
  // area ambience is silent.
  if (PlatformFace* audio = PlatformFace::AudioManager()) {
    audio->SetPlaySound(playing);
    audio->SetBGMLayerVolume(PlatformFace::MainSE, playing ? 1.0f : 0.0f);
  }
}

bool UILoadingScreen::IsShow() const { return sceneObject()->activeSelf(); }

void UILoadingScreen::OnEnable() {
  InputCameraFace::Get().AddHideObject(sceneObject());
  UseCanvas();
  // The flag is static and shared by all screens, so it tells what the last screen to be enabled
  // or disabled did.
  isEnabled_ = true;
  HudFace::Get().SetActiveSetType(false, HudFace::ActiveSetType::LOADING_SCREEN);
}

void UILoadingScreen::OnDisable() {
  InputCameraFace::Get().RemoveHideObject(sceneObject());
  UnuseCanvas();
  isEnabled_ = false;
  HudFace::Get().SetActiveSetType(true, HudFace::ActiveSetType::LOADING_SCREEN);
}

void UILoadingScreen::OnDestroy() {
  // Callers still waiting are dropped without being called, so nothing they captured runs after
  // the screen is gone.
  coverCallbacks_.clear();
  uncoverCallbacks_.clear();
  UICanvasChecker::OnDestroy();
}

void UILoadingScreen::Update() {
  const float dt = engine::Time::deltaTime();
  switch (fadeState_) {
    case FadeState::FADE_OUT:
      SetAlpha(alpha_ + dt);
      if (alpha_ >= 1.0f) {
        SetAlpha(1.0f);
        // The state moves on before the callbacks run, so a FadeOut made from one of them starts a
        // new cover instead of joining the finished one.
        fadeState_ = FadeState::FADE_WAIT;
        OnFinishedFadeOut();
      }
      break;
    case FadeState::FADE_WAIT: {
      std::uniform_real_distribution<float> factor(0.5f, 1.0f);
      // The random factor makes the bar move unevenly. Before FadeIn the speed of 0.1 gives 0.05
      // to 0.1 per second, so a full bar takes 10 to 20 seconds; at 2.0 it gives 1 to 2 per
      // second, so an empty bar fills in 0.5 to 1 second. A bar that fills early stays at 1 until
      // FadeIn is called.
      SetGauge(std::min(1.0f, gauge_ + gageSpeed_ * factor(random_) * dt));
      if (isCompleted_ && gauge_ >= 1.0f) fadeState_ = FadeState::FADE_IN;
      break;
    }
    case FadeState::FADE_IN:
      SetAlpha(alpha_ - dt);
      if (alpha_ <= 1.0f) {
        fadeState_ = FadeState::FADE_NONE;
        SetAlpha(0.0f);
        OnFinishedFadeIn();
        sceneObject()->SetActive(false);
      }
      break;
    case FadeState::FADE_NONE: break;
  }
}

void UILoadingScreen::RunAll(std::vector<Result>& callbacks) {
  std::vector<Result> now;
  // The list is emptied before the calls, so a callback may add a request without disturbing this
  // loop; the new one waits for the next round.
  now.swap(callbacks);
  for (auto& callback : now) callback(true);
}

void UILoadingScreen::OnFinishedFadeOut() {
  RunAll(coverCallbacks_);
  engine::Resources::UnloadUnusedAssets();
}

void UILoadingScreen::OnFinishedFadeIn() {
  RunAll(uncoverCallbacks_);
  if (engine::SceneObject* shown = curAttached_.Get()) shown->SetActive(false);
}
