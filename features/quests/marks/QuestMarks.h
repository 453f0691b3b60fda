#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "services/QuestsFace.h"

class QuestManager;
class QuestState;


// The quest marks over NPCs: a mark for a quest the player can take at an
// NPC and one for a quest to hand in there, coloured by the quest's tab,
// kept by NPC actor key for the head-info plates and shown on the plates of
// the NPCs in the field. Also the quest and mission icon sprites of the
// mission lists and the NPC location lookup. Main thread only.
class QuestMarks {
 public:
  static constexpr const char* QUEST_ACTIVE_YELLOW = "FX/ui00/ui_questS_ingame/ui_questS_ingame_Yellow.template";
  static constexpr const char* QUEST_ACTIVE_BLUE = "FX/ui00/ui_questS_ingame/ui_questS_ingame_Blue.template";
  static constexpr const char* QUEST_ACTIVE_GREEN = "FX/ui00/ui_questS_ingame/ui_questS_ingame_Green.template";
  static constexpr const char* QUEST_COMPLETE_YELLOW = "FX/ui00/ui_questE_ingame/ui_questE_ingame_Yellow.template";
  static constexpr const char* QUEST_COMPLETE_BLUE = "FX/ui00/ui_questE_ingame/ui_questE_ingame_Blue.template";
  static constexpr const char* QUEST_COMPLETE_GREEN = "FX/ui00/ui_questE_ingame/ui_questE_ingame_Green.template";
  // LocationNaviItemType of the marks.
  static constexpr int Quest_Accept = 5;
  static constexpr int Quest_Complete = 6;

  explicit QuestMarks(QuestManager& manager);

  // Loads the quest and mission icons of every mission number.
  void Init();
  // Icon type 1 the quest icon, 0 the mission icon; the mission icon of
  // number 1 when there is none.
  engine::Sprite* GetMissionIcon(int missionType, int iconType);
  // Recomputes the marks and shows them on the NPCs in the field.
  void UpdateQuestIcons();
  std::optional<QuestActorTopIconData> FindActorQuestIcon(int actorKey) const;
  // Asks where the current quests' NPCs stand; `action` runs once when the
  // answer has been merged.
  void RefreshNPCLocationData(std::function<void()> action);
  // The NPC location refresh when one was asked for.
  void Update();
  // Forgets the marks (the quest store was cleared).
  void Clear();

  // The quest NPC places of a location answer (its entries of type 3), in
  // place of the earlier ones; true when there was one, the list unchanged
  // otherwise.
  bool UpdateQuestPosition(const google::protobuf::RepeatedPtrField<KVNF::LocationInfo>& list);
  void ClearQuestCommunityLocationInfo() { lstQuestComunityLocationInfo.clear(); }
  const std::vector<QuestsFace::QuestLocation>& GetQuestCommunityLocationInfo() const {
    return lstQuestComunityLocationInfo;
  }

 private:
  engine::Ref<engine::Sprite> GetSprite(const std::string& address);
  void Mark(QuestState& quest, int npcKey, bool handIn);
  void ShowOnField();

  QuestManager& manager_;
  std::unordered_map<int, QuestActorTopIconData> _dicHasQuestIconActors;
  // Sprites are held by handle: a released one reads as none.
  std::unordered_map<std::string, engine::Ref<engine::Sprite>> _dicAllSpriteIcon;
  std::map<int, engine::Ref<engine::Sprite>> _dicMissionIcon;
  std::map<int, engine::Ref<engine::Sprite>> _dicQuestIcon;
  // The mark each plate shows, by actor instance id, so that it can go.
  std::map<std::int64_t, std::string> shown_;
  std::vector<QuestsFace::QuestLocation> lstQuestComunityLocationInfo;
};
