// The channel-enter preparation of MirelMainScene.
#include <string>
#include <vector>

#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/MirelPlayer.h"
#include "engine/core/Log.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/CashShopFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/WorldFace.h"

namespace {

// The zero and empty defaults mean "no guild". GuildOf returns them untouched when no slot was
// chosen or matched, and on the slot path level and alliance stay 0 because only id and name are
// copied there.
struct Guild {
  std::int64_t id = 0;
  std::string name;
  int level = 0;
  std::int64_t alliance = 0;
};

// Turns an account-wide slot index into one counted from the selected dimension's first slot. With
// three slots per dimension and a start index of 2, absolute slot 7 gives 7 - 2 x 3 = 1. Without a
// manager, a selected dimension or a positive start index, the index comes back unchanged.
int RelativeSlotIndex(const KVNF::LoginPCSlot& slot) {
  const DimensionData* d = MirelDimensionManager::Instance() ? MirelDimensionManager::Instance()->GetSelectedDimensionData()
                                                             : nullptr;
  const int start = d && d->startSlotIndex > 0 ? d->startSlotIndex : 0;
  return slot.slot_index() - start * MirelDimensionManager::MAX_CHARACTER_SLOT;
}

Guild GuildOf(const KVNF::LoginResult& result) {
  Guild guild;
  const KVNF::PC& pc = result.pcinfo();
  const MirelLobbyMain* lobby = MirelHelper::lobbyMain.Get();
  if (result.has_login_slots() && lobby) {
    const int lastSlot = lobby->GetLastCharacterSlotIndex();
    // A last slot below 1 ends in the empty guild and not in the character's own record, which is
    // used only when slots or lobby are absent.
    if (lastSlot < 1) return guild;
    for (const auto& slot : result.login_slots().slot()) {
      if (RelativeSlotIndex(slot) == lastSlot) {
        guild.id = slot.data().guild_id();
        guild.name = slot.data().guild_name();
        break;
      }
    }
    return guild;
  }
  // Without slots (or without a lobby to say which one): the character's
  // own guild record.
  if (pc.guild_info_size() > 0) {
    const auto& g = pc.guild_info(0);
    // Filled by position, so the order of the fields in Guild has to stay id, name, level,
    // alliance.
    guild = {g.guild_id(), g.guild_name(), g.guild_level(), g.alliance_group_id()};
  }
  return guild;
}

}  // namespace

void MirelMainScene::PrepareChannelEnter(const KVNF::LoginResult& loginResult) {
  const KVNF::PC& pc = loginResult.pcinfo();
  // Runs before the instance id is handed to the actors further down, since that id comes from
  // this data. A result without user info passes null.
  MirelPlayer::SetData(loginResult.has_userinfo() ? &loginResult.userinfo() : nullptr);
  ActorsFace& actors = ActorsFace::Get();
  // A repeated channel enter reuses the existing control actor. It has to exist before
  // ControlActorId() is read for the groggy state.
  if (!actors.HasControlActor()) actors.CreateControlActor(pc);
  PlatformFace::Get().SetAttributionParameter("ta_account_id", std::to_string(pc.id()));

  const bool hasControl = loginResult.has_control();
  const KVNF::LoginResult_PCControl& control = loginResult.control();
  std::vector<const KVNF::TTower_DeathShadowInfo*> shadows;
  // The collected pointers refer to records inside loginResult and are valid only as long as it
  // lives.
  if (hasControl && control.has_souls()) {
    for (const auto& shadow : control.souls().ttowerdeathshadowinfos()) shadows.push_back(&shadow);
  }
  // Called with an empty list too, so shadows from an earlier enter don't linger.
  MirelPlayer::SetTowerDeathShadowInfo(shadows);

  if (hasControl) {
    if (control.has_quests()) QuestsFace::Get().SetData(control.quests());
    if (control.has_skills()) {
      // Cleared only when the result carries skills; a result without them leaves the earlier
      // dictionary in place.
      MirelPlayer::haveSkillDataDic.clear();
      // A key sent twice keeps its last record.
      for (const auto& skill : control.skills().active()) {
        MirelPlayer::haveSkillDataDic[skill.key()] = std::make_shared<KVNF::Skill>(skill);
      }
      // Active and passive skills share one dictionary, so a passive skill replaces an active one
      // with the same key.
      for (const auto& skill : control.skills().passive()) {
        MirelPlayer::haveSkillDataDic[skill.key()] = std::make_shared<KVNF::Skill>(skill);
      }
    }
    if (control.has_friends()) {
      MirelPlayer::ClearHaveFriend();
      for (const auto& name : control.friends().friend_guid()) MirelPlayer::AddHaveFriend(name);
    }
  }

  actors.SetPlayerData(pc);
  ActorPresentationFace::Get().SetGroggy(actors.ControlActorId(), pc.groggy_time(), pc.killer_aid(), false);
  const Guild guild = GuildOf(loginResult);
  actors.SetGuild(guild.id, guild.name, guild.level, guild.alliance);
  actors.SetControlActorInstanceId(MirelPlayer::instanceId);
  MirelCommunityServerConnectControl::getDefault()->Connect(AGENTTYPE::C_CHANNEL);
  // An empty notice list is not forwarded, which leaves the HUD with the notices it already has.
  if (hasControl && control.notice_size() > 0) HudFace::Get().SetMultiNotice(control.notice());
  if (hasControl && control.has_store() && !control.store().uuid().empty()) {
    CashShopFace::Get().SetUserUuid(control.store().uuid());
  }
  // Comes last, after player, actor, guild and store data have been handed over.
  WorldFace::Get().OnPrepareChannelEnter();
}
