#pragma once

#include <string>

#include "actor/presentation/headinfo/UIActorHeadBase.h"
#include "engine/core/Ref.h"
#include "services/ISpriteRendererTouchEvent.h"
#include "services/ITutorialDynamicItem.h"

class MirelActor;
namespace engine {
class Image;
class MeshRenderer;
class RichTextLabel;
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

// The groggy piece of a plate: the death countdown ring with the rescue
// button, its caption and the time-out sprite. The countdown runs on the
// frame timer service under the piece's own key; a touch on the button
// rescues the groggy actor, or says that no rescue is possible.
class UIActorHeadGroggy : public UIActorHeadBase,
                          public Mirel::ISpriteRendererTouchEvent,
                          public ITutorialDynamicItem {
 public:
  static constexpr const char* kFracProperty = "_Frac";
  static constexpr const char* kMyRescueText = "UI_Roguelike_rescue_request";
  static constexpr const char* kGroggyText = "ingameUI_groggy";
  static constexpr const char* kNoRescueMessage = "battle_mode_msg_02";
  // The tag tutorial steps find a rescue button by (the fallen actor's row key as KEY_INT).
  static constexpr const char* kTutorialTag = "d_head_groggy_rescue";
  // Presses closer together than this count once.
  static constexpr float kTouchTerm = 0.3f;
  // The template's holders of the two button faces: hidden images the
  // template's sprites dress ("rescueBtnOn", "rescueBtnOff").
  static constexpr const char* kFaceOnHolder = "rescueBtnOn";
  static constexpr const char* kFaceOffHolder = "rescueBtnOff";
  // Which of the two button faces the button shows.
  enum class ButtonFace { On, Off };

  static void BuildTemplate(engine::SceneObject& root);

  // Shows the countdown for `actor` from `cur` to `target` seconds with the
  // button of `btnType` (RescueBtnType).
  void PlayDeathGauge(MirelActor* actor, float cur, float target, int btnType);
  void SetDeathGauge(float value);
  void SetButtonTitle(const std::string& value);
  void SetLayerOrder(int order);
  void OnTouchDown() override;
  void OnTouchUp(bool isSuccess) override;
  // A tutorial finds the rescue button by the groggy actor's row key.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;
  void Clear();

  MirelActor* TargetActor() const { return _targetActor.Get(); }
  int BtnType() const { return _btnType; }
  ButtonFace Face() const { return _face; }
  // The button's faces: on for ME and RESCUE, off for NO_RESCUE (a face
  // not given leaves the button's sprite as it is).
  void SetRescueButtonSprites(engine::Sprite* on, engine::Sprite* off);
  const std::string& TimerKey() const { return _deathBtnTimerHash; }
  engine::SceneObject* DeathRoot() const { return _deathRoot.Get(); }
  engine::SceneObject* TimeOutSprite() const { return _timeOutSprite.Get(); }
  engine::SpriteRenderer* RescueSprite() const { return _resueSprite.Get(); }
  engine::RichTextLabel* RescueText() const { return _rescueRichText.Get(); }
  engine::MeshRenderer* DeathGauge() const { return _deathGauge.Get(); }
  engine::MeshRenderer* RescueTextRenderer() const { return _rescueTextRenderer.Get(); }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowTimeOut();
  // Takes the faces the template dressed its holders with.
  void TakeTemplateFaces();
  void SetButtonAlpha(float alpha);

  engine::Ref<engine::SceneObject> _deathRoot;
  engine::Ref<engine::MeshRenderer> _deathGauge;
  engine::Ref<engine::SpriteRenderer> _resueSprite;
  engine::Ref<engine::RichTextLabel> _rescueRichText;
  // The caption's world-space renderer, which carries its draw order.
  engine::Ref<engine::MeshRenderer> _rescueTextRenderer;
  engine::Ref<engine::SceneObject> _timeOutSprite;
  std::string _deathBtnTimerHash;
  engine::Ref<MirelActor> _targetActor;
  float _touchStartupTime = -1.0f;
  int _btnType = 1;
  ButtonFace _face = ButtonFace::On;
  engine::Ref<engine::Sprite> _rescueBtnOnSprite;
  engine::Ref<engine::Sprite> _rescueBtnOffSprite;
  engine::Ref<engine::Image> _rescueBtnOnHolder;
  engine::Ref<engine::Image> _rescueBtnOffHolder;
};
