/*
 * Shows the player's current, best and previous-season grades as one page of the information
 * popup. Show only sends a request for the PvP window's selected type; the answer calls
 * SetBestRecords, which writes the labels and icons from the shared PvP data and then makes the
 * page visible.
 */
#include "features/pvp/ui/UIPvPMyInfo.h"

#include "data/rows/GamePvpData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UIGradeIcon.h"

namespace {

// The row's name is itself a string key, so a known grade and the fallback for an unknown one go
// through the same text lookup.
std::string GradeName(int grade) {
  const GamePvpData::Ptr row = GamePvpData::Find(grade);
  return StringsFace::Text(row ? std::string(row->name) : std::string("pvpUI_unknownRanking"));
}

}  // namespace

UIPvPMyInfo* UIPvPMyInfo::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_myInfo", {800, 360}, {0, -20});
  auto* page = root->AddComponent<UIPvPMyInfo>();
  engine::Transform* t = root->transform();
  page->_root = root;
  // The two backgrounds cover the same rectangle; SetBestRecords shows one and hides the other.
  page->_activeBg = UiParts::Rect(t, "_activeBg", {800, 80}, {0, 100});
  page->_activeBg->AddComponent<engine::Image>();
  page->_inactiveBg = UiParts::Rect(t, "_inactiveBg", {800, 80}, {0, 100});
  page->_inactiveBg->AddComponent<engine::Image>();
  page->_currentCaption = UiParts::RichLabel(t, "_currentCaption", {300, 30}, {-200, 150}, 22);
  page->_myRankingCaption = UiParts::RichLabel(t, "_myRankingCaption", {300, 30}, {200, 150}, 22);
  page->_current = UiParts::RichLabel(t, "_current", {760, 60}, {0, 100}, 26);
  page->_best = UiParts::RichLabel(t, "_best", {760, 60}, {0, 20}, 26);
  page->_previous = UiParts::RichLabel(t, "_previous", {760, 60}, {0, -60}, 26);
  page->_currentIcon = UIGradeIcon::On(*UiParts::Rect(t, "_currentIcon", {56, 56}, {-360, 100}));
  page->_bestIcon = UIGradeIcon::On(*UiParts::Rect(t, "_bestIcon", {56, 56}, {-360, 20}));
  page->_previousIcon = UIGradeIcon::On(*UiParts::Rect(t, "_previousIcon", {56, 56}, {-360, -60}));
  return page;
}

void UIPvPMyInfo::Show() {
  // The popup has just made this same object visible, so the first request hides it again until
  // there are records to show. Later requests leave the earlier records on view while the answer
  // is awaited.
  if (!_shownOnce) {
    _shownOnce = true;
    UiParts::Show(_root.Get(), false);
  }
  const UIPvPPanel* window = UIPvPPanel::GetDefault();
  const GamePvpTypeData::ConstPtr type = window ? window->SelectPvpType() : nullptr;
  MirelPvpManager* manager = MirelPvpManager::Get();
  // Without a manager or a selected type nothing is sent, and a page that has had no records yet
  // stays hidden.
  if (!manager || !type) return;
  // The answer may come after the page is gone, so the handler holds a Ref and tests it before
  // use.
  engine::Ref<UIPvPMyInfo> self(this);
  manager->SendPvpRankOfBest(type->key, [self](const KVNF::sc_pvp_best_rank_res& reply) {
    if (UIPvPMyInfo* page = self.Get()) page->SetBestRecords(reply);
  });
}

std::string UIPvPMyInfo::GradeLine(const char* captionKey, float points, int grade) {
  // The cast drops the fraction, so 1234.9 points read 1234.
  return StringsFace::Text(captionKey) + "  " + GradeName(grade) + "  " + std::to_string(static_cast<int>(points));
}

void UIPvPMyInfo::SetBestRecords(const KVNF::sc_pvp_best_rank_res& /*reply*/) {
  // The reply only signals that the records are in. The figures come from the shared context,
  // which must already hold them when this runs.
  const MirelPvpDataContext& context = MirelPvpDataContext::Instance();
  UiParts::Write(_currentCaption.Get(), "pvpUI_current_ranking");
  UiParts::Write(_myRankingCaption.Get(), "pvpUI_myRanking");
  // Truncated before the test, so 0.5 points count as none and show the inactive background.
  const int points = static_cast<int>(context.pvpData.point);
  UiParts::Show(_activeBg.Get(), points > 0);
  UiParts::Show(_inactiveBg.Get(), points <= 0);
  UiParts::SetText(_current.Get(), GradeLine("pvpUI_current_ranking", context.pvpData.point, context.pvpData.rank));
  if (UIGradeIcon* icon = _currentIcon.Get()) icon->SetGrade(context.pvpData.rank);
  const MirelPvpDataContext::PvPBestRecord& best = context.bestRecord;
  UiParts::SetText(_best.Get(), GradeLine("pvpUI_current_highscore", best.curBestPoint, best.curBestRank));
  UiParts::SetText(_previous.Get(), GradeLine("pvpUI_last_highscore", best.prevBestPoint, best.prevBestRank));
  if (UIGradeIcon* icon = _bestIcon.Get()) icon->SetGrade(best.curBestRank);
  if (UIGradeIcon* icon = _previousIcon.Get()) icon->SetGrade(best.prevBestRank);
  // Shown last, once the texts and icons are filled.
  UiParts::Show(_root.Get(), true);
}
