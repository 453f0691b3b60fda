#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "features/guilds/model/GuildActionType.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
class Text;
}  // namespace engine

// The captain's editor of the guild notice or introduction: the confirm
// sends the edited text; the answer redraws the guild window's current sub
// panel when accepted and closes the popup either way.
class UIGuildMessagePopup : public KVUI::UITemplateBehaviour<UIGuildMessagePopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildMessagePopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);

  void ShowMessage(GuildActionType actionType, const std::string& title, const std::string& message);
  void Hide();
  void OnResultMessage(int result);

  engine::Ref<engine::Text> acMessagePopupSubText;
  engine::Ref<engine::InputField> acMessageInputField;
  engine::Ref<engine::Button> acMessageConfirmButton;
  engine::Ref<engine::Text> acMessageConfirmButtonText;
  engine::Ref<engine::Button> acMessageCancelButton;
  engine::Ref<engine::Text> acMessageCancelButtonText;

 protected:
  void Awake() override { InitOnce(); }

 private:
  void InitOnce();
  bool _isInit = false;
};
