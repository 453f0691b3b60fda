#include "features/pvp/ui/UIPvPInfoPopup.h"

#include <string>

#include "core/MirelClock.h"
#include "data/rows/GamePvpData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/PvpOpenTime.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "features/pvp/ui/UIViewPvpRewardInformation.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UIGradeIcon.h"
#include "ui/widgets/display/ContestLook.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

using namespace UI::PVP;

namespace {

constexpr const char* kTabKeys[] = {"pvpUI_myInfo", "pvpUI_reward", "pvpUI_seasonInfo"};

std::string GradeName(int grade) {
  const GamePvpData::Ptr row = GamePvpData::Find(grade);
  return StringsFace::Text(row ? std::string(row->name) : std::string("pvpUI_unknownRanking"));
}

}  // namespace

void UIPvPInfoPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({900, 640});
  auto* popup = root.AddComponent<UIPvPInfoPopup>();
  engine::Transform* t = UiParts::Panel(root.transform(), "_body", {900, 640}, {0, 0}, ContestLook::Panel(0.97f))
                             ->sceneObject()
                             ->transform();
  popup->_title = UiParts::RichLabel(t, "_title", {600, 50}, {0, 280}, 30);
  popup->_closeButton = UiParts::CaptionButton(t, "_closeButton", {60, 50}, {410, 280}, ContestLook::kButton,
                                               "_closeButtonLabel", ContestLook::kCaptionFont);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "_tab" + std::to_string(i);
    popup->_tabs.emplace_back(UiParts::CaptionButton(t, name.c_str(), {220, 50}, {-240.0f + 240 * i, 220},
                                                     ContestLook::kButton, name + "Label", ContestLook::kCaptionFont));
  }
  engine::SceneObject* mine = UiParts::Rect(t, "_myInfo", {800, 360}, {0, -20});
  popup->_current = UiParts::RichLabel(mine->transform(), "_current", {760, 60}, {0, 100}, 26);
  popup->_best = UiParts::RichLabel(mine->transform(), "_best", {760, 60}, {0, 20}, 26);
  popup->_previous = UiParts::RichLabel(mine->transform(), "_previous", {760, 60}, {0, -60}, 26);
  popup->_currentIcon = UIGradeIcon::On(*UiParts::Rect(mine->transform(), "_currentIcon", {56, 56}, {-360, 100}));
  popup->_bestIcon = UIGradeIcon::On(*UiParts::Rect(mine->transform(), "_bestIcon", {56, 56}, {-360, 20}));
  popup->_previousIcon = UIGradeIcon::On(*UiParts::Rect(mine->transform(), "_previousIcon", {56, 56}, {-360, -60}));
  popup->_rewards = UIViewPvpRewardInformation::Build(t, "_rewards");
  engine::SceneObject* season = UiParts::Rect(t, "_seasonInfo", {800, 360}, {0, -20});
  popup->_seasonLabel = UiParts::RichLabel(season->transform(), "_seasonLabel", {760, 50}, {0, 120}, 28);
  for (int i = 0; i < kOpenTimeSlots; ++i) {
    const std::string name = "_openTime" + std::to_string(i);
    popup->_openTimes.emplace_back(
        UiParts::RichLabel(season->transform(), name.c_str(), {760, 44}, {0, 50.0f - 50 * i}, 22));
  }
  popup->_pages = {mine, popup->_rewards->sceneObject(), season};
  popup->_seasonRemain = UiParts::RichLabel(t, "_seasonRemain", {300, 36}, {-250, -270}, 22);
  popup->_gaugeText = UiParts::RichLabel(t, "_gaugeText", {300, 36}, {200, -270}, 22);
  popup->_gauge = UiParts::Panel(t, "_gauge", {700, 14}, {0, -240}, ContestLook::Panel(1.0f))
                      ->sceneObject()
                      ->AddComponent<engine::Slider>();
  root.SetActive(wasActive);
}

UIPvPInfoPopup* UIPvPInfoPopup::Show(int index) {
  UIPvPInfoPopup* popup = CreateOrGetDefault();
  if (!popup) return nullptr;
  popup->sceneObject()->SetActive(true);
  const MirelPvpDataContext::PvPData& data = MirelPvpDataContext::Instance().pvpData;
  popup->_startup = data.realtimeSinceStartup;
  popup->_remainSec = data.remain_sec;
  if (data.ticket_count) {
    popup->SetOpenTimes({data.ticket_count->open_time().begin(), data.ticket_count->open_time().end()});
  }
  popup->ShowPage(index);
  PlatformFace::PlayIfPresent("event:/se2d/ui/ui_popup_open");
  return popup;
}

void UIPvPInfoPopup::Hide() {
  UIPvPInfoPopup* popup = GetDefault();
  if (!popup) return;
  popup->sceneObject()->SetActive(false);
  ReleaseDefault();
  PlatformFace::PlayIfPresent("event:/es2d/ui/UI_window_close");
}

bool UIPvPInfoPopup::IsShow() {
  const UIPvPInfoPopup* popup = GetDefault();
  return popup && popup->sceneObject()->activeSelf();
}

