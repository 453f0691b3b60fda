/*
 * Fills one row of the quest HUD from a QuestState and sends the player's touches on it back to
 * the quest system. Build makes the row once. After that SetQuest is the way in: it clears what
 * the last quest left, writes the title, icon and timer box, and lets NormalDisplay or
 * DungeonDisplay choose the lines by quest status. Two keyed timers, one for the update effect and
 * one for the countdown, run on beside the row, so their callbacks hold a checked reference and
 * OnDestroy stops both. The helping state, the auto flag and the new-failure flag live in the
 * QuestState, not in the row.
 */
#include "features/quests/hud/UIHUDQuestMission.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/MirelClock.h"
#include "core/MirelPlayer.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/Text.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/text/QuestTextFormatter.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIHorizontalScrollText.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/StringHelpers.h"

using Core::UI::View::Element::ElementToggle;

namespace {

// The NPC's name in the highlight colour, for the start and hand-in texts.
std::string NpcNameText(int actorKey) {
  // An unknown actor key gives an empty name, so the text around it is still written, just without
  // a name in it.
  const GameActorData::Ptr actor = GameActorData::Find(actorKey);
  if (!actor) return {};
  const std::string name = StringsFace::Text(actor->NameKey());
  return CompositeFormat::Format("<color=#FFFF00>{0}</color>", {name});
}

constexpr float kLineFontSize = 14.0f;

// A marquee line: the box it scrolls in and the label that moves.
UIHorizontalScrollText* Marquee(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position) {
  engine::SceneObject* box = UiParts::Rect(parent, name, size, position);
  auto* marquee = box->AddComponent<UIHorizontalScrollText>();
  engine::RichTextLabel* label = UiParts::RichLabel(box->transform(), "Text", size, {0, 0}, kLineFontSize);
  // The marquee needs all three links: the label it writes to, the box as the visible frame, and
  // the label's own rectangle as the frame that is measured against it.
  marquee->_textValue = label;
  marquee->contentsRectFrame = engine::RectTransform::Of(box);
  marquee->textRectFrame = engine::RectTransform::Of(label->sceneObject());
  return marquee;
}

void SetMarqueeText(UIHorizontalScrollText* line, const std::string& text) {
  if (line) line->SetText(text);
}

std::string ById(const std::string& questId, const std::string& format, const GameQuestData* row) {
  return QuestTextFormatter::GetFormattedQuestParameters(questId, format, row);
}

}  // namespace

engine::SceneObject* UIHUDQuestMission::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, kTemplateName, {300, 90});
  // Awake hooks listeners to the buttons and the toggle that BuildParts makes, so the row stays
  // inactive until those parts are in place.
  row->SetActive(false);
  row->AddComponent<engine::RecyclingListItem>();
  auto* item = row->AddComponent<UIHUDQuestMission>();
  BuildParts(*row, *item, true);
  // The row's button is the tutorial target; the row answers its index.
  TutorialsFace::Get().RegisterDynamicTarget(*item->_buttonClickbtn->sceneObject(), *item, *item, kTutorialTag);
  row->SetActive(true);
  return row;
}

