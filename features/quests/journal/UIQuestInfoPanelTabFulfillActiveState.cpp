/*
 * Builds and fills one look of a grade: a title that is set for every status, and a progress text
 * with a decoration that appear only while the grade is active.
 */
#include "features/quests/journal/UIQuestInfoPanelTabFulfillActiveState.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/quests/model/QuestStat.h"
#include "net/connector/records/quest.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

UIQuestInfoPanelTabFulfillActiveState* UIQuestInfoPanelTabFulfillActiveState::Build(const std::string& name,
                                                                                    engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {320, 80});
  auto* look = root->AddComponent<UIQuestInfoPanelTabFulfillActiveState>();
  engine::Transform* t = root->transform();
  look->_ImageDoingDeco = UiParts::Image(t, "DoingDeco", {320, 80});
  look->_TextGrade = UiParts::Label(t, "Grade", {200, 36}, {-50, 16});
  look->_TextProgress = UiParts::Label(t, "Progress", {200, 30}, {-50, -18});
  return look;
}

// May be called again with another grade: both active-only parts are switched on or off each time,
// so nothing of an earlier active grade stays visible.
void UIQuestInfoPanelTabFulfillActiveState::Set(const KVNF::QuestSubTab& subtab) {
  UiParts::SetText(_TextGrade.Get(), StringsFace::Text(subtab.title()));
  // The text is set for every status; only its visibility depends on the grade being active.
  UiParts::SetText(_TextProgress.Get(), StringsFace::Text("Quest_repeat_Inprogress"));
  const bool active = subtab.status() == QuestSubTabStatus::ACTIVE;
  if (engine::Text* progress = _TextProgress.Get()) UiParts::Show(progress->sceneObject(), active);
  if (engine::Image* deco = _ImageDoingDeco.Get()) UiParts::Show(deco->sceneObject(), active);
}
