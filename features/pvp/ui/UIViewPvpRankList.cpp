#include "features/pvp/ui/UIViewPvpRankList.h"

#include <string>

#include "data/rows/GamePvpData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/widgets/display/ContestLook.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace UI::PVP {

namespace {

}  // namespace

const char* UIViewPvpRankList::SeasonStateKey(int status) {
  switch (status) {
    case 2: return "pvpUI_season_progress_desc";
    case 3: return "pvpUI_season_end_desc";
    case 1:
    case 4:
    case 5: return "pvpUI_season_inspection_desc";
    default: return nullptr;
  }
}

namespace {

std::string GradeName(int grade) {
  const GamePvpData::Ptr row = GamePvpData::Find(grade);
  return row ? StringsFace::Text(row->name) : "-";
}

}  // namespace

UIViewPvpRankList* UIViewPvpRankList::Build(engine::Transform* parent, const char* name, float x, float y) {
  engine::SceneObject* list = UiParts::Panel(parent, name, {620, 420}, {x, y}, ContestLook::Panel(0.7f))->sceneObject();
  auto* view = list->AddComponent<UIViewPvpRankList>();
  engine::SceneObject* state = UiParts::Rect(list->transform(), "_stateBlock", {600, 60}, {0, 0});
  view->_stateBlock = state;
  view->_stateLabel = UiParts::RichLabel(state->transform(), "_stateLabel", {600, 60}, {0, 0}, 24);
  for (int i = 0; i < kRows; ++i) {
    const std::string row = "_row" + std::to_string(i);
    view->_rows.emplace_back(UiParts::RichLabel(list->transform(), row.c_str(), {600, 44}, {0, 180.0f - 50 * i}, 22));
  }
  return view;
}

std::string UIViewPvpRankList::PlaceText(std::int64_t place) {
  if (place < 1) return "-";
  return UiParts::FormatKey("unionRanking_ui_11", {place});
}

void UIViewPvpRankList::Set(int status, std::vector<KVNF::RankingInfo> list, int defaultGrade) {
  _list = std::move(list);
  UiParts::Show(_stateBlock.Get(), _list.empty());
  if (const char* key = SeasonStateKey(status)) UiParts::Write(_stateLabel.Get(), key);
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    engine::RichTextLabel* row = _rows[i].Get();
    if (!row) continue;
    UiParts::Show(row->sceneObject(), i < _list.size());
    if (i >= _list.size()) continue;
    const KVNF::RankingInfo& info = _list[i];
    const int grade = info.user_pvp().rank_grade() != 0 ? info.user_pvp().rank_grade() : defaultGrade;
    std::string text = PlaceText(info.rank() + 1) + "  " + info.name();
    if (info.has_user_info()) text += "  Lv." + std::to_string(info.user_info().level());
    text += "  " + GradeName(grade) + "  " + CompositeFormat::Format("{0:N0}", {info.score()});
    if (info.user_pvp().repeat_win_count() > 0) {
      text += "  " + UiParts::FormatKey("pvpUI_winningStreak", {info.user_pvp().repeat_win_count()});
    }
    // Player names are plain text, never markup.
    row->SetSupportRichText(false);
    row->SetText(text);
  }
}

std::string UIViewPvpRankList::RowText(int index) const {
  if (index < 0 || index >= static_cast<int>(_rows.size())) return {};
  const engine::RichTextLabel* row = _rows[index].Get();
  return row && row->sceneObject()->activeSelf() ? row->text() : std::string();
}

}  // namespace UI::PVP
