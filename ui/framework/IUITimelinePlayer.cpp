/*
 * Searches an object tree depth first for a timeline player and returns the first one, or null.
 */
#include "ui/framework/IUITimelinePlayer.h"

#include <functional>

#include "engine/core/SceneObject.h"

IUITimelinePlayer* IUITimelinePlayer::FindIn(engine::SceneObject* root) {
  if (!root) return nullptr;
  // Held in a std::function so that the lambda can call itself; a player deep under the first
  // child wins over one directly on the second.
  std::function<IUITimelinePlayer*(engine::SceneObject*)> walk = [&](engine::SceneObject* o) -> IUITimelinePlayer* {
    for (int i = 0; i < o->componentCount(); ++i)
      if (auto* player = dynamic_cast<IUITimelinePlayer*>(o->GetComponentAt(i))) return player;
    for (int i = 0; i < o->transform()->childCount(); ++i)
      if (IUITimelinePlayer* p = walk(o->transform()->GetChild(i)->sceneObject())) return p;
    return nullptr;
  };
  return walk(root);
}
