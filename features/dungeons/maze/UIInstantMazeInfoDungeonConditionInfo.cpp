/*
 * Fills a panel with a floor's difficulty, play time and recommended power. The play time comes
 * from the record passed in, the difficulty and the recommendation from the table row of the
 * current information screen, and the player's power from the control actor. That screen must be
 * able to give its row when SetData runs; otherwise only the play time is updated.
 */
#include "features/dungeons/maze/UIInstantMazeInfoDungeonConditionInfo.h"

#include "actor/MirelControlActor.h"
#include "data/rows/GameInstantTableData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/UIInstantDungeon.h"
#include "features/dungeons/maze/UIInstantMazeInfo.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"

UIInstantMazeInfoDungeonConditionInfo* UIInstantMazeInfoDungeonConditionInfo::Build(engine::Transform* parent,
                                                                                    engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "conditionInfo", {440, 84}, position);
  // Awake comes once the widgets are in place.
  root->SetActive(false);
  auto* view = root->AddComponent<UIInstantMazeInfoDungeonConditionInfo>();
  engine::Transform* top = root->transform();
  view->_difficultyIcon = UiParts::Panel(top, "difficultyIcon", {28, 28}, {-205, 28}, UITheme::kNavyPanel);
  view->_difficultyLabel = UiParts::RichLabel(top, "difficultyLabel", {400, 26}, {14, 28}, 18);
  view->_recommendPowerLabel = UiParts::RichLabel(top, "recommendPowerLabel", {440, 26}, {0, 0}, 18);
  view->_playTimeTitleLabel = UiParts::RichLabel(top, "playTimeTitleLabel", {200, 26}, {-120, -28}, 16);
  view->_playTimeLabel = UiParts::RichLabel(top, "playTimeLabel", {200, 26}, {100, -28}, 16);
  root->SetActive(true);
  return view;
}

void UIInstantMazeInfoDungeonConditionInfo::Awake() { Init(); }

// Writes the fixed title once. Awake and SetData both call it, so the order in which they come
// does not matter.
void UIInstantMazeInfoDungeonConditionInfo::Init() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_playTimeTitleLabel.Get(), "instant_dungeon_info_playtime");
}

void UIInstantMazeInfoDungeonConditionInfo::SetData(const KVNF::InstanceDungeonInfo& record) {
  Init();
  const UIInstantMazeInfo* info = UIInstantMazeInfo::Get();
  // A missing screen and a screen without a row are treated alike: row is null and the steps that
  // need it are skipped.
  const GameInstantTableData::Ptr row = info ? info->GetDungeonTableData() : nullptr;
  if (row && _difficultyLabel) _difficultyLabel->SetText(StringsFace::Text(row->DungeonLevel_desc.str()));
  // Written ahead of the return below because it needs nothing but the record.
  if (_playTimeLabel) _playTimeLabel->SetText(CountdownText::Format(record.play_time(), CountdownText::kRemaining));
  // The rest needs a control actor and a row whose Index is not 0. Returning here leaves the power
  // text and the icon as they were.
  if (!row || !ActorsFace::Get().HasControlActor() || row->Index == 0) return;
  // The player's own combat power against the floor's recommendation.
  const MirelControlActor* me = MirelControlActor::Get();
  // Without an actor object the power counts as 0, and the recommendation is still written.
  const int power = me ? me->PlayerData().Fp() : 0;
  if (_recommendPowerLabel) {
    // The pattern takes the recommendation first and the mark second: for a floor of 5000 and a
    // player of 4200 it gets 5000 and PowerMark(4200, 5000).
    _recommendPowerLabel->SetText(
        UiParts::Format(StringsFace::Text("instant_dungeon_condition_warpoint"),
                        {row->FightingPower, UIInstantDungeon::PowerMark(power, row->FightingPower)}));
  }
  // The key that gave the difficulty text also finds the system value that names the icon. The
  // extension is added here, so a stored "hard" loads "hard.png".
  const GameSystemValueData::Ptr icon = GameSystemValueData::GetByKeystring(row->DungeonLevel_desc);
  if (icon) _itemImage.Load(_difficultyIcon.Get(), icon->valueString.str() + ".png");
}
