/*
 * Shows the tower reward gauge in play: chest, level, fill, reward summary and a help bubble.
 * Records enter through Add; those with a target id wait in a queue sorted by progress until
 * PlayNext takes the lowest one and animates the gauge to it, while SetDirect and SkipAll show a
 * record at once. SetInfo draws everything that depends on the grade. Two timers, each with its
 * own hash, run the fill animation and the bubble's display time, and OnDestroy stops both.
 */
#include "features/dungeons/ui/tower/UITowerRewardPanel.h"

#include <algorithm>
#include <cmath>

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameTowerContentsDailyData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/ui/tower/UITowerRewardSummaryItem.h"
#include "services/CombatFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kTowerInfoPanel = "UITowerInfoPanel";

// Touches the object only when its state differs, so an effect that is already in the wanted state
// is not toggled again.
void Switch(engine::SceneObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

UITowerRewardPanel* UITowerRewardPanel::Of(engine::SceneObject& panel) {
  // Calling this again on the same panel returns the view it already has, so parts are never built
  // twice.
  if (auto* existing = panel.GetComponent<UITowerRewardPanel>()) return existing;
  auto* p = panel.AddComponent<UITowerRewardPanel>();
  engine::Transform* t = panel.transform();
  p->GaugeImage = UiParts::Panel(t, "GaugeImage", {120, 12}, {20, -22}, UITheme::kNavyPanel);
  // The fill amount shows only on an image of the filled type, so the type and method are set
  // before the first amount.
  p->GaugeImage->SetType(engine::Image::Type::Filled);
  p->GaugeImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
  p->GaugeImage->SetFillAmount(0.0f);
  p->IconImage = UiParts::Panel(t, "IconImage", {48, 48}, {-56, 0}, UITheme::kNavyPanel);
  p->_RewardCountText = UiParts::RichLabel(t, "_RewardCountText", {100, 20}, {20, 14}, 16);
  p->DescText = UiParts::RichLabel(t, "DescText", {160, 20}, {20, -6}, 12);
  p->eff_ui_dungeongauge_ringglow = UiParts::Rect(t, "eff_ui_dungeongauge_ringglow", {60, 60}, {-56, 0});
  p->eff_ui_dungeongauge_ringglow_boss = UiParts::Rect(t, "eff_ui_dungeongauge_ringglow_boss", {60, 60}, {-56, 0});
  p->NoticeBtn = UiParts::Button(t, "NoticeBtn", {24, 24}, {70, 14}, UITheme::kNavyPanel);
  p->TowerInfoBtn = UiParts::Button(t, "TowerInfoBtn", {24, 24}, {70, -14}, UITheme::kNavyPanel);
  engine::SceneObject* bubble = UiParts::Panel(t, "MsgBubble", {240, 60}, {0, 64}, UITheme::kNavyPanel)->sceneObject();
  p->MsgBubble = bubble;
  UiParts::Write(UiParts::RichLabel(bubble->transform(), "MsgText", {220, 50}, {0, 0}, 12), "tower_rewardGauge_help");
  p->MsgCloseBtn = UiParts::Button(bubble->transform(), "MsgCloseBtn", {20, 20}, {110, 20}, UITheme::kNavyPanel);
  engine::SceneObject* summary = UiParts::Rect(t, "_rewardSummaryObj", {200, 48}, {0, -56});
  p->_rewardSummaryObj = summary;
  for (int i = 0; i < kSummaryItems; ++i) {
    const std::string name = "summaryItem" + std::to_string(i);
    // Items start at -75 and follow every 50 units.
    p->_rewardSummaryItems.emplace_back(
        UITowerRewardSummaryItem::Build(summary->transform(), name.c_str(), -75.0f + 50.0f * static_cast<float>(i)));
  }
  // Comes after the parts are made, because Init wires the buttons and hides the bubble and glows.
  p->Init();
  return p;
}

void UITowerRewardPanel::Init() {
  // A second run would add every click listener again and replace the hashes under which running
  // timers are known.
  if (_isInit) return;
  _isInit = true;
  if (MsgBubble) MsgBubble->SetActive(false);
  engine::Ref<UITowerRewardPanel> self(this);
  auto wire = [self](engine::Button* button, UISoundType sound, void (UITowerRewardPanel::*handler)()) {
    // The listener holds a Ref and not the raw panel, so a click arriving after the panel is gone
    // does nothing.
    EngineEventExtensions::AddListener(button, [self, handler] {
      if (UITowerRewardPanel* panel = self.Get()) (panel->*handler)();
    }, sound);
  };
  wire(NoticeBtn.Get(), UISoundType::ButtonClick, &UITowerRewardPanel::OnClickNotice);
  wire(TowerInfoBtn.Get(), UISoundType::ButtonClick, &UITowerRewardPanel::OnClickTowerInfo);
  wire(MsgCloseBtn.Get(), UISoundType::PopupClose, &UITowerRewardPanel::OnClickMsgClose);
  // Separate generated hashes let the fill and the bubble be stopped independently, and keep
  // several panels apart.
  _gaugeAniHash = MirelUtil::GetGuidHashString();
  _msgAniHash = MirelUtil::GetGuidHashString();
  Switch(eff_ui_dungeongauge_ringglow.Get(), false);
  Switch(eff_ui_dungeongauge_ringglow_boss.Get(), false);
}

void UITowerRewardPanel::OnDestroy() {
  MirelTimerEvent::Stop(_gaugeAniHash, true);
  MirelTimerEvent::Stop(_msgAniHash, true);
}

// ---- records ----

int UITowerRewardPanel::CompareGaugeInfo(const KVNF::PCTtowerGauge& a, const KVNF::PCTtowerGauge& b) {
  // The grade difference is weighted before the exp difference is added. Within one grade exp
  // alone decides: 300 against 500 gives -200, so the first record sorts earlier.
  constexpr int kGradeWeight = 10000;
  const int grade = a.reward_grade() - b.reward_grade();
  return (grade != 0 ? MirelUtil::AddWeight(grade, kGradeWeight) : 0) + (a.reward_gauge_exp() - b.reward_gauge_exp());
}

void UITowerRewardPanel::SortQueue() {
  // Lowest progress comes first, so the gauge is played upwards; the stable sort keeps equal
  // records in order of arrival.
  std::stable_sort(_infoList.begin(), _infoList.end(),
                   [](const KVNF::PCTtowerGauge& a, const KVNF::PCTtowerGauge& b) { return CompareGaugeInfo(a, b) < 0; });
}

void UITowerRewardPanel::Hide() {
  sceneObject()->SetActive(false);
  // Dropping the queue keeps records from before the hiding from being played once the panel shows
  // again.
  _infoList.clear();
}

void UITowerRewardPanel::Add(const KVNF::PCTtowerGauge* info) {
  // A null record and the hide status both close the panel, so no record with that status enters
  // the queue.
  if (!info || info->gauge_status() == kStatusHide) return Hide();
  sceneObject()->SetActive(true);
  // A record with a target id only waits here; the display changes when PlayNext is called.
  if (info->target_id() != 0) {
    _infoList.push_back(*info);
    SortQueue();
    return;
  }
  if (_infoList.empty()) return SetDirect(info);
  // A record no trail brings still joins the queue, which keeps its length.
  _infoList.push_back(*info);
  SortQueue();
  // The lowest record makes room, whichever it is. With exp 100 and 300 queued in one grade, a new
  // 500 leaves 300 and 500, and a new 200 leaves 200 and 300.
  _infoList.erase(_infoList.begin());
}

void UITowerRewardPanel::SetDirect(const KVNF::PCTtowerGauge* info) {
  if (!info || info->gauge_status() == kStatusHide) return Hide();
  sceneObject()->SetActive(true);
  SetInfo(*info);
  SetGauge(Ratio(*info));
}

void UITowerRewardPanel::SkipAll() {
  if (!_infoList.empty()) {
    // The last record is the furthest progress. It is copied because SetDirect can reach Hide,
    // which clears the list and would leave a pointer into it dangling.
    const KVNF::PCTtowerGauge last = _infoList.back();
    SetDirect(&last);
  }
  _infoList.clear();
}

void UITowerRewardPanel::PlayNext(int dropType) {
  if (_infoList.empty()) return;
  // Copied before the erase, which would invalidate a reference to the front element.
  const KVNF::PCTtowerGauge info = _infoList.front();
  _infoList.erase(_infoList.begin());
  // Chest and texts change at once; only the fill is animated.
  SetInfo(info);
  PlayGaugeAni(dropType, Ratio(info));
}

float UITowerRewardPanel::Ratio(const KVNF::PCTtowerGauge& info) {
  // A zero maximum shows an empty gauge, or a full one once exp is gained.
  if (info.reward_gauge_max() == 0) return info.reward_gauge_exp() > 0 ? 1.0f : 0.0f;
  // Both sides are converted first: 150 of 200 gives 0.75, where integer division would give 0.
  return static_cast<float>(info.reward_gauge_exp()) / static_cast<float>(info.reward_gauge_max());
}

void UITowerRewardPanel::SetGauge(float value) {
  // NaN needs its own test, because its comparisons are all false and clamp would pass it through.
  if (engine::Image* gauge = GaugeImage.Get()) gauge->SetFillAmount(std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f));
}

