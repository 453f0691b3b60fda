/*
 * Builds the detail panel, requests a dimension's data when shown and spreads the answer over
 * labels, medals, buff rows and a recycling population list. Show stores the callback and season,
 * activates the panel and sends the request; OnCompletedRefreshDimension fills the parts the
 * answer is flagged to carry. The population list is created only after the first frame, so it and
 * the answer may arrive in either order, with _cultureList joining them. Hide drops the received
 * data and then calls the opener back.
 */
#include "features/rankings/ui/UIRankingDimensionDetail.h"

#include <ctime>

#include "core/MirelDimensionManager.h"
#include "data/rows/GameDimensionData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/rankings/ui/UIRankingDimensionBuffItem.h"
#include "features/rankings/ui/UIRankingDimensionPopulationItem.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CompositeFormat.h"
#include "util/DateTime.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

engine::RichTextLabel* Title(engine::Transform* t, const char* name, engine::Vector2 position) {
  return UiParts::RichLabel(t, name, {160, 30}, position, 16);
}

}  // namespace

void UIRankingDimensionDetail::BuildTemplate(engine::SceneObject& root) {
  // InitControl does its work once and needs _closeButton and _buffItemTemplate, so both must be
  // assigned before it first runs. The root is kept inactive during assembly and gets its earlier
  // state back at the end.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({760, 680});
  auto* panel = root.AddComponent<UIRankingDimensionDetail>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "_background", {760, 680}, {0, 0}, UITheme::VioletPanel(0.97f));
  panel->_closeButton = UiParts::CaptionButton(t, "_closeButton", {50, 50}, {340, 300}, UITheme::kWineButton,
                                               "_closeButtonLabel", UITheme::kFontBody);
  panel->_titleLabel = UiParts::RichLabel(t, "_titleLabel", {500, 44}, {0, 300}, 26);
  panel->_dimensionTitle = Title(t, "_dimensionTitle", {-260, 250});
  panel->_dimensionLabel = UiParts::RichLabel(t, "_dimensionLabel", {440, 40}, {60, 250}, 24);
  panel->_rankTitle = Title(t, "_rankTitle", {-260, 205});
  panel->_rankLabel = UiParts::RichLabel(t, "_rankLabel", {200, 40}, {-100, 205}, 22);
  // The three medals lie on top of each other, and the answer shows at most one of them.
  for (int i = 0; i < 3; ++i) {
    const std::string name = "_medal" + std::to_string(i);
    engine::SceneObject* medal =
        UiParts::Panel(t, name.c_str(), {40, 40}, {-340, 205}, UITheme::VioletPanel())->sceneObject();
    // A medal shows only once the answer gives a place among the first three.
    medal->SetActive(false);
    panel->_medals.emplace_back(medal);
  }
  panel->_contributionTitle = Title(t, "_contributionTitle", {80, 205});
  panel->_contributionLabel = UiParts::RichLabel(t, "_contributionLabel", {200, 40}, {250, 205}, 22);
  panel->_dateTitle = Title(t, "_dateTitle", {-260, 160});
  panel->_dateLabel = UiParts::RichLabel(t, "_dateLabel", {200, 40}, {-100, 160}, 20);
  panel->_ratioTitle = Title(t, "_ratioTitle", {80, 160});
  panel->_ratioLabel = UiParts::RichLabel(t, "_ratioLabel", {200, 40}, {250, 160}, 20);
  panel->_buffTitle = Title(t, "_buffTitle", {-260, 115});
  engine::SceneObject* buffs = UiParts::Rect(t, "_buffList", {700, 240}, {0, -20});
  UiParts::Column(buffs, 4);
  panel->_buffItemTemplate = UIRankingDimensionBuffItem::Build(buffs->transform());
  panel->_populationTitle = Title(t, "_populationTitle", {-260, -165});
  engine::Transform* content = nullptr;
  panel->_populationScrollRect =
      UiParts::ClampedScrollArea(t, "_populationScrollRect", {700, 130}, {0, -260}, &content);
  // No reference to this row is kept; MakePopulationList finds it under the content by
  // kTemplateName.
  if (content) UIRankingDimensionPopulationItem::Build(content);
  root.SetActive(wasActive);
}

