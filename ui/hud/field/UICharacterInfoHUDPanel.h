#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class UITouchDPad;

// The character HUD layer: the touch move pad of the play scene, the
// give-up button while the player is downed, kept under the player's model
// on screen, and the low-HP warning, looked at again whenever the player's
// HP changes. Its rectangle turning narrower than tall (or back) turns the
// play screen to portrait (or back).
class UICharacterInfoHUDPanel : public Core::UI::BaseUIView<UICharacterInfoHUDPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/HUD/UICharacterInfoHUDPanel";
  static constexpr const char* kBuilder = "UICharacterInfoHUDPanel";
  static constexpr const char* kLowHpEffectView = "UIHPLowEffect";
  static constexpr const char* kLowHpSystemValue = "lowhpAlram";
  static constexpr int kBossCapsule = 2;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UICharacterInfoHUDPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void ShowGiveUpBtn(bool value);
  void Init() {}
  void OnClickGiveUp();
  bool IsLowHpWarning() const { return _lowHpShown; }

  // The move pad (none before the play scene made it); its chat offset; its
  // root shown or hidden, and back to how it was when the panel started.
  UITouchDPad* TouchJoyStick() const;
  void SetChatOffset(bool value);
  void SetShowTouchDPad(bool value);
  void RevertShowTouchDPad();

  engine::Ref<engine::Button> _giveUpBtn;
  engine::Ref<engine::Text> _giveUpBtnText;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnRectTransformDimensionsChange();
  void CheckLowHp();
  void PlaceGiveUpButton();

  std::int64_t _prvHp = -1;
  std::int64_t _prvMaxHp = -1;
  bool _lowHpShown = false;
  bool _originJoyStickState = true;
};
