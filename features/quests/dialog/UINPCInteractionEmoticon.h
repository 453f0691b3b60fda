#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/framework/MirelImage.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

class GameEmotionData;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The speech-bubble emoticon the dialog shows over an actor: the emotion
// row's icon inside a bubble frame whose corner points to the actor.
// Pooled by the dialog's emotion player.
class UINPCInteractionEmoticon : public KVUI::UITemplateBehaviour<UINPCInteractionEmoticon> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/ActionMenu/UINPCInteractionEmoticon";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  // The corner of the frame that points to the actor.
  enum class MessageBoxEdgeType : int { LeftTop = 0, LeftBottom = 1, RightTop = 2, RightBottom = 3 };

  MirelImage _emoticonImage;
  engine::Ref<engine::SceneObject> _messageBoxtransform;
  engine::Ref<engine::SceneObject> _messageBoxCenterTransform;

  void SetData(std::int64_t targetActorID, const GameEmotionData& emoData);
  void SetMessageBoxDirection(MessageBoxEdgeType edgeType);
  void Init() { _bInit = true; }
  void InitControl() { _bInit = true; }
  void Reset() { _targetActorID = 0; }

  std::int64_t TargetActorID() const { return _targetActorID; }

  void OnDestroy() override;
  // Follows the target actor on screen, after the frame's updates.
  void LateUpdate() override;

 private:
  std::int64_t _targetActorID = 0;
  bool _bInit = false;
};
