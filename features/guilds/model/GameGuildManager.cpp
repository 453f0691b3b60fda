/*
 * Turns guild calls into network messages and spreads each reply to the parts of the client that
 * depend on it. Guild actions go out through Send; the detailed character request has a message
 * and a reply slot of its own. A guild reply passes through On_sc_guild_action_res in a fixed
 * order: stored copy, joined list, chat, callback, error message, indicator, onReply, so a later
 * step can read what an earlier one wrote. Callbacks and copies are keyed by action type, so two
 * methods that send the same type share one callback and one copy.
 */
#include "features/guilds/model/GameGuildManager.h"

#include "engine/core/Log.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/UIFrameworkFace.h"

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const MirelNetworkMethodTable<GameGuildManager>& GameGuildManager::NetworkMethods() {
  static const MirelNetworkMethodTable<GameGuildManager> table = {
      MIREL_NETWORK_METHOD(GameGuildManager, On_sc_guild_action_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(GameGuildManager, On_sc_detail_pc_info_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(GameGuildManager, On_sc_guild_action_push, AGENTTYPE::FIELD, false),
  };
  return table;
}

void GameGuildManager::Awake() { MirelNetwork::AssignMethod(this); }

// The registration made in Awake is taken back first, before the base class runs its own teardown.
void GameGuildManager::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  Singleton<GameGuildManager>::OnDestroy();
}

// ------------------------------------------------------------ queries

const KVNF::JoinedGuildInfo* GameGuildManager::JoinedGuildInfo() const {
  // The result points into _joinedGuildInfos, so the next SearchJoinList reply or a Clear
  // invalidates it; use it at once and do not keep it. With grades 0 and 2 in the list, the first
  // entry is passed over and the second returned.
  for (const KVNF::JoinedGuildInfo& info : _joinedGuildInfos) {
    if (info.member_grade() > 0) return &info;
  }
  return nullptr;
}

bool GameGuildManager::CheckJoinedGuild() const {
  const KVNF::JoinedGuildInfo* info = JoinedGuildInfo();
  return info != nullptr && info->member_grade() > 0;
}

// Returns a copy, which outlives a rebuild of the list, and an empty string when no entry has a
// grade above 0.
std::string GameGuildManager::GetJoindGuildName() const {
  const KVNF::JoinedGuildInfo* info = JoinedGuildInfo();
  return info ? info->guild_name() : std::string();
}

// False both for a guild that is not in the list and for one where the player already holds
// another grade.
bool GameGuildManager::IsWattingGuild(std::int64_t guildID) const {
  for (const KVNF::JoinedGuildInfo& info : _joinedGuildInfos) {
    if (info.guild_id() == guildID && info.member_grade() == static_cast<int>(GuildGradeType::Wait)) return true;
  }
  return false;
}

// Later replies of the type refill the same record, so a kept pointer stays valid while its
// contents change under it.
const GameGuildManager::GuildActionData* GameGuildManager::GetDicActionData(GuildActionType actionType) const {
  auto it = dicActionData.find(actionType);
  return it == dicActionData.end() ? nullptr : it->second.get();
}

// ------------------------------------------------------------ requests

// Every request starts empty: a join type, notice, invited name or emblem of
// an earlier request does not travel again with a later one of another kind.
void GameGuildManager::ClearRequest() { req.Clear(); }

// A reply that arrives afterwards finds no callback, yet still refreshes its copy and reaches
// onReply. The guild held by ActorsFace is not touched here; that happens in RebuildJoinedList.
void GameGuildManager::Clear() {
  ClearRequest();
  dicAction_res.clear();
  pcDetailInfo_res.Clear();
  _joinedGuildInfos.clear();
}

// Because `fill` runs before this returns, the callers' lambdas may capture their parameters by
// reference. An empty `res` is stored as well and replaces an earlier callback, after which
// replies of the type call nobody.
void GameGuildManager::Send(GuildActionType type, ResultCallback res,
                            const std::function<void(KVNF::cs_guild_action_req&)>& fill, bool showThrobber) {
  if (showThrobber) UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  // Has to come before the action is set, since clearing resets that field too.
  ClearRequest();
  req.set_action(static_cast<int>(type));
  // Requests that carry nothing but the action pass {}, an empty std::function; calling it would
  // throw.
  if (fill) fill(req);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  dicAction_res[type] = std::move(res);
}

// The `open` field that SendGuildSettingOpenRequest lets the caller choose is fixed to true here.
void GameGuildManager::SendCreateGuildRequest(const std::string& guildName, ResultCallback res) {
  Send(GuildActionType::Create, std::move(res), [&](KVNF::cs_guild_action_req& r) {
    r.set_guild_name(guildName);
    r.set_open(true);
  });
}

void GameGuildManager::SendGuildListRequest(ResultCallback res) { Send(GuildActionType::Recommend, std::move(res), {}); }

// For example, U+1F600 is F0 9F 98 80 and its first byte already matches, while U+2764 is E2 9D A4
// and no byte reaches 0xF0. Continuation bytes lie between 0x80 and 0xBF, so they cannot match by
// accident.
bool GameGuildManager::HasCharacterBeyondBmp(const std::string& text) {
  // In UTF-8 exactly the characters from U+10000 up take a four-byte form,
  // whose lead byte is 0xF0 or above.
  for (unsigned char c : text) {
    // The loop variable must be unsigned: where plain char is signed, the byte 0xF0 reads as -16
    // and the test would fail.
    if (c >= 0xF0) return true;
  }
  return false;
}

void GameGuildManager::SendJoinRequest(std::int64_t targetGuildID, ResultCallback res, const std::string& msg) {
  if (!msg.empty() && HasCharacterBeyondBmp(msg)) {
    // The caller hears of this refusal only through the top message: `res` is dropped uncalled,
    // and the callback of an earlier join request stays in place.
    HudFace::Get().OpenTopMessageByKey("comn_FailMsg_banText_symbols");
    return;
  }
  Send(GuildActionType::Join, std::move(res), [&](KVNF::cs_guild_action_req& r) {
    r.set_guild_intro_msg(msg);
    r.set_guild_id(targetGuildID);
  });
}

void GameGuildManager::SendWithdrawRequest(std::int64_t guildID, ResultCallback res) {
  Send(GuildActionType::Withdraw, std::move(res), [&](KVNF::cs_guild_action_req& r) { r.set_guild_id(guildID); });
}

void GameGuildManager::SendEnterGuildRequest(ResultCallback res) { Send(GuildActionType::Enter, std::move(res), {}); }

void GameGuildManager::SendJoinedGuildMemberListRequest(ResultCallback res) {
  Send(GuildActionType::JoinedMemberList, std::move(res), {});
}

// Uses the same action type as SendJoinedGuildMemberListRequest and differs only in naming a
// guild. The later of the two sends therefore receives the replies to both, and both fill the same
// stored copy.
void GameGuildManager::SendGuildMemberListRequest(std::int64_t guildID, ResultCallback res) {
  Send(GuildActionType::JoinedMemberList, std::move(res),
       [&](KVNF::cs_guild_action_req& r) { r.set_guild_id(guildID); });
}

void GameGuildManager::SendGuildWaittingMemberListRequest(ResultCallback res) {
  Send(GuildActionType::WattingMemberList, std::move(res), {});
}

// The account id and the slot index travel together as the target, as they do for a kick-out and a
// member query; the grade is sent as its integer value.
void GameGuildManager::SendApproveRequest(std::int64_t accountID, int slotIndex, GuildGradeType targetGrade,
                                          ResultCallback res) {
  Send(GuildActionType::Approve, std::move(res), [&](KVNF::cs_guild_action_req& r) {
    r.set_dst_id(accountID);
    r.set_dst_char_id(slotIndex);
    r.set_dst_member_grade(static_cast<int>(targetGrade));
  });
}

void GameGuildManager::SendKickOutRequest(std::int64_t accountID, int slotIndex, ResultCallback res) {
  Send(GuildActionType::KickOut, std::move(res), [&](KVNF::cs_guild_action_req& r) {
    r.set_dst_id(accountID);
    r.set_dst_char_id(slotIndex);
  });
}

void GameGuildManager::SendAttendanceRequest(ResultCallback res) {
  Send(GuildActionType::Attendance, std::move(res), {});
}

void GameGuildManager::SendAttendanceRewardRequest(ResultCallback res) {
  Send(GuildActionType::AttendanceReward, std::move(res), {});
}

// `joinType` and `open` are neighbouring bools, so swapped arguments compile without a word; keep
// the order in mind when calling.
void GameGuildManager::SendGuildSettingOpenRequest(bool joinType, bool open, const std::string& languageType,
                                                   ResultCallback res) {
  Send(GuildActionType::Open, std::move(res), [&](KVNF::cs_guild_action_req& r) {
    r.set_open(open);
    r.set_join_type(joinType);
    // The language goes out as the first entry of a repeated field, which ClearRequest has
    // emptied, so exactly one entry is sent.
    r.add_value_str(languageType);
  });
}

void GameGuildManager::SendGuildIntroMessageRequest(const std::string& message, ResultCallback res) {
  Send(GuildActionType::IntroMessage, std::move(res),
       [&](KVNF::cs_guild_action_req& r) { r.set_guild_intro_msg(message); });
}

void GameGuildManager::SendGuildMemberInfoRequest(std::int64_t accountID, int slotID, ResultCallback res) {
  Send(GuildActionType::GetMember, std::move(res), [&](KVNF::cs_guild_action_req& r) {
    r.set_dst_id(accountID);
    r.set_dst_char_id(slotID);
  });
}

void GameGuildManager::SendGuildInfoRequest(std::int64_t guildID, ResultCallback res) {
  Send(GuildActionType::GetGuildInfo, std::move(res), [&](KVNF::cs_guild_action_req& r) { r.set_guild_id(guildID); });
}

void GameGuildManager::SendGuildNameSearchRequest(const std::string& guildName, ResultCallback res) {
  Send(GuildActionType::GuildSearch, std::move(res),
       [&](KVNF::cs_guild_action_req& r) { r.set_guild_name(guildName); });
}

// Goes out as GetRemainingTime, so its callback and stored copy are found under that type and not
// under GuildSearch. An empty vector still sends a request, with no ids in it.
void GameGuildManager::SendGuildSearchRequest(const std::vector<std::int64_t>& guild_Ids, ResultCallback res) {
  Send(GuildActionType::GetRemainingTime, std::move(res), [&](KVNF::cs_guild_action_req& r) {
    for (std::int64_t id : guild_Ids) r.add_guild_ids(id);
  });
}

void GameGuildManager::SendGuildTodayAttCountRequest(ResultCallback res) {
  Send(GuildActionType::TodayAttendanceCount, std::move(res), {});
}

void GameGuildManager::SendGuildNoticeMsgRequst(const std::string& message, ResultCallback res) {
  Send(GuildActionType::NoticeMsg, std::move(res),
       [&](KVNF::cs_guild_action_req& r) { r.set_guild_notice_msg(message); });
}

void GameGuildManager::SendGuildInviteMsgRequest(const std::string& name, ResultCallback res) {
  Send(GuildActionType::Invite, std::move(res), [&](KVNF::cs_guild_action_req& r) { r.set_char_name(name); });
}

void GameGuildManager::SendGuildSearchSelectedSkillList(std::int64_t guildID, ResultCallback res) {
  Send(GuildActionType::SeaechSkillList, std::move(res),
       [&](KVNF::cs_guild_action_req& r) { r.set_guild_id(guildID); });
}

void GameGuildManager::SendGuildSelectSkill(int guildLevel, int selectSkill, ResultCallback res) {
  Send(GuildActionType::SelectSkill, std::move(res), [&](KVNF::cs_guild_action_req& r) {
    r.set_guild_level(guildLevel);
    r.set_select_value(selectSkill);
  });
}

void GameGuildManager::SendGuildRequestSkillUp(int guildLevel, int nextGrowLevel, ResultCallback res) {
  Send(GuildActionType::RequestSkillUp, std::move(res), [&](KVNF::cs_guild_action_req& r) {
    r.set_guild_level(guildLevel);
    r.set_grow_level(nextGrowLevel);
  });
}

// Replies of this type are what refreshes _joinedGuildInfos. A join or withdraw reply leaves the
// list as it was until the next SearchJoinList reply.
void GameGuildManager::SendSearchGuildJoinList(ResultCallback res, bool isShowThrobber) {
  Send(GuildActionType::SearchJoinList, std::move(res), {}, isShowThrobber);
}

void GameGuildManager::SendGuildSettingLanguageRequest(const std::string& languageType, ResultCallback res) {
  Send(GuildActionType::Language, std::move(res),
       [&](KVNF::cs_guild_action_req& r) { r.add_value_str(languageType); });
}

void GameGuildManager::SendGuildRequestPushAssembleOrdealTower(ResultCallback res) {
  Send(GuildActionType::Push_Assemble_OrdealTower, std::move(res), {});
}

// Uses a local message, so the shared guild request keeps its contents, and a ReplySlot in place
// of the callback map, because the reply carries no action type to look up.
void GameGuildManager::SendPCDetailInfoRequest(const std::string& guid, const std::string& nickName,
                                               DetailCallback res) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  KVNF::cs_detail_pc_info_req detail;
  detail.set_guid(guid);
  detail.set_nickname(nickName);
  MirelNetwork::Send(AGENTTYPE::FIELD, detail);
  pcDetailInfo_res.Wait(std::move(res));
}

