/*
 * Plays the guild and party services for tests: actions are noted with their arguments, and
 * queries read public fields that the test fills. Popup answers are kept in fields for the test to
 * call later. Push, party-state and matching listeners are stored under handles; the test raises
 * the first two through the Raise methods and can reach the matching ones through their map. A
 * subscription has to come before the raise it should hear.
 */
#include "services/testing/RecordingGuildsParties.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

RecordingGuildsParties::RecordingGuildsParties() = default;
RecordingGuildsParties::~RecordingGuildsParties() = default;

bool RecordingGuildsParties::HasPartyManager() { return hasPartyManager; }

std::int64_t RecordingGuildsParties::PartyInstanceID() { return partyInstanceID; }

// Just the presence of the party is noted, as true or false; its contents are neither read nor
// kept, so partyInstanceID and partyMembers stay as the test set them.
void RecordingGuildsParties::PartyInit(const KVNF::Party* party) { Note("PartyInit", party != nullptr); }

void RecordingGuildsParties::PartyUIInit() { Note("PartyUIInit"); }

bool RecordingGuildsParties::IsPartyMember(std::int64_t actorId) { return partyMembers.count(actorId) > 0; }

void RecordingGuildsParties::RemovePartyMemberFromHud(std::int64_t actorId) {
  Note("RemovePartyMemberFromHud", actorId);
}

// Hands out the test's own pointer, so edits by the caller reach the test's object. An unknown id
// gives null and adds no entry to the map.
KVNF::PartyMember* RecordingGuildsParties::GetPartyMember(std::int64_t id) {
  auto it = storedMembers.find(id);
  return it == storedMembers.end() ? nullptr : it->second;
}

std::vector<const KVNF::PartyMember*> RecordingGuildsParties::GetPartyMembersWithoutMe() {
  std::vector<const KVNF::PartyMember*> members;
  // The reference matters: the pointers must aim at the elements of membersWithoutMe, not at a
  // loop copy. They stay valid until that vector is resized or reassigned.
  for (const KVNF::PartyMember& m : membersWithoutMe) members.push_back(&m);
  return members;
}

// Id 0 is refused first because leaderId is 0 while no leader is set; without that check, id 0
// would count as the leader of an empty party.
bool RecordingGuildsParties::IsLeader(std::int64_t id) { return id != 0 && id == leaderId; }

bool RecordingGuildsParties::IsAvailablePartyBan(std::int64_t id) { return banAllowed.count(id) > 0; }

bool RecordingGuildsParties::IsAvailablePartyLeave() { return inParty; }

bool RecordingGuildsParties::IsBoardWaiting() { return boardWaiting; }

void RecordingGuildsParties::SendCancelPartyInvite(std::int64_t id) { Note("SendCancelPartyInvite", id); }

void RecordingGuildsParties::SendPartyFollowerCheckPopup(const std::string& guid, std::int64_t subId) {
  Note("SendPartyFollowerCheckPopup", guid, subId);
}

void RecordingGuildsParties::UIShowPartyBan(std::int64_t id) { Note("UIShowPartyBan", id); }

void RecordingGuildsParties::UIShowPartySecede() { Note("UIShowPartySecede"); }
bool RecordingGuildsParties::IsAvailableInviteParty(std::int64_t /*actorId*/) { return availableInviteParty; }
void RecordingGuildsParties::UIShowPartyInvitationPopup(const std::string& nickname, const std::string& guid,
                                                        std::int64_t actorId, std::function<void(bool)> onAnswer) {
  Note("UIShowPartyInvitationPopup", nickname, guid, actorId);
  invitationAnswer = std::move(onAnswer);
}

void RecordingGuildsParties::OpenPartyQuickMenu() { Note("OpenPartyQuickMenu"); }

void RecordingGuildsParties::SetPartyQuickMenuLayout(int index) { Note("SetPartyQuickMenuLayout", index); }
// Builds a real object under the root, so the caller gets a live button it can work with, and the
// look is noted as its enum number.
engine::Button* RecordingGuildsParties::BuildPartyRequestButton(engine::SceneObject& root,
                                                                PartyRequestButtonLook look) {
  Note("BuildPartyRequestButton", static_cast<int>(look));
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("partyReqBtn");
  object->transform()->SetParent(root.transform(), false);
  return object->AddComponent<engine::Button>();
}

void RecordingGuildsParties::SetPartyRequestButtonStatus(engine::SceneObject& root, int state, float currentTime,
                                                         float targetTime) {
  Note("SetPartyRequestButtonStatus", state, currentTime, targetTime);
  // Keyed by the root's address, so each root keeps its last state while the note itself does not
  // tell which root was meant. The address is not owned and must not be followed once the root is
  // gone.
  partyRequestStates[&root] = state;
}

