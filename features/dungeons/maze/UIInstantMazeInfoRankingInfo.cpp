/*
 * Builds the ranking box, wires its two buttons once and refills it from a dungeon record on each
 * SetData. The listeners look up the callbacks stored in the view at the moment of the click, so
 * SetData can swap what the buttons do without touching the listeners. Rank and grade are also
 * kept as plain numbers for the getters, apart from the label texts.
 */
#include "features/dungeons/maze/UIInstantMazeInfoRankingInfo.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

UIInstantMazeInfoRankingInfo* UIInstantMazeInfoRankingInfo::Build(engine::Transform* parent,
                                                                  engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "rankingInfo", {230, 90}, position);
  // Awake comes once the widgets are in place.
  root->SetActive(false);
  auto* view = root->AddComponent<UIInstantMazeInfoRankingInfo>();
  engine::Transform* top = root->transform();
  view->_activeObject = UiParts::Rect(top, "active", {230, 90}, {0, 0});
  view->_inactiveObject = UiParts::Rect(top, "inactive", {230, 90}, {0, 0});
  view->_myRankingObject = UiParts::Rect(view->_activeObject->transform(), "myRanking", {230, 50}, {0, 18});
  view->_myRankingLabel =
      UiParts::RichLabel(view->_myRankingObject->transform(), "myRankingLabel", {120, 26}, {-50, 10}, 18);
  view->_myRankingRateLabel =
      UiParts::RichLabel(view->_myRankingObject->transform(), "myRankingRateLabel", {120, 22}, {-50, -14}, 14);
  // Both buttons hang under the active object, so a closed maze hides them together with the rank.
  view->_goToRankingButton =
      UiParts::Button(view->_activeObject->transform(), "goToRankingButton", {90, 40}, {65, 18}, UITheme::kNavyPanel);
  UiParts::RichLabel(view->_goToRankingButton->sceneObject()->transform(), "label", {90, 40}, {0, 0}, 14)->SetText(">");
  view->_rankRewardButton =
      UiParts::Button(view->_activeObject->transform(), "rankRewardButton", {210, 30}, {0, -28}, UITheme::kNavyPanel);
  view->_rankRewardLabel =
      UiParts::RichLabel(view->_rankRewardButton->sceneObject()->transform(), "rankRewardLabel", {210, 30}, {0, 0}, 14);
  root->SetActive(true);
  return view;
}

void UIInstantMazeInfoRankingInfo::Awake() { Init(); }

// Reached from Awake and from each SetData, whichever comes first. Without the _isInit check every
// SetData would add the listeners again, and one click would then run its callback several times.
void UIInstantMazeInfoRankingInfo::Init() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIInstantMazeInfoRankingInfo> self(this);
  if (_goToRankingButton) {
    EngineEventExtensions::AddListener(
        _goToRankingButton->onClick,
        [self] {
          UIInstantMazeInfoRankingInfo* view = self.Get();
          // Calling an empty std::function throws, so a click before the first SetData, or after
          // one that passed no callback, has to end here.
          if (view && view->_goToRankEvent) view->_goToRankEvent();
        },
        UISoundType::ButtonClick);
  }
  if (_rankRewardButton) {
    EngineEventExtensions::AddListener(
        _rankRewardButton->onClick,
        [self] {
          UIInstantMazeInfoRankingInfo* view = self.Get();
          if (view && view->_rankRewardEvent) view->_rankRewardEvent();
        },
        UISoundType::ButtonClick);
  }
  UiParts::Write(_rankRewardLabel.Get(), "infiniteUI_rankingreward");
}

void UIInstantMazeInfoRankingInfo::SetData(const KVNF::InstanceDungeonInfo& record, bool isClose, Event goToRank,
                                           Event reward) {
  Init();
  _goToRankEvent = std::move(goToRank);
  _rankRewardEvent = std::move(reward);
  // Cleared first, so a record without season data shows no rank left over from an earlier one.
  // _curSeason is not cleared: it keeps its last value, or 1 if no season has come in yet.
  _myRank = 0;
  _myGrade = 0;
  if (_myRankingLabel) _myRankingLabel->SetText("-");
  if (_myRankingRateLabel) _myRankingRateLabel->SetText("");
  if (record.has_season_data()) {
    const KVNF::InstanceDungeonSeasonInfo& season = record.season_data();
    _curSeason = season.season();
    _myRank = season.last_rank();
    // The separator is what MyGrade returns, while the label below shows last_grade_value, a
    // different field.
    _myGrade = season.last_grade_separator();
    // A rank of 0 counts as no rank: the "-" and the empty rate text written above stay. A rank of
    // 12 with grade value 5 puts 12 in the first label's text and 5 in the second's.
    if (season.last_rank() > 0) {
      if (_myRankingLabel) {
        _myRankingLabel->SetText(UiParts::Format(StringsFace::Text("unionRanking_ui_11"), {season.last_rank()}));
      }
      if (_myRankingRateLabel) {
        _myRankingRateLabel->SetText(
            UiParts::Format(StringsFace::Text("unionRanking_ui_43"), {season.last_grade_value()}));
      }
    }
  }
  // Exactly one of the two objects is shown. Both must be set before SetData is called, as Build
  // does.
  _activeObject->SetActive(!isClose);
  _inactiveObject->SetActive(isClose);
}
