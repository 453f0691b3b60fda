/*
 * Ties the rankings' windows and their manager to one lifetime: the constructor registers the
 * templates and windows, the destructor takes the windows down and then shuts the manager down.
 * Start has to follow once the scene runs, as it reads the dimension rows and starts the manager.
 * The status query is passed on to the manager in the form the PvP face uses.
 */
#include "features/rankings/MirelRankings.h"

#include "data/rows/GameDimensionData.h"
#include "engine/core/SceneObject.h"
#include "features/rankings/ui/UIOrdealRankingRewardPanel.h"
#include "features/rankings/ui/UIRankingDimensionDetail.h"
#include "features/rankings/ui/UIRankingOrdealRewardPopup.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

using Core::UI::ViewTemplates;

MirelRankings::MirelRankings() {
  ViewTemplates::Register<UIRankingPanel>();
  UIRankingPanel::Register();
  ViewTemplates::Register<UIRankingDimensionDetail>();
  UIRankingDimensionDetail::Register();
  ViewTemplates::Register<UIRankingOrdealRewardPopup>();
  Core::UI::Manager::Register<UIRankingOrdealRewardPopup>();
  ViewTemplates::Register<UIOrdealRankingRewardPanel>();
  UIOrdealRankingRewardPanel::Register();
}

MirelRankings::~MirelRankings() {
  // The windows go first, while the manager is still running.
  UIRankingOrdealRewardPopup::CloseAll(true);
  UIRankingDimensionDetail::ReleaseDefault();
  UIOrdealRankingRewardPanel::ReleaseDefault();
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
  // The fraction is cut off, so 59.9 seconds become 59. The output is filled even when the result
  // is false.
  out.remainSeconds = static_cast<std::int64_t>(remain);
  return known;
}

void MirelRankings::OpenRankingPanel() { UIContentsTopbar::PushContents<UIRankingPanel>(); }