// On an unknown guid it returns false and leaves elapsed and total untouched, so the caller must
// not read them then. An entry {5, 30} gives elapsed 5 and total 30.
bool RecordingGuildsParties::GetPartyInviteRemainTime(const std::string& guid, float& elapsed, float& total) {
  const auto it = inviteRemainTimes.find(guid);
  if (it == inviteRemainTimes.end()) return false;
  elapsed = it->second.first;
  total = it->second.second;
  return true;
}

int RecordingGuildsParties::AddPartyPushListener(std::function<void()> listener) {
  // The counter is raised before use, so the first handle is 1. AddChangePartyStateListener draws
  // on the same counter: a push listener may get 1 and the next state listener 2, which keeps
  // handles distinct across both maps.
  partyPushListeners[++lastPartyPushHandle] = std::move(listener);
  return lastPartyPushHandle;
}

void RecordingGuildsParties::RaisePartyPush() {
  // Runs over a copy because a listener may add or remove listeners, which would upset iteration
  // over the live map. One removed during the run is still called this time, and one added waits
  // for the next.
  const auto listeners = partyPushListeners;
  for (const auto& [handle, listener] : listeners) listener();
}

int RecordingGuildsParties::AddChangePartyStateListener(std::function<void()> listener) {
  partyStateListeners[++lastPartyPushHandle] = std::move(listener);
  return lastPartyPushHandle;
}

void RecordingGuildsParties::RaisePartyStateChange() {
  // The copy serves the same purpose as in RaisePartyPush. Entries are called in handle order, and
  // an empty function among them would throw.
  const auto listeners = partyStateListeners;
  for (const auto& [handle, listener] : listeners) listener();
}

bool RecordingGuildsParties::HasJoinedGuild() { return hasJoinedGuild; }

std::string RecordingGuildsParties::JoinedGuildName() { return joinedGuildName; }

void RecordingGuildsParties::DisconnectGuildAgent() { Note("DisconnectGuildAgent"); }

void RecordingGuildsParties::ShowGuildChangePopup(const std::string& text) { Note("ShowGuildChangePopup", text); }

void RecordingGuildsParties::SendSearchGuildJoinList(bool isShowThrobber) {
  Note("SendSearchGuildJoinList", isShowThrobber);
}

void RecordingGuildsParties::OpenGuildManagementPanel() { Note("OpenGuildManagementPanel"); }

void RecordingGuildsParties::ShowGuildDetailInfo(std::int64_t guildID) {
  // Passes name and argument as one finished string: guild 42 is noted with the text
  // ShowGuildDetailInfo(42).
  Note("ShowGuildDetailInfo(" + std::to_string(guildID) + ")");
}

void RecordingGuildsParties::ShowGuildSearchPopup(engine::Transform* /*parent*/,
                                                  std::function<bool(bool confirmed, const std::string& name)> onInput) {
  Note("ShowGuildSearchPopup");
  guildSearchInput = std::move(onInput);
}

bool RecordingGuildsParties::IsPartyInvitationPanelShown() { return partyInvitationPanelShown; }

void RecordingGuildsParties::SendPartyMatching(const std::string& id, int type, int action) {
  Note("SendPartyMatching", id, type, action);
}

void RecordingGuildsParties::UIShowFollowSelectPopup(const std::string& guid) { Note("UIShowFollowSelectPopup", guid); }
// Notes the same name and guid as the plain form, so the record does not show which was called;
// followAnswer changes just in this one.
void RecordingGuildsParties::UIShowFollowSelectPopup(const std::string& guid, std::function<void(bool)> onAnswer) {
  Note("UIShowFollowSelectPopup", guid);
  followAnswer = std::move(onAnswer);
}

void RecordingGuildsParties::SetPartyMatchingViewForUIType(bool shown) { Note("SetPartyMatchingViewForUIType", shown); }

std::uint64_t RecordingGuildsParties::SubscribePartyMatching(PartyMatchingListener listener) {
  Note("SubscribePartyMatching");
  // While matching is closed the attempt is noted but the listener is dropped. Tokens start at 1,
  // so 0 can stand for no subscription, and unsubscribing 0 erases nothing.
  if (!partyMatchingOpen) return 0;
  const std::uint64_t token = nextPartyMatchingToken++;
  partyMatchingListeners[token] = std::move(listener);
  return token;
}

void RecordingGuildsParties::UnsubscribePartyMatching(std::uint64_t token) {
  Note("UnsubscribePartyMatching", static_cast<long long>(token));
  partyMatchingListeners.erase(token);
}
