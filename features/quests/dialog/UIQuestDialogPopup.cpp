/*
 * Builds a quest's transcript from its scene rows and owns the portraits shown in it. Show checks
 * the quest, gathers the rows for the stages reached, lets SetQuestDialogData turn them into
 * DialogInfo entries and MakeDialogMessage turn those into pooled lines. Portraits load meanwhile:
 * a finished load goes into _npcIconDic, then through EventLoadIconFinished to the speaker's
 * NPCInfo, and from there to its waiting lines. Hide and OnDestroy both release the sprites.
 */
#include "features/quests/dialog/UIQuestDialogPopup.h"

#include "data/rows/GameActorData.h"
#include "data/rows/GameQuestData.h"
#include "data/strings/GameStringData.h"
#include "data/strings/NPCSceneData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/model/QuestStat.h"
#include "features/quests/text/QuestTextFormatter.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {

constexpr float kLineHeight = 100.0f;

// Builds the template line in BuildTemplate and is also handed to the line pool in Awake, so both
// come out the same.
UIQuestDialogMessage* MakeLine(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UIQuestDialogMessage", {860, kLineHeight});
  return UIQuestDialogMessage::Build(*object);
}

}  // namespace

void UIQuestDialogPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1920, 1080});
  auto* popup = root.AddComponent<UIQuestDialogPopup>();
  popup->_buttonBackground = UiParts::Button(root.transform(), "_buttonBackground", {1920, 1080}, {0, 0});
  engine::SceneObject* body = UiParts::Rect(root.transform(), "Body", {900, 800}, {0, 0});
  popup->_title = UiParts::RichLabel(body->transform(), "_title", {800, 50}, {0, 360}, 30);
  popup->_buttonClose = UiParts::Button(body->transform(), "_buttonClose", {60, 60}, {420, 360});
  engine::Transform* content = nullptr;
  popup->_scrollRectDialog =
      UiParts::ListArea(body->transform(), "_scrollRectDialog", {860, 680}, {0, -30}, UiParts::Flow::Down, &content);
  popup->_content = content->sceneObject();
  UiParts::Column(content->sceneObject(), 0.0f);
  // The template sits in the content itself; the transcript's own lines come from the pool.
  popup->_messageObj = MakeLine(content);
}

// Must run before Show fills the transcript: MakeDialogMessage adds no lines while there is no
// pool.
void UIQuestDialogPopup::Awake() {
  engine::Ref<UIQuestDialogPopup> self(this);
  auto close = [self] {
    if (UIQuestDialogPopup* popup = self.Get()) popup->OnClickCloseButton();
  };
  EngineEventExtensions::AddListener(_buttonClose.Get(), close, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_buttonBackground.Get(), close, UISoundType::ButtonClick);
  _messagePool = std::make_unique<UICommonPoolManager<UIQuestDialogMessage>>(_messageObj.Get(), kMessagePoolBatch,
                                                                             MakeLine);
}

// Both failures go through Hide, so the close callback runs before false is returned.
bool UIQuestDialogPopup::Show(const std::string& questId) {
  _questId = questId;
  const GameQuestData::Ptr row = GameQuestData::Find(questId);
  if (!row) {
    engine::Log::Error("UIQuestDialogPopup", "NOT FOUND QUEST DATA : {}", questId);
    Hide();
    return false;
  }
  if (engine::RichTextLabel* title = _title.Get()) title->SetText(GameStringData::Find2(row->quest_title));
  MirelDialogManager* dialog = MirelDialogManager::GetDefault();
  const bool completed = dialog && dialog->IsCompletedQuestList(questId);
  const std::optional<int> status = dialog ? dialog->QuestStatus(questId) : std::nullopt;
  _isCompletedQuest = completed;
  // A failed quest counts as accepted, since its opening lines were already heard. A quest that is
  // merely active has neither flag and is refused below.
  _isAcceptedQuest = status && (*status == QuestStat::ACCEPTED || *status == QuestStat::COMPLETABLE ||
                                *status == QuestStat::FAILED);
  if (!_isAcceptedQuest && !_isCompletedQuest) {
    engine::Log::Error("UIQuestDialogPopup", "NOT FOUND SCENE DATA : {}", questId);
    Hide();
    return false;
  }
  // The rows are gathered in story order, Accept before PostAccept before Complete, each call
  // adding to the same list; the transcript keeps this order.
  _sceneDataList = NPCSceneData::FindAll(questId, MirelDialogManager::kStatAccept);
  NPCSceneData::FindAll(questId, MirelDialogManager::kStatPostAccept, _sceneDataList);
  if (_isCompletedQuest) NPCSceneData::FindAll(questId, MirelDialogManager::kStatComplete, _sceneDataList);
  SetQuestDialogData(_sceneDataList, true);
  MakeDialogMessage();
  return true;
}

