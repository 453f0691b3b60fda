/*
 * Runs the rescue countdown of a groggy actor and turns touches on its button into a rescue call
 * or a message. PlayDeathGauge stores the target and button type, dresses the button, then starts
 * a keyed timer whose ticks fill the ring and whose end swaps ring and button for the time-out
 * sprite. A touch acts on what that call stored, so it has to come before a press can rescue
 * anyone. OnEnable takes the faces from the holders, and Clear and OnDestroy stop the timer by its
 * key.
 */
#include "actor/presentation/headinfo/UIActorHeadGroggy.h"

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/headinfo/RescueBtnType.h"
#include "actor/presentation/headinfo/RendererOverrides.h"
#include "data/rows/GameActorData.h"
#include "core/MirelClock.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/assets/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

void UIActorHeadGroggy::BuildTemplate(engine::SceneObject& root) {
  UIActorHeadGroggy* piece = root.AddComponent<UIActorHeadGroggy>();
  engine::SceneObject* death = engine::SceneObject::Create("deathRoot", root.transform());
  piece->_deathRoot = death;
  piece->_deathGauge = engine::SceneObject::Create("deathGauge", death->transform())->AddComponent<engine::MeshRenderer>();
  engine::SceneObject* button = engine::SceneObject::Create("rescueButton", root.transform());
  piece->_resueSprite = button->AddComponent<engine::SpriteRenderer>();
  engine::SceneObject* caption = engine::SceneObject::Create("rescueText", button->transform());
  piece->_rescueRichText = caption->AddComponent<engine::RichTextLabel>();
  piece->_rescueTextRenderer = caption->AddComponent<engine::MeshRenderer>();
  engine::SceneObject* timeOut = engine::SceneObject::Create("timeOut", root.transform());
  timeOut->AddComponent<engine::SpriteRenderer>();
  timeOut->SetActive(false);
  piece->_timeOutSprite = timeOut;
  for (const bool on : {true, false}) {
    engine::SceneObject* holder = engine::SceneObject::Create(on ? kFaceOnHolder : kFaceOffHolder, root.transform());
    holder->SetActive(false);
    (on ? piece->_rescueBtnOnHolder : piece->_rescueBtnOffHolder) = holder->AddComponent<engine::Image>();
  }
  piece->_deathBtnTimerHash = MirelUtil::GetGuidHashString();
}

void UIActorHeadGroggy::TakeTemplateFaces() {
  const engine::Image* on = _rescueBtnOnHolder.Get();
  const engine::Image* off = _rescueBtnOffHolder.Get();
  // One dressed holder is enough to take both faces, the other then being null. With neither
  // dressed nothing is taken, so faces given through SetRescueButtonSprites survive the next
  // enable.
  if (on && off && (on->sprite() || off->sprite())) SetRescueButtonSprites(on->sprite(), off->sprite());
}

void UIActorHeadGroggy::PlayDeathGauge(MirelActor* actor, float cur, float target, int btnType) {
  // Undoes what ShowTimeOut left behind, so the piece can play a second countdown after one has
  // run out.
  if (engine::SceneObject* death = _deathRoot.Get()) death->SetActive(true);
  if (engine::SpriteRenderer* button = _resueSprite.Get()) button->sceneObject()->SetActive(true);
  if (engine::SceneObject* timeOut = _timeOutSprite.Get()) timeOut->SetActive(false);
  _targetActor = actor;
  _btnType = btnType;
  engine::SpriteRenderer* rescue = _resueSprite.Get();
  // The tutorial service is optional here, so its slot is checked before Get is called.
  if (rescue && FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*rescue->sceneObject(), *this, *this, kTutorialTag);
  }
  _face = btnType == RescueBtnType::NO_RESCUE ? ButtonFace::Off : ButtonFace::On;
  engine::Sprite* face = (_face == ButtonFace::On ? _rescueBtnOnSprite : _rescueBtnOffSprite).Get();
  if (engine::SpriteRenderer* button = _resueSprite.Get(); button && face) button->SetSprite(face);
  // The caption follows the actor's identity, not btnType, which decides the face and what a touch
  // does.
  const bool own = actor && actor->InstanceID() == MirelControlActor::ControlActorId();
  SetButtonTitle(StringsFace::Text(own ? kMyRescueText : kGroggyText));
  // The timer callbacks hold a Ref and check it on each call instead of keeping a bare pointer, so
  // a tick that comes after the piece is gone does nothing.
  engine::Ref<UIActorHeadGroggy> self(this);
  MirelTimerEvent::Play(
      this, _deathBtnTimerHash, cur, target,
      MirelTimerEvent::UpdateEvent([self](float elapsed, float total) {
        // The ring fills up as time passes: 5 elapsed of 20 gives 0.25. A total of zero counts as
        // full, which avoids dividing by zero.
        if (UIActorHeadGroggy* piece = self.Get()) piece->SetDeathGauge(total > 0.0f ? elapsed / total : 1.0f);
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (UIActorHeadGroggy* piece = self.Get()) piece->ShowTimeOut();
      }));
}

