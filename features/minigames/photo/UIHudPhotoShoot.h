#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextInputField;
class RichTextLabel;
class SceneObject;
class Texture2D;
class Transform;
}  // namespace engine
namespace Core::UI::View::Element {
class ElementToggle;
}

namespace UI::HUD::PhotoShoot {

// Photo mode: the field without the game's HUD. While it is open the
// game's action inputs are off (movement stays), the HUD is hidden, the
// filter's choices decide which actors show, and the player may put a
// speech bubble of their own over their character, open the emoticon
// panel, hide these controls and take a capture, which the photo share
// view then offers.
class UIHudPhotoShoot : public Core::UI::BaseUIView<UIHudPhotoShoot> {
 public:
  static constexpr const char* kBuilder = "UIHudPhotoShoot";
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/PhotoShoot/UIHudPhotoShoot";
  // The attribution event of a capture.
  static constexpr const char* kCaptureEventToken = "q7wex3";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kBuilder,
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::PhotoShoot,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _sceneObjectRoot;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::Button> _buttonPhotoShoot;
  engine::Ref<engine::Button> _buttonSettingFilter;
  engine::Ref<engine::Transform> _transformBottom;
  engine::Ref<engine::Button> _buttonEmotion;
  engine::Ref<engine::SceneObject> _sceneObjectSpeechBubble;
  engine::Ref<engine::RichTextInputField> _richTextInputFieldSpeechBubble;
  engine::Ref<engine::RichTextLabel> _richTextLabelSpeechBubbleDefault;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleSpeechBubble;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleUiActive;
  engine::Ref<engine::Transform> _transformChatOffsetTarget;
  engine::Ref<engine::SceneObject> _sceneObjectShooter;

  std::string _bubbleText;
  bool _isOpenedSpeechBubble = false;
  engine::Vector3 _originChatOffsetPosition;
  engine::Vector3 _targetChatOffsetPosition;
  std::shared_ptr<engine::Texture2D> _screenImage;
  bool _wasFocused = false;

  void OnOpen() override;
  void OnClose() override;
  void SetSpeechBubble(bool toggle);
  void SetChatOffset(bool value);
  engine::Routine CaptureScreenshotRoutine();
  // Swaps the picture's rows top to bottom, except on the devices whose
  // read-back is upright already.
  static void FlipYTextureVertically(engine::Texture2D& picture);
  // The typed bubble text made plain: no tag of it takes effect.
  static std::string PlainText(const std::string& typed);

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTextChanged(const std::string& text);
  void OnControlsToggle(bool on);
  void OnEmotion();
  void OnCapture();
  void ShowBubble();
  static std::shared_ptr<engine::Texture2D> ReadScreen();

  engine::TweenHandle chatOffsetTween_;
  // A capture hid the PhotoShoot layer and has not shown it again yet.
  bool capturing_ = false;
};

}  // namespace UI::HUD::PhotoShoot
