#include "features/worldmap/panel/UIWorldMapRecommendStaff.h"

#include "data/rows/GameTowerStageData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

UIWorldMapRecommendStaff* UIWorldMapRecommendStaff::Build(engine::SceneObject& object) {
  const bool wasActive = object.activeSelf();
  object.SetActive(false);
  auto* staff = object.AddComponent<UIWorldMapRecommendStaff>();
  staff->_recommendStaffTitleText = UiParts::MarkupLabel(object.transform(), "_recommendStaffTitleText", {200, 28},
                                                         {-100, 0});
  staff->_recommendStaffText = UiParts::MarkupLabel(object.transform(), "_recommendStaffText", {120, 28}, {80, 0});
  staff->_recommendStaffText->sceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  object.SetActive(wasActive);
  return staff;
}

void UIWorldMapRecommendStaff::InitControl() {
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(_recommendStaffTitleText, StringsFace::Text("map_boss_recomstaff"));
}

void UIWorldMapRecommendStaff::Start() { StartRoutine(Relayout()); }

engine::Routine UIWorldMapRecommendStaff::Relayout() {
  engine::ContentSizeFitter* fitter =
      _recommendStaffText ? _recommendStaffText->sceneObject()->GetComponent<engine::ContentSizeFitter>() : nullptr;
  if (!fitter) co_return;
  engine::Ref<engine::ContentSizeFitter> kept(fitter);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::Unconstrained);
  co_await engine::NextFrame();
  if (kept) kept->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

void UIWorldMapRecommendStaff::Show(int ttowerKey, int floor) {
  InitControl();
  _towerKey = ttowerKey;
  _floor = floor;
  GameTowerStageData::Ptr row = GameTowerStageData::Find_Single(ttowerKey, floor);
  if (!row) {
    Hide();
    return;
  }
  sceneObject()->SetActive(true);
  UiParts::SetText(_recommendStaffText,
                   CompositeFormat::Format(StringsFace::Text("map_boss_recomstaff_num"), {row->recomstaff}));
}

void UIWorldMapRecommendStaff::Hide() { sceneObject()->SetActive(false); }

bool UIWorldMapRecommendStaff::IsShow() const { return sceneObject()->activeSelf(); }
