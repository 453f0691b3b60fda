#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/AnimatorEndEvent.h"
#include "ui/framework/BaseUIView.h"

// The common part of the level-up views of class T: a title and a level
// label, and the view's animation, whose end closes the view.
template <class T>
class UILevelUpView : public Core::UI::BaseUIView<T> {
 public:
  // The length of the views' celebration.
  static constexpr float kAnimationSeconds = 3.0f;
  static constexpr const char* kAnimationState = "levelup";

  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _levelText;

  const std::string& LevelText() const { return _levelText->text(); }

 protected:
  static engine::SceneObject* Child(engine::SceneObject& parent, const char* name) {
    return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent.transform());
  }

  // Puts the view, its animation and its two labels on `root`.
  static T* BuildCommon(engine::SceneObject& root) {
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(&root);
    animator->SetClipSource([](std::string_view) {
      return std::optional<engine::Animator::ClipInfo>(engine::Animator::ClipInfo{kAnimationSeconds, false});
    });
    animator->Play(kAnimationState);
    T* view = root.AddComponent<T>();
    view->_titleText = Child(root, "Title")->template AddComponent<engine::Text>();
    view->_levelText = Child(root, "Level")->template AddComponent<engine::Text>();
    return view;
  }

  void Awake() override {
    engine::SceneObject* object = this->sceneObject();
    auto* end = object->template GetComponent<Core::AnimatorUtilly::AnimatorEndEvent>();
    if (!end) end = object->template AddComponent<Core::AnimatorUtilly::AnimatorEndEvent>();
    engine::Ref<T> self(static_cast<T*>(this));
    end->SetOnEnd([self] {
      if (self) self->Close();
    });
  }

  void SetLevelText(int level) {
    if (engine::Text* label = _levelText.Get()) label->SetText(std::to_string(level));
  }
};
