#pragma once

#include "engine/core/Ref.h"
#include "engine/timeline/ClipBehaviour.h"

namespace engine {
class SceneObject;
}

// A cut-scene clip that shows or hides one object of the template when the
// playhead enters it; nothing is undone when it leaves.
class SceneObjectShowControlBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "ShowControlSceneObjectPlayableAsset";
  enum class ShowControlType : int { SHOW = 0, HIDE = 1 };

  SceneObjectShowControlBehaviour(engine::Ref<engine::SceneObject> targetObject, ShowControlType controlType)
      : _targetObject(targetObject), _controlType(controlType) {}

  void OnClipStart(const Frame& frame) override;

  engine::Ref<engine::SceneObject> _targetObject;
  ShowControlType _controlType = ShowControlType::SHOW;
};
