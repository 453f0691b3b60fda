/*
 * Connects the party manager and the party screens to the rest of the game. The constructor
 * registers the view templates, starts the manager and subscribes to the main and play scenes,
 * which from then on start, update and reset the party state. The other methods are thin bridges:
 * they turn manager members into plain records, forward to a screen if it is there, and wrap event
 * tokens in integer handles for callers.
 */
#include "features/party/MirelGuildsParties.h"

#include "engine/core/SceneObject.h"
#include "features/party/board/UIPartyBoard.h"
#include "features/party/ui/UIPartyCreatePopup.h"
#include "features/party/ui/UIPartyInvitationPanel.h"
#include "features/party/ui/UIPartyMatchingPanel.h"
#include "features/party/ui/UIPartyNumberPad.h"
#include "features/party/ui/UIPartyQuickJoinParty.h"
#include "features/party/ui/UIPartyQuickMenu.h"
#include "features/party/ui/UIPartyRequestBtn.h"
#include "features/party/ui/UIPartyRequestButton.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"

using Core::UI::ViewTemplates;

MirelGuildsParties::MirelGuildsParties() {
  ViewTemplates::Register<UIPartyNumberPad>();
  ViewTemplates::Register<UIPartyCreatePopup>();
  ViewTemplates::Register<UIPartyQuickMenu>();
  ViewTemplates::Register<UIPartyQuickJoinParty>();
  Core::UI::Manager::Register<UIPartyQuickMenu>();
  ViewTemplates::Register<UIPartyMatchingPanel>();
  ViewTemplates::Register<UIPartyInvitationPanel>();
  ViewTemplates::Register<UIPartyBoard>();
  // The board and the panels are registered before the scene callbacks below are set, so the
  // matching panel is known by the time a play scene opens it.
  UIPartyBoard::Register();
  Core::UI::Manager::Register<UIPartyMatchingPanel>();
  // Start runs here and again at each start of the main scene, so it has to bear repeated calls.
  party_.Start();
  // The scene callbacks capture this object, so they must not run after it is destroyed; the
  // subscriptions are kept as members.
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] { party_.Start(); }});
  // The matching panel comes with the play scene's HUD, hidden.
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [] { UIPartyMatchingPanel::OpenAndGet(); },
                                                             .update = [this](float) { party_.UpdateMovingMembers(); },
                                                             .unload = [this] { party_.ResetParty(); }});
}

// Touches only the HUD list. The party manager's own members stay as they are, and without a list
// nothing happens.
void MirelGuildsParties::RemovePartyMemberFromHud(std::int64_t actorId) {
  if (UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get()) {
    list->Remove(actorId, UIPartyMemberListItem::UIPartyMemberType::None, 0);
  }
}

// Gives null for an unknown id. The record is not copied here, so don't keep the pointer across
// changes to the party.
KVNF::PartyMember* MirelGuildsParties::GetPartyMember(std::int64_t id) {
  KVNFCopyClass::PartyMember* member = party_.GetPartyMember(id);
  return member ? &member->record() : nullptr;
}

std::vector<const KVNF::PartyMember*> MirelGuildsParties::GetPartyMembersWithoutMe() {
  std::vector<const KVNF::PartyMember*> others;
  for (const KVNFCopyClass::PartyMember* member : party_.GetPartyMembersWithoutMe()) others.push_back(&member->record());
  return others;
}

void MirelGuildsParties::OpenPartyQuickMenu() { UIPartyQuickMenu::OpenAndGet(); }

void MirelGuildsParties::SetPartyQuickMenuLayout(int index) {
  if (UIPartyQuickMenu* menu = UIPartyQuickMenu::Get()) menu->SetLayout(index);
}

// Any look other than InfoPopup gets the UIPartyRequestBtn form. The two forms are separate
// components, which SetPartyRequestButtonStatus later tells apart by looking at the root.
engine::Button* MirelGuildsParties::BuildPartyRequestButton(engine::SceneObject& root, PartyRequestButtonLook look) {
  if (look == PartyRequestButtonLook::InfoPopup) return UIPartyRequestButton::Build(root)->PartyRequestButton();
  return UIPartyRequestBtn::Build(root)->PartyReqBtn();
}

