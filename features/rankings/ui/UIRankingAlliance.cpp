#include "features/rankings/ui/UIRankingAlliance.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingAllianceItem.h"
#include "services/AllianceName.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/ContestLook.h"
#include "util/CompositeFormat.h"

namespace {

// The alliance team a guild's entry belongs to; 0 without one.
std::int64_t TeamOf(const KVNF::RankingInfo& info) {
  if (info.has_alliance_info()) return info.alliance_info().group_id();
  if (info.has_guild_info()) return info.guild_info().group_id();
  return 0;
}

}  // namespace

UIRankingAlliance* UIRankingAlliance::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_rankingAlliance", {900, 500}, {0, -90});
  root->SetActive(false);
  auto* view = root->AddComponent<UIRankingAlliance>();
  engine::Transform* t = root->transform();
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -225.0f : 225.0f;
    const std::string suffix = std::to_string(side);
    engine::RichTextLabel* title = UiParts::RichLabel(t, ("_title" + suffix).c_str(), {300, 36}, {x - 60, 230}, 22);
    (side == 0 ? view->_blueTitle : view->_redTitle) = title;
    view->_totalScores[static_cast<std::size_t>(side)] =
        UiParts::RichLabel(t, ("_totalScore" + suffix).c_str(), {140, 36}, {x + 150, 230}, 22);
    // The column's frame fills the column; its bottom rises to make room
    // for the own entry, and its rows hang from its top.
    engine::SceneObject* column = UiParts::Rect(t, ("_column" + suffix).c_str(), {440, 440}, {x, -20});
    engine::Image* frame =
        UiParts::Panel(column->transform(), ("_frame" + suffix).c_str(), {440, 440}, {0, 0}, ContestLook::Panel(0.5f));
    frame->SetColor(side == 0 ? engine::Color{0.2f, 0.3f, 0.6f, 0.5f} : engine::Color{0.6f, 0.2f, 0.2f, 0.5f});
    if (engine::RectTransform* rect = engine::RectTransform::Of(frame->sceneObject())) rect->SetStretch();
    view->_frames[static_cast<std::size_t>(side)] = frame->sceneObject();
    for (int i = 0; i < kRows; ++i) {
      const std::string name = "_row" + suffix + "_" + std::to_string(i);
      UIRankingAllianceItem* row =
          UIRankingAllianceItem::Build(frame->sceneObject()->transform(), name.c_str(), 0, -26.0f - 46 * i);
      if (engine::RectTransform* rect = engine::RectTransform::Of(row->sceneObject())) {
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetAnchoredPosition({0, -26.0f - 46 * i});
      }
      view->_rows[static_cast<std::size_t>(side)].emplace_back(row);
    }
    view->_myEntries[static_cast<std::size_t>(side)] =
        UIRankingAllianceItem::Build(t, ("_myEntry" + suffix).c_str(), x, -200);
  }
  return view;
}

void UIRankingAlliance::InitControl() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_blueTitle.Get(), "ordeal_UI_blue");
  UiParts::Write(_redTitle.Get(), "ordeal_UI_red");
  for (auto& score : _totalScores) UiParts::SetText(score.Get(), "0");
  for (auto& mine : _myEntries) {
    if (mine) UiParts::Show(mine->sceneObject(), false);
  }
  InitControlExtra();
}

void UIRankingAlliance::InitControlExtra() {
  _refreshAllianceBlock = {false, false};
  RefreshRankScroll();
}

void UIRankingAlliance::OnDisable() {
  for (auto& side : _allianceRankingInfoList) side.clear();
  RefreshRankScroll();
}

// ---- showing ----

void UIRankingAlliance::ShowRank(int rankKey, int season) {
  InitControl();
  if (sceneObject()) sceneObject()->SetActive(true);
  _curRankKey = rankKey;
  _curSeason = season;
  for (auto& side : _allianceRankingInfoList) side.clear();
  engine::Ref<UIRankingAlliance> self(this);
  SendAllianceRank(rankKey, season, 0, [self] {
    UIRankingAlliance* view = self.Get();
    if (!view) return;
    view->SendAllianceInfo([self] {
      if (UIRankingAlliance* shown = self.Get()) shown->SetData();
    });
  });
}

