/*
 * Builds the maze HUD and passes calls on to its widgets, each of which may be absent and is then
 * skipped. Messages take two paths: instant lines live in a map by layer and are hidden by a
 * timer, while static lines come from a pool in which a hidden line counts as free. InitControl
 * fills that pool and wires the exit button once, and the entry points that need either call it
 * first, so they also work before Awake.
 */
#include "features/dungeons/maze/UIHUDInstantMaze.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/UIHUDInstantMazeFocusTarget.h"
#include "features/dungeons/maze/UIHUDInstantMazeMessage.h"
#include "features/dungeons/maze/UIHUDInstantMazeMonsterInfo.h"
#include "features/dungeons/maze/UIHUDInstantMazeRemainTime.h"
#include "features/dungeons/maze/UIHUDInstantMazeSummonInfo.h"
#include "net/connector/records/control_content.pb.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

// The instant maze's camera mode (CameraMode.INSTANT_MAZE).
constexpr int kInstantMazeCameraMode = 13;

}  // namespace

void UIHUDInstantMaze::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive while the component is added and its fields are filled. Awake runs
  // InitControl, which works only once; run too early, it would find no button and no message line
  // and never look again.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* hud = root.AddComponent<UIHUDInstantMaze>();
  engine::Transform* top = root.transform();
  hud->_buttonExit = UiParts::Button(top, "buttonExit", {120, 50}, {560, 320}, UITheme::kNavyPanel);
  UiParts::Write(UiParts::RichLabel(hud->_buttonExit->transform(), "exitText", {120, 50}, {0, 0}, 24), "comn_exit");
  hud->_uiviewMonsterInfo = UIHUDInstantMazeMonsterInfo::Build(top);
  hud->_uiviewRemainTimer = UIHUDInstantMazeRemainTime::Build(top);
  hud->_uiviewSummonInfo = UIHUDInstantMazeSummonInfo::Build(top);
  hud->_uiviewUifocustarget = UIHUDInstantMazeFocusTarget::Build(top);
  engine::SceneObject* group = UiParts::Rect(top, "transformMessageGroup", {600, 200}, {0, 160});
  hud->_transformMessageGroup = group;
  // The shown lines stand one under the other, the newest (first sibling)
  // on top; hidden lines take no room.
  auto* lines = group->AddComponent<engine::VerticalLayoutGroup>();
  lines->SetSpacing(4.0f);
  lines->SetChildAlignment(engine::TextAnchor::UpperCenter);
  lines->SetChildControlWidth(false);
  lines->SetChildControlHeight(false);
  lines->SetChildForceExpandWidth(false);
  lines->SetChildForceExpandHeight(false);
  hud->_uiviewMessage = UIHUDInstantMazeMessage::Build(group->transform(), "uiviewMessage");
  root.SetActive(wasActive);
}

// The hash starts the timer keys of this HUD, so the same layer number in another HUD has a
// different key.
UIHUDInstantMaze::UIHUDInstantMaze() : _hash(MirelUtil::GetGuidHashString()) {}

void UIHUDInstantMaze::Awake() { InitControl(); }

void UIHUDInstantMaze::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (_buttonExit) {
    engine::Ref<UIHUDInstantMaze> self(this);
    EngineEventExtensions::AddListener(_buttonExit->onClick, [self] {
      if (UIHUDInstantMaze* hud = self.Get()) hud->OnClickExit();
    }, UISoundType::ButtonClick);
  }
  // Without the template line or its group the pool stays empty, and the two static message calls
  // return null when the group is missing.
  if (!_uiviewMessage || !_transformMessageGroup) return;
  _uiviewMessage->sceneObject()->SetActive(false);
  // The template line is itself the first pool entry, so with a pool size of 2 the loop below
  // builds one more, named uiviewMessage1.
  _messageList.push_back(_uiviewMessage);
  while (static_cast<int>(_messageList.size()) < kMessagePoolSize) AddMessage();
}

// Adds a hidden line to the end of the pool. The group is used without a check, so callers make
// sure of it first. The counter goes up before it is used and never goes back, which keeps the
// names distinct.
UIHUDInstantMazeMessage* UIHUDInstantMaze::AddMessage() {
  const std::string name = "uiviewMessage" + std::to_string(++_madeLines);
  UIHUDInstantMazeMessage* made = UIHUDInstantMazeMessage::Build(_transformMessageGroup->transform(), name.c_str());
  made->sceneObject()->SetActive(false);
  _messageList.push_back(made);
  return made;
}

void UIHUDInstantMaze::Clear() {
  InitControl();
  if (auto* run = Data::InstantMaze::Main::DungeonInfo()) run->Clear();
  HideAllMessages();
  if (_uiviewSummonInfo) _uiviewSummonInfo->Clear();
  if (_uiviewMonsterInfo) _uiviewMonsterInfo->Clear();
  if (_uiviewRemainTimer) _uiviewRemainTimer->Clear();
  if (_uiviewUifocustarget) {
    _uiviewUifocustarget->Clear();
    _uiviewUifocustarget->SetFocusTarget(std::nullopt);
  }
  // The camera's selected actor is dropped only while the camera is in the maze mode; in another
  // mode it is left alone.
  InputCameraFace& camera = InputCameraFace::Get();
  if (camera.IsCameraState(kInstantMazeCameraMode)) camera.SetInstantMazeSelectActor(std::nullopt);
}