// The number is cast to the state type of whichever component the root carries, so pass one that
// is valid for the look it was built with. A root with neither component is left alone.
void MirelGuildsParties::SetPartyRequestButtonStatus(engine::SceneObject& root, int state, float currentTime,
                                                     float targetTime) {
  if (auto* entry = root.GetComponent<UIPartyRequestBtn>()) {
    entry->SetStatus(static_cast<UIPartyRequestBtn::PartyRequestBtnStateType>(state), currentTime, targetTime);
  } else if (auto* popup = root.GetComponent<UIPartyRequestButton>()) {
    popup->SetStatus(static_cast<UIPartyRequestButton::PartyRequestState>(state), currentTime, targetTime);
  }
}

bool MirelGuildsParties::GetPartyInviteRemainTime(const std::string& guid, float& elapsed, float& total) {
  PartyInviteTimerData timer;
  // On false, elapsed and total keep the caller's values.
  if (!party_.GetInviteRemainTime(guid, timer)) return false;
  elapsed = timer.GetElapseTime();
  total = timer.totalRemainTime;
  return true;
}

int MirelGuildsParties::AddPartyPushListener(std::function<void()> listener) {
  const engine::EventToken token = party_.EventPartyPush.Add(std::move(listener));
  // Handles count up from 1 and are not reused: after adding two and removing handle 2, the next
  // is 3. Push and state listeners have separate counters, so a handle is good only for its own
  // kind.
  partyPushListeners_[++lastPartyPushListener_] = token;
  return lastPartyPushListener_;
}

void MirelGuildsParties::RemovePartyPushListener(int handle) {
  const auto it = partyPushListeners_.find(handle);
  if (it == partyPushListeners_.end()) return;
  // The event token is read from the map entry, so the entry is erased last. An unknown or already
  // removed handle has returned above.
  party_.EventPartyPush.Remove(it->second);
  partyPushListeners_.erase(it);
}

int MirelGuildsParties::AddChangePartyStateListener(std::function<void()> listener) {
  partyStateListeners_[++lastPartyStateListener_] = party_.AddChangePartyStateEvent(std::move(listener));
  return lastPartyStateListener_;
}

void MirelGuildsParties::RemoveChangePartyStateListener(int handle) {
  const auto it = partyStateListeners_.find(handle);
  if (it == partyStateListeners_.end()) return;
  party_.RemoveChangePartyStateEvent(it->second);
  partyStateListeners_.erase(it);
}

void MirelGuildsParties::SetPartyMatchingViewForUIType(bool shown) { UIPartyMatchingPanel::SetViewForUIType(shown); }

std::uint64_t MirelGuildsParties::SubscribePartyMatching(PartyMatchingListener listener) {
  UIPartyMatchingPanel* panel = UIPartyMatchingPanel::IsOpened() ? UIPartyMatchingPanel::Get() : nullptr;
  // Returns 0 for no subscription, when the panel is not open or the listener is empty. The
  // subscription lives on the panel, so a caller that got 0 has to try again once the panel is
  // open.
  if (!panel || !listener) return 0;
  return panel
      ->Subscribe([listener = std::move(listener)](const KVNF::PCControlWaittingEntry* entry, int state) {
        // Updates without an entry are dropped, because the listener takes a reference.
        if (entry) listener(*entry, state);
      })
      .id;
}

void MirelGuildsParties::UnsubscribePartyMatching(std::uint64_t token) {
  UIPartyMatchingPanel* panel = UIPartyMatchingPanel::IsOpened() ? UIPartyMatchingPanel::Get() : nullptr;
  // The 0 from a failed subscription is ignored, as is any token while the panel is closed.
  if (panel && token != 0) panel->Unsubscribe(engine::EventToken{token});
}

bool MirelGuildsParties::IsPartyInvitationPanelShown() {
  const UIPartyInvitationPanel* panel = UIPartyInvitationPanel::GetDefault();
  return panel && panel->IsShow();
}
