#include "features/rankings/ui/UIRankingDimensionDetail.h"

#include <ctime>

#include "core/MirelDimensionManager.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GameDimensionData.h"
#include "data/rows/GamebuffActData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/ui/RankingLook.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

void UIRankingDimensionDetail::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({760, 640});
  auto* panel = root.AddComponent<UIRankingDimensionDetail>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "_background", {760, 640}, {0, 0}, RankingLook::Panel(0.97f));
  panel->_closeButton = UiParts::CaptionButton(t, "_closeButton", {50, 50}, {340, 280}, RankingLook::kButton,
                                               "_closeButtonLabel", RankingLook::kCaptionFont);
  panel->_titleLabel = UiParts::RichLabel(t, "_titleLabel", {500, 44}, {0, 280}, 26);
  panel->_dimensionLabel = UiParts::RichLabel(t, "_dimensionLabel", {500, 40}, {0, 220}, 24);
  panel->_rankLabel = UiParts::RichLabel(t, "_rankLabel", {300, 40}, {-180, 170}, 22);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "_medal" + std::to_string(i);
    panel->_medals.emplace_back(
        UiParts::Panel(t, name.c_str(), {40, 40}, {-340, 170}, RankingLook::Panel())->sceneObject());
  }
  panel->_contributionLabel = UiParts::RichLabel(t, "_contributionLabel", {300, 40}, {180, 170}, 22);
  panel->_dateLabel = UiParts::RichLabel(t, "_dateLabel", {300, 40}, {-180, 120}, 20);
  panel->_ratioLabel = UiParts::RichLabel(t, "_ratioLabel", {300, 40}, {180, 120}, 20);
  for (int i = 0; i < MaxBuffCount; ++i) {
    const std::string name = "_buff" + std::to_string(i);
    panel->_buffRows.emplace_back(UiParts::RichLabel(t, name.c_str(), {700, 40}, {0, 60.0f - 44 * i}, 20));
  }
  for (int i = 0; i < kPopulationRows; ++i) {
    const std::string name = "_population" + std::to_string(i);
    panel->_populationRows.emplace_back(
        UiParts::RichLabel(t, name.c_str(), {330, 36}, {i % 2 == 0 ? -180.0f : 180.0f, -110.0f - 40 * (i / 2)}, 18));
  }
  root.SetActive(wasActive);
}

void UIRankingDimensionDetail::Awake() {
  engine::Ref<UIRankingDimensionDetail> self(this);
  if (engine::Button* close = _closeButton.Get()) {
    close->onClick.Add([self] {
      PlatformFace::PlayIfPresent("event:/es2d/ui/UI_window_close");
      if (UIRankingDimensionDetail* panel = self.Get()) panel->Hide();
    });
  }
}

bool UIRankingDimensionDetail::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

void UIRankingDimensionDetail::Show(int season, const KVNF::RankExtraInfo_Union& info, double score,
                                    std::function<void()> onClose) {
  EventClosePanel = std::move(onClose);
  _selectSeason = season;
  if (sceneObject()) sceneObject()->SetActive(true);
  UiParts::SetText(_contributionLabel.Get(), "-");
  UiParts::SetText(_rankLabel.Get(), "-");
  UiParts::SetText(_dateLabel.Get(), "-");
  UiParts::SetText(_ratioLabel.Get(), "-");
  for (auto& medal : _medals) UiParts::Show(medal.Get(), false);
  for (auto& row : _populationRows) UiParts::Show(row.Get() ? row->sceneObject() : nullptr, false);
  SetBuffs({});
  _dimensionKey = static_cast<int>(info.key());
  _accumContribution = score;
  const GameDimensionData::ConstPtr row = GameDimensionData::Find(_dimensionKey);
  if (!row) return;
  UiParts::Write(_titleLabel.Get(), "unionRanking_ui_30");
  UiParts::SetText(_dimensionLabel.Get(), StringsFace::Text(row->desc));
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  if (!dimensions) return;
  engine::Ref<UIRankingDimensionDetail> self(this);
  dimensions->SendDimensionDetailData(
      season, _dimensionKey,
      [self](const KVNF::sc_dimension_info_res& res) {
        if (UIRankingDimensionDetail* panel = self.Get()) panel->OnCompletedRefreshDimension(res);
      },
      true, false, true);
}

void UIRankingDimensionDetail::Hide() {
  if (sceneObject()) sceneObject()->SetActive(false);
  std::function<void()> close = std::move(EventClosePanel);
  EventClosePanel = nullptr;
  if (close) close();
}