void UIRankingAlliance::SendAllianceRank(int rankKey, int season, int /*allyTeam*/, std::function<void()> onCallback) {
  RankingManager* manager = RankingManager::Get();
  if (!manager || !manager->GetCurRankingListData()) return;
  const RankingListData& header = *manager->GetCurRankingListData();
  manager->SendRankingListReq(rankKey, season, header.otherAllianceTeam, PAGE_COUNT, 0, std::move(onCallback), 0);
}

void UIRankingAlliance::SendAllianceInfo(std::function<void()> onCallback) {
  RankingManager* manager = RankingManager::Get();
  if (!manager) return;
  const int lastSeason = manager->GetCurRankingListData() ? manager->GetCurRankingListData()->last_season : 0;
  if (_curSeason == lastSeason) {
    manager->SendAllianceInfoReq(std::move(onCallback));
    return;
  }
  if (onCallback) onCallback();
}

void UIRankingAlliance::SetData() {
  const RankingManager* manager = RankingManager::Get();
  if (!manager || !manager->GetCurRankingListData()) return;
  const RankingListData& header = *manager->GetCurRankingListData();
  _myAllyTeamID = header.myAllianceTeam;
  _otherAllyTeamID = header.otherAllianceTeam;
  _myAllyIndex = _myAllyTeamID >= _otherAllyTeamID ? 1 : 0;
  _otherAllyIndex = _otherAllyTeamID >= _myAllyTeamID ? 1 : 0;
  const bool mineIsBlue = _myAllyTeamID < _otherAllyTeamID;
  const std::int64_t blueTeam = mineIsBlue ? _myAllyTeamID : _otherAllyTeamID;
  const std::int64_t redTeam = mineIsBlue ? _otherAllyTeamID : _myAllyTeamID;
  UiParts::WriteFormat(_blueTitle.Get(), "alli_war_blue_title",
                       {AllianceName::Of(static_cast<std::int32_t>(blueTeam))});
  UiParts::WriteFormat(_redTitle.Get(), "alli_war_red_title",
                       {AllianceName::Of(static_cast<std::int32_t>(redTeam))});
  for (auto& side : _allianceRankingInfoList) side.clear();
  if (const auto* entries = manager->GetRankingDataList(header.rankKey)) {
    for (const KVNF::RankingInfo& info : *entries) {
      const bool mine = TeamOf(info) == _myAllyTeamID;
      _allianceRankingInfoList[static_cast<std::size_t>(mine ? _myAllyIndex : _otherAllyIndex)].push_back(info);
    }
  }
  UiParts::SetText(_totalScores[static_cast<std::size_t>(_myAllyIndex)].Get(),
                   CompositeFormat::Format("{0:N0}", {header.myAllianceTeamScore}));
  UiParts::SetText(_totalScores[static_cast<std::size_t>(_otherAllyIndex)].Get(),
                   CompositeFormat::Format("{0:N0}", {header.otherAllianceTeamScore}));
  for (int side : {_otherAllyIndex, _myAllyIndex}) {
    engine::RectTransform* frame = engine::RectTransform::Of(_frames[static_cast<std::size_t>(side)].Get());
    if (frame) frame->SetOffsetMin({frame->offsetMin().x, side == _myAllyIndex ? kMyEntryRoom : 0.0f});
  }
  SetMyRankItem();
  RefreshRankScroll();
}

void UIRankingAlliance::SetMyRankItem() {
  const RankingManager* manager = RankingManager::Get();
  const KVNF::RankingInfo* mine = manager ? manager->GetMyRankingData(_curRankKey) : nullptr;
  for (auto& entry : _myEntries) {
    if (entry) UiParts::Show(entry->sceneObject(), false);
  }
  if (UIRankingAllianceItem* entry = _myEntries[static_cast<std::size_t>(_myAllyIndex)].Get()) {
    UiParts::Show(entry->sceneObject(), true);
    entry->SetData(mine);
  }
}

// ---- the columns ----

void UIRankingAlliance::RefreshRankScroll() {
  for (int side = 0; side < 2; ++side) ScrollTo(side, _firstShown[static_cast<std::size_t>(side)]);
}

