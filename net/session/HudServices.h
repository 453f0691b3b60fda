#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/session/SessionServiceBase.h"

namespace KVNF {
class PCControlAllianceInfo;
class PCControlFixActor;
class ThumbnailMonster;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// What the session uses of the HUD: notices, the selected-target panel, the
// HUD menu, info HUDs, the minimap, message nodes, level-up views and the
// party member list.
class HudServices : public SessionServiceBase {
 public:
  static HudServices& Get() { return SessionServiceSlot<HudServices>::Get(); }
  static void Install(HudServices* s) { SessionServiceSlot<HudServices>::Install(s); }

  // MirelNoticeManager.UpdateWebEvent.
  virtual void UpdateWebEvent(int checkAny) { Note("UpdateWebEvent", checkAny); }

  // MirelSelectActorInfo.
  virtual void HideSelectActorInfo(bool value) { Note("HideSelectActorInfo", value); }
  // Shows the actor, marked fixed, when it exists and the UI manager exists.
  virtual void ShowFixedSelectActor(std::int64_t actorId) { Note("ShowFixedSelectActor", actorId); }
  virtual void CloseBuffDetailWindows() { Note("CloseBuffDetailWindows"); }

  // Info HUDs (each only when open).
  virtual bool HasCharacterInfoHud() { return false; }
  virtual void InitCharacterInfoHud() { Note("InitCharacterInfoHud"); }
  virtual void InitWealthInfoHud() { Note("InitWealthInfoHud"); }

  // The minimap view with its navigation bar (only when open).
  virtual bool HasMinimapNavigation() { return false; }
  virtual void RemoveAllSOSItem() { Note("RemoveAllSOSItem"); }
  virtual void SetEnableWorldmap(bool value) { Note("SetEnableWorldmap", value); }
  virtual void UpdateDungeonBossStatus(const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& list) {
    (void)list;
    Note("UpdateDungeonBossStatus");
  }
  virtual void ChangeMinimapPrologue(bool value) { Note("ChangeMinimapPrologue", value); }
  virtual bool IsPvpHudOpen() { return false; }

  // UIHUDMenu (only when open) and the quest-and-party HUD.
  virtual void UpdateHudMenuSubLayer() { Note("UpdateHudMenuSubLayer"); }
  virtual void RefreshHudMenuButton() { Note("RefreshHudMenuButton"); }
  virtual void ChangeHudMenuPrologue(bool value) { Note("ChangeHudMenuPrologue", value); }
  virtual void ShowQuestAndPartyHud(bool show) { Note("ShowQuestAndPartyHud", show); }

  // Message nodes.
  virtual void OpenTopMessageByKey(const std::string& key) { Note("OpenTopMessageByKey", key); }
  virtual void OpenBottomMessage(bool underWorldmap) { Note("OpenBottomMessage", underWorldmap); }
  virtual void CloseBottomMessage() { Note("CloseBottomMessage"); }
  virtual void OpenTowerOfOrdealMessage(const KVNF::PCControlAllianceInfo& info) {
    (void)info;
    Note("OpenTowerOfOrdealMessage");
  }
  // Closes every pictorial level-up view, opens one with the level and the
  // description of the key.
  virtual void OpenPictorialLevelUp(int level, const std::string& descriptionKey) {
    Note("OpenPictorialLevelUp", level, descriptionKey);
  }

  // UIPartyMemberListPanel (reached through the quest-and-party HUD).
  virtual bool HasPartyMemberList() { return false; }
  virtual void CheckInstantDungeonPartyList() { Note("CheckInstantDungeonPartyList"); }
  virtual void ApplyPartyControl(const KVNF::ThumbnailMonster& thumbnail) {
    (void)thumbnail;
    Note("ApplyPartyControl");
  }
  // The summoned-member entry of an actor key shows its rescue countdown;
  // gives the entry's actor instance id, none without such an entry.
  virtual std::optional<std::int64_t> ShowRescueTimer(int actorKey, float remainSeconds, float totalSeconds) {
    Note("ShowRescueTimer", actorKey, remainSeconds, totalSeconds);
    return std::nullopt;
  }
};
