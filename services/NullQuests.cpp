/*
 * Answers for quests, NPC menus and the quest HUD when there are none. Nearly all overrides note
 * the call on absent_ and return false, zero or an empty result. Two answers differ: the HUD show
 * mode is a named constant, and quest text comes back as it was given. No setter stores its value.
 */
#include "services/NullQuests.h"

QuestsFace& QuestsFace::Null() {
  static NullQuests instance;
  return instance;
}

bool NullQuests::HasQuestManager() {
  absent_.Note();
  return false;
}

// Unlike the other overrides here, this one does not call absent_.Note(), so asking for the list
// leaves no note.
std::vector<std::string> NullQuests::GetAcceptedQuestIds() { return {}; }

void NullQuests::SendCompletedQuestsReq() { absent_.Note(); }

void NullQuests::UpdateQuestIcons() { absent_.Note(); }

std::optional<MirelFastBtnQuest> NullQuests::FastBtnTargetQuest() {
  absent_.Note();
  return std::nullopt;
}

// Empty for every actor key, so no icon is found above any actor.
std::optional<QuestActorTopIconData> NullQuests::FindActorQuestIcon(int /*actorKey*/) {
  absent_.Note();
  return std::nullopt;
}

void NullQuests::SetFastBtnStatus(int /*status*/) { absent_.Note(); }

void NullQuests::StartQuestIconManager() { absent_.Note(); }

bool NullQuests::IsNPCInteractionMenuShown() {
  absent_.Note();
  return false;
}

void NullQuests::CloseActionMenuPanels() { absent_.Note(); }

std::optional<std::int64_t> NullQuests::CurrentFocusActor() {
  absent_.Note();
  return std::nullopt;
}

void NullQuests::ExcuteActionMenu(const GameActionMenuData* /*row*/, std::int64_t /*actorId*/,
                                  const std::string& /*directAbility*/) {
  absent_.Note();
}
// The comma needs a typed empty vector, because a bare {} cannot be its right-hand side.
std::vector<NpcQuestState> NullQuests::GetQuestsByNpcID(int /*actorKey*/) { return absent_.Note(), std::vector<NpcQuestState>{}; }
void NullQuests::ShowActionMenu(const std::string& /*guid*/, const std::string& /*name*/, std::int64_t /*id*/) {
  absent_.Note();
}
bool NullQuests::IsNPCInteractionSimpleShown() { return absent_.Note(), false; }
void NullQuests::SetScenarioSimpleDialog(bool, const std::string&, const std::string&, int, int) { absent_.Note(); }
bool NullQuests::IsDialogShow() { return absent_.Note(), false; }
void NullQuests::DoClickSpaceKey() { absent_.Note(); }
void NullQuests::ShowNPCActionMenu(std::int64_t) { absent_.Note(); }

// A null pointer, not a pointer to an empty list, so callers must test it before looping over the
// rewards.
const std::vector<KVNF::InvenItem>* NullQuests::GetQuestReward(const std::string& /*questId*/) {
  absent_.Note();
  return nullptr;
}

// The cell is not touched and keeps what it already held.
void NullQuests::SetRewardItem(engine::SceneObject& /*cell*/, const KVNFCopyClass::InvenItem& /*item*/,
                               int /*preset*/) {
  absent_.Note();
}

void NullQuests::ShowRewardItemComponent(engine::SceneObject& /*cell*/) { absent_.Note(); }

// The login data is not kept, so GetAcceptedQuestIds() stays empty afterwards.
void NullQuests::SetData(const KVNF::LoginResult_PCControl_Quests& /*quests*/) { absent_.Note(); }

void NullQuests::OpenQuestInfoPanel(int /*tabIndex*/) { absent_.Note(); }

void NullQuests::OpenMissionPanel() { absent_.Note(); }

void NullQuests::OnUpdateQuests() { absent_.Note(); }

void NullQuests::SetQuestHudLayout(int /*index*/) { absent_.Note(); }
bool NullQuests::IsQuestCommand(const std::string& /*text*/) {
  absent_.Note();
  return false;
}

void NullQuests::SetQuestHudActive(bool /*active*/) { absent_.Note(); }

bool NullQuests::IsQuestHudActive() { return absent_.Note(), false; }

// Gives the same mode whatever SetQuestHudShowMode() was told before.
int NullQuests::QuestHudShowMode() { return absent_.Note(), kQuestHudMaxShow; }

void NullQuests::SetQuestHudShowMode(int /*mode*/) { absent_.Note(); }

// Returns a copy of the format with nothing filled in: "Slain {0}" comes back as "Slain {0}". The
// caller still has text to show.
std::string NullQuests::GetFormattedQuestParameters(const std::string& /*questId*/, const std::string& format) {
  absent_.Note();
  return format;
}

// Still 0 after SetFastBtnStatus(3), since the status is not stored.
int NullQuests::FastBtnStatus() {
  absent_.Note();
  return 0;
}

void NullQuests::ShowTeleportMovePopup() { absent_.Note(); }
