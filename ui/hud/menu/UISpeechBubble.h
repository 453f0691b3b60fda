#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class MirelActor;

namespace engine {
class CanvasGroup;
class LayoutElement;
class Text;
class Transform;
}  // namespace engine

namespace UI::HUD {

// A text bubble over an actor's head, in screen space: it waits its delay,
// shows for its life (fading over the last 0.3 s; a life of 0 keeps it, one
// of -1 or less closes it), and hides while the speaker is out of range,
// off camera or not shown. One open bubble per actor, by id.
class UISpeechBubble : public Core::UI::BaseUIView<UISpeechBubble> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UISpeechBubble";
  static constexpr const char* kBuilder = "UISpeechBubble";
  static constexpr const char* kHeadSocket = "socket_head";
  static constexpr int kPreferredWidthValueId = 181;
  static constexpr float kFadeSeconds = 0.3f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UISpeechBubble",
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Ingame,
            .OpenMode = Core::UI::OpenMode::Multi,
            .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // The id of the bubble of an actor.
  static std::string IdOf(const MirelActor& actor);

  UISpeechBubble* Set(MirelActor* actor, const std::string& text, float liveTime, float delay);

  float delay() const { return _delay; }
  float liveTime() const { return _liveTime; }
  bool isShown() const { return _shown; }

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::LayoutElement> _layoutElement;
  engine::Ref<engine::Text> _contents;
  float _displayDistance = 25.0f;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Show(bool value);
  engine::Transform* Head() const;

  engine::Ref<MirelActor> _targetActor;
  float _delay = 0.0f;
  float _liveTime = 0.0f;
  bool _shown = false;
};

}  // namespace UI::HUD
