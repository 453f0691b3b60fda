#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "services/QuestsFace.h"

namespace Core::UI::View::Element {
class ElementSaveColor;
}  // namespace Core::UI::View::Element

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The numbered quest marker of a world map widget: shows the first marked
// quest that its show condition picks (its number, a completable mark, the
// colour of the quest's tab and a highlight while auto-play runs it) and
// hides itself when none matches. By condition it stands for its quest ids,
// the union, a tower (ConditionTowerKey), a floor of the tower the world
// map shows (Floor), or the other towers.
class UIQuestIcon : public engine::Behaviour {
 public:
  using ShowCoditionType = QuestsFace::QuestMarkerCondition::Type;

  // The tab colours: main, board and repeat, the other tabs.
  static constexpr int kColorMain = 0;
  static constexpr int kColorBoardRepeat = 1;
  static constexpr int kColorOther = 2;

  static UIQuestIcon* Build(const char* name, engine::Transform* parent, engine::Vector2 size);

  void SetQuestID(const std::string& questID, bool isClearList);
  void ClearQuestID() { lstQuestID.clear(); }
  bool ConatinQuestID(const std::string& questID) const;
  // Asks the quests for the look of the marker's quest.
  void ApplyStatus();
  // ApplyStatus of every live marker widget (the quest icon manager's
  // UpdateQuestIcon once its quests changed).
  static void ApplyStatusAll();
  static const std::vector<UIQuestIcon*>& LiveIcons() { return lstQuestIcon; }
  // Forgets every registered widget (the quest icon manager's Clear); the
  // widgets stay as they are and no longer take their look.
  static void ForgetAll() { lstQuestIcon.clear(); }
  void SetQuestType(const std::string& quest_tab);
  void ShowAutoParticle(bool show);
  void ShowCompatableImg(bool show);
  void NumberText(const std::string& text);

  int Floor() const { return floor; }
  void SetFloor(int value) { floor = value; }
  ShowCoditionType TypeShowCondition() const { return conditionType; }
  void SetTypeShowCondition(ShowCoditionType type) { conditionType = type; }
  int ConditionTowerKey() const { return conditionTowerKey; }
  void SetConditionTowerKey(int towerKey) { conditionTowerKey = towerKey; }
  int QuestTypeColor() const { return questTypeColor; }
  const std::vector<std::string>& QuestIds() const { return lstQuestID; }

  // The marker's backdrop in its tab's colour (main, board and repeat, the
  // other tabs).
  engine::Ref<Core::UI::View::Element::ElementSaveColor> elementSaveColorQuestType;
  engine::Ref<engine::SceneObject> activeParticle;
  engine::Ref<engine::SceneObject> activeObject;
  engine::Ref<engine::SceneObject> compatableImg;
  engine::Ref<engine::Text> numberText;
  // The widget takes its look each time it is enabled.
  bool isOnEnableApplyStatus = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static inline std::vector<UIQuestIcon*> lstQuestIcon;

  int questTypeColor = kColorOther;
  ShowCoditionType conditionType = ShowCoditionType::QUESTID;
  int conditionTowerKey = 0;
  int floor = 0;
  std::vector<std::string> lstQuestID;
};
