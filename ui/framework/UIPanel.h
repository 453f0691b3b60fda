#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/UIScene.h"
#include "ui/framework/UITemplateBehaviour.h"

// A template panel with a slot for the UI scene it belongs to.
template <class T>
class UIPanel : public KVUI::UITemplateBehaviour<T> {
 public:
  void SetAttachedScene(UIScene* scene) { _attachedScene = scene; }

 private:
  engine::Ref<UIScene> _attachedScene;
};
