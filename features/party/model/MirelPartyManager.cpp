/*
 * Holds the party's members, invitations, countdowns, status values and moves, and carries each
 * change on to the HUD's party list, the portrait, the name colours and the world map. PartyInit
 * rebuilds the state from a full record and PartyUIInit draws it; after that PartyUpdate applies
 * changes in a fixed order, removals before additions and moves last. The small add and remove
 * helpers keep the containers that describe one member or invitation in step. UpdateMovingMembers
 * turns stored moves into member positions while the world map is shown.
 */
#include "features/party/model/MirelPartyManager.h"

#include <algorithm>
#include <limits>

#include "actor/MirelActor.h"
#include "core/MirelClock.h"
#include "core/MirelPlayer.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/DEZExtensions.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "actor/presentation/headinfo/NicknameColorType.h"
#include "ui/framework/UIRichText.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"
#include "util/EngineEventExtensions.h"

namespace {


using MemberType = UIPartyMemberListItem::UIPartyMemberType;

UIPartyMemberListPanel* PartyList() { return UIPartyMemberListPanel::Get(); }

// The portrait's marks go through the HUD face; they show only while the
// portrait is open.
HudFace* Portrait() {
  HudFace& hud = HudFace::Get();
  return hud.HasCharacterInfoHud() ? &hud : nullptr;
}

engine::Vector3 ToVector(const KVNF::Position* p) { return DEZExtensions::toVector3(p); }

}  // namespace

MirelPartyManager::MirelPartyManager() : party_alaram_popup_guid(MirelUtil::GetGuidHashString()) {}

MirelPartyManager::~MirelPartyManager() {
  Shutdown();
  // ResetParty raises no event, so emptying the state here calls no subscriber.
  ResetParty();
  AllRemoveChangePartyStateEvent();
  EventPartyPush.Clear();
  EventBoardJoined.Clear();
}