// Defined here because the header only forward-declares the item types that the unique_ptr
// members' pool and list work on.
UIRankingDimensionDetail::UIRankingDimensionDetail() = default;
UIRankingDimensionDetail::~UIRankingDimensionDetail() = default;

void UIRankingDimensionDetail::Awake() { InitControl(); }

// Both Awake and Show call this, whichever comes first. The flag keeps the close button from
// getting a second listener and the pool from being rebuilt.
void UIRankingDimensionDetail::InitControl() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIRankingDimensionDetail> self(this);
  if (engine::Button* close = _closeButton.Get()) {
    EngineEventExtensions::AddListener(close, [self] {
      if (UIRankingDimensionDetail* panel = self.Get()) panel->Hide();
    }, UISoundType::PopupClose);
  }
  // Without the template row there is no pool, and SetBuffs and BuffRows then do nothing.
  if (UIRankingDimensionBuffItem* row = _buffItemTemplate.Get()) {
    _buffPool = std::make_unique<UICommonPoolManager<UIRankingDimensionBuffItem>>(
        row, kPreparedBuffRows, [](engine::Transform* under) { return UIRankingDimensionBuffItem::Build(under); });
  }
  UiParts::Write(_contributionTitle.Get(), "unionRanking_ui_37");
  UiParts::Write(_buffTitle.Get(), "unionRanking_ui_19");
  UiParts::Write(_populationTitle.Get(), "unionRanking_ui_20");
}

void UIRankingDimensionDetail::Start() { StartRoutine(StartAfterFirstFrame()); }

// An answer that arrives before this resumes only stores its entries; MakePopulationList then
// sizes the new list from them.
engine::Routine UIRankingDimensionDetail::StartAfterFirstFrame() {
  co_await engine::EndOfFrame();
  MakePopulationList();
}

void UIRankingDimensionDetail::MakePopulationList() {
  engine::ScrollRect* scroll = _populationScrollRect.Get();
  engine::Transform* content = UiParts::ContentOf(scroll);
  engine::Transform* cell = content ? content->Find(UIRankingDimensionPopulationItem::kTemplateName) : nullptr;
  if (!cell) return;
  engine::Ref<UIRankingDimensionDetail> self(this);
  _populationList = RecyclingRows::Vertical<UIRankingDimensionPopulationItem>(
      scroll, cell->sceneObject()->GetComponent<UIRankingDimensionPopulationItem>(),
      [self](int index, UIRankingDimensionPopulationItem* target) {
        if (UIRankingDimensionDetail* panel = self.Get()) panel->UpdatePopulationItem(index, target);
      });
  if (_populationList) _populationList->MakeList(static_cast<int>(_cultureList.size()));
}

// The entry is read at the time of the call, so an index beyond a list that has since been cleared
// or shortened is ignored.
void UIRankingDimensionDetail::UpdatePopulationItem(int index, UIRankingDimensionPopulationItem* target) {
  if (!target || index < 0 || index >= static_cast<int>(_cultureList.size())) return;
  target->SetData(_cultureList[static_cast<std::size_t>(index)]);
}

UIRankingDimensionPopulationItem* UIRankingDimensionDetail::PopulationRow(int index) {
  return _populationList ? _populationList->Get(index) : nullptr;
}

// Counts row objects, not entries: a recycling list can hold more entries than it has rows.
int UIRankingDimensionDetail::PopulationRowCount() const {
  return _populationList ? static_cast<int>(_populationList->GetPhysicsArray().size()) : 0;
}

bool UIRankingDimensionDetail::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

