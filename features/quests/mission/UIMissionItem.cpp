#include "features/quests/mission/UIMissionItem.h"

#include <ctime>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/Text.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/mission/UIMissionPanel.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/text/QuestTextFormatter.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {
constexpr int kWriteTypeQuestButton = 9;
constexpr float kTopSeconds = 3.0f;
constexpr int kTopLayer = 100;

// Unix seconds (UTC) as local "yyyy-MM-dd HH:mm".
std::string LocalTime(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32] = {};
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M", &local);
  return text;
}
}  // namespace

engine::SceneObject* UIMissionItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, kTemplateName, {840, 100});
  row->SetActive(false);
  row->AddComponent<engine::RecyclingListItem>();
  row->AddComponent<engine::Image>();
  auto* item = row->AddComponent<UIMissionItem>();
  engine::Transform* at = row->transform();
  item->_title = UiParts::Label(at, "Title", {500, 30}, {-150, 28});
  item->_desc = UiParts::MarkupLabel(at, "Desc", {500, 30}, {-150, -4});
  item->_count = UiParts::Label(at, "GaugeCount", {120, 26}, {-330, -34});
  item->_completeTime = UiParts::Label(at, "CompleteTime", {240, 26}, {-80, -34});
  item->_button = UiParts::Button(at, "ButtonGet", {160, 56}, {320, 0});
  item->_buttonLabel = UiParts::Label(item->_button->sceneObject()->transform(), "Label", {150, 40}, {});
  item->_buttonNoti = UiParts::Rect(item->_button->sceneObject()->transform(), "ButtonGetNoti", {16, 16}, {70, 22});
  item->_lockIcon = UiParts::Rect(item->_button->sceneObject()->transform(), "LockIcon", {24, 24}, {-60, 0});
  row->SetActive(true);
  return row;
}

void UIMissionItem::Awake() {
  UiParts::Show(_lockIcon.Get(), false);
  engine::Ref<UIMissionItem> self(this);
  Core::UI::ExtensionButton::AddOnClick(
      _button.Get(),
      [self] {
        if (self) self->OnClickGetRewardButton();
      },
      {kClickSound});
}

UIMissionItem::MissionState UIMissionItem::StateOf(QuestState& state, std::string& contentMapMsg) {
  contentMapMsg.clear();
  if (state.status() == QuestStat::COMPLETED) return MissionState::Completed;
  if (state.status() == QuestStat::COMPLETABLE) return MissionState::Completable;
  const GameQuestData::Ptr& row = state.questData();
  const std::string content = row ? row->shortcut_usable_check.str() : std::string();
  if (content.empty()) return MissionState::None;
  TutorialsFace& tutorials = TutorialsFace::Get();
  const auto map = tutorials.FindFirstContentMapDataByContentType(content);
  if (!map) return MissionState::Auto_Mission_Open;
  if (tutorials.IsOpenContentsMapData(map.get())) return MissionState::Auto_Mission_Open;
  contentMapMsg = tutorials.GetOpeningConditionString(map.get());
  return MissionState::Auto_Mission_Content_Lock;
}

void UIMissionItem::Set(QuestState* state) {
  _questState = state;
  _questId = state ? state->quest_id() : std::string();
  if (!state) return;
  const GameQuestData::Ptr& row = state->questData();
  UiParts::SetText(_title.Get(), row ? StringsFace::Text(row->quest_title.str()) : std::string());
  UiParts::SetText(_desc.Get(), row ? QuestTextFormatter::GetFormattedQuestParameters(
                                          _questId, StringsFace::Text(row->quest_desc.str()), row.get())
                                    : std::string());
  const GameMissionInfo* first = state->missionInfoData.empty() ? nullptr : state->missionInfoData.front().get();
  const int target = first ? first->count : (row ? row->mission_count : 0);
  const int progress = state->missions.empty() ? 0 : state->missions.front().progress;
  UiParts::SetText(_count.Get(), CompositeFormat::Format("{0}/{1}", {progress, target}));
  UiParts::Show(_completeTime ? _completeTime->sceneObject() : nullptr, false);
  SetButtonState();
}

void UIMissionItem::SetButtonState() {
  _curState = StateOf(*_questState, _contentMapMsg);
  UiParts::Show(_lockIcon.Get(), _curState == MissionState::Auto_Mission_Content_Lock);
  const char* label = "comn_progress";
  bool interactable = false;
  switch (_curState) {
    case MissionState::Auto_Mission_Content_Lock:
    case MissionState::Auto_Mission_Open: label = "comn_shortcut"; interactable = true; break;
    case MissionState::Completable: label = "QuestUI_repeat_itemGet"; interactable = true; break;
    case MissionState::Completed: label = "QuestUI_repeat_end"; break;
    case MissionState::None: break;
  }
  UiParts::SetText(_buttonLabel.Get(), StringsFace::Text(label));
  if (engine::Button* button = _button.Get()) button->SetInteractable(interactable);
  UiParts::Show(_buttonNoti.Get(), _curState == MissionState::Completable);
  if (_curState == MissionState::Completed && _completeTime) {
    UiParts::Show(_completeTime->sceneObject(), true);
    _completeTime->SetText(LocalTime(_questState->finishTime));
  }
}

void UIMissionItem::OnClickGetRewardButton() {
  QuestManager* manager = UIHUDQuest::Manager();
  if (!manager || !_questState) return;
  switch (_curState) {
    case MissionState::Auto_Mission_Content_Lock:
      HudFace::Get().OpenTopMessage(_contentMapMsg, kTopSeconds, kTopLayer);
      break;
    case MissionState::Auto_Mission_Open:
      PlatformFace::Get().WriteKeyRegistered(kWriteTypeQuestButton, _questId);
      if (QuestAutoQuest* autoQuest = UIHUDQuest::AutoQuest()) autoQuest->SetAutoQuest(_questId, _questState);
      break;
    case MissionState::Completable: {
      engine::Ref<UIMissionItem> self(this);
      manager->SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE, _questId, sceneObject()->GetInstanceID(),
                               [self](int result, int) {
                                 if (!self || result != 0 || !self->sceneObject()->activeInHierarchy()) return;
                                 if (UIMissionPanel* panel = UIMissionPanel::Get())
                                   panel->SendQuestListReq(panel->GetCurSelectTabString());
                               });
      break;
    }
    case MissionState::Completed:
    case MissionState::None: break;
  }
}