// Returns the one shared record of a speaker, creating it at the first line. Records are kept by
// the actor's string key, so actor keys with the same string key share a name, side and portrait.
std::shared_ptr<UIQuestDialogPopup::NPCInfo> UIQuestDialogPopup::GetNPCInfo(int actorKey) {
  const auto actor = GameActorData::Find(actorKey);
  // A line of the player before any NPC spoke: the player's own record.
  const std::string key = actor ? actor->stringKey.str() : std::string("#player");
  if (const auto it = _npcInfoDic.find(key); it != _npcInfoDic.end()) return it->second;
  auto info = std::make_shared<NPCInfo>();
  info->ActorKey = actorKey;
  // A new speaker takes the side opposite the last line already in the list, and the first one
  // goes right. Hero right, Ann left, Bob right; a speaker who returns keeps the first side.
  const bool lastRight = !_dialogInfoList.empty() && _dialogInfoList.back().npcInfo &&
                         _dialogInfoList.back().npcInfo->Alignment == UIQuestDialogMessage::DialogAlignment::RIGHT;
  info->Alignment = lastRight ? UIQuestDialogMessage::DialogAlignment::LEFT : UIQuestDialogMessage::DialogAlignment::RIGHT;
  if (actor) {
    info->IconPath = ResourcePathExtensions::GetPortraitIconPath(*actor);
    info->Name = actor->Name();
  } else {
    info->Name = ActorsFace::Get().ControlActorDisplayName().value_or("");
  }
  _npcInfoDic[key] = info;
  // A sprite already loaded is set directly, as no line can be waiting on a new record. Otherwise
  // the load's callback holds the shared record, which keeps it alive until the portrait comes.
  if (const auto it = _npcIconDic.find(actorKey); it != _npcIconDic.end()) {
    info->IconSprite = it->second;
  } else if (!info->IconPath.empty()) {
    AsyncLoadPortraitIcon(actorKey, info->IconPath, [info](engine::Sprite* icon) { info->SetSprite(icon); });
  }
  return info;
}

// Emptiness is tested before the push, so only the first caller for a key gets true and starts the
// load.
bool UIQuestDialogPopup::AddLoadIconFinishedEvent(int actorKey, std::function<void(engine::Sprite*)> loadCallback) {
  auto& waiting = EventLoadIconFinished[actorKey];
  const bool first = waiting.empty();
  waiting.push_back(std::move(loadCallback));
  return first;
}

void UIQuestDialogPopup::AsyncLoadPortraitIcon(int actorKey, const std::string& path,
                                               std::function<void(engine::Sprite*)> loadCallback) {
  // The callback joins the list before the cache is checked, so a portrait already there reaches
  // it through the same path as one that arrives later.
  const bool first = AddLoadIconFinishedEvent(actorKey, std::move(loadCallback));
  if (ExistPortraitIcon(actorKey)) {
    OnLoadIconFinished(actorKey);
    return;
  }
  // A load for the key already runs: its arrival serves this callback too.
  if (!first) return;
  const engine::Ref<UIQuestDialogPopup> self(this);
  // The popup's instance ID marks the load as its own; OnDestroy drops pending loads by the same
  // ID.
  AssetsFace::Get().LoadSpriteAsync(sceneObject()->GetInstanceID(), path, [self, actorKey](engine::Sprite* icon) {
    // A failed load stores nothing and runs no callbacks, so the portrait images stay disabled.
    if (!icon) return;
    UIQuestDialogPopup* popup = self.Get();
    // A portrait arriving after the popup went is given back at once.
    if (!popup || popup->ExistPortraitIcon(actorKey)) {
      AssetsFace::Get().ReleaseAsset(icon);
      return;
    }
    // Stored first, because OnLoadIconFinished reads the sprite from this map.
    popup->_npcIconDic[actorKey] = icon;
    popup->OnLoadIconFinished(actorKey);
  });
}

