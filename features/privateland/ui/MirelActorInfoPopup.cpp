/*
 * Connects the mannequin requests with the popup that shows their answers. ShowMannequinPopup
 * stores the target, blocks the screen with an indicator and sends the request; OnReceivePacket
 * later ends the wait and opens or refreshes the popup. The stored target id is what ties an
 * answer to the request.
 */
#include "features/privateland/ui/MirelActorInfoPopup.h"

#include <vector>

#include "features/privateland/data/PrivateLandAction.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/ReturnPrivateLandAction.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/scene/interaction/PrivateLandActorGuid.h"
#include "features/privateland/ui/UIActorInfoPopup.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "services/ActorsFace.h"
#include "services/UIFrameworkFace.h"

namespace UI::PrivateLand {

using Data::PrivateLand::Main;
using Data::PrivateLand::PrivateLandAction;

namespace {

constexpr float kWaitSeconds = 30.0f;

// A range check, so it relies on the mannequin actions standing next to each other in the enum,
// from EquipItemMannequin to GetItemInformMannequin.
bool IsMannequinAction(std::int32_t action) {
  return action >= static_cast<std::int32_t>(PrivateLandAction::EquipItemMannequin) &&
         action <= static_cast<std::int32_t>(PrivateLandAction::GetItemInformMannequin);
}

std::vector<KVNF::InvenItem> ItemsOf(const KVNF::sc_housing_action_res& res) {
  return {res.equipped_item_detail().begin(), res.equipped_item_detail().end()};
}

}  // namespace

// The callback captures this, so the destructor has to unsubscribe it; a copy would not have a
// subscription of its own.
MirelActorInfoPopup::MirelActorInfoPopup()
    : _subscription(Network::PrivateLand::ReturnPrivateLandAction::SubscribeReceive(
          [this](const KVNF::sc_housing_action_res& res) { OnReceivePacket(res); })) {}

MirelActorInfoPopup::~MirelActorInfoPopup() {
  Network::PrivateLand::ReturnPrivateLandAction::UnsubscribeReceive(_subscription);
}

bool MirelActorInfoPopup::ShowMannequinPopup(std::int64_t targetActor) {
  const std::optional<std::int32_t> objectId =
      Data::PC::PrivateLandActorGuid::ObjectId(ActorsFace::Get().Guid(targetActor));
  if (!objectId) return false;
  ShowMannequinPopup(targetActor, *objectId);
  return true;
}

// The target is stored before sending, since the answer is compared with it. A second call before
// the answer moves the target on, and the first answer then no longer matches.
void MirelActorInfoPopup::ShowMannequinPopup(std::int64_t targetActor, std::int32_t targetId) {
  _targetActor = targetActor;
  _curTargetId = targetId;
  const Data::PrivateLand::TargetInformation* info = Main::Information();
  _isMine = info != nullptr && info->IsMinePrivateLand;
  UIFrameworkFace::Get().StartIndicator(true, true, true, kWaitSeconds);
  Main::SendGetItemInformByMannequin(targetId);
}

void MirelActorInfoPopup::OnReceivePacket(const KVNF::sc_housing_action_res& res) {
  // This filter comes before StopIndicator, so answers to other housing actions do not end a wait.
  if (!IsMannequinAction(res.action())) return;
  // Every answer of these actions ends the wait, a refusal too: the popup
  // would otherwise stay blocked until the wait times out.
  UIFrameworkFace::Get().StopIndicator();
  if (res.result() != Network::PrivateLand::ReturnPrivateLandAction::kResultSuccess) return;
  if (static_cast<std::int32_t>(res.context()) != _curTargetId) return;
  const auto action = static_cast<PrivateLandAction>(res.action());
  // These answers bring a new item list only; the popup's target and button handlers stay as they
  // are.
  if (action == PrivateLandAction::DetachAllItemMannequin || action == PrivateLandAction::ChangeItemMannequin) {
    if (UIActorInfoPopup* popup = UIActorInfoPopup::OpenAndGet()) popup->RefreshItemList(ItemsOf(res));
    return;
  }
  if (action != PrivateLandAction::GetItemInformMannequin) return;
  UIActorInfoPopup* popup = UIActorInfoPopup::OpenAndGet();
  if (popup == nullptr) return;
  // The handlers capture a copy of the id instead of this, so they keep acting on the mannequin on
  // display even after _curTargetId changes.
  const std::int32_t target = _curTargetId;
  popup->ShowMannequinPopup(_targetActor, ItemsOf(res), _isMine);
  // The buttons act on this mannequin; a later answer replaces them.
  popup->SetOnClickChangeEquipItemBtn([target] {
    UIFrameworkFace::Get().StartIndicator(true, true, true, kWaitSeconds);
    Main::SendChangeEquipItemByMannequin(target);
  });
  popup->SetOnClickDetachAllItemBtn([target] { Main::SendDetachAllItemByMannequin(target); });
}

}  // namespace UI::PrivateLand