void UIRankingAlliance::ScrollTo(int allyIndex, int firstEntry) {
  if (allyIndex < 0 || allyIndex > 1) return;
  const auto side = static_cast<std::size_t>(allyIndex);
  const int count = static_cast<int>(_allianceRankingInfoList[side].size());
  _firstShown[side] = std::clamp(firstEntry, 0, std::max(0, count - kRows));
  for (int i = 0; i < static_cast<int>(_rows[side].size()); ++i) {
    UIRankingAllianceItem* row = _rows[side][static_cast<std::size_t>(i)].Get();
    if (!row) continue;
    const int entry = _firstShown[side] + i;
    UiParts::Show(row->sceneObject(), entry < count);
    if (entry < count) UpdateAllianceItem(allyIndex, entry, *row);
  }
  OnValueChangedAllianceRankingScrollRect(_firstShown[side] + kRows >= count, allyIndex);
}

void UIRankingAlliance::UpdateAllianceItem(int allyIndex, int itemIndex, UIRankingAllianceItem& target) {
  const auto& side = _allianceRankingInfoList[static_cast<std::size_t>(allyIndex)];
  if (itemIndex < 0 || itemIndex >= static_cast<int>(side.size())) return;
  target.SetData(&side[static_cast<std::size_t>(itemIndex)]);
}

void UIRankingAlliance::OnValueChangedAllianceRankingScrollRect(bool atEnd, int allyIndex) {
  const auto side = static_cast<std::size_t>(allyIndex);
  if (_allianceRankingInfoList[side].size() <= static_cast<std::size_t>(PAGE_COUNT - 1) || !atEnd ||
      _refreshAllianceBlock[side]) {
    return;
  }
  // Held at the end: the last rows stay in view.
  _firstShown[side] = std::max(0, static_cast<int>(_allianceRankingInfoList[side].size()) - kRows);
}

void UIRankingAlliance::OnBeginAllianceDrag(int allianceIndex) {
  if (allianceIndex >= 0 && allianceIndex <= 1) _refreshAllianceBlock[static_cast<std::size_t>(allianceIndex)] = true;
}

void UIRankingAlliance::OnEndAllianceDrag(int allianceIndex) {
  if (allianceIndex >= 0 && allianceIndex <= 1) _refreshAllianceBlock[static_cast<std::size_t>(allianceIndex)] = false;
}

// ---- what it shows ----

const std::vector<KVNF::RankingInfo>& UIRankingAlliance::Side(int allyIndex) const {
  return _allianceRankingInfoList[static_cast<std::size_t>(std::clamp(allyIndex, 0, 1))];
}

UIRankingAllianceItem* UIRankingAlliance::Row(int allyIndex, int i) const {
  if (allyIndex < 0 || allyIndex > 1) return nullptr;
  const auto& rows = _rows[static_cast<std::size_t>(allyIndex)];
  return i >= 0 && i < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i)].Get() : nullptr;
}

UIRankingAllianceItem* UIRankingAlliance::MyEntry(int allyIndex) const {
  return allyIndex >= 0 && allyIndex <= 1 ? _myEntries[static_cast<std::size_t>(allyIndex)].Get() : nullptr;
}

int UIRankingAlliance::FirstShown(int allyIndex) const {
  return _firstShown[static_cast<std::size_t>(std::clamp(allyIndex, 0, 1))];
}

std::string UIRankingAlliance::TitleText(int allyIndex) const {
  const engine::RichTextLabel* title = allyIndex == 0 ? _blueTitle.Get() : _redTitle.Get();
  return title ? title->text() : std::string();
}

std::string UIRankingAlliance::ScoreText(int allyIndex) const {
  if (allyIndex < 0 || allyIndex > 1) return std::string();
  const engine::RichTextLabel* score = _totalScores[static_cast<std::size_t>(allyIndex)].Get();
  return score ? score->text() : std::string();
}

float UIRankingAlliance::FrameBottom(int allyIndex) const {
  if (allyIndex < 0 || allyIndex > 1) return 0.0f;
  const engine::RectTransform* frame = engine::RectTransform::Of(_frames[static_cast<std::size_t>(allyIndex)].Get());
  return frame ? frame->offsetMin().y : 0.0f;
}