float UITowerRewardPanel::GaugeFill() const { return GaugeImage ? GaugeImage->fillAmount() : 0.0f; }

void UITowerRewardPanel::SetIcon(int chestIndex) {
  if (engine::Image* icon = IconImage.Get()) icon->SetSprite(MirelIconCache::GetChestSprite(chestIndex));
}

engine::Sprite* UITowerRewardPanel::IconImageSprite() const { return IconImage ? IconImage->sprite() : nullptr; }

std::string UITowerRewardPanel::RewardText() const { return _RewardCountText ? _RewardCountText->text() : std::string(); }

engine::Vector3 UITowerRewardPanel::GetWorldPosition() const { return transform()->position(); }

void UITowerRewardPanel::SetInfo(const KVNF::PCTtowerGauge& info) {
  if (TowerInfoBtn) TowerInfoBtn->sceneObject()->SetActive(info.gauge_type() == kGaugeTower);
  // Grades count from 0 but are shown from 1, so grade 2 reads as level 3.
  const std::string levelText = UiParts::Format(StringsFace::Text("tower_bossgaugeLv"), {info.reward_grade() + 1});
  std::string descKey;
  if (info.gauge_type() == kGaugeDailyTower) {
    if (_RewardCountText) {
      _RewardCountText->sceneObject()->SetActive(true);
      _RewardCountText->SetText(levelText);
    }
    descKey = "attri_rewardGauge";
    // Chest 1 is the fallback; it stays when there is no manager, no row for this dungeon and
    // grade, or no known sprite index for the row's icon.
    SetIcon(1);
    if (const MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get()) {
      const auto row = GameTowerContentsDailyData::Find_Single(manager->GetCurPlayingDungeonID(), info.reward_grade());
      if (row) {
        const int index = MirelIconCache::GetChestSpriteIndex(row->rewardIcon.str());
        if (index >= 0) SetIcon(index);
      }
    }
  } else if (info.gauge_type() == kGaugeTower) {
    if (_RewardCountText) _RewardCountText->SetText(levelText);
    const int grade = info.reward_grade();
    const bool below = info.reward_gauge_exp() < info.reward_gauge_max();
    // Grades 0 to 2 use their own number for the chest and the text key, so grade 2 gives chest 2
    // and tower_rewardGauge02. Grade 3 does the same only while its exp is below the maximum.
    if (grade >= 0 && grade <= 2) {
      SetIcon(grade);
      descKey = "tower_rewardGauge0" + std::to_string(grade);
    } else if (grade == 3 && below) {
      SetIcon(3);
      descKey = "tower_rewardGauge03";
    } else if (grade == kMaxGrade) {
      SetIcon(4);
      descKey = "tower_rewardGauge04";
      if (_RewardCountText) {
        // Replaces the number written above with the word for the maximum.
        _RewardCountText->SetText(
            UiParts::Format(StringsFace::Text("tower_bossgaugeLv"), {StringsFace::Text("comn_max")}));
      }
      SetGauge(1.0f);
    }
  }
  // When no branch chose a key, the description keeps its earlier text.
  if (!descKey.empty() && DescText) {
    DescText->SetText(UiParts::Format("<size=12><sprite=0 color=#95AACC></size> {0}", {StringsFace::Text(descKey)}));
  }
  ShowRewardSummary(info, info.gauge_type() == kGaugeTower);
}