const MirelNetworkMethodTable<MirelPartyManager>& MirelPartyManager::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelPartyManager> table = {
      MIREL_NETWORK_METHOD(MirelPartyManager, On_sc_party_command_push, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelPartyManager, On_sc_partyboard_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelPartyManager, On_sc_partyboard_join_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void MirelPartyManager::Start() { Reassign(); }

std::int64_t MirelPartyManager::Me() const { return MirelPlayer::instanceId; }

std::string MirelPartyManager::InviteGuid(const KVNF::PartyInvited& invited) {
  // The key joins both ids in this order: char_id 12 and id 7 give "12@7". GetInviteRemainTime
  // finds a countdown by text only if its caller builds the same form.
  return CompositeFormat::Format("{0}@{1}", {invited.char_id(), invited.id()});
}

// ---- set-up ----

void MirelPartyManager::ResetParty() {
  _partyInviteTimerDic.clear();
  _partyInviteTimerGuidDic.clear();
  _partyInvitedDic.clear();
  // The map holds plain pointers to objects the list owns, so the two must be emptied together.
  _partyMemberDic.clear();
  _partyMemberList.clear();
  _partyMoveMemberList.clear();
  _partyInfo.reset();
  _partyDummyCount = 0;
  _partyInstanceID = -1;
  _party_status.clear();
}

void MirelPartyManager::PartyInit(const KVNF::Party* party) {
  // Every relay start hands the party over afresh: a board wait it names is
  // announced again.
  ResetParty();
  // A null party leaves the empty state that ResetParty has just made.
  if (!party) return;
  // Only a positive id counts as a party. Invitations are read below in either case, so a player
  // without a party still gets the pending ones.
  if (party->id() > 0) {
    _partyInstanceID = party->id();
    _partyInfo = std::make_unique<KVNF::PartyInfo>(party->info());
    MirelCommunityServerConnectControl::getDefault()->Connect(AGENTTYPE::C_PARTY);
    AddPartyStatus(party->info().party_status());
  }
  for (const KVNF::PartyInvited& invited : party->invited()) {
    if (!_partyInvitedDic.count(invited.id())) AddInvitation(invited, true);
  }
  for (const KVNF::PartyMember& member : party->members()) {
    // A repeated id must not reach AddMember: the list would hold two objects for one map entry.
    if (!_partyMemberDic.count(member.id())) AddMember(member);
    SetPartyNickname(member.id(), true);
  }
}

// Draws the state as it stands, so PartyInit has to come first. The portrait's marks are hidden at
// the start and come back only if the player is among the members.
void MirelPartyManager::PartyUIInit() {
  UIPartyMemberListPanel* list = PartyList();
  if (list) list->ExitPartySlot();
  if (HudFace* portrait = Portrait()) {
    portrait->ShowPartyLeaderIconMe(false);
    portrait->ShowPartyIconMe(false, 0);
  }
  if (list) list->RefreshShowMePartyExit();
  for (const auto& [id, invited] : _partyInvitedDic) {
    if (list) list->AddInviteItem(invited, true);
  }
  for (const std::unique_ptr<KVNFCopyClass::PartyMember>& member : _partyMemberList) {
    const KVNF::PartyMember& record = member->record();
    if (record.id() == Me()) {
      ShowMyPartyMarks(record);
      if (list) list->RefreshShowMePartyExit();
    }
    if (list) list->AddMemberItem(record, true);
    if (record.id() == Me() && list) list->UpdateFollowIcon(record.id(), record.follow_target_id());
  }
  // Comes after the invitations and members, so the dummies are added behind the real entries.
  if (IsBoardWaiting()) AddFullDummyMembers();
  UpdateWorldmapPartyState();
}

void MirelPartyManager::ShowMyPartyMarks(const KVNF::PartyMember& me) {
  if (HudFace* portrait = Portrait()) {
    // isLeader reads _partyInfo, so a new info record must be stored before this runs; PartyUpdate
    // keeps to that order.
    portrait->ShowPartyLeaderIconMe(isLeader(me.id()));
    portrait->ShowPartyIconMe(true, me.index());
  }
}

void MirelPartyManager::PartyExit() {
  // The colours are taken back first, because ResetParty empties the map this loop reads.
  for (const auto& [id, member] : _partyMemberDic) SetPartyNickname(id, false);
  ResetParty();
  if (UIPartyMemberListPanel* list = PartyList()) list->SetPartyExit();
  MirelCommunityServerConnectControl::getDefault()->DisConnect(AGENTTYPE::C_PARTY);
}

void MirelPartyManager::SetPartyNickname(std::int64_t actorId, bool value) {
  // An actor that is not present is skipped. ApplyMemberUpdates sets the colour again with each
  // later update of a stored member, which covers one that appears in between.
  if (!ActorsFace::Get().HasActor(actorId)) return;
  ActorPresentationFace::Get().SetNicknameColorType(actorId, value, NicknameColorType::PARTY);
}

// ---- invitations and members ----

void MirelPartyManager::AddInvitation(const KVNF::PartyInvited& invited, bool replaceRecord) {
  if (replaceRecord || !_partyInvitedDic.count(invited.id())) _partyInvitedDic[invited.id()] = invited;
  // The same countdown is kept twice, by invitation id and by the text key, so that both forms of
  // GetInviteRemainTime can find it.
  _partyInviteTimerDic[invited.id()] = PartyInviteTimerData(static_cast<float>(invited.timeout()));
  _partyInviteTimerGuidDic[InviteGuid(invited)] = PartyInviteTimerData(static_cast<float>(invited.timeout()));
}

void MirelPartyManager::RemoveInvitation(std::int64_t id) {
  auto it = _partyInvitedDic.find(id);
  if (it != _partyInvitedDic.end()) {
    // The text key is built from the stored record, so this has to happen before the record is
    // erased.
    _partyInviteTimerGuidDic.erase(InviteGuid(it->second));
    _partyInvitedDic.erase(it);
  }
  _partyInviteTimerDic.erase(id);
}

KVNFCopyClass::PartyMember* MirelPartyManager::AddMember(const KVNF::PartyMember& member) {
  auto copy = std::make_unique<KVNFCopyClass::PartyMember>();
  copy->CopyEx(member);
  // Growing the list moves the unique_ptr but not the object, so this pointer stays good in the
  // map and for callers until RemoveMember or ResetParty.
  KVNFCopyClass::PartyMember* stored = copy.get();
  _partyMemberDic[member.id()] = stored;
  _partyMemberList.push_back(std::move(copy));
  return stored;
}

void MirelPartyManager::RemoveMember(std::int64_t id) {
  _partyMoveMemberList.erase(std::remove_if(_partyMoveMemberList.begin(), _partyMoveMemberList.end(),
                                            [id](const auto& m) { return m.first == id; }),
                             _partyMoveMemberList.end());
  // The map's plain pointer goes before the list destroys the object behind it.
  _partyMemberDic.erase(id);
  _partyMemberList.erase(std::remove_if(_partyMemberList.begin(), _partyMemberList.end(),
                                        [id](const auto& m) { return m->record().id() == id; }),
                         _partyMemberList.end());
}

// ---- updates ----

void MirelPartyManager::PartyUpdate(const KVNF::PartyUpdate& update) {
  UIPartyMemberListPanel* list = PartyList();
  // An exit ends the matter: the rest of the update is not applied.
  if (update.exit()) {
    if (list) list->RefreshShowMePartyExit();
    if (HudFace* portrait = Portrait()) {
      portrait->ShowPartyIconMe(false, 0);
      portrait->ShowPartyLeaderIconMe(false);
    }
    PartyExit();
    // Subscribers are called after the state is emptied, so their queries already find no party.
    UpdateWorldmapPartyState();
    return;
  }
  _partyInstanceID = update.id();
  // Dummies are taken out under the old status and put back further down under the new one. With a
  // limit of 3, one member and two dummies, a joining member first clears both dummies, then one
  // is added for the last place. If the update ends the wait, none come back.
  if (IsBoardWaiting() && NeedDummyUpdate(update)) RemoveAllDummyMembers();
  // Removal runs before the info's statuses are added, so a value named in both ends up present
  // and counts as newly added.
  RemovePartyStatus(update.del_party_status());
  if (update.has_update_info()) {
    // The whole record is replaced, so a pointer taken earlier from PartyInfo() must not be used
    // after this.
    _partyInfo = std::make_unique<KVNF::PartyInfo>(update.update_info());
    if (HudFace* portrait = Portrait()) portrait->ShowPartyLeaderIconMe(_partyInfo->leader_id() == Me());
    if (list) list->UpdateReaderIcon(_partyInfo->leader_id());
    AddPartyStatus(_partyInfo->party_status());
  }
  for (std::int64_t id : update.del_invited()) {
    RemoveInvitation(id);
    if (list) list->Remove(id, MemberType::InvitedMember, 0);
  }
  for (std::int64_t id : update.del_members()) {
    // An id that is not stored is passed over, without a call to the list or a change of name
    // colour.
    if (!_partyMemberDic.count(id)) continue;
    RemoveMember(id);
    if (list) list->Remove(id, MemberType::None, 0);
    SetPartyNickname(id, false);
  }
  // Subscribers are told once for the whole batch of removals, not once for each member.
  if (!update.del_members().empty()) UpdateWorldmapPartyState();
  ApplyAddedMembers(update);
  for (const KVNF::PartyInvited& invited : update.add_invited()) {
    // A repeated invitation restarts its countdowns and keeps its record.
    AddInvitation(invited, false);
    if (list) list->AddInviteItem(_partyInvitedDic[invited.id()], false);
  }
  // Needs the final members and invitations, because the free places are worked out from them.
  if (IsBoardWaiting() && !IsFullParty() && NeedDummyUpdate(update)) AddFullDummyMembers();
  // Runs after the additions, so a change to a member who joined in this same update finds its
  // record.
  ApplyMemberUpdates(update);
  for (const KVNF::PartyActionUpdate& action : update.actions()) {
    if (list) list->ApplyAction(action);
  }
  // Comes last because ApplyMoves starts a move only for an id that is already a member.
  ApplyMoves(update);
}

void MirelPartyManager::ApplyAddedMembers(const KVNF::PartyUpdate& update) {
  UIPartyMemberListPanel* list = PartyList();
  for (const KVNF::PartyMember& member : update.add_members()) {
    if (member.id() == Me()) {
      // The portrait's leader mark is right here because PartyUpdate has already stored any new
      // info record.
      ShowMyPartyMarks(member);
    } else {
      if (list) list->RefreshShowMePartyExit();
      EngineEventExtensions::Play(UISoundType::MatchingMade);
    }
    // A member who is already stored keeps the record; the list entry and the name colour are
    // still refreshed below.
    if (!_partyMemberDic.count(member.id())) {
      AddMember(member);
      // This is the size of the party after the addition, not the number added: a third member
      // sets it to 3.
      _addedPartyMemberCnt = static_cast<int>(_partyMemberDic.size());
    }
    if (list) list->AddMemberItem(member, false);
    SetPartyNickname(member.id(), true);
  }
  if (!update.add_members().empty()) UpdateWorldmapPartyState();
}

void MirelPartyManager::ApplyMemberUpdates(const KVNF::PartyUpdate& update) {
  UIPartyMemberListPanel* list = PartyList();
  for (const KVNF::PartyMemberUpdate& changed : update.update_members()) {
    if (KVNFCopyClass::PartyMember* member = GetPartyMember(changed.id())) {
      // The change is merged into the stored object, so pointers handed out by GetPartyMember stay
      // valid.
      DEZExtensions::Update(member->record(), changed);
      SetPartyNickname(changed.id(), true);
      if (changed.id() == Me() && list) list->UpdateFollowIcon(changed.id(), changed.follow_target_id());
    }
    if (list) list->UpdateItem(changed);
  }
  if (!update.update_members().empty()) UpdateWorldmapPartyState();
}

void MirelPartyManager::ApplyMoves(const KVNF::PartyUpdate& update) {
  const std::int64_t control = ActorsFace::Get().ControlActorId();
  const float now = MirelClock::RealtimeSinceStartup();
  for (const KVNF::PartyPositionUpdate& move : update.moves()) {
    if (move.id() == control) continue;
    MoveData data;
    // The factor brings the time to the unit of the clock differences subtracted in
    // UpdateMovingMembers: a move_time of 1500 becomes 1.5.
    data.remainMoveTime = data.originMoveTime = static_cast<float>(move.move_time()) * 0.001f;
    data.startupRealTime = now;
    data.startPos = ToVector(move.has_current_pos() ? &move.current_pos() : nullptr);
    data.targetPos = ToVector(move.has_target_pos() ? &move.target_pos() : nullptr);
    auto it = std::find_if(_partyMoveMemberList.begin(), _partyMoveMemberList.end(),
                           [&](const auto& m) { return m.first == move.id(); });
    if (it != _partyMoveMemberList.end()) {
      // A new move replaces the running one in its place, so a member has at most one entry.
      it->second = data;
    } else if (isPartyMember(move.id())) {
      _partyMoveMemberList.emplace_back(move.id(), data);
    }
  }
}

void MirelPartyManager::UpdateMovingMembers() {
  WorldMapFace& worldMap = WorldMapFace::Get();
  // Moves stand still while the world map is hidden, but startupRealTime keeps its old value. The
  // first frame after it opens subtracts the whole gap: 1.5 left after 10 seconds hidden gives
  // -8.5, and the member lands on the target.
  if (_partyMoveMemberList.empty() || !worldMap.IsWorldmapShow()) return;
  const float now = MirelClock::RealtimeSinceStartup();
  // Going from the back lets the erase below drop an entry without shifting those still to be
  // visited.
  for (std::size_t i = _partyMoveMemberList.size(); i-- > 0;) {
    auto& [id, move] = _partyMoveMemberList[i];
    engine::Vector3 at = move.startPos;
    bool done = false;
    // A move without a positive duration ends at once, which also keeps a zero divisor out of the
    // division below.
    if (move.originMoveTime <= 0) {
      done = true;
    } else {
      // The share of the way is taken before this frame's time is subtracted. A duration of 2.0
      // with 1.5 left gives 0.25, so a path from x 0 to x 8 stands at x 2.
      const float t = std::clamp((move.originMoveTime - move.remainMoveTime) / move.originMoveTime, 0.0f, 1.0f);
      move.remainMoveTime -= now - move.startupRealTime;
      // Moving the mark to now makes the next frame subtract only the time since this one.
      move.startupRealTime = now;
      if (move.remainMoveTime <= 0) {
        at = move.targetPos;
        done = true;
      } else {
        at = move.startPos + (move.targetPos - move.startPos) * t;
      }
    }
    // A member without a position inside its capsule gets one.
    if (KVNFCopyClass::PartyMember* member = GetPartyMember(id)) {
      KVNF::Position& local = *member->record().mutable_local_pos();
      local.set_x(at.x);
      local.set_y(at.y);
      local.set_z(at.z);
    }
    // id and move refer into this entry, so neither may be used after the erase.
    if (done) _partyMoveMemberList.erase(_partyMoveMemberList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Only the members' icons follow; the membership did not change.
  if (worldMap.IsWorldmapShow()) worldMap.UpdatePartyMembersIcon();
}

// ---- dummies and status ----

bool MirelPartyManager::NeedDummyUpdate(const KVNF::PartyUpdate& update) {
  const bool listsEmpty = update.del_invited().empty() && update.del_members().empty() &&
                          update.add_invited().empty() && update.add_members().empty() &&
                          update.update_members().empty();
  // Only an update with moves and nothing in the other lists gives false, which spares the dummies
  // a rebuild for mere movement. With all the lists empty the result is true, so an update that
  // only starts the wait still gets its dummies.
  return !(listsEmpty && !update.moves().empty());
}

void MirelPartyManager::AddFullDummyMembers() {
  // Only members count here, not invitations: a limit of 3 with one member gives 2 dummies, with
  // ids 0 and 1. The lower bound of 0 covers a party above the limit.
  _partyDummyCount = std::max(0, PartyMemberMax - static_cast<int>(_partyMemberDic.size()));
  UIPartyMemberListPanel* list = PartyList();
  if (!list) return;
  for (int id = 0; id < _partyDummyCount; ++id) list->AddDummyItem(id);
  list->CheckInstantDungeon();
}

void MirelPartyManager::RemoveAllDummyMembers() {
  if (UIPartyMemberListPanel* list = PartyList()) {
    // Ids run from 0 up to the stored count, the same range AddFullDummyMembers used, so the count
    // may be cleared only after this loop.
    for (int id = 0; id < _partyDummyCount; ++id) list->Remove(id, MemberType::None, 0);
  }
  _partyDummyCount = 0;
}

void MirelPartyManager::AddPartyStatus(const google::protobuf::RepeatedField<std::int32_t>& list) {
  for (std::int32_t value : list) {
    if (std::find(_party_status.begin(), _party_status.end(), value) != _party_status.end()) continue;
    _party_status.push_back(value);
    // Asked after the value is stored, so a board wait that has just begun counts. A value already
    // present was skipped above and opens no message.
    if (IsBoardWaiting()) HudFace::Get().OpenTopMessageByKey("System_party_match_5");
  }
}

void MirelPartyManager::RemovePartyStatus(const google::protobuf::RepeatedField<std::int64_t>& list) {
  for (std::int64_t value : list) {
    // A value outside the status range names no status.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) continue;
    // The range test above matters for this cast: 4294967297 would otherwise typically turn into 1
    // and remove kStatusBoardWaiting.
    auto it = std::find(_party_status.begin(), _party_status.end(), static_cast<int>(value));
    if (it != _party_status.end()) _party_status.erase(it);
  }
}

void MirelPartyManager::PartyUpdateToast(const KVNF::PartyUpdate& update) {
  if (update.add_members().empty()) return;
  // Tells a party that gains a member from a player who is joining one. The joining case needs an
  // empty member map, so this has to run before PartyUpdate stores the new members.
  if (IsExistPartyMember()) {
    const std::string text = StringsFace::Text("party_invite_accept");
    TopMessage(text, 100);
    PartyChat(text);
    return;
  }
  if (!update.has_update_info() || update.update_info().leader_id() == Me()) return;
  for (const KVNF::PartyMember& member : update.add_members()) {
    // The text names the leader, whose name is looked up among the added members; if the leader is
    // not there, nothing is shown.
    if (member.id() != update.update_info().leader_id()) continue;
    const std::string text =
        CompositeFormat::Format(StringsFace::Text("System_party_match_11"), {UIRichText::Escape(member.name())});
    TopMessage(text, 100);
    PartyChat(text);
    return;
  }
}

// ---- subscribers ----

engine::EventToken MirelPartyManager::AddChangePartyStateEvent(std::function<void()> callback) {
  return _changePartyStateEvent.Add(std::move(callback));
}

void MirelPartyManager::RemoveChangePartyStateEvent(engine::EventToken token) { _changePartyStateEvent.Remove(token); }

void MirelPartyManager::AllRemoveChangePartyStateEvent() { _changePartyStateEvent.Clear(); }

// The event carries no data, so subscribers read the new state through the queries.
void MirelPartyManager::UpdateWorldmapPartyState() { _changePartyStateEvent.Invoke(); }

// ---- queries ----

bool MirelPartyManager::isPartyMember(std::int64_t instanceId) const { return _partyMemberDic.count(instanceId) > 0; }

bool MirelPartyManager::isPartyMember(const MirelActor& actor) const {
  if (actor.IsControlActor() || actor.InstanceID() == ActorsFace::Get().ControlActorId()) return false;
  return isPartyMember(actor.InstanceID());
}

bool MirelPartyManager::IsPartyMemberByGuid(const std::string& guid) const { return GetPartyMember(guid) != nullptr; }

bool MirelPartyManager::isLeader(std::int64_t id) const { return _partyInfo && _partyInfo->leader_id() == id; }

// Without an info record this is false even for the player's own id.
bool MirelPartyManager::isMe(std::int64_t id) const { return _partyInfo && id == Me(); }

bool MirelPartyManager::isAvailableInviteParty(std::int64_t targetId) const {
  if (targetId == Me() || isPartyMember(targetId)) return false;
  // A player outside a party may invite; inside one, only the leader may. The number of free
  // places is not checked here.
  if (isPartyMember(Me()) && !isLeader(Me())) return false;
  // Auto suppression keeps the player on the actors around it.
  return !(ActorsFace::Get().HasActor(targetId) && TutorialsFace::Get().IsAIModeState(kAIModeAutoSuppress));
}

bool MirelPartyManager::isAvailablePartyBan(std::int64_t targetId) const {
  return _partyInfo && targetId != Me() && isLeader(Me()) && isPartyMember(targetId);
}

bool MirelPartyManager::IsFullParty() const {
  // Pending invitations take up places too: two members and one invitation fill a party of 3.
  return static_cast<int>(_partyInvitedDic.size() + _partyMemberDic.size()) >= PartyMemberMax;
}

bool MirelPartyManager::IsBoardWaiting() const {
  return std::find(_party_status.begin(), _party_status.end(), kStatusBoardWaiting) != _party_status.end();
}

KVNFCopyClass::PartyMember* MirelPartyManager::GetPartyMember(std::int64_t instanceId) const {
  auto it = _partyMemberDic.find(instanceId);
  return it == _partyMemberDic.end() ? nullptr : it->second;
}

KVNFCopyClass::PartyMember* MirelPartyManager::GetPartyMember(const std::string& guid) const {
  // The map is keyed by instance id, so a search by guid has to walk the list.
  for (const std::unique_ptr<KVNFCopyClass::PartyMember>& member : _partyMemberList) {
    if (member->record().guid() == guid) return member.get();
  }
  return nullptr;
}

std::vector<KVNFCopyClass::PartyMember*> MirelPartyManager::GetPartyMembersWithoutMe() const {
  std::vector<KVNFCopyClass::PartyMember*> others;
  for (const std::unique_ptr<KVNFCopyClass::PartyMember>& member : _partyMemberList) {
    if (member->record().id() != Me()) others.push_back(member.get());
  }
  return others;
}

std::vector<const KVNF::PartyInvited*> MirelPartyManager::GetInvitePartyMembers() const {
  std::vector<const KVNF::PartyInvited*> invited;
  // The pointers lead into the map's own entries. They survive changes to other invitations, but
  // not RemoveInvitation for their own id or ResetParty.
  for (const auto& [id, record] : _partyInvitedDic) invited.push_back(&record);
  return invited;
}

bool MirelPartyManager::IsMoving(std::int64_t instanceId) const {
  // Finished moves are dropped in UpdateMovingMembers, which returns early while the world map is
  // hidden, so an entry can outlast its move time.
  return std::any_of(_partyMoveMemberList.begin(), _partyMoveMemberList.end(),
                     [instanceId](const auto& m) { return m.first == instanceId; });
}

KVNFCopyClass::PartyMember* MirelPartyManager::GetMovePartyMember(std::int64_t instanceId) const {
  return IsMoving(instanceId) ? GetPartyMember(instanceId) : nullptr;
}

bool MirelPartyManager::GetInviteRemainTime(std::int64_t aid, PartyInviteTimerData& timer) const {
  auto it = _partyInviteTimerDic.find(aid);
  // The output is written in both cases: an unknown id resets it to a default timer, and only the
  // return value tells the two apart.
  timer = it == _partyInviteTimerDic.end() ? PartyInviteTimerData() : it->second;
  return it != _partyInviteTimerDic.end();
}

bool MirelPartyManager::GetInviteRemainTime(const std::string& guid, PartyInviteTimerData& timer) const {
  // The text must have the form InviteGuid builds, otherwise the lookup fails and the timer is
  // reset to its default.
  auto it = _partyInviteTimerGuidDic.find(guid);
  timer = it == _partyInviteTimerGuidDic.end() ? PartyInviteTimerData() : it->second;
  return it != _partyInviteTimerGuidDic.end();
}
