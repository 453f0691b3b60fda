/*
 * Presents one fight's result: outcome, rank change, points and reward icons. Set stores the
 * result and draws its final values, then the show animation starts, either from Set or, on the
 * first showing, from Start. Two clocks run side by side from there: a routine that times the
 * sounds, and Update, which counts the points from their old to their new values. Both read the
 * result Set stored, so Set has to come before the animation for it to show anything meaningful.
 * Reward icons are pooled and reused when Set is called again.
 */
#include "features/pvp/hud/UIHUDPvPResult.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GamePvpData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/itemicon/ItemIconCell.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/CompositeFormat.h"

namespace UI::HUD::Pvp {

namespace {

constexpr float kItemSize = 80.0f;

void ShowRank(const engine::Ref<engine::Image>& image, int rank) {
  if (engine::Image* target = image.Get()) target->SetSprite(MirelIconCache::GetRankSprite(rank));
}

// The tolerance is relative to the larger value: 100 and 101 differ by 1, far above 0.000101, so
// they count as different. Two zeros are equal, since 0 <= 0 holds.
bool ApproximatelyEqual(float a, float b) {
  return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

void UIHUDPvPResult::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIHUDPvPResult>();
  // The dim area is larger than the 1280 by 720 frame and carries the button that closes the view.
  view->_dimButton = UiParts::Panel(root.transform(), "_dim", {2560, 1440}, {0, 0}, UITheme::VioletPanel(0.6f))
                         ->sceneObject()
                         ->AddComponent<engine::Button>();
  engine::Transform* body = UiParts::Panel(root.transform(), "_panel", {800, 560}, {0, 0}, UITheme::VioletPanel(0.95f))
                                ->sceneObject()
                                ->transform();
  view->_resultLabel = UiParts::RichLabel(body, "_resultLabel", {700, 80}, {0, 220}, 56);
  view->_beforeRank = UiParts::Panel(body, "_beforeRank", {96, 96}, {-200, 140}, UITheme::VioletPanel(1.0f));
  view->_arrow = UiParts::Panel(body, "_arrow", {60, 30}, {0, 140}, UITheme::VioletPanel(0.8f));
  view->_currentRank = UiParts::Panel(body, "_currentRank", {96, 96}, {200, 140}, UITheme::VioletPanel(1.0f));
  view->_totalLabel = UiParts::RichLabel(body, "_totalLabel", {500, 40}, {-60, 80}, 28);
  view->_addLabel = UiParts::RichLabel(body, "_addLabel", {160, 40}, {280, 80}, 28);
  engine::SceneObject* pvp = UiParts::Rect(body, "_pvpRewardGroup", {360, 260}, {-190, -120});
  view->_pvpRewardGroup = pvp;
  view->_pvpRewardCaption = UiParts::RichLabel(pvp->transform(), "_pvpRewardCaption", {360, 36}, {0, 110}, 22);
  engine::SceneObject* rankUp = UiParts::Rect(body, "_rankUpGroup", {360, 260}, {190, -120});
  view->_rankUpGroup = rankUp;
  view->_rankUpCaption = UiParts::RichLabel(rankUp->transform(), "_rankUpCaption", {360, 36}, {0, 110}, 22);
  view->_pvpRewardItemParent = UiParts::Rect(pvp->transform(), "_pvpRewardItems", {360, 200}, {0, -10})->transform();
  view->_rankUpItemParent = UiParts::Rect(rankUp->transform(), "_rankUpItems", {360, 200}, {0, -10})->transform();
  view->_tooltipAnchor = UiParts::Rect(body, "_tooltipAnchor", {10, 10}, {0, -40})->transform();
  root.SetActive(wasActive);
}

void UIHUDPvPResult::Awake() {
  UiParts::Write(_rankUpCaption.Get(), "pvpHUD_reward_rankup");
  UiParts::Write(_pvpRewardCaption.Get(), "pvpHUD_reward_pvp");
  engine::Ref<UIHUDPvPResult> self(this);
  if (engine::Button* dim = _dimButton.Get()) {
    dim->onClick.Add([self] {
      if (UIHUDPvPResult* view = self.Get()) view->Close();
    });
  }
}

std::string UIHUDPvPResult::AdditionText(float value) {
  // Zero gets a plus too; a negative number gets no prefix because it brings its own minus.
  return CompositeFormat::Format("{0}{1}", {value >= 0 ? "+" : "", value});
}

// Returns a pattern, not finished text: ShowTotal fills in the points. Without a row for the rank,
// the pattern has no grade name in front.
std::string UIHUDPvPResult::TotalFormat(int rank) {
  const GamePvpData::Ptr row = GamePvpData::Find(rank);
  const std::string points = StringsFace::Text("pvpUI_pvpLP");
  return row ? StringsFace::Text(row->name) + " " + points : points;
}

UIHUDPvPResult* UIHUDPvPResult::Set(const KVNF::PCControlPvp_Result& result,
                                    const std::vector<KVNF::PvpFirstRewardInfo>& first_rank_up_reward,
                                    int pvpTypeKey) {
  // Stored first, because ShowPoints and the text helpers below read the rank and points from this
  // copy.
  _pcControlPvpResult = result;
  switch (result.result()) {
    case 1:
      PlatformFace::PlayIfPresent("event:/se2d/pvp/win");
      UiParts::Write(_resultLabel.Get(), "pvpHUD_win");
      break;
    case 2:
      PlatformFace::PlayIfPresent("event:/se2d/pvp/lose");
      UiParts::Write(_resultLabel.Get(), "pvpHUD_lose");
      break;
    case 3:
      UiParts::Write(_resultLabel.Get(), "pvpHUD_draw");
      break;
    default: break;
  }
  _rankChangeViewCount = 0;
  _isRankChange = result.rank_change() != 0;
  UiParts::Show(_arrow.Get() ? _arrow->sceneObject() : nullptr, _isRankChange);
  UiParts::Show(_beforeRank.Get() ? _beforeRank->sceneObject() : nullptr, _isRankChange);
  // The old rank is worked back from the new one: rank 5 with a change of 2 came from 3, with a
  // change of -1 from 6.
  ShowRank(_beforeRank, result.rank() - result.rank_change());
  ShowRank(_currentRank, result.rank());
  ShowPoints(result.add_point(), result.total_point());

  std::vector<const KVNF::InvenItem*> rewards;
  // The list holds pointers into the caller's message, which is enough because ShowItems copies
  // each item before Set returns.
  for (const KVNF::InvenItem& item : result.add_list()) rewards.push_back(&item);
  _rewaldCount = static_cast<int>(rewards.size());
  UiParts::Show(_pvpRewardGroup.Get(), _rewaldCount > 0);
  // Old icons go back to the pool before new ones are placed. This also empties both lists, whose
  // sizes decide the next free place.
  ReturnItems();
  ShowItems(_pvpRewardItemParent.Get(), _pvpRewardItems, rewards);
  UiParts::Show(_rankUpGroup.Get(), !first_rank_up_reward.empty());
  // One row of icons after another; each icon's index is its place in its own grade's list.
  for (const KVNF::PvpFirstRewardInfo& entry : first_rank_up_reward) {
    std::vector<const KVNF::InvenItem*> rankUp;
    for (const KVNF::InvenItem& item : entry.first_reward_list()) rankUp.push_back(&item);
    ShowItems(_rankUpItemParent.Get(), _rankUpItems, rankUp);
  }

  KVNF::cs_ui_interaction_push report;
  report.set_context(0);
  report.set_ui_tagid("pvp_result");
  report.set_event_type(pvpTypeKey);
  MirelNetworkFieldServer::SendUIInteractionPush(report);
  // Before Start has run, Start plays the animation itself; later calls to Set have to replay it
  // here.
  if (_started) PlayShowAnimation();
  return this;
}

void UIHUDPvPResult::Start() {
  _started = true;
  PlayShowAnimation();
}

void UIHUDPvPResult::PlayShowAnimation() {
  // A routine still running from an earlier result is stopped, or its remaining sounds would mix
  // with the new ones.
  if (_showAnimation.IsRunning()) StopRoutine(_showAnimation);
  _showAnimation = StartRoutine(ShowAnimation());
}

engine::Routine UIHUDPvPResult::ShowAnimation() {
  OnPointAnimation(kPointSeconds);
  // Elapsed time is carried through both loops, so the times in kRankInAt and kRewardOutAt count
  // from the start of the animation, not from the previous sound. A time already passed fires
  // without waiting another frame.
  float elapsed = 0;
  for (float at : kRankInAt) {
    while (elapsed < at) {
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime();
    }
    OnPlaySoundRank();
  }
  while (elapsed < kRewardOutAt) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  OnPlaySoundRewardOut();
}

void UIHUDPvPResult::ReturnItems() {
  for (auto* shown : {&_pvpRewardItems, &_rankUpItems}) {
    for (engine::Ref<engine::SceneObject>& item : *shown) {
      // An icon whose object is gone is dropped here and doesn't enter the pool.
      if (!item) continue;
      item->SetActive(false);
      _poolItem.push_back(item);
    }
    shown->clear();
  }
}

engine::SceneObject* UIHUDPvPResult::TakeItem(engine::Transform* parent) {
  engine::Ref<engine::SceneObject> item;
  // Takes from the end of the pool and discards dead entries until a live one turns up; a new cell
  // is built just when none is left.
  while (!item && !_poolItem.empty()) {
    item = _poolItem.back();
    _poolItem.pop_back();
  }
  if (!item) item = UiParts::Rect(parent, "UIInvenItem", {kItemSize, kItemSize}, {0, 0});
  // A pooled cell may come from the other reward group, so it is moved under the asked parent and
  // put last.
  item->transform()->SetParent(parent, false);
  item->transform()->SetAsLastSibling();
  item->SetActive(true);
  return item.Get();
}

void UIHUDPvPResult::ShowItems(engine::Transform* parent, std::vector<engine::Ref<engine::SceneObject>>& shown,
                               const std::vector<const KVNF::InvenItem*>& items) {
  if (!parent) return;
  const float left = -(kItemSize + 8) * 1.5f;
  for (std::size_t i = 0; i < items.size(); ++i) {
    engine::SceneObject* cell = TakeItem(parent);
    // The place counts all icons already in this list, so a second grade's items continue after
    // the first's, while i starts again at 0.
    const std::size_t place = shown.size();
    const auto column = static_cast<float>(place % 4);
    const auto line = static_cast<float>(place / 4);
    if (engine::RectTransform* rect = engine::RectTransform::Of(cell)) {
      rect->SetAnchoredPosition({left + (kItemSize + 8) * column, 50 - (kItemSize + 8) * line});
    }
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(*items[i]);
    ItemIconCell icon(*cell);
    if (icon.Show(std::move(copy))) {
      UIInvenItem* widget = icon.Icon();
      widget->Index = static_cast<int>(i);
      widget->SetPreset(InvenItemIconPreset::ClearReward);
      widget->SetUseTooltip(true, _tooltipAnchor.Get(), false);
    }
    // The cell is listed even when its icon couldn't be shown, so ReturnItems can collect it.
    shown.emplace_back(cell);
  }
}

void UIHUDPvPResult::ShowPoints(float add, float total) {
  // Visibility follows the stored result and not the number drawn, so the label stays on while its
  // count runs down to 0.
  UiParts::Show(_addLabel.Get() ? _addLabel->sceneObject() : nullptr, _pcControlPvpResult.add_point() != 0);
  ShowAddition(add);
  ShowTotal(total);
}

void UIHUDPvPResult::ShowAddition(float add) {
  // Remembers what the label shows; Update compares against it to tell whether a new number is
  // due.
  _shownAdd = add;
  UiParts::SetText(_addLabel.Get(), AdditionText(add));
}

void UIHUDPvPResult::ShowTotal(float total) {
  _shownTotal = total;
  UiParts::SetText(_totalLabel.Get(), CompositeFormat::Format(TotalFormat(_pcControlPvpResult.rank()), {total}));
}

void UIHUDPvPResult::OnPointAnimation(float duration) {
  _pointDuration = duration;
  _pointTime = 0;
  _pointPlaying = true;
}

void UIHUDPvPResult::Update() {
  if (!_pointPlaying) return;
  _pointTime += engine::Time::deltaTime();
  // A duration of zero or less gives 1 at once, so the count ends in a single frame.
  const float t = _pointDuration > 0 ? std::min(1.0f, _pointTime / _pointDuration) : 1.0f;
  const float eased = engine::Easing::Evaluate(engine::Ease::InOutQuad, t);
  const float add = _pcControlPvpResult.add_point();
  const float total = _pcControlPvpResult.total_point();
  // The gain drains into the total: with 20 added and a new total of 120, halfway shows 10 and
  // 110, the end 0 and 120. Both are rounded down separately, so they can change on different
  // frames: at 0.02 the gain is already 19 while the total is still 100.
  const float nextAdd = std::floor(add + (0 - add) * eased);
  const float nextTotal = std::floor((total - add) + add * eased);
  // The two counts tick on their own: each whole-number change of either one is heard.
  if (!ApproximatelyEqual(nextAdd, _shownAdd)) {
    PlatformFace::PlayIfPresent("event:/se2d/pvp/point_count");
    ShowAddition(nextAdd);
  }
  if (!ApproximatelyEqual(nextTotal, _shownTotal)) {
    PlatformFace::PlayIfPresent("event:/se2d/pvp/point_count");
    ShowTotal(nextTotal);
  }
  // Cleared after the last values are drawn, so the labels end on the exact final numbers.
  if (t >= 1.0f) _pointPlaying = false;
}

void UIHUDPvPResult::OnPlaySoundRank() {
  // With a rank change each call is heard. Without one, the counter rises per call and the sound
  // starts with the third; Set puts it back to 0.
  if (_isRankChange || ++_rankChangeViewCount >= 3) PlatformFace::PlayIfPresent("event:/se2d/pvp/reward_in");
}

void UIHUDPvPResult::OnPlaySoundRewardOut() {
  if (_rewaldCount > 0) PlatformFace::PlayIfPresent("event:/se2d/pvp/reward_out");
}

}  // namespace UI::HUD::Pvp