void UIHUDQuestMission::BuildParts(engine::SceneObject& row, UIHUDQuestMission& item, bool withListParts) {
  engine::Transform* at = row.transform();
  item._buttonClickbtn = UiParts::Button(at, "buttonClickbtn", {300, 90}, {});
  item._autoMark = UiParts::Rect(at, "AutoMark", {20, 20}, {-140, 30});
  item._autoMark->AddComponent<engine::Image>();
  item._uiviewQuestTitleScrollText = Marquee(at, "QuestTitle", {240, 28}, {0, 30});
  item._uiviewUiQuestIcon = WorldMapFace::Get().BuildQuestIcon(at, "UIQuestIcon", 28);
  if (engine::RectTransform* icon = engine::RectTransform::Of(item._uiviewUiQuestIcon.Get()))
    icon->SetAnchoredPosition({-140, 0});
  item._buttonMoveImmediately = UiParts::Button(at, "buttonMoveImmediately", {36, 36}, {130, 0});
  engine::SceneObject* matching = UiParts::Rect(at, "PartyMatching", {36, 36}, {130, 30});
  item._buttonPartyMatchingBtn = UiParts::Button(matching->transform(), "buttonPartyMatchingBtn", {36, 36}, {});
  // Drawn in the HUD's colours: a dark row the light captions stand on.
  item._buttonClickbtn->sceneObject()->GetComponent<engine::Image>()->SetColor({0.08f, 0.1f, 0.16f, 0.7f});
  item._autoMark->GetComponent<engine::Image>()->SetColor({0.9f, 0.65f, 0.15f, 1.0f});
  item._buttonMoveImmediately->sceneObject()->GetComponent<engine::Image>()->SetColor({0.2f, 0.45f, 0.8f, 1.0f});
  item._uiviewMission01ScrollText = Marquee(at, "Mission01", {200, 24}, {-30, -2});
  item._uiviewMission02ScrollText = Marquee(at, "Mission02", {200, 24}, {-30, -28});
  for (int i = 0; i < 2; ++i) {
    // Puts each count beside its mission line: i = 0 gives -2 and i = 1 gives -2 - 26 = -28, the
    // same heights as Mission01 and Mission02. Moving a line means changing this formula too.
    const float y = -2.0f - 26.0f * static_cast<float>(i);
    item._missionCounts.emplace_back(UiParts::Label(at, "MissionCount0" + std::to_string(i + 1), {60, 24}, {100, y}));
  }
  item._updateEffect = UiParts::Rect(at, "UpdateEffect", {300, 90});
  engine::SceneObject* helping = UiParts::Rect(at, "ToggleHelping", {80, 24}, {-100, -40});
  item._elementToggleHelping = helping->AddComponent<ElementToggle>();
  engine::Transform* timerParent = at;
  // Without the list parts, the extra-info group, the helping label and the two dungeon objects
  // stay null. SetLayout and SetDungeonMissionState check for that and do nothing.
  if (withListParts) {
    item._extraInfo = UiParts::Rect(at, "ExtraInfo", {120, 28}, {90, 30});
    item._extraInfo->AddComponent<engine::HorizontalLayoutGroup>()->SetChildAlignment(engine::TextAnchor::MiddleRight);
    timerParent = item._extraInfo->transform();
    item._helpingLabel = UiParts::Label(helping->transform(), "HelpingLabel", {80, 24}, {});
    item._dungeonActive = UiParts::Rect(at, "active", {20, 20}, {140, 30});
    item._dungeonCompleted = UiParts::Rect(at, "completed", {20, 20}, {140, 30});
  }
  // Inside the extra-info group the timer sits at the group's origin, as the group itself stands
  // at (90, 30). Without the group the timer takes that position directly on the row.
  item._timer = UiParts::Rect(timerParent, "Timer", {110, 28}, withListParts ? engine::Vector2{0, 0} : engine::Vector2{90, 30});
  item._timerIcon =
      UiParts::Image(item._timer->transform(), "TimerIcon", {24, 24}, {-40, 0});
  item._timeLabel = UiParts::Label(item._timer->transform(), "TimeLabel", {80, 24}, {14, 0});
}