// A callback still waiting from an earlier Show is replaced without being run. The panel is
// activated before the request because OnCompletedRefreshDimension discards answers while it is
// not shown.
void UIRankingDimensionDetail::Show(int season, const KVNF::RankExtraInfo_Union& info, double score,
                                    std::function<void()> onClose) {
  InitControl();
  EventClosePanel = std::move(onClose);
  _selectSeason = season;
  if (sceneObject()) sceneObject()->SetActive(true);
  SetDimensionInfo(static_cast<int>(info.key()), score);
}

void UIRankingDimensionDetail::SetDimensionInfo(int dimensionKey, double score) {
  _dimensionKey = dimensionKey;
  _accumContribution = score;
  const GameDimensionData::ConstPtr row = GameDimensionData::Find(_dimensionKey);
  // An unknown dimension sends no request, so the already open panel keeps its earlier texts.
  if (!row) return;
  UiParts::Write(_titleLabel.Get(), "unionRanking_ui_30");
  UiParts::SetText(_dimensionLabel.Get(), StringsFace::Text(row->desc));
  UiParts::Write(_dimensionTitle.Get(), "unionRanking_ui_03");
  SendDemension();
}

void UIRankingDimensionDetail::SendDemension() {
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  if (!dimensions) return;
  // The answer may come after the panel is destroyed, so the callback holds a Ref and not a plain
  // pointer.
  engine::Ref<UIRankingDimensionDetail> self(this);
  dimensions->SendDimensionDetailData(
      _selectSeason, _dimensionKey,
      [self](const KVNF::sc_dimension_info_res& res) {
        if (UIRankingDimensionDetail* panel = self.Get()) panel->OnCompletedRefreshDimension(res);
      },
      true, false, true);
}

// The callback is moved to a local and the member emptied before the call, which comes last. An
// opener that calls Hide again from it therefore does not run it twice, and one that calls Show
// keeps the new callback and data. The explicit null is needed because a moved-from std::function
// has no specified content.
void UIRankingDimensionDetail::Hide() {
  if (sceneObject()) sceneObject()->SetActive(false);
  _dimensionInfo.reset();
  _unionInfo.reset();
  _rankReward.reset();
  _rankPvpList.clear();
  _cultureList.clear();
  std::function<void()> close = std::move(EventClosePanel);
  EventClosePanel = nullptr;
  if (close) close();
}

// The case of two codes is tested first, since either single test would otherwise drop the other
// code. Codes 5 and 0 give only the PVP line, 0 and 7 only the UNION line.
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
  // Years 1 to 9999; a stamp outside them is no date the table can show.
  constexpr std::int64_t kFirst = -62'135'596'800, kLast = 253'402'300'799;
  // Checked before the conversion to ticks, so an extreme stamp never reaches the multiplication.
  // As an example, 86400 gives "1970-01-02".
  if (unixSeconds < kFirst || unixSeconds > kLast) return "-";
  return DateTime::UnixEpoch().AddTicks(unixSeconds * TimeSpan::TicksPerSecond).Format("yyyy-MM-dd");
}

