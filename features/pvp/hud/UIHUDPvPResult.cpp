#include "features/pvp/hud/UIHUDPvPResult.h"

#include <cmath>
#include <string>

#include "data/rows/GameItemData.h"
#include "data/rows/GamePvpData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/ContestLook.h"
#include "util/CompositeFormat.h"

namespace UI::HUD::Pvp {

namespace {

std::string GradeName(int rank) {
  const GamePvpData::Ptr row = GamePvpData::Find(rank);
  return row ? StringsFace::Text(row->name) : std::to_string(rank);
}

bool ApproximatelyEqual(float a, float b) {
  return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

void UIHUDPvPResult::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIHUDPvPResult>();
  view->_dimButton = UiParts::Panel(root.transform(), "_dim", {2560, 1440}, {0, 0}, ContestLook::Panel(0.6f))
                         ->sceneObject()
                         ->AddComponent<engine::Button>();
  engine::Transform* body = UiParts::Panel(root.transform(), "_panel", {800, 560}, {0, 0}, ContestLook::Panel(0.95f))
                                ->sceneObject()
                                ->transform();
  view->_resultLabel = UiParts::RichLabel(body, "_resultLabel", {700, 80}, {0, 220}, 56);
  view->_beforeRank = UiParts::RichLabel(body, "_beforeRank", {220, 40}, {-200, 140}, 26);
  view->_arrow = UiParts::RichLabel(body, "_arrow", {80, 40}, {0, 140}, 26);
  view->_currentRank = UiParts::RichLabel(body, "_currentRank", {220, 40}, {200, 140}, 26);
  view->_totalLabel = UiParts::RichLabel(body, "_totalLabel", {500, 40}, {-60, 80}, 28);
  view->_addLabel = UiParts::RichLabel(body, "_addLabel", {160, 40}, {280, 80}, 28);
  engine::SceneObject* pvp = UiParts::Rect(body, "_pvpRewardGroup", {360, 260}, {-190, -120});
  view->_pvpRewardGroup = pvp;
  view->_pvpRewardCaption = UiParts::RichLabel(pvp->transform(), "_pvpRewardCaption", {360, 36}, {0, 110}, 22);
  engine::SceneObject* rankUp = UiParts::Rect(body, "_rankUpGroup", {360, 260}, {190, -120});
  view->_rankUpGroup = rankUp;
  view->_rankUpCaption = UiParts::RichLabel(rankUp->transform(), "_rankUpCaption", {360, 36}, {0, 110}, 22);
  for (int i = 0; i < kRewardLines; ++i) {
    const std::string pvpName = "_pvpReward" + std::to_string(i);
    const std::string rankName = "_rankUpReward" + std::to_string(i);
    view->_pvpRewardLines.emplace_back(
        UiParts::RichLabel(pvp->transform(), pvpName.c_str(), {360, 30}, {0, 70.0f - 32 * i}, 20));
    view->_rankUpLines.emplace_back(
        UiParts::RichLabel(rankUp->transform(), rankName.c_str(), {360, 30}, {0, 70.0f - 32 * i}, 20));
  }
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
  return CompositeFormat::Format("{0}{1}", {value >= 0 ? "+" : "", value});
}

std::string UIHUDPvPResult::TotalFormat(int rank) {
  const GamePvpData::Ptr row = GamePvpData::Find(rank);
  const std::string points = StringsFace::Text("pvpUI_pvpLP");
  return row ? StringsFace::Text(row->name) + " " + points : points;
}

UIHUDPvPResult* UIHUDPvPResult::Set(const KVNF::PCControlPvp_Result& result,
                                    const std::vector<KVNF::PvpFirstRewardInfo>& first_rank_up_reward,
                                    int pvpTypeKey) {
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
  UiParts::SetText(_arrow.Get(), "->");
  UiParts::SetText(_beforeRank.Get(), GradeName(result.rank() - result.rank_change()));
  UiParts::SetText(_currentRank.Get(), GradeName(result.rank()));
  ShowPoints(result.add_point(), result.total_point());

  std::vector<const KVNF::InvenItem*> rewards;
  for (const KVNF::InvenItem& item : result.add_list()) rewards.push_back(&item);
  _rewaldCount = static_cast<int>(rewards.size());
  UiParts::Show(_pvpRewardGroup.Get(), _rewaldCount > 0);
  FillLines(_pvpRewardLines, rewards);
  std::vector<const KVNF::InvenItem*> rankUp;
  for (const KVNF::PvpFirstRewardInfo& entry : first_rank_up_reward) {
    for (const KVNF::InvenItem& item : entry.first_reward_list()) rankUp.push_back(&item);
  }
  UiParts::Show(_rankUpGroup.Get(), !first_rank_up_reward.empty());
  FillLines(_rankUpLines, rankUp);

  KVNF::cs_ui_interaction_push report;
  report.set_context(0);
  report.set_ui_tagid("pvp_result");
  report.set_event_type(pvpTypeKey);
  MirelNetworkFieldServer::SendUIInteractionPush(report);
  return this;
}

// Rewards beyond the lines are not shown.
void UIHUDPvPResult::FillLines(std::vector<engine::Ref<engine::RichTextLabel>>& lines,
                               const std::vector<const KVNF::InvenItem*>& items) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    engine::RichTextLabel* line = lines[i].Get();
    if (!line) continue;
    UiParts::Show(line->sceneObject(), i < items.size());
    if (i >= items.size()) continue;
    const auto row = GameItemData::Find(items[i]->item().key());
    const std::string name = row ? row->GetItemName() : std::to_string(items[i]->item().key());
    line->SetText(name + " x" + std::to_string(items[i]->item().count()));
  }
}

void UIHUDPvPResult::ShowPoints(float add, float total) {
  _shownAdd = add;
  _shownTotal = total;
  UiParts::Show(_addLabel.Get() ? _addLabel->sceneObject() : nullptr, _pcControlPvpResult.add_point() != 0);
  UiParts::SetText(_addLabel.Get(), AdditionText(add));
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
  const float t = _pointDuration > 0 ? std::min(1.0f, _pointTime / _pointDuration) : 1.0f;
  const float eased = engine::Easing::Evaluate(engine::Ease::InOutQuad, t);
  const float add = _pcControlPvpResult.add_point();
  const float total = _pcControlPvpResult.total_point();
  const float nextAdd = std::floor(add + (0 - add) * eased);
  const float nextTotal = std::floor((total - add) + add * eased);
  if (!ApproximatelyEqual(nextAdd, _shownAdd) || !ApproximatelyEqual(nextTotal, _shownTotal)) {
    PlatformFace::PlayIfPresent("event:/se2d/pvp/point_count");
    ShowPoints(nextAdd, nextTotal);
  }
  if (t >= 1.0f) _pointPlaying = false;
}

void UIHUDPvPResult::OnPlaySoundRank() {
  if (_isRankChange || ++_rankChangeViewCount >= 3) PlatformFace::PlayIfPresent("event:/se2d/pvp/reward_in");
}

void UIHUDPvPResult::OnPlaySoundRewardOut() {
  if (_rewaldCount > 0) PlatformFace::PlayIfPresent("event:/se2d/pvp/reward_out");
}

}  // namespace UI::HUD::Pvp
