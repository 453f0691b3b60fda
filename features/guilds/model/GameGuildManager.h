#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/guilds/model/GuildActionData.h"
#include "features/guilds/model/GuildActionType.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/DEZError.h"
#include "net/connector/records/guild.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "util/Singleton.h"

// The client's one gateway to the server's guild functions. Every guild
// operation goes out as the one reused action request whose `action` names
// it, and comes back as an action reply with the same `action`. The manager
// keeps the result callback of the last send of each action type (called
// with every reply of that type, kept until the next send of the type or a
// clear), a copy of the last reply of each type, and the guilds the player
// belongs to or has applied to. It shows the message of a refused action,
// opens the ordeal-tower call of a guild push and relays the detailed
// character information request. Main thread only.
class GameGuildManager : public Singleton<GameGuildManager> {
 public:
  using ResultCallback = std::function<void(GuildActionType actionType, int result)>;
  using DetailCallback = ReplySlot<const KVNF::sc_detail_pc_info_res&>::Callback;
  using GuildActionData = Define::Guild::GuildActionData;

  // The code whose message is a popup: its confirm closes the guild window.
  static constexpr int kCloseWindowCode = DEZError::Value(DEZError::Guild::LaccResource);
  static constexpr float kIndicatorSeconds = 30.0f;

  static const MirelNetworkMethodTable<GameGuildManager>& NetworkMethods();

  // ---- queries ----
  // The first joined entry whose grade is above 0 (the player's guild), or none.
  const KVNF::JoinedGuildInfo* JoinedGuildInfo() const;
  bool CheckJoinedGuild() const;
  bool IsCrewInGuild() const { return JoinedGuildInfo() != nullptr; }
  std::string GetJoindGuildName() const;
  bool IsWattingGuild(std::int64_t guildID) const;
  int WattingGuildCount() const { return static_cast<int>(_joinedGuildInfos.size()); }
  // The copy of the last reply of the type; none before the first.
  const GuildActionData* GetDicActionData(GuildActionType actionType) const;
  const std::vector<KVNF::JoinedGuildInfo>& JoinedGuildInfos() const { return _joinedGuildInfos; }

  // ---- sends (each stores `res` under its action type) ----
  void SendCreateGuildRequest(const std::string& guildName, ResultCallback res);
  void SendGuildListRequest(ResultCallback res);
  // A message with a character outside the Basic Multilingual Plane is
  // refused here with a top message; nothing is sent or stored.
  void SendJoinRequest(std::int64_t targetGuildID, ResultCallback res, const std::string& msg);
  void SendWithdrawRequest(std::int64_t guildID, ResultCallback res);
  void SendEnterGuildRequest(ResultCallback res);
  void SendJoinedGuildMemberListRequest(ResultCallback res);
  void SendGuildMemberListRequest(std::int64_t guildID, ResultCallback res);
  void SendGuildWaittingMemberListRequest(ResultCallback res);
  void SendApproveRequest(std::int64_t accountID, int slotIndex, GuildGradeType targetGrade, ResultCallback res);
  void SendKickOutRequest(std::int64_t accountID, int slotIndex, ResultCallback res);
  void SendAttendanceRequest(ResultCallback res);
  void SendAttendanceRewardRequest(ResultCallback res);
  void SendGuildSettingOpenRequest(bool joinType, bool open, const std::string& languageType, ResultCallback res);
  void SendGuildIntroMessageRequest(const std::string& message, ResultCallback res);
  void SendGuildMemberInfoRequest(std::int64_t accountID, int slotID, ResultCallback res);
  void SendGuildInfoRequest(std::int64_t guildID, ResultCallback res);
  void SendGuildNameSearchRequest(const std::string& guildName, ResultCallback res);
  void SendGuildSearchRequest(const std::vector<std::int64_t>& guild_Ids, ResultCallback res);
  void SendGuildTodayAttCountRequest(ResultCallback res);
  void SendGuildNoticeMsgRequst(const std::string& message, ResultCallback res);
  void SendGuildInviteMsgRequest(const std::string& name, ResultCallback res);
  void SendGuildSearchSelectedSkillList(std::int64_t guildID, ResultCallback res);
  void SendGuildSelectSkill(int guildLevel, int selectSkill, ResultCallback res);
  void SendGuildRequestSkillUp(int guildLevel, int nextGrowLevel, ResultCallback res);
  void SendSearchGuildJoinList(ResultCallback res, bool isShowThrobber);
  void SendGuildSettingLanguageRequest(const std::string& languageType, ResultCallback res);
  void SendGuildRequestPushAssembleOrdealTower(ResultCallback res);
  void SendPCDetailInfoRequest(const std::string& guid, const std::string& nickName, DetailCallback res);

  // Every field of the reused request reset, so that nothing of one
  // request (an invited name, a notice) travels with the next.
  void ClearRequest();
  void DicActionClear() { dicAction_res.clear(); }
  // The request reset, the callbacks dropped and the joined list emptied;
  // the reply copies stay.
  void Clear();
  // The message of a guild result code (nothing for 0).
  void ShowErrorMessage(int erroCode);
  // The message key of a code shown as a top message; empty when the code
  // shows nothing or shows the closing popup.
  static std::string ErrorMessageKey(int erroCode);

  // ---- handlers ----
  void On_sc_guild_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_guild_action_res& res);
  void On_sc_detail_pc_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_detail_pc_info_res& res);
  void On_sc_guild_action_push(AGENTTYPE agent, std::int64_t context, const KVNF::sc_guild_action_push& push);

  // What the manager asks of the screens above it: closing the guild
  // window (the closing popup's confirm) and opening the ordeal-tower call.
  struct Hooks {
    std::function<void()> closeGuildWindow;
    std::function<void()> openAssembleOrdealTower;
  };
  Hooks hooks;

  // Every guild reply, after the callback of its type ran (the guild
  // window's views follow the list changes through it).
  std::function<void(const KVNF::sc_guild_action_res&)> onReply;

  // The request as it stands (tests).
  const KVNF::cs_guild_action_req& Request() const { return req; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The common send steps: the busy indicator, the request set by `fill`
  // on a cleared record, sent on the field agent, the callback stored.
  void Send(GuildActionType type, ResultCallback res, const std::function<void(KVNF::cs_guild_action_req&)>& fill,
            bool showThrobber = true);
  void RebuildJoinedList(const KVNF::sc_guild_action_res& res);
  static bool HasCharacterBeyondBmp(const std::string& text);

  KVNF::cs_guild_action_req req;
  std::map<GuildActionType, ResultCallback> dicAction_res;
  ReplySlot<const KVNF::sc_detail_pc_info_res&> pcDetailInfo_res;
  std::map<GuildActionType, std::unique_ptr<GuildActionData>> dicActionData;
  std::vector<KVNF::JoinedGuildInfo> _joinedGuildInfos;
};