void UIQuestDialogPopup::OnLoadIconFinished(int actorKey) {
  const auto it = EventLoadIconFinished.find(actorKey);
  if (it == EventLoadIconFinished.end()) return;
  // The list is moved out and its entry erased before the callbacks run, so a callback that asks
  // for an icon cannot change the list being walked.
  const std::vector<std::function<void(engine::Sprite*)>> waiting = std::move(it->second);
  EventLoadIconFinished.erase(it);
  engine::Sprite* icon = _npcIconDic[actorKey];
  for (const auto& callback : waiting) {
    if (callback) callback(icon);
  }
}

// Returns each sprite once and empties the map, so the second call, from OnDestroy after Hide,
// finds nothing left to release.
void UIQuestDialogPopup::UnloadAllPortraitIcon() {
  for (const auto& [key, icon] : _npcIconDic) {
    if (icon) AssetsFace::Get().ReleaseAsset(icon);
  }
  _npcIconDic.clear();
  EventLoadIconFinished.clear();
  // The speakers hold plain pointers to the released sprites, so these are cleared along with the
  // callbacks of lines still waiting.
  for (const auto& [key, info] : _npcInfoDic) {
    if (!info) continue;
    info->IconSprite = nullptr;
    info->ClearEvent();
  }
}

void UIQuestDialogPopup::OnDestroy() {
  // Portraits still on their way are not wanted any more.
  AssetsFace::Get().DropPendingLoads(sceneObject()->GetInstanceID());
  UnloadAllPortraitIcon();
  Core::UI::BaseUIView<UIQuestDialogPopup>::OnDestroy();
}

void UIQuestDialogPopup::SetQuestDialogData(const std::vector<std::shared_ptr<NPCSceneData>>& sceneDataList,
                                            bool isClear) {
  if (isClear) _dialogInfoList.clear();
  const GameQuestData::Ptr quest = GameQuestData::Find(_questId);
  // Carries over from row to row. With talk_Actor 0, 1, 0, 2 the speakers are 0, NPC_key01, the
  // same NPC again, then NPC_key02; 0 before any NPC leads GetNPCInfo to the player's record.
  int speaker = 0;
  for (const auto& row : sceneDataList) {
    if (!row) continue;
    switch (row->talk_Actor) {
      case 1: speaker = row->NPC_key01; break;
      case 2: speaker = row->NPC_key02; break;
      case 3: speaker = row->NPC_key03; break;
      default: break;  // the player's lines keep the speaker before them
    }
    DialogInfo line;
    // Called before this line is pushed, because GetNPCInfo picks a new speaker's side from the
    // last entry in the list.
    line.npcInfo = GetNPCInfo(speaker);
    // Runs are found by name, not by record, so two speakers in a row with equal names count as
    // one run.
    const bool sameAsBefore = !_dialogInfoList.empty() && _dialogInfoList.back().npcInfo &&
                              _dialogInfoList.back().npcInfo->Name == line.npcInfo->Name;
    line.displayType = sameAsBefore ? UIQuestDialogMessage::DialogDisplayType::MESSAGE
                                    : UIQuestDialogMessage::DialogDisplayType::ALL;
    const std::string text = GameStringData::Find2(row->stringidx);
    line.message = quest ? QuestTextFormatter::GetFormattedQuestParameters(quest.get(), text) : text;
    _dialogInfoList.push_back(std::move(line));
  }
}

void UIQuestDialogPopup::MakeDialogMessage() {
  engine::SceneObject* content = _content.Get();
  if (!content || !_messagePool) return;
  for (const DialogInfo& info : _dialogInfoList) {
    UIQuestDialogMessage* line = _messagePool->Pop(UICommonPoolManager<UIQuestDialogMessage>::Sibling::None);
    if (!line) continue;
    line->transform()->SetParent(content->transform(), false);
    // Pooled objects may come in any order; moving each to the end makes the sibling order match
    // the transcript.
    line->transform()->SetAsLastSibling();
    line->SetDialogMessage(info);
    _lines.emplace_back(line);
  }
}

void UIQuestDialogPopup::Hide() {
  // The callback is taken out of the member before it runs, so it fires once per SetCloseEvent,
  // even if it calls Hide again.
  std::function<void()> onClose = std::move(_EventClose);
  _EventClose = nullptr;
  if (onClose) onClose();
  UnloadAllPortraitIcon();
  _sceneDataList.clear();
  Close();
}
