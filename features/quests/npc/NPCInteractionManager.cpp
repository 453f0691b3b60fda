/*
 * Decides what happens when the player reaches an NPC and supplies that NPC's free-talk lines and
 * portraits. ShowNPCActionMenu first asks CheckNPCNotiCondition whether the actor has anything to
 * offer, then routes by actor type to the waypoint manager, the dungeon screens or the dialog
 * manager. Calls into other systems go through their faces or default instances, and several are
 * skipped when the manager behind them is absent. Talk lines and portraits are looked up by actor
 * data key instead of instance id, and the portraits are cached in the current manager.
 */
#include "features/quests/npc/NPCInteractionManager.h"

#include <optional>

#include "assets/MirelAddressables.h"
#include "data/rows/GameActionMenuData.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameInstantGroupData.h"
#include "data/strings/GameNPCFreeTalkData.h"
#include "data/strings/GameStringData.h"
#include "engine/assets/Sprite.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/model/QuestManager.h"
#include "services/ActorsFace.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldMapFace.h"
#include "util/CompositeFormat.h"
#include "util/SingleInstance.h"

namespace {

constexpr int kWaypoint = 19;
constexpr int kInstantDungeonIndoorNpc = 21;

// Accepts the text only if stoi consumes it whole: "12" gives 12, while "12a" stops after two of
// three characters and gives nullopt. Empty, non-numeric or out-of-range text makes stoi throw,
// which also ends as nullopt.
std::optional<int> NPCInteractionManagerInteger(const std::string& text) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (...) {
  }
  return std::nullopt;
}

}  // namespace

NPCInteractionManager::NPCInteractionManager(QuestManager& manager) : manager_(manager) {
  SingleInstance<NPCInteractionManager>::Set(this);
}

NPCInteractionManager::~NPCInteractionManager() { SingleInstance<NPCInteractionManager>::Release(this); }

NPCInteractionManager* NPCInteractionManager::GetDefault() { return SingleInstance<NPCInteractionManager>::Get(); }

// An actor without a data row fails even if it is a waypoint, because the row is tested first.
// Otherwise one reason is enough: being a waypoint, starting or completing a quest, a menu with
// abilities, or free talk.
bool NPCInteractionManager::CheckNPCNotiCondition(std::int64_t actor) const {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> info = actors.GetActor(actor);
  const auto row = info ? GameActorData::Find(info->gameActorDataKey) : nullptr;
  if (!row) return false;
  if (info->actorTypeValue == kWaypoint) return true;
  const auto menu = GameActionMenuData::GetActionMenuData(row->type, row->klass);
  if (manager_.IsQuestStartNPC(row->key) || manager_.IsQuestCompleteNPC(row->key) ||
      (menu && menu->ability && !menu->ability->empty()))
    return true;
  return GameNPCFreeTalkData::Exist(row->Free_Talk);
}

void NPCInteractionManager::ShowNPCActionMenu(std::int64_t actor) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasActor(actor)) return;
  if (CheckNPCNotiCondition(actor)) {
    // Reaching the NPC ends the progress messages and the auto play.
    HudFace::Get().CloseQuestProgressMessages();
    TutorialsFace& tutorials = TutorialsFace::Get();
    if (tutorials.HasAIModeManager()) tutorials.SendAutoModeSetting(false);
    // Dereferenced below without a test: CheckNPCNotiCondition returns true only after GetActor
    // gave a value for this same actor.
    const std::optional<MirelActorInfo> info = actors.GetActor(actor);
    if (info->actorTypeValue == kWaypoint) {
      // The waypoint manager takes the tap; it is not part of the dialog.
      WorldMapFace& worldMap = WorldMapFace::Get();
      if (worldMap.HasWaypointManager()) worldMap.OnWaypointClick(actor);
    } else if (info->actorTypeValue == kInstantDungeonIndoorNpc) {
      DungeonsFace& dungeons = DungeonsFace::Get();
      if (dungeons.IsAreaInstantDungeon()) {
        dungeons.ShowExistDungeonPopup();
        return;
      }
      const auto row = GameActorData::Find(info->gameActorDataKey);
      const auto menu = row ? GameActionMenuData::GetActionMenuData(row->type, row->klass) : nullptr;
      // Once a menu row exists the method returns, even if no dungeon UI opened, so HideAll is not
      // reached. Without a menu row it falls through to HideAll.
      if (menu) {
        if (menu->abilityValue && !menu->abilityValue->empty()) {
          // Only the first ability value is read, as the index of the instant group; it must parse
          // and name an existing group.
          const std::optional<int> group = NPCInteractionManagerInteger((*menu->abilityValue)[0].str());
          if (group && GameInstantGroupData::FindByIndex(*group) && dungeons.HasInstantDungeonManager())
            dungeons.ShowDungeonUI(*group, false);
        }
        return;
      }
    } else if (MirelDialogManager* dialog = MirelDialogManager::GetDefault()) {
      dialog->PlayDialogByActor(actor);
    }
  }
  // Also reached when the actor exists but has nothing to offer.
  UIFrameworkFace::Get().HideAll();
}

void NPCInteractionManager::SetQuestInfo(std::int64_t actor, const std::string& questId) {
  if (MirelDialogManager* dialog = MirelDialogManager::GetDefault()) dialog->PlayDialogByQuestID(questId, actor);
}

std::string NPCInteractionManager::GetNPCTalk(int actorKey) {
  const auto row = GameActorData::Find(actorKey);
  if (!row) return {};
  const GameNPCFreeTalkData::List& lines = GameNPCFreeTalkData::FindListByGroup(row->Free_Talk);
  if (lines.empty()) return {};
  // Both bounds are inclusive, so three lines give 0 to 2. The empty check above must stay first,
  // since size() - 1 would wrap around at zero.
  std::uniform_int_distribution<std::size_t> pick(0, lines.size() - 1);
  const auto& line = lines[pick(random_)];
  return line ? GameStringData::Find2(line->Key) : std::string();
}

engine::Sprite* NPCInteractionManager::GetPortraitIconByActorKey(int actorKey) {
  // Works without a manager too, but then nothing is cached and each call loads again.
  NPCInteractionManager* self = SingleInstance<NPCInteractionManager>::Get();
  if (self)
    if (const auto it = self->_portraitIcons.find(actorKey); it != self->_portraitIcons.end()) return it->second.Get();
  const auto row = GameActorData::Find(actorKey);
  if (!row) return nullptr;
  const std::string icon = row->portraitIcon.str();
  engine::Sprite* sprite =
      icon.empty() ? nullptr : MirelAddressables::LoadAsset<engine::Sprite>(CompositeFormat::Format("{0}.png", {icon}));
  // A null sprite is stored as well, so the lookup above tests for the entry and not for the
  // sprite. A missing actor row returns earlier and is looked up again next time.
  if (self) self->_portraitIcons[actorKey] = engine::Ref<engine::Sprite>(sprite);
  return sprite;
}
