#pragma once

namespace engine {
class Transform;
}
class UICreateActorPanel;

// The lobby's template of the character creation panel ("createActorPanel"):
// the two race toggles, the random and create buttons, the camera and skip
// buttons, the model's touch area and the nickname popup, each under the
// name the panel's references carry. The panel stays hidden until the lobby
// shows it for an empty slot.
class UICreateActorPanelTemplate {
 public:
  static UICreateActorPanel* Build(engine::Transform* parent);
};