void UIHUDQuestMission::Awake() {
  // Init makes the same key when it is empty. Whichever runs first decides it, and the row keeps
  // that one key for its countdown from then on.
  if (TIMER_HASH.empty()) TIMER_HASH = MirelUtil::GetGuidHashString();
  if (ElementToggle* toggle = _elementToggleHelping.Get()) toggle->sceneObject()->SetActive(true);
  UiParts::SetText(_helpingLabel.Get(), StringsFace::Text("QuestUI_quest_in_progress"));
  Init();
  // The listeners hold a reference to the row and test it before use, so a touch that arrives
  // after the row is gone does nothing.
  engine::Ref<UIHUDQuestMission> self(this);
  EngineEventExtensions::AddListener(
      _buttonMoveImmediately.Get(),
      [] {
        if (QuestAutoQuest* autoQuest = QuestAutoQuest::Current()) autoQuest->ShowTeleportMovePopup();
      },
      UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(
      _buttonClickbtn.Get(),
      [self] {
        if (self) self->OnClickedQuestMission();
      },
      UISoundType::ItemSelect);
  if (ElementToggle* toggle = _elementToggleHelping.Get()) {
    toggle->OnToggleChange.Add([self](bool value) {
      // Writes to the quest the row shows at the time of the change, not the one it showed when
      // the listener was added. This matters because rows are reused for other quests.
      if (self && self->_quest) self->_quest->IsHelping = value;
    });
    toggle->SetToggle(false, false);
  }
}

void UIHUDQuestMission::OnDestroy() {
  // The effect key is empty until UpdateQuestEffect has run for the first time, so there may be
  // nothing to stop.
  if (!TimerEventHashKey.empty()) MirelTimerEvent::Stop(TimerEventHashKey, false);
  if (!TIMER_HASH.empty()) MirelTimerEvent::Stop(TIMER_HASH, false);
  engine::Tween::Cancel(_timerIcon.Get());
}

// Brings the row to its blank state once. Both Awake and SetQuest call it, so the row is ready
// whichever of them comes first, and the flag keeps a later call from wiping a quest already
// shown.
void UIHUDQuestMission::Init() {
  if (_isInit) return;
  _isInit = true;
  if (TIMER_HASH.empty()) TIMER_HASH = MirelUtil::GetGuidHashString();
  UiParts::Show(_updateEffect.Get(), false);
  UiParts::Show(_autoMark.Get(), false);
  _missionScrollTexts = {_uiviewMission01ScrollText};
  if (_uiviewMission02ScrollText) _missionScrollTexts.push_back(_uiviewMission02ScrollText);
  SetMarqueeText(_uiviewQuestTitleScrollText.Get(), {});
  for (auto& line : _missionScrollTexts) SetMarqueeText(line.Get(), {});
  SetMissionCountHide();
  // Hides the button's parent rather than the button, which takes the whole holder off the row.
  if (engine::Button* matching = _buttonPartyMatchingBtn.Get())
    if (engine::Transform* holder = matching->transform()->parent()) holder->sceneObject()->SetActive(false);
  UiParts::Show(_timer.Get(), false);
  StopTimerAnimation();
}

void UIHUDQuestMission::ShowLine(std::size_t line, bool value) {
  if (line < _missionScrollTexts.size()) {
    if (UIHorizontalScrollText* text = _missionScrollTexts[line].Get()) UiParts::Show(text->sceneObject(), value);
  }
}

void UIHUDQuestMission::WriteLine(std::size_t line, const std::string& text) {
  if (line < _missionScrollTexts.size()) SetMarqueeText(_missionScrollTexts[line].Get(), text);
}

// Tells whether a time limit counts in the quest's present state. With a limit of 300 an ACCEPTED,
// CANCELLED or FAILED quest is timed, while an ACTIVE or COMPLETABLE one is not. A limit of 0 is
// never timed. Reads _quest without a check, so a quest must be set first.
bool UIHUDQuestMission::IsTimed() const {
  const GameQuestData::Ptr& row = _quest->questData();
  const int status = _quest->status();
  return row && row->quest_timeLimit >= 1 && status != QuestStat::ACTIVE && status != QuestStat::COMPLETABLE;
}

void UIHUDQuestMission::SetQuest(int index, QuestState* quest, bool isDungeonMission) {
  // A plain pointer that the row doesn't own: the quest must stay alive for as long as the row,
  // its toggle listener included, can still use it.
  _quest = quest;
  _index = index;
  Init();
  if (quest) {
    // Read before the mark is changed, so that the effect plays only when the mark goes from
    // hidden to shown. Setting the same auto quest again on this row doesn't replay it.
    const bool wasShown = _autoMark && _autoMark->activeSelf();
    UiParts::Show(_autoMark.Get(), quest->isAuto);
    if (quest->isAuto && !wasShown) UpdateQuestEffect();
    SetMoveButton(*quest);
  }
  // Stands before the early returns, so the reset also happens for a null quest or one without a
  // data row.
  if (ClientCoreFace::Get().HasPlayScene()) WorldMapFace::Get().ResetNpcQuestData();
  SetMissionCountHide();
  SetMarqueeText(_uiviewQuestTitleScrollText.Get(), {});
  for (std::size_t i = 0; i < _missionScrollTexts.size(); ++i) WriteLine(i, {});
  // Cleared before the null check: a row set to no quest keeps no id from the previous one, which
  // a touch would otherwise pass on.
  questId.clear();
  if (!quest) return;
  questId = quest->quest_id();
  const GameQuestData::Ptr row = quest->questData();
  if (!row) return;
  if (UIHorizontalScrollText* title = _uiviewQuestTitleScrollText.Get()) {
    title->SetText(QuestTextFormatter::GetFormattedQuestParameters(row.get(), StringsFace::Text(row->quest_title.str())));
    title->SetTextColor(MirelIconCache::GetQuestTypeColor(quest->quest_tab(), 2));
  }
  if (engine::SceneObject* icon = _uiviewUiQuestIcon.Get()) WorldMapFace::Get().ShowQuestIcon(*icon, questId);
  if (engine::SceneObject* timer = _timer.Get()) {
    const bool timed = IsTimed();
    UiParts::Show(timer, timed);
    // Starts with the full limit. The display step below replaces it where needed: an accepted
    // quest gets its running countdown, a cancelled or failed one gets 0.
    if (timed) SetTimeText(row->quest_timeLimit);
  }
  // The world map's NPC quest target follows the last row set.
  if (ClientCoreFace::Get().HasPlayScene()) WorldMapFace::Get().SetNpcQuestId(questId);
  // The closing part runs for a quest without missions too: a recycled row
  // must not keep the title and helping state of the quest it showed before.
  if (isDungeonMission) {
    DungeonDisplay();
  } else {
    NormalDisplay();
  }
  UIHUDQuest* owner = Owner();
  // Without an owner the row counts as full mode, so the title is hidden only when a HUD view
  // exists and is collapsed.
  UpdateUI(!(owner && owner->IsShowMode(UIHUDQuest::ShowMode::MinShow)));
  // Comes after the display step because that step may clear IsHelping, as it does for a
  // completable quest. Set earlier, the toggle would show the old state.
  if (ElementToggle* toggle = _elementToggleHelping.Get()) toggle->SetToggle(_quest->IsHelping, true);
}

bool UIHUDQuestMission::MissionLines() {
  const GameQuestData::Ptr& row = _quest->questData();
  const int m = row ? row->mission_count : 0;
  if (m <= 0) {
    ShowLine(0, false);
    ShowLine(1, false);
    SetMissionCount(0, 0, 0);
    SetMissionCount(1, 0, 0);
    return false;
  }
  const GameMissionInfo::List& infos = _quest->missionInfoData;
  // Stops at the number of lines on the row: a quest with three missions on a row with two lines
  // shows the first two.
  for (int i = 0; i < m && i < static_cast<int>(_missionScrollTexts.size()); ++i) {
    ShowLine(i, true);
    const std::size_t at = static_cast<std::size_t>(i);
    // The mission data may be shorter than mission_count. A mission without an entry gets an empty
    // text and a maximum of 0, which blanks its count label.
    const GameMissionInfo* info = at < infos.size() ? infos[at].get() : nullptr;
    std::string text = info ? StringsFace::Text(info->mission_string.str()) : std::string();
    if (info && info->count > 0) text = QuestTextFormatter::GetFormattedQuestParameters(row.get(), text);
    WriteLine(at, ById(questId, text, row.get()));
    const int progress = at < _quest->missions.size() ? _quest->missions[at].progress : 0;
    SetMissionCount(i, progress, info ? info->count : 0);
  }
  return true;
}

void UIHUDQuestMission::FailureLine() {
  // The popup belongs to a fresh failure only. Clearing the flag in the quest keeps the next
  // refresh, or another row showing the same quest, from opening it again. The flag is cleared
  // even when there is no auto quest to show the popup.
  if (_quest->newFailQuest) {
    if (QuestAutoQuest* autoQuest = QuestAutoQuest::Current())
      autoQuest->ShowQuestGiveupPopup(questId, true, nullptr, nullptr);
    _quest->newFailQuest = false;
  }
  ShowLine(0, true);
  ShowLine(1, false);
  WriteLine(0, StringsFace::Text("QuestUI_fail"));
  SetMissionCount(0, 0, 0);
}

void UIHUDQuestMission::StopTimerAtZero() {
  // A quest without a counting time limit has no countdown to end, so its time text is left alone.
  if (!IsTimed()) return;
  SetTimeText(0);
  StopQuestTimer();
}

bool UIHUDQuestMission::NormalDisplay() {
  // SetQuest doesn't use the returned value; the lines are written as a side effect. A status
  // without a case, such as COMPLETED, leaves the texts as SetQuest cleared them.
  switch (_quest->status()) {
    case QuestStat::ACTIVE: ActiveLines(); return true;
    case QuestStat::ACCEPTED:
      if (IsTimed()) SetQuestTimer(*_quest);
      return MissionLines();
    case QuestStat::CANCELLED: StopTimerAtZero(); return MissionLines();
    case QuestStat::FAILED:
      StopTimerAtZero();
      FailureLine();
      return true;
    case QuestStat::COMPLETABLE: CompletableLines(); return true;
    default: return true;
  }
}

// Tells the player why an offered quest can't start yet, or how to start it. The tests run in
// order and the first that applies wins: level, then floor, then the way the quest begins. The
// data row must exist; SetQuest has returned before this point when it doesn't.
void UIHUDQuestMission::ActiveLines() {
  const GameQuestData::Ptr row = _quest->questData();
  ShowLine(0, true);
  ShowLine(1, row->mission_count > 1);
  const std::string tab = _quest->quest_tab();
  // Quests of the main and sub tabs take the floor from the quest state, the others from the data
  // row.
  const int floor = tab == "main" || tab == "sub" ? _quest->subtab() : row->subtab_floor;
  const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
  // Without a known actor level the test is skipped. With a required level of 20, an actor at 15
  // gets the level text and one at 20 goes on to the floor test.
  if (level && *level < row->quest_reqlv) {
    WriteLine(0, ById(questId, CompositeFormat::Format(StringsFace::Text("Quest_ReqLv"), {row->quest_reqlv}), row.get()));
    ShowLine(1, false);
    return;
  }
  if (floor != MirelPlayer::floor) {
    // The floor number becomes a string key: floor 3 looks up "3_ST".
    const std::string floorTitle = StringsFace::Text(CompositeFormat::Format("{0}_ST", {floor}));
    WriteLine(0, CompositeFormat::Format(StringsFace::Text("Quest_ReqFL"), {floorTitle}));
    ShowLine(1, false);
    return;
  }
  const std::string occur = StringHelpers::Lower(row->occur_type.str());
  if (occur == "npc" || occur == "scenario") {
    if (!GameActorData::Find(row->occur_nid)) return;
    std::string text = CompositeFormat::Format(StringsFace::Text("Quest_missionStart_NPC"), {NpcNameText(row->occur_nid)});
    WriteLine(0, ById(questId, QuestTextFormatter::GetFormattedQuestParameters(row.get(), text), row.get()));
    SetMissionCountHide();
    ShowLine(1, false);
  } else if (occur == "ui") {
    WriteLine(0, ById(questId, StringsFace::Text("Quest_missionStart_UI"), row.get()));
    ShowLine(1, false);
    SetMissionCountHide();
    ClearAutoWhenSelected(true);
  }
}

// Shows where to hand the quest in. A finish by UI gets a fixed text, a finish at an NPC gets that
// NPC's name, and a finish_nid below 1 means there is nobody to name, so the mission lines with
// their counts are shown instead.
void UIHUDQuestMission::CompletableLines() {
  const GameQuestData::Ptr row = _quest->questData();
  const std::string finish = StringHelpers::Lower(row->finish_type.str());
  if (finish == "ui") {
    ShowLine(0, true);
    WriteLine(0, ById(questId, StringsFace::Text("Quest_missionEnd_UI"), row.get()));
    SetMissionCountHide();
    QuestManager* manager = QuestManager::Current();
    // Only the selected quest opens a collapsed HUD; other completable quests change their row
    // without disturbing the view.
    if (manager && manager->SelectedQuestId() == questId) ExpandWhenCollapsed();
  } else if (finish == "npc" || finish == "scenario") {
    if (row->finish_nid < 1) {
      ShowLine(0, true);
      ShowLine(1, row->mission_count > 1);
      MissionLines();
    } else if (GameActorData::Find(row->finish_nid)) {
      ShowLine(0, true);
      ShowLine(1, false);
      std::string text = CompositeFormat::Format(StringsFace::Text("Quest_missionEnd_NPC"), {NpcNameText(row->finish_nid)});
      WriteLine(0, ById(questId, text, row.get()));
      SetMissionCountHide();
    }
  }
  _quest->IsHelping = false;
}

void UIHUDQuestMission::SetDungeonMissionState(bool isCompleted) {
  if (!_dungeonActive || !_dungeonCompleted) return;
  UiParts::Show(_dungeonCompleted.Get(), isCompleted);
  UiParts::Show(_dungeonActive.Get(), !isCompleted);
}

void UIHUDQuestMission::SetDungeonMissionText() {
  if (_quest) MissionLines();
}

void UIHUDQuestMission::DungeonDisplay() {
  const int status = _quest->status();
  SetDungeonMissionState(status == QuestStat::COMPLETED);
  SetDungeonMissionText();
  switch (status) {
    case QuestStat::ACTIVE:
      SetMissionCountHide();
      ClearAutoWhenSelected(true);
      break;
    case QuestStat::ACCEPTED:
      if (IsTimed()) SetQuestTimer(*_quest);
      break;
    case QuestStat::COMPLETABLE: _quest->IsHelping = false; break;
    case QuestStat::COMPLETED: SetMissionCountHide(); break;
    case QuestStat::CANCELLED: StopTimerAtZero(); break;
    case QuestStat::FAILED:
      StopTimerAtZero();
      FailureLine();
      break;
    default: break;
  }
}

// An offered quest that is the selected one is not auto-played: the auto
// quest is cleared and a collapsed view opens to show it.
void UIHUDQuestMission::ClearAutoWhenSelected(bool expand) {
  QuestManager* manager = QuestManager::Current();
  if (!manager || manager->SelectedQuestId() != questId) return;
  manager->SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_AUTO_CANCEL, "", 0, nullptr);
  if (expand) ExpandWhenCollapsed();
}

