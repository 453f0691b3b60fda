/*
 * Decides, one call at a time, whether the selected character can be seen. Shows checks the lobby,
 * the loading cover and the selection in that order, and only when all three pass does ModelShown
 * look at the model and count the wait. The count therefore assumes one call per frame.
 */
#include "core/lobby/PilotLobbyPreview.h"

#include <cstdint>
#include <vector>

#include "core/MirelHelper.h"
#include "core/UILoadingScreen.h"
#include "core/lobby/UILobbyMain.h"
#include "services/ActorsFace.h"

UILobbyMain* PilotLobbyPreview::Lobby() { return dynamic_cast<UILobbyMain*>(MirelHelper::lobbyMain.Get()); }

bool PilotLobbyPreview::Shows() {
  const UILobbyMain* lobby = Lobby();
  if (lobby == nullptr) {
    waitedFrames_ = 0;
    return false;
  }
  // The loading screen's cover has gone.
  const UILoadingScreen* cover = UILoadingScreen::Find();
  // Returns before ModelShown, so time spent behind the cover is not counted as waiting for the
  // model.
  if (cover && cover->IsShow()) return false;
  return lobby->status() == UILobbyMain::Status::SELECT_ACTOR && lobby->currentSelectedIndex() >= 0 &&
         ModelShown(*lobby);
}

bool PilotLobbyPreview::ModelShown(const UILobbyMain& lobby) {
  constexpr int kPreviewWaitFrames = 150;
  const int row = lobby.currentSelectedIndex();
  const std::vector<UILobbyMain::ActorItem>& items = lobby.actorItems();
  // A row outside the list gives 0, the same as a row without a preview actor, and then only the
  // wait below can end the step.
  const std::int64_t preview = row >= 0 && row < static_cast<int>(items.size()) ? items[row].dummyActor : 0;
  if (preview != 0 && ActorsFace::Get().IsBaseModelLoaded(preview)) return true;
  // Calls 1 to 150 without a loaded model return false and the 151st returns true, so a model that
  // never loads can't hold the pilot up for good.
  return ++waitedFrames_ > kPreviewWaitFrames;
}
