/*
 * Shows the player's result for a finished maze season. BuildTemplate lays out the popup, Awake
 * writes the fixed info text and wires the close button, and SetData takes the pending result out
 * of the dungeon group and fills the labels and the reward strip. The close button and the back
 * key both end in Hide, which empties the strip before closing.
 */
#include "features/dungeons/maze/UIInstantMazeSeasonResultPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/DungeonTypeGroupInfo.h"
#include "features/dungeons/maze/MazeItemStrip.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr const char* kUIInstantMazeSeasonResultPopupNone = "-";
}  // namespace

// The root stays inactive until the references are set, because Awake uses _infoLabel and
// _buttonClose and would skip the listener if the button were still missing. The earlier active
// state is restored at the end.
void UIInstantMazeSeasonResultPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({640, 460});
  auto* popup = root.AddComponent<UIInstantMazeSeasonResultPopup>();
  engine::Transform* top =
      UiParts::Panel(root.transform(), "frame", {640, 460}, {0, 0}, UITheme::kNavyPanel)->sceneObject()->transform();
  popup->_dungeonNameLabel = UiParts::RichLabel(top, "dungeonNameLabel", {600, 40}, {0, 190}, 28);
  popup->_seasonLabel = UiParts::RichLabel(top, "seasonLabel", {600, 32}, {0, 145}, 22);
  popup->_rankLabel = UiParts::RichLabel(top, "rankLabel", {280, 32}, {-150, 95}, 22);
  popup->_gradeLabel = UiParts::RichLabel(top, "gradeLabel", {280, 32}, {150, 95}, 22);
  popup->_uiRewardScrollView = MazeItemStrip::Build(top, "rewardScrollArea", {580, 100}, {0, -10});
  popup->_infoLabel = UiParts::RichLabel(top, "infoLabel", {600, 30}, {0, -110}, 18);
  popup->_buttonClose = UiParts::Button(top, "buttonClose", {200, 56}, {0, -180}, UITheme::kNavyPanel);
  UiParts::RichLabel(popup->_buttonClose->sceneObject()->transform(), "label", {200, 56}, {0, 0}, 22)->SetText("OK");
  root.SetActive(wasActive);
}

void UIInstantMazeSeasonResultPopup::Awake() {
  UiParts::Write(_infoLabel.Get(), "pvpUI_seasonReward_postBox");
  engine::Ref<UIInstantMazeSeasonResultPopup> self(this);
  if (_buttonClose) {
    _buttonClose->onClick.Add([self] {
      if (UIInstantMazeSeasonResultPopup* popup = self.Get()) popup->Hide();
    });
  }
}

// Filling the popup consumes the group's pending result, so a second call for the same group
// normally finds none and shows the placeholders. Call it once per showing.
void UIInstantMazeSeasonResultPopup::SetData(const std::string& mazeName, DungeonTypeGroupInfo& dungeonInfo) {
  EngineEventExtensions::Play(UISoundType::MenuSpread);
  _mySeasonInfo = dungeonInfo.PopSeasonRewardInfo();
  if (_dungeonNameLabel) _dungeonNameLabel->SetText(mazeName);
  // The placeholders go in before the result is checked, so the early return below cannot leave
  // the rank, grade or season of an earlier fill on screen.
  if (_rankLabel) _rankLabel->SetText(kUIInstantMazeSeasonResultPopupNone);
  // The grade shows "-" itself: the string table has no key "-".
  if (_gradeLabel) _gradeLabel->SetText(kUIInstantMazeSeasonResultPopupNone);
  if (_seasonLabel)
    _seasonLabel->SetText(
        UiParts::Format(StringsFace::Text("pvpUI_seasonReward_Title"), {kUIInstantMazeSeasonResultPopupNone}));
  MazeItemStrip* strip = _uiRewardScrollView.Get();
  if (!_mySeasonInfo) {
    // The strip has no placeholder and must be emptied by hand, or it would keep the previous
    // rewards. _curSeason is not touched on this path and keeps its last value, 1 at the start.
    if (strip) strip->Clear();
    return;
  }
  _curSeason = _mySeasonInfo->season();
  if (_rankLabel)
    _rankLabel->SetText(UiParts::Format(StringsFace::Text("unionRanking_ui_11"), {_mySeasonInfo->last_rank()}));
  if (_gradeLabel) {
    _gradeLabel->SetText(UiParts::Format(StringsFace::Text("unionRanking_ui_43"), {_mySeasonInfo->last_grade_value()}));
  }
  if (_seasonLabel) _seasonLabel->SetText(UiParts::Format(StringsFace::Text("pvpUI_seasonReward_Title"), {_curSeason}));
  if (strip) strip->SetItems(_mySeasonInfo->reward_items());
}

void UIInstantMazeSeasonResultPopup::OnEscape() { Hide(); }

void UIInstantMazeSeasonResultPopup::Hide() {
  EngineEventExtensions::Play(UISoundType::PopupClose);
  // The reward cells are released before the view closes, so they do not linger in it if it is
  // opened again.
  if (MazeItemStrip* strip = _uiRewardScrollView.Get()) strip->Clear();
  Close();
}