void UIPvPInfoPopup::Awake() {
  for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
    engine::Button* tab = _tabs[i].Get();
    if (!tab) continue;
    UiParts::Write(tab->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<engine::RichTextLabel>(),
                   kTabKeys[i]);
    engine::Ref<UIPvPInfoPopup> self(this);
    tab->onClick.Add([self, i] {
      if (UIPvPInfoPopup* popup = self.Get()) popup->ShowPage(i);
    });
  }
  if (engine::Button* close = _closeButton.Get()) close->onClick.Add([] { Hide(); });
}

void UIPvPInfoPopup::ShowPage(int index) {
  _page = index;
  UiParts::Write(_title.Get(), kTabKeys[index < 0 || index > 2 ? 0 : index]);
  for (int i = 0; i < static_cast<int>(_pages.size()); ++i) UiParts::Show(_pages[i].Get(), i == index);
  const UIPvPPanel* window = UIPvPPanel::GetDefault();
  const GamePvpTypeData::ConstPtr type = window ? window->SelectPvpType() : nullptr;
  if (index == 0) {
    ShowMyInfo(nullptr);
    MirelPvpManager* manager = MirelPvpManager::Get();
    if (manager && type) {
      engine::Ref<UIPvPInfoPopup> self(this);
      manager->SendPvpRankOfBest(type->key, [self](const KVNF::sc_pvp_best_rank_res& reply) {
        if (UIPvPInfoPopup* popup = self.Get()) popup->ShowMyInfo(&reply);
      });
    }
  } else if (index == 1) {
    // The reward page shows the window's PvP type.
    if (UIViewPvpRewardInformation* rewards = _rewards.Get()) rewards->SetPvpType(type);
  } else if (index == 2) {
    SetSeasonInfo();
  }
}

std::string UIPvPInfoPopup::GradeLine(const char* captionKey, float points, int grade) {
  return StringsFace::Text(captionKey) + "  " + GradeName(grade) + "  " + std::to_string(static_cast<int>(points));
}

void UIPvPInfoPopup::ShowMyInfo(const KVNF::sc_pvp_best_rank_res* reply) {
  const MirelPvpDataContext& context = MirelPvpDataContext::Instance();
  UiParts::SetText(_current.Get(), GradeLine("pvpUI_current_ranking", context.pvpData.point, context.pvpData.rank));
  if (UIGradeIcon* icon = _currentIcon.Get()) icon->SetGrade(context.pvpData.rank);
  if (!reply) return;
  const MirelPvpDataContext::PvPBestRecord& best = context.bestRecord;
  UiParts::SetText(_best.Get(), GradeLine("pvpUI_current_highscore", best.curBestPoint, best.curBestRank));
  UiParts::SetText(_previous.Get(), GradeLine("pvpUI_last_highscore", best.prevBestPoint, best.prevBestRank));
  if (UIGradeIcon* icon = _bestIcon.Get()) icon->SetGrade(best.curBestRank);
  if (UIGradeIcon* icon = _previousIcon.Get()) icon->SetGrade(best.prevBestRank);
}

void UIPvPInfoPopup::SetSeasonInfo() {
  const MirelPvpDataContext& context = MirelPvpDataContext::Instance();
  UiParts::SetText(_seasonLabel.Get(), context.ranking.status == 2
                                           ? CompositeFormat::Format("S{0}", {context.ranking.season})
                                           : std::string("-"));
  if (engine::Slider* gauge = _gauge.Get()) {
    gauge->SetValue(static_cast<float>(context.pvpData.remain_sec) / static_cast<float>(kWeekSeconds));
  }
}

void UIPvPInfoPopup::SetOpenTimes(const std::vector<KVNF::PvpStageOpenTime>& times) {
  const DateTime now = DateTime::Now();
  for (std::size_t i = 0; i < _openTimes.size(); ++i) {
    engine::RichTextLabel* slot = _openTimes[i].Get();
    if (!slot) continue;
    UiParts::Show(slot->sceneObject(), i < times.size());
    if (i >= times.size()) continue;
    const PvpOpenTime open = PvpOpenTime::From(times[i]);
    slot->SetText((open.IsOpenAt(now) ? "> " : "  ") + open.Text("pvpUI_openTime"));
  }
}

void UIPvPInfoPopup::Update() {
  const int status = MirelPvpDataContext::Instance().pvpData.pvp_status;
  if (status == 2) {
    UiParts::Write(_seasonRemain.Get(), "comn_checking");
    UiParts::SetText(_gaugeText.Get(), "-");
    return;
  }
  if (status != 1 && status != 3) return;
  UiParts::Write(_seasonRemain.Get(), status == 1 ? "pvpUI_seasontime_text" : "pvpUI_calculation");
  const auto elapsed = static_cast<std::int64_t>(MirelClock::RealtimeSinceStartup() - _startup);
  const std::int64_t left = _remainSec - elapsed;
  if (left <= 0) return;
  UiParts::WriteFormat(_gaugeText.Get(), "pvpUI_rank_next", {MirelUtil::GetTimeString(left)});
  if (engine::Slider* gauge = _gauge.Get()) gauge->SetValue(GaugeFill(left));
}