void UIHUDQuestMission::ExpandWhenCollapsed() {
  UIHUDQuest* owner = Owner();
  if (owner && owner->IsShowMode(UIHUDQuest::ShowMode::MinShow)) owner->SetShowMode(UIHUDQuest::ShowMode::MaxShow);
}

// On the right side of the screen the extra information runs from the
// row's inner edge the other way.
void UIHUDQuestMission::SetLayout(bool isLeftLayout) {
  _isLeftLayout = isLeftLayout;
  engine::SceneObject* extra = _extraInfo.Get();
  auto* group = extra ? extra->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
  if (!group) return;
  group->SetReverseArrangement(!isLeftLayout);
  group->SetChildAlignment(isLeftLayout ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
}

void UIHUDQuestMission::SetCountLabel(std::size_t line, int cur, int max) {
  engine::Text* label = line < _missionCounts.size() ? _missionCounts[line].Get() : nullptr;
  if (!label) return;
  // A maximum of 0 means there is nothing to count, so the label goes off and empty. With cur 3
  // and max 5 it reads "3/5".
  label->SetEnabled(max != 0);
  label->SetText(max == 0 ? std::string() : CompositeFormat::Format("{0}/{1}", {cur, max}));
}

void UIHUDQuestMission::SetMissionCount(int index, int cur, int max) {
  // Index 0 is the first line and any other index the second.
  const std::size_t line = index == 0 ? 0 : 1;
  if (line == 1 && (_missionCounts.size() < 2 || !_missionCounts[1])) return;
  SetCountLabel(line, cur, max);
  // A line without a maximum only has its label blanked: it neither plays the effect nor touches
  // the remembered count.
  if (max == 0) return;
  if (curMissionStateCnt < cur) UpdateQuestEffect();
  curMissionStateCnt = cur;
}

// Switches the labels off but keeps their text. The next SetMissionCount with a maximum turns its
// label on again, so this has to come after the counts are written, not before.
void UIHUDQuestMission::SetMissionCountHide() {
  for (auto& count : _missionCounts) {
    if (engine::Text* label = count.Get()) label->SetEnabled(false);
  }
}

// Switches both the marquee component and the label it moves, so a collapsed HUD neither scrolls
// nor draws the title.
void UIHUDQuestMission::UpdateUI(bool isFullMode) {
  UIHorizontalScrollText* title = _uiviewQuestTitleScrollText.Get();
  if (!title) return;
  title->SetEnabled(isFullMode);
  if (engine::RichTextLabel* label = title->_textValue.Get()) label->SetEnabled(isFullMode);
}

void UIHUDQuestMission::UpdateQuestEffect() {
  engine::SceneObject* effect = _updateEffect.Get();
  // A row that isn't visible in the scene skips the effect altogether; it isn't kept for later.
  if (!effect || !sceneObject()->activeInHierarchy()) return;
  effect->SetActive(true);
  // Ends the timer of an effect still running. Otherwise its finish would hide the effect early:
  // restarted after 1.5 seconds, it would vanish 0.5 seconds later instead of after the full 2.
  if (!TimerEventHashKey.empty()) MirelTimerEvent::Stop(TimerEventHashKey, false);
  engine::Ref<engine::SceneObject> shown(effect);
  TimerEventHashKey = MirelTimerEvent::PlayOneShot(this, 0.0f, kEffectSeconds, nullptr, MirelTimerEvent::FinishEvent([shown] {
                                                     if (shown) shown->SetActive(false);
                                                   }));
}

// ---- countdown ----

void UIHUDQuestMission::SetQuestTimer(const QuestState& qstate) {
  if (!_timeLabel) return;
  // The seconds left at the moment of the call. With a timeStamp of 100, a timeout of 300 and the
  // clock at 160, the result is 100 - 160 + 300 = 240. A row that is set again later therefore
  // carries on the same countdown instead of starting over.
  const float target = qstate.timeStamp - MirelClock::RealtimeSinceStartup() + static_cast<float>(qstate.timeout);
  engine::Ref<UIHUDQuestMission> self(this);
  MirelTimerEvent::Play(this, TIMER_HASH, 0.0f, target,
                        MirelTimerEvent::UpdateEvent([self, target](float elapsed, float) {
                          UIHUDQuestMission* row = self.Get();
                          if (!row) return;
                          // Elapsed time counts from the Play call, so it is taken from the target
                          // fixed there: 240 - 235 leaves 5 seconds.
                          const double remaining = static_cast<double>(target) - elapsed;
                          row->SetTimeText(remaining);
                          // Below ten seconds this holds at each update, so the flag is needed to
                          // start the spinning icon once instead of adding a new tween every time.
                          if (remaining < kHurrySeconds && !row->_isPlayTimerAni) row->StartTimerAnimation();
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (self) self->StopTimerAnimation();
                        }));
}

void UIHUDQuestMission::StopQuestTimer() { MirelTimerEvent::Stop(TIMER_HASH, false); }

std::string UIHUDQuestMission::TimeText(double seconds) {
  return CountdownText::Format(seconds, CountdownText::kDaysOrClock);
}

void UIHUDQuestMission::SetTimeText(double seconds) { UiParts::SetText(_timeLabel.Get(), TimeText(seconds)); }

void UIHUDQuestMission::StartTimerAnimation() {
  if (!_timerIcon) return;
  _isPlayTimerAni = true;
  SetTimerColor(true);
  engine::Tween::RotateAround(_timerIcon->sceneObject()->transform(), {0, 0, 1}, -360.0f, 1.0f).SetRepeat(-1);
}

void UIHUDQuestMission::SetTimerColor(bool isHurryMode) {
  if (!_timerIcon || !_timeLabel) return;
  const engine::Color colour = isHurryMode ? _timerColor : engine::Color{1, 1, 1, 1};
  _timerIcon->SetColor(colour);
  _timeLabel->SetColor(colour);
}

// Undoes StartTimerAnimation. The rotation is set back by hand, since a cancelled turn stays at
// whatever angle it had reached.
void UIHUDQuestMission::StopTimerAnimation() {
  if (!_timerIcon) return;
  _isPlayTimerAni = false;
  SetTimerColor(false);
  engine::Tween::Cancel(_timerIcon.Get());
  _timerIcon->sceneObject()->transform()->SetLocalEulerAngles({0, 0, 0});
}

// ---- immediate move ----

void UIHUDQuestMission::SetMoveButton(QuestState& quest) {
  engine::Button* button = _buttonMoveImmediately.Get();
  if (!button) return;
  QuestAutoQuest* autoQuest = QuestAutoQuest::Current();
  // Keeps the button and the fast-button status in step. A row type that has _writesFastBtnStatus
  // off changes its own button only.
  auto show = [&](bool value, int status) {
    UiParts::Show(button->sceneObject(), value);
    if (autoQuest && _writesFastBtnStatus) autoQuest->SetFastBtnStatus(status);
  };
  const GameQuestData::Ptr& row = quest.questData();
  if (!quest.isAuto) {
    UiParts::Show(button->sceneObject(), false);
    QuestManager* manager = QuestManager::Current();
    // Many rows pass here, but only the row of the selected quest may reset the shared status.
    // Otherwise any other row being refreshed would clear what the auto quest's row has set.
    if (autoQuest && _writesFastBtnStatus && manager && manager->SelectedQuestId() == quest.quest_id())
      autoQuest->SetFastBtnStatus(0);
    return;
  }
  const int status = quest.status();
  // An ACTIVE quest without an occurrence teleport falls through to the ACCEPTED test below, which
  // hides the button and writes 0.
  if (status == QuestStat::ACTIVE && row && row->viewTeleport_Occur) return show(true, 1);
  if (status == QuestStat::COMPLETABLE) return row && row->viewTeleport_finish ? show(true, 1) : show(false, 0);
  if (status != QuestStat::ACCEPTED) return show(false, 0);
  const auto& types = row ? row->viewTeleportMissionTypes : std::nullopt;
  // Flags and missions match by position, and finished missions are passed over. With the first of
  // three missions done and flags true, false, true, the first flag is ignored, the second says no
  // and the third shows the button.
  for (std::size_t i = 0; i < quest.missions.size(); ++i) {
    if (quest.missions[i].completed) continue;
    if (types && i < types->size() && (*types)[i]) return show(true, 1);
  }
}

// ---- touch ----

TutorialDynamicValue UIHUDQuestMission::GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) {
  return valueType == kIndex ? _index : -1;
}

void UIHUDQuestMission::OnClickedQuestMission() {
  if (QuestManager* manager = QuestManager::Current()) {
    // Runs before the touch is checked, so the helping state of all quests is cleared even when
    // the touch is then refused.
    for (QuestState* state : manager->GetAllQuest()) state->IsHelping = false;
  }
  UIHUDQuest* owner = Owner();
  if (!owner || !owner->IsPossibleTouch() || UIHUDQuest::IsSimpleRewardOpen()) return;
  if (_checksGroggy && UIHUDQuest::IsGroggy()) {
    HudFace::Get().OpenTopMessageByKey("Quest_DontAutoQuest");
    return;
  }
  PlatformFace::Get().WriteKeyRegistered(kWriteTypeQuestButton, questId);
  // On a collapsed HUD the touch is used up by opening it; a second touch is needed to start the
  // auto quest.
  if (owner->IsShowMode(UIHUDQuest::ShowMode::MinShow)) {
    owner->SetShowMode(UIHUDQuest::ShowMode::MaxShow);
    return;
  }
  if (QuestAutoQuest* autoQuest = QuestAutoQuest::Current()) autoQuest->SetAutoQuest(questId, nullptr);
}
