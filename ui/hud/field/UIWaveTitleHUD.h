#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// A server-driven title that slides in from the left and closes itself
// 1.5 s after its slide.
class UIWaveTitleHUD : public Core::UI::BaseUIView<UIWaveTitleHUD> {
 public:
  static constexpr const char* kTemplatePath = "GUI/HUD/UIWaveTitleHUD";
  static constexpr const char* kBuilder = "UIWaveTitleHUD";
  static constexpr float kStartX = -500.0f;
  static constexpr float kCloseAfterSeconds = 1.5f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIWaveTitleHUD", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIWaveTitleHUD();
  ~UIWaveTitleHUD() override;

  // Plays at once when the view has started, else when it starts.
  void Play(const std::string& title, float time);
  // Stops the slide and closes every open view of this type.
  void Hide();
  bool IsInit() const { return _isInit; }

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::Text> _title;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine StartStep();
  void PlayNow();

  std::string _titleText;
  float _showTime = 0.0f;
  std::string _timerHash;
  bool _isInit = false;
};
