#include "features/quests/journal/UIQuestInfoPanelTabFulfillActiveState.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/QuestHudParts.h"
#include "features/quests/model/QuestStat.h"
#include "net/connector/records/quest.pb.h"
#include "services/StringsFace.h"

UIQuestInfoPanelTabFulfillActiveState* UIQuestInfoPanelTabFulfillActiveState::Build(const std::string& name,
                                                                                    engine::Transform* parent) {
  engine::SceneObject* root = QuestHudParts::Box(name, parent, {320, 80});
  auto* look = root->AddComponent<UIQuestInfoPanelTabFulfillActiveState>();
  engine::Transform* t = root->transform();
  look->_ImageDoingDeco = QuestHudParts::Box("DoingDeco", t, {320, 80})->AddComponent<engine::Image>();
  look->_TextGrade = QuestHudParts::Caption("Grade", t, {200, 36}, {-50, 16}, false);
  look->_TextProgress = QuestHudParts::Caption("Progress", t, {200, 30}, {-50, -18}, false);
  return look;
}

void UIQuestInfoPanelTabFulfillActiveState::Set(const KVNF::QuestSubTab& subtab) {
  QuestHudParts::Write(_TextGrade.Get(), StringsFace::Text(subtab.title()));
  QuestHudParts::Write(_TextProgress.Get(), StringsFace::Text("Quest_repeat_Inprogress"));
  const bool active = subtab.status() == QuestSubTabStatus::ACTIVE;
  if (engine::Text* progress = _TextProgress.Get()) QuestHudParts::Show(progress->sceneObject(), active);
  if (engine::Image* deco = _ImageDoingDeco.Get()) QuestHudParts::Show(deco->sceneObject(), active);
}
