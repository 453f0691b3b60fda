/*
 * Opens a content panel by its type name on the contents top bar and tells whether its notice may
 * be listed. Excute pushes the stored type with the stored arguments, while IsCanOpen looks up the
 * default instance of that same type and applies the rule chosen at construction.
 */
#include "ui/hud/notice/PanelAlarmControl.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

PanelAlarmControl::PanelAlarmControl(std::string uiType, std::string pushType, OpenRule rule,
                                     std::vector<std::any> args)
    : _uiType(std::move(uiType)), _pushType(std::move(pushType)), _rule(rule), _args(std::move(args)) {}

void PanelAlarmControl::Excute() {
  if (!_pushType.empty()) PushContents(_pushType, _args);
}

bool PanelAlarmControl::IsCanOpen() {
  switch (_rule) {
    case OpenRule::PanelNotShown:
      return !IsPanelShown(_pushType);
    case OpenRule::NoPanelInstance:
      // Stricter than PanelNotShown: a panel that exists but is hidden still keeps the entry off
      // the list.
      return KVUI::UITemplateBehaviourManager::GetDefault(_pushType) == nullptr;
    case OpenRule::Always:
      break;
  }
  return true;
}

void PanelAlarmControl::PushContents(const std::string& type, const std::vector<std::any>& args) {
  UIContentsTopbar::PushContentsOfType(type, args);
}

bool PanelAlarmControl::IsPanelShown(const std::string& type) {
  const engine::SceneObject* object = KVUI::UITemplateBehaviourManager::GetDefault(type);
  return object && object->activeInHierarchy();
}
