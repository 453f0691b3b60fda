#include "features/rankings/MirelRankings.h"

#include "data/rows/GameDimensionData.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/rankings/ui/UIOrdealRankingRewardPanel.h"
#include "features/rankings/ui/UIRankingDimensionDetail.h"
#include "features/rankings/ui/UIRankingOrdealRewardPopup.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

// The built-in template of T under its builder's name.
template <class T>
void RegisterBuilder() {
  engine::TemplateRegistry::Register(T::kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    T::BuildTemplate(root);
  });
}

}  // namespace

MirelRankings::MirelRankings() {
  RegisterBuilder<UIRankingPanel>();
  UIRankingPanel::Register();
  RegisterBuilder<UIRankingDimensionDetail>();
  UIRankingDimensionDetail::Register();
  RegisterBuilder<UIRankingOrdealRewardPopup>();
  Core::UI::Manager::Register<UIRankingOrdealRewardPopup>();
  RegisterBuilder<UIOrdealRankingRewardPanel>();
  UIOrdealRankingRewardPanel::Register();
}

MirelRankings::~MirelRankings() {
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
  out.remainSeconds = static_cast<std::int64_t>(remain);
  return known;
}

void MirelRankings::OpenRankingPanel() { UIContentsTopbar::PushContents<UIRankingPanel>(); }
