/*
 * Opens a banner one frame after the request, by means of a routine on a throwaway object. Play
 * makes the object and starts Run on it; Run waits, opens the view, passes the key on and destroys
 * the object.
 */
#include "features/tutorials/directing/ContentOpenPlay.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "features/tutorials/directing/UIContentOpen.h"

namespace {

// Hosts one node's routine and goes with it.
class ContentOpenPlayHost : public engine::Behaviour {};

}  // namespace

void ContentOpenPlay::Play(const std::string& textKey) {
  engine::SceneObject* object = engine::SceneObject::Create("ContentOpenPlay");
  auto* host = object->AddComponent<ContentOpenPlayHost>();
  host->StartRoutine(Run(textKey, object));
}

// The key is taken by value: the caller's string may be gone when the routine resumes.
engine::Routine ContentOpenPlay::Run(std::string textKey, engine::Ref<engine::SceneObject> host) {
  co_await engine::NextFrame();
  if (UIContentOpen* view = UIContentOpen::OpenAndGet()) view->Set(textKey);
  // The Ref is asked again because the object may have gone during the wait.
  if (engine::SceneObject* object = host.Get()) engine::Object::Destroy(object);
}
