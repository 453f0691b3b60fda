#include "features/servants/ui/UIServantManagementOpen.h"

#include <utility>

#include "features/servants/model/ServantMain.h"
#include "features/servants/model/ServantResultCheck.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "services/TutorialsFace.h"

namespace Shortcut::Servant {

UIServantManagementOpen& UIServantManagementOpen::SetOpenedEvent(std::function<void()> callback) {
  value().openedEvent = std::move(callback);
  return *this;
}

UIServantManagementOpen& UIServantManagementOpen::SetCloseEvent(std::function<void()> callback) {
  value().closeEvent = std::move(callback);
  return *this;
}

UIServantManagementOpen& UIServantManagementOpen::SetParent(engine::SceneObject* parent) {
  value().parent = parent;
  return *this;
}

void UIServantManagementOpen::Run(const Param& param) {
  TutorialsFace& tutorials = TutorialsFace::Get();
  if (!tutorials.IsOpenContentsByName(kContent)) {
    const auto row = tutorials.FindFirstContentMapDataByContentType(kContent);
    Data::Servant::ServantResultCheck::ShowTop(tutorials.GetOpeningConditionString(row.get()));
    return;
  }
  UIServantManagementPanel::SendInteraction(0);
  Data::Servant::Main::SendServantListOwned(
      [opened = param.openedEvent, closed = param.closeEvent, parent = param.parent](const auto&) {
        UIServantManagementPanel* panel = UIServantManagementPanel::OpenAndGet(parent, std::string());
        if (!panel) return;
        if (closed) panel->SetOnClose(closed);
        if (opened) opened();
      });
}

engine::Routine UIServantManagementOpen::OnProcess() {
  Run(value());
  return {};
}

void UIServantManagementOpen::OnEnd() { _value.reset(); }

}  // namespace Shortcut::Servant
