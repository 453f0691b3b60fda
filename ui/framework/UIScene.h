#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class MirelActor;
class MirelPortalIdentifier;

// A UI scene: a component with hooks for being loaded, pushed and popped on
// the UI scene stack and for the player's own actor and portals, and the
// panels attached to it.
class UIScene : public engine::Behaviour {
 public:
  virtual void OnLoad() {}
  virtual void OnPushed() {}
  virtual void OnPopped() {}
  virtual void OnLoadedMyActor(MirelActor* actor) { (void)actor; }
  virtual void OnEnterPortal(MirelPortalIdentifier* portal) { (void)portal; }

  // (panel type, panel object) pairs.
  void AttachPanel(std::string panelType, engine::SceneObject* panel);
  // Releases every attached panel through the template registry, newest
  // first, destroys it with its children and forgets the list.
  void DetachAllPanel();
  int AttachedCount() const { return static_cast<int>(_attachedPanelList.size()); }

 private:
  std::vector<std::pair<std::string, engine::Ref<engine::SceneObject>>> _attachedPanelList;
};