// ------------------------------------------------------------ replies

void GameGuildManager::RebuildJoinedList(const KVNF::sc_guild_action_res& res) {
  // Replaces the whole list, so a guild missing from the reply disappears and an empty reply
  // empties it.
  _joinedGuildInfos.assign(res.joined_guild_info_list().begin(), res.joined_guild_info_list().end());
  ActorsFace& actors = ActorsFace::Get();
  // Without a controlled actor there is no player data to update, but the list above is already
  // renewed.
  if (!actors.HasControlActor()) return;
  // Looks through the list just assigned, so the player's data follows the new entries. Entries
  // that only wait have grade 0 and do not count as a guild here.
  if (const KVNF::JoinedGuildInfo* info = JoinedGuildInfo()) {
    actors.SetGuild(info->guild_id(), info->guild_name(), info->guild_level(), -1);
  } else if (actors.GuildID() != 0) {
    // Left or expelled: the player's data no longer names the old guild.
    actors.SetGuild(0, std::string(), 0, -1);
  }
}

void GameGuildManager::On_sc_guild_action_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                              const KVNF::sc_guild_action_res& res) {
  const auto key = static_cast<GuildActionType>(res.action());
  // operator[] creates an empty slot for the first reply of a type. References into a std::map
  // survive later insertions, so `copy` stays good.
  std::unique_ptr<GuildActionData>& copy = dicActionData[key];
  if (!copy) copy = std::make_unique<GuildActionData>();
  // Written before the callback runs, so a callback can read the full reply through
  // GetDicActionData.
  copy->Copy(res);
  if (key == GuildActionType::SearchJoinList) RebuildJoinedList(res);
  // A reply naming joined guilds lets the chat open the guild chat of a
  // member (not of one who only waits to join) when it is closed.
  if (res.joined_guild_info_list_size() > 0) ChatFace::Get().OnCheckConnectGuildChat();
  // A copy of the stored callback runs, so that a callback that sends the
  // same action again replaces the stored one safely.
  auto it = dicAction_res.find(key);
  // The entry is not erased, so one send can be answered by several replies. The second test skips
  // a sender that passed an empty callback.
  if (it != dicAction_res.end() && it->second) {
    ResultCallback callback = it->second;
    callback(key, res.result());
  }
  // Comes after the callback, which also runs for a refusal and receives the code.
  if (res.result() != 0) ShowErrorMessage(res.result());
  UIFrameworkFace::Get().StopIndicator();
  // Runs last and for every action type, whether or not a callback was stored.
  if (onReply) onReply(res);
}

void GameGuildManager::On_sc_detail_pc_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                const KVNF::sc_detail_pc_info_res& res) {
  pcDetailInfo_res.Answer(res);
}

void GameGuildManager::On_sc_guild_action_push(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                               const KVNF::sc_guild_action_push& push) {
  // Pushes with another action are ignored; no stored callback or copy is involved.
  if (push.action() != static_cast<int>(GuildActionType::Push_Assemble_OrdealTower)) return;
  if (hooks.openAssembleOrdealTower) hooks.openAssembleOrdealTower();
}
