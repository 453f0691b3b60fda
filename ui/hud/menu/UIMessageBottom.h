#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

class MirelActorStateMachine;
class MirelActorTransform;
class MirelControlActor;
class TweenerScale;

namespace UI::Message {

// The bottom auto-move bar: the distance still to go while the character
// moves to a target by itself, with a quick-move button while one is
// offered. It fades out near the target and closes when the player moves
// by hand.
class UIMessageBottom : public Core::UI::BaseUIView<UIMessageBottom> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageBottom";
  static constexpr int kInvisibleDistanceValueId = 265;
  static constexpr float kFadeInSeconds = 0.2f;
  static constexpr float kFadeOutSeconds = 0.2f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Hud, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void Set(MirelActorTransform* actorTransform, MirelActorStateMachine* actorStateMachine);
  // The auto-move target's new distance (centimetres).
  void Refresh(int distance);

  std::optional<bool> isActive() const { return _isActive; }
  float ScDistance() const { return _scDistance; }
  int InvisibleDistance() const { return _invisibleDistance; }

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<TweenerScale> _tweenScale;
  engine::Ref<engine::Text> _messageText;
  engine::Ref<engine::Button> _quickMoveButton;
  engine::Ref<engine::Text> _quickMoveText;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void FadeTo(float alpha, float seconds);
  void ApplyVisibility(int meters);
  void ApplyQuickMoveButton();
  bool IsJumping() const;
  // The flight's goal and the distance left after it, from the portal the
  // actor jumps through and the portal it lands at; false when either is
  // not loaded.
  bool RefreshJumpTarget();
  float JumpDistance() const;

  engine::Ref<MirelActorTransform> _actorTransform;
  MirelActorStateMachine* _actorStateMachine = nullptr;
  float _scDistance = 0.0f;
  float _beforSCDistance = 0.0f;
  bool _isJumpingState = false;
  engine::Vector3 _jumpTargetPos;
  float _JumpNextDistance = 0.0f;
  int _invisibleDistance = 0;
  std::string _distanceStr;
  std::optional<bool> _isActive;
  int _moveTargetHandle = 0;
  engine::Ref<MirelControlActor> _moveAheadSource;
  engine::EventToken _moveAheadToken;
};

}  // namespace UI::Message
