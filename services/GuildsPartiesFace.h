#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/FaceSlot.h"

namespace KVNF {
class Party;
}

// Guilds and parties. The party manager's re-initialisation when the play
// scene unloads follows the play scene through SceneLifecycle.
class GuildsPartiesFace {
 public:
  static constexpr std::string_view kFaceName = "guilds and parties";
  static constexpr int kSubsystem = 24;

  virtual ~GuildsPartiesFace() = default;

  static GuildsPartiesFace& Get() { return FaceSlot<GuildsPartiesFace>::Get(); }
  static GuildsPartiesFace& Null();

  // ---- MirelPartyManager ----
  virtual bool HasPartyManager() = 0;
  virtual std::int64_t PartyInstanceID() = 0;
  virtual void PartyInit(const KVNF::Party* party) = 0;
  virtual void PartyUIInit() = 0;
  // MirelPartyManager.isPartyMember.
  virtual bool IsPartyMember(std::int64_t actorId) = 0;
  // The member's entry leaves the party HUD.
  virtual void RemovePartyMemberFromHud(std::int64_t actorId) = 0;

  // ---- GameGuildManager ----
  virtual bool HasJoinedGuild() = 0;
  virtual std::string JoinedGuildName() = 0;
  virtual void DisconnectGuildAgent() = 0;
  // The modal popup of a guild change; the confirm redraws the guild
  // management panel when it is shown.
  virtual void ShowGuildChangePopup(const std::string& text) = 0;
  // GameGuildManager.SendSearchGuildJoinList(none, isShowThrobber): the
  // joined list refreshed, with the busy indicator when asked.
  virtual void SendSearchGuildJoinList(bool isShowThrobber) = 0;
};
