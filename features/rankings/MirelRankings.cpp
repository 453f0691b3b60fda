#include "features/rankings/MirelRankings.h"

#include "data/rows/GameDimensionData.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/rankings/ui/UIRankingOrdealRewardPopup.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

MirelRankings::MirelRankings() {
  engine::TemplateRegistry::Register(UIRankingPanel::kBuilder,
                                     [](engine::SceneObject& root, const engine::TemplateParams&) {
                                       root.ReplaceTransform<engine::RectTransform>();
                                       UIRankingPanel::BuildTemplate(root);
                                     });
  UIRankingPanel::Register();
  engine::TemplateRegistry::Register(UIRankingOrdealRewardPopup::kBuilder,
                                     [](engine::SceneObject& root, const engine::TemplateParams&) {
                                       root.ReplaceTransform<engine::RectTransform>();
                                       UIRankingOrdealRewardPopup::BuildTemplate(root);
                                     });
  Core::UI::Manager::Register<UIRankingOrdealRewardPopup>();
}

MirelRankings::~MirelRankings() {
  UIRankingOrdealRewardPopup::CloseAll(true);
  UIRankingPanel::ReleaseDefault();
  manager_.Shutdown();
}

void MirelRankings::Start() {
  GameDimensionData::ReadAllCaches();
  manager_.Init();
}

bool MirelRankings::TryGetRankingStatus(int rankingType, PvpFace::RankingStatus& out) {
  float remain = 0;
  const bool known = manager_.TryGetRankingStatus(rankingType, out.status, out.statusText, remain);
  out.remainSeconds = static_cast<std::int64_t>(remain);
  return known;
}

void MirelRankings::OpenRankingPanel() { UIContentsTopbar::PushContents<UIRankingPanel>(); }
