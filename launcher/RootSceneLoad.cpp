/*
 * Starts an additive scene load, waits for its callback and stores the scene in MirelHelper before
 * the caller learns that it came.
 */
#include "launcher/RootSceneLoad.h"

#include <functional>
#include <memory>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"

namespace {

struct Answer {
  bool loaded = false;
  bool found = false;
};

}  // namespace

engine::Routine RootSceneLoad::Run(std::string sceneName, bool* found) {
  const auto answer = std::make_shared<Answer>();
  MirelAddressables::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive, [answer](SceneInstance scene) {
    answer->found = !scene.IsEmpty();
    if (answer->found) MirelHelper::mirelRootSceneInstance = scene;
    // Set last, because it ends the wait below: `found` must be settled by then.
    answer->loaded = true;
  });
  const std::function<bool()> waitOver = [answer] { return answer->loaded; };
  co_await engine::Until(waitOver);
  *found = answer->found;
}