void UITowerRewardPanel::ShowRewardSummary(const KVNF::PCTtowerGauge& info, bool showParts) {
  const bool has = info.has_reward_simpleinfo();
  if (_rewardSummaryObj) _rewardSummaryObj->SetActive(has);
  // The check for an empty list also protects the unsigned subtraction below, which would wrap
  // around at size 0.
  if (!has || _rewardSummaryItems.empty()) return;
  const KVNF::PCTtowerGauge_RewardSimpleInfo& simple = info.reward_simpleinfo();
  // The last item counts the equipment parts; more base rewards than the
  // other items are not shown.
  const std::size_t baseItems = _rewardSummaryItems.size() - 1;
  // With four items and five base rewards, three are shown and the fourth item is left to the
  // parts.
  const std::size_t shown = std::min<std::size_t>(baseItems, static_cast<std::size_t>(simple.base_rewards_size()));
  for (std::size_t i = 0; i < shown; ++i) {
    if (UITowerRewardSummaryItem* item = _rewardSummaryItems[i].Get()) {
      const KVNF::ItemList& reward = simple.base_rewards(static_cast<int>(i));
      item->SetItem(reward.itemkey(), reward.itemcount());
    }
  }
  if (UITowerRewardSummaryItem* parts = _rewardSummaryItems.back().Get()) {
    parts->SetItem(static_cast<std::int64_t>(simple.parts_count()));
    // SetInfo passes true only for the tower gauge, so the other gauge types hide the parts item.
    parts->sceneObject()->SetActive(showParts);
  }
}

// ---- the fill animation ----