void UIRankingDimensionDetail::OnCompletedRefreshDimension(const KVNF::sc_dimension_info_res& res) {
  // An empty answer, or one that arrives after Hide, is dropped; otherwise it would refill the
  // data Hide has just cleared.
  if (res.dimension_info_size() == 0 || !IsShow()) return;
  const KVNF::DimensionInfo& info = res.dimension_info(0);
  _dimensionInfo = info;
  // On an error nothing below is filled in. The panel stays open behind the message until the
  // popup's callback hides it.
  if (const std::optional<std::string> error = ErrorText(info.pvp_result(), info.union_result())) {
    engine::Ref<UIRankingDimensionDetail> self(this);
    UIPopupManager::Show(*error, [self] {
      if (UIRankingDimensionDetail* panel = self.Get()) panel->Hide();
    }, nullptr, true);
    return;
  }
  UiParts::SetText(_contributionLabel.Get(), MirelUtil::GetShortScore(_accumContribution));
  // Each part is written only if its flag is set, so the labels of an absent part keep what they
  // showed before.
  if (res.bpopulation()) {
    UiParts::Write(_dateTitle.Get(), "unionRanking_ui_15");
    UiParts::SetText(_dateLabel.Get(), DateText(info.create_date()));
    UiParts::Write(_ratioTitle.Get(), "unionRanking_ui_17");
    // The ratio is printed as it comes, without scaling by 100, with at most two decimals: 12.5
    // becomes "12.5%".
    UiParts::SetText(_ratioLabel.Get(), CompositeFormat::Format("{0:0.##}%", {static_cast<double>(info.ratio())}));
    _cultureList.assign(info.culture().begin(), info.culture().end());
    // While the list does not exist yet, storing the entries is enough, as MakePopulationList
    // reads their count when it runs.
    if (_populationList) _populationList->MakeList(static_cast<int>(_cultureList.size()));
  }
  if (res.bunion() && info.has_union_info()) {
    _unionInfo = info.union_info();
    _rankReward = info.union_info().rank_reward();
    const std::int64_t rank = info.union_info().unionranking();
    UiParts::Write(_rankTitle.Get(), "unionRanking_ui_18");
    UiParts::WriteFormat(_rankLabel.Get(), "unionRanking_ui_11", {rank});
    if (engine::RichTextLabel* label = _rankLabel.Get()) label->SetColor(_rankTextColors[rank < 4 ? 0 : 1]);
    // Medal i belongs to place i + 1, so place 2 shows only _medals[1] and place 4 hides all
    // three. Setting every medal also removes the one left from an earlier dimension.
    for (std::size_t i = 0; i < _medals.size(); ++i)
      UiParts::Show(_medals[i].Get(), rank == static_cast<std::int64_t>(i) + 1);
    // An entry without a reward passes null, which BuffsOf turns into three empty slots, so buffs
    // of the previous dimension do not linger.
    SetBuffs(BuffsOf(info.union_info().has_rank_reward() ? &info.union_info().rank_reward() : nullptr));
  }
  if (res.bpvp()) _rankPvpList.assign(info.rank_pvp().begin(), info.rank_pvp().end());
}

// Lists {11, 12}, {} and {13} give 11, 13, 0: only the first key of a list counts, an empty list
// leaves no gap, and the padding goes to the end.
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

// The active rows go back to the pool first, so repeated answers reuse them instead of adding to
// them. The padding is repeated here for callers whose list does not come from BuffsOf.
void UIRankingDimensionDetail::SetBuffs(const std::vector<int>& buffs) {
  if (!_buffPool) return;
  _buffPool->ClearActivatedList();
  std::vector<int> keys = buffs;
  while (keys.size() < static_cast<std::size_t>(MaxBuffCount)) keys.push_back(0);
  for (int key : keys) {
    // Each row is placed as the last sibling, which keeps the column in the order of the keys
    // whatever order the pool hands rows out in.
    if (UIRankingDimensionBuffItem* row =
            _buffPool->Pop(UICommonPoolManager<UIRankingDimensionBuffItem>::Sibling::Last))
      row->Show(key);
  }
}

std::vector<UIRankingDimensionBuffItem*> UIRankingDimensionDetail::BuffRows() {
  std::vector<UIRankingDimensionBuffItem*> rows;
  if (!_buffPool) return rows;
  // References whose row no longer exists are skipped, so the result can be shorter than the
  // activated list.
  for (const engine::Ref<UIRankingDimensionBuffItem>& row : _buffPool->GetActivatedList())
    if (row.Get()) rows.push_back(row.Get());
  return rows;
}

// Joins dimension, place, contribution, date and ratio in that order. The separator depends on
// text already being there, so empty labels at the front leave no trace, while later ones still
// add " | ".
std::string UIRankingDimensionDetail::Text() const {
  std::string text;
  for (const auto* label : {&_dimensionLabel, &_rankLabel, &_contributionLabel, &_dateLabel, &_ratioLabel}) {
    if (!text.empty()) text += " | ";
    text += label->Get() ? (*label)->text() : std::string();
  }
  return text;
}
