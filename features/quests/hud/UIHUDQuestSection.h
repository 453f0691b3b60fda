#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class QuestState;
class UIHUDQuest;

namespace engine {
class RecyclingListItem;
class RecyclingListView;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// A section of the quest HUD: a title bar and a vertical recycling list of
// mission rows over the quests it lists, in display order. It remembers the
// (status, id) pairs of the list it last built, so that a rebuild can tell
// whether anything changed; a change expands the owning view.
class UIHUDQuestSection : public engine::Behaviour {
 public:
  // The quests of the section from the quest store, sorted.
  virtual void OnUpdateQuests() = 0;
  virtual void SetDungeonMode(bool isDungeon) = 0;
  virtual void SetQuestRectSize(float height) = 0;
  void MakeQuestList();
  void Refresh();
  void SetChangeLayout(int index);
  float GetMissionItemHeight() const;
  int GetQuestCount() const { return static_cast<int>(lstTotalQuest.size()); }
  float GetHeightPadding() const;
  // The auto quest changed: the rows whose auto mark changes are set again.
  void OnChagedAIMode(const std::string& autoQuestId);
  // Binds a shown row to the quest at `index`.
  void UpdateQuestMission(engine::RecyclingListItem* item, int index);

  // Makes the section's parts under `root`: its title bar with the title
  // label and the scroll area with the list.
  static void BuildParts(UIHUDQuestSection& section, engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _titleBar;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _countLabel;
  engine::Ref<engine::SceneObject> _questScrollView;
  engine::Ref<engine::RecyclingListView> _missionScrollView;
  engine::Ref<UIHUDQuest> _uiHUDQuest;
  float _spacing = 4.0f;

  std::vector<QuestState*> lstTotalQuest;
  std::vector<std::pair<int, std::string>> lstCheckQuest;
  bool IsTowerDungeon = false;
  float _curRectHeight = 0;
  bool _alignRight = false;
  // The side the rows are laid out for (left for layout 0); each row takes
  // it when it is bound.
  bool _rowLeftLayout = true;

 protected:
  virtual const char* TitleKey() const = 0;
  virtual int PoolSize() const = 0;
  virtual bool IsDungeonMission() const = 0;
  void Init();
  void ApplyHeight(float height);
  // The row template's layout for HUD layout `index` (the story section
  // changes it; the dungeon rows keep theirs).
  virtual void ChangeRowLayout(int index) = 0;
  void Start() override;
  bool _isInit = false;
};
