/*
 * Switches a placed game machine on or off, either by a direct request to the server or by
 * changing its shown state and saving that temporarily. GameMachineOnOff picks the way from the
 * edit mode and the machine's real state. Both ways end in ShowStateMessage, which words the
 * message from the shown state at the moment it runs. Callbacks hold the object weakly, since it
 * may be gone when the answer arrives.
 */
#include "features/privateland/data/ExtensionPrivateLandObject.h"

#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandAction.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/ReturnPrivateLandAction.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "services/HudFace.h"

namespace Data::PrivateLand {

namespace {

using Network::PrivateLand::ReturnPrivateLandAction;

// A shown state of 2, a game in progress, matches neither constant: outside edit mode it sends no
// request, and it has no message.
constexpr std::int32_t kOpen = 0;
constexpr std::int32_t kClosed = 1;

// Asks the server to switch the machine; its acceptance says the state.
void SendSwitch(const std::shared_ptr<DataPlacementObject>& object, PrivateLandAction action) {
  KVNF::cs_housing_action_req req;
  req.set_action(static_cast<std::int32_t>(action));
  req.set_context(0);
  req.set_target_unique_id(object->ObjectId);
  std::weak_ptr<DataPlacementObject> weak = object;
  // Nothing here changes the shown state, so the message tells what the object shows when the
  // answer is handled. A refused request stays silent.
  ReturnPrivateLandAction::Send(&req, [weak](const KVNF::sc_housing_action_res& res) {
    auto held = weak.lock();
    if (held && res.result() == ReturnPrivateLandAction::kResultSuccess) ExtensionPrivateLandObject::ShowStateMessage(*held);
  });
}

// Any shown state other than closed is turned to closed. The coins are looked at only when
// opening.
void ToggleShown(const std::shared_ptr<DataPlacementObject>& object) {
  SourcePlacementObjecChange& change = SourcePlacementObjecChange::Get();
  const bool opening = object->ViewGameMachineState == kClosed;
  const std::int64_t minimum = object->GameMachineMinCoin();  // 0 without row
  if (opening && object->ViewGameMachineCurrentCoin < minimum) {
    // Worked case: minimum 100, default 500, shown coins 50 gives 450 needed. A player with 450
    // has the machine set to 500; one with 449 gets the message and the machine opens with 50.
    const std::int64_t needed = object->GameMachineDefaultCoin() - object->ViewGameMachineCurrentCoin;
    if (Main::PlayerCurrentCoin() < needed) {
      HudFace::Get().OpenTopMessageByKey("roulette_ui_msg09");
    } else {
      change.SetGameMachineCoin(object->ObjectId, object->GameMachineDefaultCoin());
    }
  }
  // The coin change above has no Update of its own and relies on this one, so it has to be set
  // first.
  change.SetGameMachineState(object->ObjectId, opening ? kOpen : kClosed).Update();
  // The message reads the shown state, so it must come after the update.
  if (object->IsLocalCreate) {
    ExtensionPrivateLandObject::ShowStateMessage(*object);
    return;
  }
  std::weak_ptr<DataPlacementObject> weak = object;
  Main::SendTempApply(false, [weak](const KVNF::sc_housing_action_res& res) {
    auto held = weak.lock();
    if (held && res.result() == ReturnPrivateLandAction::kResultSuccess) ExtensionPrivateLandObject::ShowStateMessage(*held);
  });
}

}  // namespace

void ExtensionPrivateLandObject::GameMachineOnOff(const std::shared_ptr<DataPlacementObject>& object) {
  if (!object) return;
  TargetPrivateLandCapsules* capsules = Main::Capsules();
  const bool editing = capsules && capsules->IsEditing;
  if (!editing) {
    if (object->ViewGameMachineState == kClosed) SendSwitch(object, PrivateLandAction::GameMachineOn);
    if (object->ViewGameMachineState == kOpen) SendSwitch(object, PrivateLandAction::GameMachineOff);
    return;
  }
  // A machine that is really running is closed by a server request even while editing, and its
  // shown state is not toggled here.
  if (object->IsGameMachinePlayable && !object->IsRealClose) {
    SendSwitch(object, PrivateLandAction::GameMachineOff);
    return;
  }
  ToggleShown(object);
}

void ExtensionPrivateLandObject::ShowStateMessage(const DataPlacementObject& object) {
  if (!object.IsGameMachine()) return;
  if (object.ViewGameMachineState == kClosed) HudFace::Get().OpenTopMessageByKey("housing_minigame_exit");
  if (object.ViewGameMachineState == kOpen) HudFace::Get().OpenTopMessageByKey("housing_minigame_start");
}

}  // namespace Data::PrivateLand