void UIHUDInstantMaze::SetTargetMonster(std::optional<std::int64_t> selectedActor) {
  if (_uiviewUifocustarget) _uiviewUifocustarget->SetFocusTarget(selectedActor);
}

// Both widgets get the id of the added actor as it comes; nothing is filtered here.
void UIHUDInstantMaze::UpdateAddActor(std::int64_t actorId) {
  if (_uiviewMonsterInfo) _uiviewMonsterInfo->SetAddMonsterActor(actorId);
  if (_uiviewSummonInfo) _uiviewSummonInfo->UpdateSummonSlot(actorId);
}

void UIHUDInstantMaze::UpdateDungeonControl(const KVNF::PCControlInstanceDungeon* pcControlDungeonInfo) {
  if (!pcControlDungeonInfo) return;
  InitControl();
  // Entries of other control types are passed over. When several focus entries come in one message
  // they are applied in order, so the status of the last one stays.
  for (const KVNF::PCControlInstanceDungeon_Control& entry : pcControlDungeonInfo->control()) {
    if (entry.type() == UIHUDInstantMazeFocusTarget::kFocusControlType && _uiviewUifocustarget) {
      _uiviewUifocustarget->SetStatus(entry);
    }
  }
}

void UIHUDInstantMaze::PlayRemainTime(float remainTime) {
  if (_uiviewRemainTimer) _uiviewRemainTimer->PlayRemainTimer(remainTime);
}

void UIHUDInstantMaze::StopRemsinTime() {
  if (_uiviewRemainTimer) _uiviewRemainTimer->StopRemainTimer();
}

// One line per layer: a new message on a layer replaces the one shown.
UIHUDInstantMazeMessage* UIHUDInstantMaze::ShowInstantMessage(int layer, const std::string& message,
                                                              float durationTime) {
  // Indexing creates an empty entry for a new layer. The line is built when that entry resolves to
  // nothing, which covers both the first message and a line that has since gone.
  engine::Ref<UIHUDInstantMazeMessage>& kept = _instantLines[layer];
  if (!kept.Get() && _transformMessageGroup) {
    const std::string name = "MessageMaze#" + std::to_string(layer);
    kept = UIHUDInstantMazeMessage::Build(_transformMessageGroup->transform(), name.c_str());
  }
  UIHUDInstantMazeMessage* line = kept.Get();
  if (!line) return nullptr;
  line->ShowMessage(message);
  // A reused line is moved too, otherwise a new message would show at the place of the old one.
  line->sceneObject()->transform()->SetAsFirstSibling();
  engine::Ref<UIHUDInstantMazeMessage> ref(line);
  // The key joins the hash and the layer, so layers run down separately. The focus target widget
  // uses layer 2 for its activation line and layer 3 for its empty-target line, and both can be up
  // together.
  MirelTimerEvent::Play(line, _hash + "#" + std::to_string(layer), 0.0f, durationTime, nullptr,
                        MirelTimerEvent::FinishEvent([ref] {
                          if (UIHUDInstantMazeMessage* shown = ref.Get()) shown->sceneObject()->SetActive(false);
                        }));
  return line;
}

UIHUDInstantMazeMessage* UIHUDInstantMaze::InstantLine(int layer) const {
  // Uses find and not indexing, so asking about a layer adds no entry to the map.
  const auto it = _instantLines.find(layer);
  return it == _instantLines.end() ? nullptr : it->second.Get();
}

// Returns the first hidden line in pool order, or a new one when all are showing, so the pool
// grows with the number of lines shown at once. The line is still hidden on return: the caller has
// to show it before the next call, or the same line is handed out twice.
UIHUDInstantMazeMessage* UIHUDInstantMaze::TakeHiddenMessage() {
  for (const engine::Ref<UIHUDInstantMazeMessage>& item : _messageList) {
    if (item.Get() && !item->sceneObject()->activeSelf()) return item.Get();
  }
  return AddMessage();
}

UIHUDInstantMazeMessage* UIHUDInstantMaze::ShowStaticMessage(const std::string& message) {
  // A message may arrive before Awake; the pool has to be filled by then, so that the template
  // line is hidden and reused.
  InitControl();
  if (!_transformMessageGroup) return nullptr;
  UIHUDInstantMazeMessage* item = TakeHiddenMessage();
  item->ShowMessage(message);
  item->sceneObject()->transform()->SetAsFirstSibling();
  return item;
}

UIHUDInstantMazeMessage* UIHUDInstantMaze::ShowStaticMessageWithTimer(const std::string& message,
                                                                      std::int64_t duration) {
  InitControl();
  if (!_transformMessageGroup) return nullptr;
  return TakeHiddenMessage()->ShowMessageWithCountdown(message, duration);
}

// Walks the pool only. Instant lines are not in it and go when their own timers finish.
void UIHUDInstantMaze::HideAllMessages() {
  for (const engine::Ref<UIHUDInstantMazeMessage>& item : _messageList) {
    if (item.Get()) item->Hide();
  }
}

// Does not end the run itself: the manager opens its popup, and without a manager the click does
// nothing.
void UIHUDInstantMaze::OnClickExit() {
  if (MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get()) manager->ShowExistDungeonPopup();
}
