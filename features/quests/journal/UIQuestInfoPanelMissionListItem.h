#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/quests/journal/QuestInfoMode.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine
class QuestAutoQuest;
class QuestManager;

// The detail row under an expanded quest of a quest list: the quest's
// description and, where the quest may be left, a give-up, cancel or
// delete button that asks for confirmation before reporting the quest
// through EventGiveUp. Main thread only.
class UIQuestInfoPanelMissionListItem : public engine::Behaviour {
 public:
  enum class Caption { GiveUp, Cancel, Delete };

  // A new row's parts under `parent`.
  static UIQuestInfoPanelMissionListItem* Build(engine::Transform* parent);

  // The quest store and the popups the row reads and opens (none: the
  // button does nothing).
  void SetQuestModel(QuestManager* manager, QuestAutoQuest* autoQuest);
  void Set(QuestInfoMode questInfoMode, const GameQuestData::Ptr& quest, const GameMissionInfo::Ptr& mission);
  void SetGiveUpEvent(std::function<void(const std::string&)> listener) { EventGiveUp = std::move(listener); }
  void OnClickGiveUp();

  // The button a quest of the tab and status shows, or none.
  static std::optional<Caption> ButtonOf(const std::string& questTab, int status, int activeType, QuestInfoMode mode);

  engine::Ref<engine::Text> _TextDesc;
  engine::Ref<engine::Button> _giveUpButton;
  engine::Ref<engine::Text> _giveUpButtonText;
  std::function<void(const std::string&)> EventGiveUp;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void InitControl();
  const std::string& CaptionText(Caption caption) const;

  QuestManager* manager_ = nullptr;
  QuestAutoQuest* autoQuest_ = nullptr;
  GameQuestData::Ptr _questData;
  GameMissionInfo::Ptr _missionData;
  std::string StrGiveUp;
  std::string StrCancel;
  std::string StrDelete;
  bool _isInit = false;
};
