/*
 * Opens the servant management window as a chainable shortcut: the setters fill the stored
 * parameters, OnProcess runs with them and OnEnd drops them. If the content is still locked, its
 * opening condition is shown at the top instead. Otherwise the window opens once the servant list
 * has been answered.
 */
#include "features/servants/ui/UIServantManagementOpen.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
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
  // The parent may go before the answer comes (its screen closed): the
  // window then is not opened under a destroyed object.
  const bool underParent = param.parent != nullptr;
  // The callback keeps its own copies of both events and a Ref to the parent, so it does not
  // depend on the stored parameters, which OnEnd may have reset by then.
  Data::Servant::Main::SendServantListOwned(
      [opened = param.openedEvent, closed = param.closeEvent, parent = engine::Ref<engine::SceneObject>(param.parent),
       underParent](const auto&) {
        // Ends only when a parent was given and is now gone. Without one, underParent is false and
        // the window opens with a null parent.
        if (underParent && !parent.Get()) return;
        UIServantManagementPanel* panel = UIServantManagementPanel::OpenAndGet(parent.Get(), std::string());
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