std::optional<std::string> UIRankingDimensionDetail::ErrorText(int pvpResult, int unionResult) {
  const std::string error = StringsFace::Text("System_error");
  if (pvpResult != 0 && unionResult != 0) {
    return CompositeFormat::Format("{0}\r\n\r\nPVP CODE : {1}\r\nUNION CODE : {2}", {error, pvpResult, unionResult});
  }
  if (pvpResult != 0) return CompositeFormat::Format("{0}\r\n\r\nPVP CODE : {1}", {error, pvpResult});
  if (unionResult != 0) return CompositeFormat::Format("{0}\r\n\r\nUNION CODE : {1}", {error, unionResult});
  return std::nullopt;
}

std::string UIRankingDimensionDetail::DateText(std::int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  if (!gmtime_r(&time, &utc)) return "-";
  char text[16] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

void UIRankingDimensionDetail::OnCompletedRefreshDimension(const KVNF::sc_dimension_info_res& res) {
  if (res.dimension_info_size() == 0 || !IsShow()) return;
  const KVNF::DimensionInfo& info = res.dimension_info(0);
  if (const std::optional<std::string> error = ErrorText(info.pvp_result(), info.union_result())) {
    engine::Ref<UIRankingDimensionDetail> self(this);
    UIPopupManager::Show(*error, [self] {
      if (UIRankingDimensionDetail* panel = self.Get()) panel->Hide();
    }, nullptr, true);
    return;
  }
  UiParts::SetText(_contributionLabel.Get(), MirelUtil::GetShortScore(_accumContribution));
  if (res.bpopulation()) {
    UiParts::SetText(_dateLabel.Get(), DateText(info.create_date()));
    UiParts::SetText(_ratioLabel.Get(), CompositeFormat::Format("{0:0.##}%", {static_cast<double>(info.ratio())}));
    for (int i = 0; i < static_cast<int>(_populationRows.size()); ++i) {
      engine::RichTextLabel* row = _populationRows[static_cast<std::size_t>(i)].Get();
      UiParts::Show(row ? row->sceneObject() : nullptr, i < info.culture_size());
      if (i >= info.culture_size()) continue;
      const KVNF::DimensionInfo_Culture& culture = info.culture(i);
      UiParts::SetText(row, culture.culture().language() + " / " + culture.culture().continent() + "  " +
                                CompositeFormat::Format("{0:0.##}%", {static_cast<double>(culture.ratio())}));
    }
  }
  if (res.bunion() && info.has_union_info()) {
    const std::int64_t rank = info.union_info().unionranking();
    UiParts::SetText(_rankLabel.Get(), UiParts::FormatKey("unionRanking_ui_11", {rank}));
    for (std::size_t i = 0; i < _medals.size(); ++i)
      UiParts::Show(_medals[i].Get(), rank == static_cast<std::int64_t>(i) + 1);
    SetBuffs(BuffsOf(info.union_info().has_rank_reward() ? &info.union_info().rank_reward() : nullptr));
  }
}

std::vector<int> UIRankingDimensionDetail::BuffsOf(const KVNF::RewardByRank* reward) {
  std::vector<int> buffs;
  if (reward) {
    for (const KVNF::BuffList& list : reward->skills()) {
      if (list.bufflist_size() > 0) buffs.push_back(list.bufflist(0));
    }
  }
  while (buffs.size() < static_cast<std::size_t>(MaxBuffCount)) buffs.push_back(0);
  return buffs;
}

void UIRankingDimensionDetail::SetBuffs(const std::vector<int>& buffs) {
  for (std::size_t i = 0; i < _buffRows.size(); ++i) {
    engine::RichTextLabel* row = _buffRows[i].Get();
    const int key = i < buffs.size() ? buffs[i] : 0;
    const GameBuffData::Ptr buff = key != 0 ? GameBuffData::Find(key) : nullptr;
    const GamebuffActData::Ptr act = buff ? GamebuffActData::Find(buff->buffActKey) : nullptr;
    if (!act) {
      UiParts::SetText(row, StringsFace::Text("unionRanking_ui_28") + "  " + StringsFace::Text("unionRanking_ui_29"));
      continue;
    }
    UiParts::SetText(row, StringsFace::Text(act->abnormalName));
  }
}

std::string UIRankingDimensionDetail::Text() const {
  std::string text;
  for (const auto* label : {&_dimensionLabel, &_rankLabel, &_contributionLabel, &_dateLabel, &_ratioLabel}) {
    if (!text.empty()) text += " | ";
    text += label->Get() ? (*label)->text() : std::string();
  }
  return text;
}
