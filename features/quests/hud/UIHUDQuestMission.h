#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "services/ITutorialDynamicItem.h"

class QuestState;
class UIHorizontalScrollText;
class UIHUDQuest;
namespace Core::UI::View::Element {
class ElementToggle;
}

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One quest in a section of the quest HUD: its title in the colour of its
// tab, up to two mission lines with their progress counts or a start,
// hand-in or failure text, a countdown for time-limited quests, the auto
// mark, the helping toggle and the immediate-move button. A touch expands a
// collapsed HUD, or hands the quest to the auto quest. Rows are recycled by
// the section's list and set again whenever they show another index.
class UIHUDQuestMission : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tutorial target tag of the rows' buttons (list items: their INDEX is
  // their row).
  static constexpr const char* kTutorialTag = "d_hud_quest_mission";
  static constexpr const char* kTemplateName = "UIHUDQuestMission";
  static constexpr float kEffectSeconds = 2.0f;
  static constexpr double kHurrySeconds = 10.0;
  static constexpr int kWriteTypeQuestButton = 9;

  // Makes a row (inactive until its parts are in place) under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  virtual ~UIHUDQuestMission() = default;

  void SetQuest(int index, QuestState* quest, bool isDungeonMission);
  void SetLayout(bool isLeftLayout);
  void SetMissionCount(int index, int cur, int max);
  void SetMissionCountHide();
  // The touch on the mission lines: both count labels off.
  void SetMissionClick() { SetMissionCountHide(); }
  virtual void UpdateUI(bool isFullMode);
  void SetQuestTimer(const QuestState& qstate);
  void StopQuestTimer();
  void SetTimeText(double seconds);
  void StartTimerAnimation();
  void StopTimerAnimation();
  // The icon and the time label in the hurry colour, else white (only when
  // both exist).
  void SetTimerColor(bool isHurryMode);
  // The dungeon display's parts: "completed" shown exactly for a completed
  // quest and "active" otherwise (when both exist); the mission lines.
  void SetDungeonMissionState(bool isCompleted);
  void SetDungeonMissionText();
  void UpdateQuestEffect();
  void SetMoveButton(QuestState& quest);
  void OnClickedQuestMission();
  // The row's index for INDEX, -1 for every other value type.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;
  // The time text of a countdown: "mm:ss" below a minute, then the common
  // time text.
  static std::string TimeText(double seconds);

  // The owning HUD quest view, written by the sections' set-up.
  static inline engine::Ref<UIHUDQuest> _uiHUDQuest;

  engine::Ref<engine::SceneObject> _autoMark;
  engine::Ref<engine::Button> _buttonClickbtn;
  // The title and the two mission lines are marquees: a text wider than
  // its line scrolls through it.
  engine::Ref<UIHorizontalScrollText> _uiviewQuestTitleScrollText;
  engine::Ref<engine::SceneObject> _extraInfo;
  engine::Ref<engine::Button> _buttonMoveImmediately;
  // The party-matching button; its holder stays hidden on this row.
  engine::Ref<engine::Button> _buttonPartyMatchingBtn;
  // The quest's numbered marker (UIQuestIcon).
  engine::Ref<engine::SceneObject> _uiviewUiQuestIcon;
  engine::Ref<UIHorizontalScrollText> _uiviewMission01ScrollText;
  engine::Ref<UIHorizontalScrollText> _uiviewMission02ScrollText;
  // Line 1, and line 2 when the row has one: mission i goes to line i.
  std::vector<engine::Ref<UIHorizontalScrollText>> _missionScrollTexts;
  std::vector<engine::Ref<engine::Text>> _missionCounts;
  engine::Ref<engine::SceneObject> _updateEffect;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleHelping;
  engine::Ref<engine::Text> _helpingLabel;
  engine::Ref<engine::SceneObject> _timer;
  engine::Ref<engine::Image> _timerIcon;
  engine::Ref<engine::Text> _timeLabel;
  engine::Ref<engine::SceneObject> _dungeonActive;
  engine::Ref<engine::SceneObject> _dungeonCompleted;
  engine::Color _timerColor{1, 1, 1, 1};

  QuestState* _quest = nullptr;
  int _index = 0;
  std::string questId;
  int curMissionStateCnt = 0;
  std::string TimerEventHashKey;
  std::string TIMER_HASH;
  bool _isPlayTimerAni = false;
  bool _isLeftLayout = true;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // The HUD quest view this row expands and asks about touches.
  virtual UIHUDQuest* Owner() const { return _uiHUDQuest.Get(); }
  // The parts of a row on `row`; the list row's extra-info group (holding
  // the timer), helping label and dungeon-state objects only when asked.
  static void BuildParts(engine::SceneObject& row, UIHUDQuestMission& item, bool withListParts);
  // The list row writes the auto quest's fast-button status and refuses a
  // touch while the actor is groggy.
  bool _writesFastBtnStatus = true;
  bool _checksGroggy = true;

 private:
  void Init();
  void ShowLine(std::size_t line, bool value);
  void WriteLine(std::size_t line, const std::string& text);
  // The mission lines; false when the quest has no missions.
  bool MissionLines();
  void FailureLine();
  bool NormalDisplay();
  void DungeonDisplay();
  void ActiveLines();
  void CompletableLines();
  void ClearAutoWhenSelected(bool expand);
  void ExpandWhenCollapsed();
  void StopTimerAtZero();
  void SetCountLabel(std::size_t line, int cur, int max);
  bool IsTimed() const;
  bool _isInit = false;
  float _tweenTurn = 0;
};
