/*
 * Turns the answer of the quest service into what one marker shows, and keeps every registered
 * marker reachable for a joint refresh. Awake adds the widget to a shared static list and
 * OnDestroy takes it out, so hidden markers stay listed. ApplyStatus packs the condition fields
 * into one query, then either hides the object or feeds the result to the small setters. The
 * condition, ids, floor and tower key must therefore be set before it runs.
 */
#include "features/worldmap/floorinfo/UIQuestIcon.h"

#include <algorithm>
#include <optional>

#include "core/playfx/MirelIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/worldmap/map/CurrentAreaParamData.h"
#include "services/QuestsFace.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/UiParts.h"

UIQuestIcon* UIQuestIcon::Build(const char* name, engine::Transform* parent, engine::Vector2 size) {
  engine::SceneObject* root = UiParts::Rect(parent, name, size);
  auto* icon = root->AddComponent<UIQuestIcon>();
  engine::Transform* t = root->transform();
  engine::Image* backdrop = UiParts::Panel(t, "activeObject", size, {0, 0}, MirelIconCache::GetQuestTypeColor("sub", 2));
  icon->activeObject = backdrop->sceneObject();
  icon->elementSaveColorQuestType = backdrop->sceneObject()->AddComponent<Core::UI::View::Element::ElementSaveColor>();
  // The order must match kColorMain (0), kColorBoardRepeat (1) and kColorOther (2), because
  // SetQuestType passes those values on as the choice of colour.
  icon->elementSaveColorQuestType->colors = {MirelIconCache::GetQuestTypeColor("main", 2),
                                             MirelIconCache::GetQuestTypeColor("board", 2),
                                             MirelIconCache::GetQuestTypeColor("sub", 2)};
  icon->elementSaveColorQuestType->defaultIndex = kColorOther;
  icon->activeParticle = UiParts::Rect(t, "activeParticle", size);
  icon->compatableImg = UiParts::Rect(t, "compatableImg", {size.x / 2, size.y / 2}, {size.x / 2, size.y / 2});
  icon->numberText = UiParts::MarkupLabel(t, "numberText", size);
  UiParts::Show(icon->activeParticle, false);
  UiParts::Show(icon->compatableImg, false);
  return icon;
}

void UIQuestIcon::Awake() {
  if (std::find(lstQuestIcon.begin(), lstQuestIcon.end(), this) == lstQuestIcon.end()) lstQuestIcon.push_back(this);
}

void UIQuestIcon::OnEnable() {
  if (isOnEnableApplyStatus) ApplyStatus();
}

// The list holds raw pointers, so a widget left in it would be called after its destruction by
// ApplyStatusAll.
void UIQuestIcon::OnDestroy() { std::erase(lstQuestIcon, this); }

void UIQuestIcon::ApplyStatusAll() {
  // A widget's look may hide another's parent: walk a copy.
  const std::vector<UIQuestIcon*> icons = lstQuestIcon;
  for (UIQuestIcon* icon : icons) icon->ApplyStatus();
}

void UIQuestIcon::SetQuestID(const std::string& questID, bool isClearList) {
  // True replaces the ids with this one; false appends it, and a repeated id is stored twice.
  if (isClearList) lstQuestID.clear();
  lstQuestID.push_back(questID);
}

bool UIQuestIcon::ConatinQuestID(const std::string& questID) const {
  return std::find(lstQuestID.begin(), lstQuestID.end(), questID) != lstQuestID.end();
}

void UIQuestIcon::ApplyStatus() {
  QuestsFace::QuestMarkerCondition condition;
  condition.type = conditionType;
  condition.questIds = lstQuestID;
  condition.conditionTowerKey = conditionTowerKey;
  condition.floor = floor;
  condition.worldmapTowerKey = CurrentAreaParamData::Current().towerKey;
  const bool byIds = conditionType == ShowCoditionType::QUESTID;
  // With the QUESTID condition and no ids the service is not asked and the marker hides. Other
  // conditions are asked even with an empty id list.
  const std::optional<QuestsFace::QuestMarkerLook> look =
      byIds && lstQuestID.empty() ? std::nullopt : QuestsFace::Get().FindQuestMarker(condition);
  sceneObject()->SetActive(look.has_value());
  // A hidden marker keeps its last number and colour until a later match overwrites them.
  if (!look) return;
  NumberText(std::to_string(look->quest_number));
  ShowCompatableImg(look->completable);
  SetQuestType(look->quest_tab);
  ShowAutoParticle(look->autoPlaying);
}

void UIQuestIcon::SetQuestType(const std::string& quest_tab) {
  // "repeat" shares index 1 with "board"; an empty or unlisted tab name gives 2.
  if (quest_tab == "main")
    questTypeColor = kColorMain;
  else if (quest_tab == "board" || quest_tab == "repeat")
    questTypeColor = kColorBoardRepeat;
  else
    questTypeColor = kColorOther;
  if (auto* element = elementSaveColorQuestType.Get()) element->Set(questTypeColor);
}

void UIQuestIcon::ShowAutoParticle(bool show) { UiParts::Show(activeParticle, show); }
void UIQuestIcon::ShowCompatableImg(bool show) { UiParts::Show(compatableImg, show); }
void UIQuestIcon::NumberText(const std::string& text) { UiParts::SetText(numberText, text); }
