#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class Dropdown;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

// The guild's settings in one request: public or private, joining at once
// or after approval, and the guild's language. Hidden and shown again
// between uses; every answer goes to the opener's change callback.
class UIGuildSettingPopup : public KVUI::UITemplateBehaviour<UIGuildSettingPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildSettingPopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);

  void Show(bool isGuildOpen, bool isJoinType, const std::string& languageType, std::function<void()> changeSettingEvent);
  void Hide();
  // The callback and the language lists dropped, the single instance gone.
  void Release();
  void InitControl();
  void SetLanguageOption(const std::string& languageType);
  void OnClickConfirmButton();
  const std::vector<std::string>& LanguageCodes() const { return _languageCodes; }
  const std::vector<std::string>& LanguageNames() const { return _languageNames; }

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> joinTitleText;
  engine::Ref<engine::Text> openTitleText;
  engine::Ref<engine::Text> languageTitleText;
  std::vector<engine::Ref<engine::Toggle>> openToggles;
  std::vector<engine::Ref<engine::Toggle>> joinToggles;
  engine::Ref<engine::Dropdown> languageDropdown;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Button> backButton;

 protected:
  void Awake() override { InitControl(); }

 private:
  std::vector<std::string> _languageCodes;
  std::vector<std::string> _languageNames;
  std::function<void()> _changeSettingEvent;
  bool _isInit = false;
};