void UIActorHeadGroggy::SetRescueButtonSprites(engine::Sprite* on, engine::Sprite* off) {
  _rescueBtnOnSprite = on;
  _rescueBtnOffSprite = off;
}

void UIActorHeadGroggy::ShowTimeOut() {
  if (engine::SceneObject* death = _deathRoot.Get()) death->SetActive(false);
  if (engine::SpriteRenderer* button = _resueSprite.Get()) button->sceneObject()->SetActive(false);
  if (engine::SceneObject* timeOut = _timeOutSprite.Get()) timeOut->SetActive(true);
}

void UIActorHeadGroggy::SetDeathGauge(float value) {
  if (engine::MeshRenderer* ring = _deathGauge.Get()) RendererOverrides::SetFloat(*ring, kFracProperty, value);
}

void UIActorHeadGroggy::SetButtonTitle(const std::string& value) {
  if (engine::RichTextLabel* text = _rescueRichText.Get()) text->SetText(value);
}

void UIActorHeadGroggy::SetLayerOrder(int order) {
  if (engine::SpriteRenderer* button = _resueSprite.Get()) button->sortingOrder = order;
  // One step above the button, so that the sprite does not cover its own caption.
  if (engine::MeshRenderer* text = _rescueTextRenderer.Get()) text->sortingOrder = order + 1;
}

void UIActorHeadGroggy::SetButtonAlpha(float alpha) {
  if (engine::SpriteRenderer* button = _resueSprite.Get()) button->color.a = alpha;
}

void UIActorHeadGroggy::OnTouchDown() { SetButtonAlpha(0.7f); }

void UIActorHeadGroggy::OnTouchUp(bool isSuccess) {
  // Restored before the success test, so a touch that ends without success does not leave the
  // button dimmed.
  SetButtonAlpha(1.0f);
  if (!isSuccess) return;
  const float now = MirelClock::RealtimeSinceStartup();
  // The initial -1 means no press yet, so the first one passes whatever the clock says. After a
  // press at 10.0, one at 10.2 is ignored and one at 10.4 counts, because an ignored press returns
  // before the stamp below is renewed.
  if (_touchStartupTime >= 0.0f && now - _touchStartupTime < kTouchTerm) return;
  if (_btnType == RescueBtnType::NO_RESCUE) {
    HudFace::Get().OpenTopMessageByKey(kNoRescueMessage);
  } else if (MirelControlActor* self = MirelControlActor::Get()) {
    if (MirelActor* target = _targetActor.Get()) self->DoRescue(*target);
  }
  _touchStartupTime = now;
}

TutorialDynamicValue UIActorHeadGroggy::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  // Answers -1 for a value type other than the integer key, and also when the target or its data
  // row is gone.
  if (valueType != ITutorialDynamicItem::kKeyInt) return -1;
  const MirelActor* target = _targetActor.Get();
  return target && target->ActorData() ? target->ActorData()->key : -1;
}

// Drops the ring's overrides, the timer and the target. Visibility, button type and the touch
// stamp stay as they are; PlayDeathGauge sets the first two anew.
void UIActorHeadGroggy::Clear() {
  if (engine::MeshRenderer* ring = _deathGauge.Get()) ring->SetPropertyBlock(engine::MaterialPropertyBlock());
  MirelTimerEvent::Stop(_deathBtnTimerHash, false);
  _targetActor = nullptr;
}

void UIActorHeadGroggy::OnEnable() {
  if (engine::SpriteRenderer* button = _resueSprite.Get()) MakeTouchable(*button->sceneObject());
  TakeTemplateFaces();
  SetButtonAlpha(1.0f);
}

void UIActorHeadGroggy::OnDestroy() { MirelTimerEvent::Stop(_deathBtnTimerHash, false); }
