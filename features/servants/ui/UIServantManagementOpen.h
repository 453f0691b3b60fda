#pragma once

#include <functional>

#include "net/session/model/BaseNode.h"
#include "net/session/model/ShortcutTypeAttribute.h"

namespace engine {
class SceneObject;
}

namespace Shortcut::Servant {

struct UIServantManagementOpenParam : Core::Shortcut::IValue {
  std::function<void()> openedEvent;
  std::function<void()> closeEvent;
  engine::SceneObject* parent = nullptr;
};

// Opens the servant management window: when the content "guardian" is
// open, tells the server and asks for the owned servants, and opens the
// window under the parent once they came, with the close callback, then
// runs the opened callback; a locked content shows its opening condition.
// The node ends at once; its values are dropped when it ends.
class UIServantManagementOpen
    : public Core::Shortcut::BaseNode<UIServantManagementOpen, UIServantManagementOpenParam> {
 public:
  using Param = UIServantManagementOpenParam;
  static constexpr Core::Shortcut::ShortcutTypeAttribute ShortcutType{"guardian_management"};
  static constexpr const char* kContent = "guardian";

  UIServantManagementOpen& SetOpenedEvent(std::function<void()> callback);
  UIServantManagementOpen& SetCloseEvent(std::function<void()> callback);
  UIServantManagementOpen& SetParent(engine::SceneObject* parent);
  // The node's work without the runner.
  static void Run(const Param& param);

 protected:
  engine::Routine OnProcess() override;
  void OnEnd() override;
};

}  // namespace Shortcut::Servant