bool UITowerRewardPanel::IsGaugeAniPlaying() const { return MirelTimerEvent::IsPlaying(_gaugeAniHash); }

void UITowerRewardPanel::PlayGaugeAni(int dropType, float rate) {
  MirelTimerEvent::Stop(_gaugeAniHash, false);
  // Starting from the fill now on screen lets a new animation take over from an interrupted one
  // without a jump.
  _gaugeAniStartRate = GaugeFill();
  _gaugeAniEndRate = std::clamp(rate, 0.0f, 1.0f);
  engine::SceneObject* glow = dropType == REWARD_EXP ? eff_ui_dungeongauge_ringglow.Get()
                                                     : eff_ui_dungeongauge_ringglow_boss.Get();
  if (glow) {
    // Off and on again restarts the glow if it is still active from the previous fill.
    glow->SetActive(false);
    glow->SetActive(true);
  }
  engine::Ref<UITowerRewardPanel> self(this);
  MirelTimerEvent::Play(
      this, _gaugeAniHash, 0.0f, kGaugeAniSeconds,
      MirelTimerEvent::UpdateEvent([self](float current, float target) {
        UITowerRewardPanel* panel = self.Get();
        if (!panel) return;
        // Progress from 0 to 1; a zero target counts as finished, which avoids dividing by it.
        const float x = target > 0.0f ? std::clamp(current / target, 0.0f, 1.0f) : 1.0f;
        // A cubic ease-out: fast at first, slow at the end. Half the time gives 0.875, so a fill
        // from 0.2 to 0.6 already stands at 0.55.
        const float e = (x - 1.0f) * (x - 1.0f) * (x - 1.0f) + 1.0f;
        const float fill = panel->_gaugeAniStartRate + (panel->_gaugeAniEndRate - panel->_gaugeAniStartRate) * e;
        panel->SetGauge(std::clamp(fill, 0.0f, 1.0f));
        // Rises to 1 at e = 0.5 and falls back to 0 at e = 1, so the chest swells to 1.2 times its
        // size and returns. At e = 0.875 it is 0.25, a scale of 1.05.
        const float grow = e <= 0.5f ? std::clamp(2.0f * e, 0.0f, 1.0f) : 1.0f - std::clamp(2.0f * e - 1.0f, 0.0f, 1.0f);
        const float scale = 1.0f + 0.2f * grow;
        if (engine::Image* icon = panel->IconImage.Get()) icon->transform()->SetLocalScale({scale, scale, 1.0f});
      }),
      MirelTimerEvent::FinishEvent([self] {
        UITowerRewardPanel* panel = self.Get();
        if (!panel) return;
        // Sets the exact end values, so the result does not depend on where the last update fell.
        panel->SetGauge(panel->_gaugeAniEndRate);
        if (engine::Image* icon = panel->IconImage.Get()) icon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        // Both glows go off, whichever drop type started the animation.
        Switch(panel->eff_ui_dungeongauge_ringglow.Get(), false);
        Switch(panel->eff_ui_dungeongauge_ringglow_boss.Get(), false);
      }));
}

// ---- the help bubble and buttons ----

void UITowerRewardPanel::HideRewardBoxHelpMsg() {
  // The timer has to end along with the bubble: OnClickNotice reads a running timer as an open
  // bubble and would not open it on the next click.
  MirelTimerEvent::Stop(_msgAniHash, true);
  if (MsgBubble) MsgBubble->SetActive(false);
}

void UITowerRewardPanel::OnClickNotice() {
  CombatFace::Get().HideBossAppearTimeGageHelpMessage();
  // Read before the stop, which ends the very timer that marks the bubble as open. A click while
  // it runs therefore does not open the bubble anew.
  const bool wasOpen = MirelTimerEvent::IsPlaying(_msgAniHash);
  MirelTimerEvent::Stop(_msgAniHash, true);
  if (wasOpen) return;
  if (MsgBubble) MsgBubble->SetActive(true);
  engine::Ref<UITowerRewardPanel> self(this);
  // There is nothing to update in between; the timer only delays the hiding by kMsgSeconds.
  MirelTimerEvent::Play(this, _msgAniHash, 0.0f, kMsgSeconds, MirelTimerEvent::UpdateEvent(),
                        MirelTimerEvent::FinishEvent([self] {
                          UITowerRewardPanel* panel = self.Get();
                          if (panel && panel->MsgBubble) panel->MsgBubble->SetActive(false);
                        }));
}

void UITowerRewardPanel::OnClickMsgClose() { HideRewardBoxHelpMsg(); }

void UITowerRewardPanel::OnClickTowerInfo() {
  // A panel type that is already showing is not pushed a second time.
  if (UIContentsTopbar::IsShowType(kTowerInfoPanel)) return;
  UIContentsTopbar::PushContentsOfType(kTowerInfoPanel, {});
}
