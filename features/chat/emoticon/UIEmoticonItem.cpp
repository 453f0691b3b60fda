/*
 * Runs one emotion item in either of two roles picked by SetData's scrollItem argument: a picker
 * cell whose tap sends a chat message, or a picture held over an actor's head. SetData is the
 * entry point: it wires the controls, stores the context and starts the thumbnail load, which ends
 * later in a callback. The item holds the loaded sprite until ReleaseThumbnail gives it back. The
 * static click time is shared by all items, so a motion sent from one cell also delays the next
 * tap on another.
 */
#include "features/chat/emoticon/UIEmoticonItem.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "assets/MirelAddressables.h"
#include "core/MirelPlayer.h"
#include "core/play/MirelPlayScene.h"
#include "data/strings/GameEmotionData.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/chat/emoticon/UIEmoticonPanel.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorPresentationFace.h"
#include "services/AssetsFace.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/ChatType.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kHeadSocketName = "socket_head";
// PlayEffect takes a socket or effect with this text as absent, just like an empty string.
constexpr const char* kNone = "null";


}  // namespace

float UIEmoticonItem::onClickTick = -1.0f;

UIEmoticonItem* UIEmoticonItem::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform* frame = engine::RectTransform::Of(&root);
  if (frame) frame->SetSizeDelta({96, 96});
  auto* item = root.AddComponent<UIEmoticonItem>();
  engine::Image* back = UiParts::Image(root.transform(), "backImage", {96, 96});
  back->SetColor({0.15f, 0.17f, 0.22f, 0.9f});
  item->backImage = back->sceneObject();
  item->actionBtn = UiParts::Button(root.transform(), "actionBtn", {96, 96});
  item->thumbIconImg = UiParts::Image(root.transform(), "thumbIconImg", {80, 80});
  engine::SceneObject* mark = UiParts::Image(root.transform(), "bookmarkToggle", {28, 28}, {32, 32})->sceneObject();
  item->bookmarkToggle = mark->AddComponent<engine::Toggle>();
  // Hidden until SetData is called with editBookmark set.
  mark->SetActive(false);
  return item;
}

void UIEmoticonItem::Start() { WireControls(); }

// Once the item's children are bound: the template binds them after the
// component wakes.
void UIEmoticonItem::WireControls() {
  // Start and SetData both come here, in either order. Without the flag the second call would add
  // the listeners again and one tap would be handled twice.
  if (_isWired) return;
  _isWired = true;
  engine::Ref<UIEmoticonItem> self(this);
  if (engine::Button* button = actionBtn.Get()) {
    button->onClick.Add([self] {
      if (UIEmoticonItem* item = self.Get()) item->OnClickEmoticonItem();
    });
  }
  if (engine::Toggle* toggle = bookmarkToggle.Get()) {
    EngineEventExtensions::AddListener<bool>(
        toggle->onValueChanged,
        [self](bool on) {
          if (UIEmoticonItem* item = self.Get()) item->OnBookmarkToggle(on);
        },
        UISoundType::ButtonClick);
  }
}

void UIEmoticonItem::OnDestroy() {
  // This is the id LoadThumbnail passes with its load requests; the sprite already taken over is
  // given back separately below.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  ReleaseThumbnail();
}

engine::Button* UIEmoticonItem::ActionButton() const { return actionBtn.Get(); }

void UIEmoticonItem::Reset() {
  // Clearing the context sets targetCharID to 0, which also stops LateUpdate from moving the item.
  // The index and the thumbnail stay.
  _context.Reset();
  onwer_id = 0;
}

void UIEmoticonItem::SetData(int index, const UIEmoticonItemContext& context, bool scrollItem, bool editBookmark) {
  // Data can arrive before Start has run, so the controls are wired here too.
  WireControls();
  _scrollItem = scrollItem;
  _index = index;
  _context = context;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = actionBtn ? actionBtn->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  if (engine::Toggle* toggle = bookmarkToggle.Get()) {
    toggle->sceneObject()->SetActive(editBookmark);
    UIEmoticonPanel* panel = UIEmoticonPanel::Get();
    if (editBookmark && panel) {
      // Set without notifying: showing the saved state must not run OnBookmarkToggle, which would
      // write it again.
      toggle->SetIsOnWithoutNotify(
          panel->IsBookmarkItemPlayerPrefs(static_cast<int>(panel->CurSettingTab()), index));
    }
  }
  if (!scrollItem) {
    if (engine::RectTransform* frame = engine::RectTransform::Of(sceneObject())) {
      frame->SetAnchors({1.0f, 0.0f}, {0.0f, 1.0f});
      frame->SetPivot({0.5f, 0.5f});
    }
  }
  const std::shared_ptr<GameEmotionData> row = GameEmotionData::FindSingle(context.key);
  // An unknown key ends here, with the index and context stored but no picture or effect started.
  if (!row) return;
  const std::string iconImage = row->iconImage.str();
  const std::string socket = row->eff_socket01.str();
  const std::string effect = row->eff_res01.str();
  LoadThumbnail(iconImage);
  if (engine::SceneObject* back = backImage.Get()) back->SetActive(scrollItem);
  // Just the item over a head plays the effect. The actor may be null here; PlayEffect checks it.
  if (!scrollItem) PlayEffect(MirelActorManager::GetActor(context.targetCharID), socket, effect);
}

void UIEmoticonItem::LoadThumbnail(const std::string& iconImage) {
  if (engine::Image* image = thumbIconImg.Get()) image->sceneObject()->SetActive(false);
  // Each request takes a new number, and the callback compares its own with the latest. If two
  // SetData calls make requests 1 and 2, the picture of request 1 is dropped even when it arrives
  // last.
  const int generation = ++_loadGeneration;
  engine::Ref<UIEmoticonItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), iconImage + ".png", [self, generation](engine::Sprite* sprite) {
    UIEmoticonItem* item = self.Get();
    // A later SetData asked for another picture: this one is stale.
    if (!item || generation != item->_loadGeneration) {
      // Nobody has taken over this sprite, so it is released here, also when the item itself is
      // gone.
      if (sprite) AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    engine::Image* image = item->thumbIconImg.Get();
    if (!image || !sprite) return;
    // The previous sprite must go back before _thumbnail is overwritten, or its pointer would be
    // lost and it would never be released.
    item->ReleaseThumbnail();
    item->_thumbnail = sprite;
    image->SetSprite(sprite);
    image->sceneObject()->SetActive(true);
  });
}

void UIEmoticonItem::ReleaseThumbnail() {
  if (!_thumbnail) return;
  // The image lets go of the sprite before the release, so it is not left drawing a released
  // asset.
  if (engine::Image* image = thumbIconImg.Get()) image->SetSprite(nullptr);
  AssetsFace::Get().ReleaseAsset(_thumbnail);
  _thumbnail = nullptr;
}

TutorialDynamicValue UIEmoticonItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) {
  return valueType == kIndex ? _index : -1;
}

void UIEmoticonItem::PlayEffect(MirelActor* actor, const std::string& socketName, const std::string& effRes) {
  if (!actor || socketName == kNone || effRes == kNone || socketName.empty() || effRes.empty()) return;
  engine::Transform* socket = actor->GetSocketTransform(socketName);
  if (!socket) return;
  ActorPresentationFace::EffectRequest request;
  // True just for the local player's own actor.
  request.isCheckIgnoreMaxCnt = actor->InstanceID() == MirelPlayer::instanceId;
  request.effectPath = effRes;
  request.parent = socket;
  request.isLocalPos = true;
  request.isLocalRot = true;
  request.destroyTime = kEffectSeconds;
  request.isParentScale = true;
  ActorPresentationFace::Get().PlayAsync(std::move(request));
}

void UIEmoticonItem::LateUpdate() {
  // Picker cells carry target 0 and stay where the list puts them.
  if (_context.targetCharID == 0) return;
  MirelActor* actor = MirelActorManager::GetActor(_context.targetCharID);
  engine::Transform* head = actor ? actor->GetSocketTransform(kHeadSocketName) : nullptr;
  const engine::Camera* camera = MirelPlayScene::CurrentMainCamera();
  // With no actor, head socket or camera, the item keeps its last position.
  if (!head || !camera) return;
  // The head is projected to the screen, raised by kHeadRise and stripped of its depth: a result
  // of (400, 300, 12) becomes (400, 350, 0).
  engine::Vector3 screen = camera->WorldToScreenPoint(head->position());
  screen.y += kHeadRise;
  screen.z = 0.0f;
  transform()->SetPosition(screen);
}

// A motion needs a player free to act: no reserved skill click, no d-pad move.
bool UIEmoticonItem::SendMotionGate() {
  // Not tested for null here: OnClickEmoticonItem has already returned if there is no control
  // actor.
  MirelControlActor* self = MirelControlActor::Get();
  if (!self->IsPossibleClientEvent() || CombatFace::Get().IsSkillSlotClickStateReserve() ||
      InputCameraFace::Get().IsOnDpad()) {
    HudFace::Get().OpenTopMessageByKey(kFailMessage);
    return false;
  }
  const engine::Vector3 at = self->Position();
  // The stop goes out with the current position before the caller sends the motion message.
  MirelNetworkFieldServer::SendStopMove(at.x, at.y, at.z);
  // Set for motions alone, so sending a picture does not start the tap interval.
  onClickTick = ClientCoreFace::Get().RealtimeSinceStartup();
  InputCameraFace::Get().HideMoveCursor();
  return true;
}

void UIEmoticonItem::OnClickEmoticonItem() {
  if (!_scrollItem || !MirelControlActor::Get()) return;
  const float now = ClientCoreFace::Get().RealtimeSinceStartup();
  // After a motion sent at 10.0 a tap at 10.2 is ignored, whatever its type, and one at 10.4 goes
  // through. The negative start value means no motion has been sent yet.
  if (onClickTick >= 0.0f && now - onClickTick < kTapInterval) return;
  EngineEventExtensions::Play(UISoundType::Select);
  // The gate has side effects (the stop, the click time, the hidden cursor), so it must run for
  // motions only and after the interval test.
  if (_context.catagory == UIEmoticonItemType::Motion && !SendMotionGate()) return;
  KVNF::ChattingMessage message;
  message.set_type(static_cast<int>(ChatType::EMOTION));
  // The target is the actor under the select cursor, not the context's targetCharID, which is 0 in
  // the picker.
  message.set_target_id(InputCameraFace::Get().SelectCursorActorID());
  message.set_category(static_cast<int>(_context.catagory));
  message.set_emotion_key(_context.key);
  message.set_emotion_value(_context.sizeLevel);
  message.set_sender_id(MirelPlayer::instanceId);
  ChatFace::Get().SendChattingMessage(message, std::string());
}

void UIEmoticonItem::OnBookmarkToggle(bool on) {
  UIEmoticonPanel* panel = UIEmoticonPanel::Get();
  if (!panel) return;
  // Taking a mark off is always allowed; the limit matters only when adding one.
  if (!on || panel->IsBookmarkEnable()) {
    panel->SetBookmarkItemPlayerPrefs(_index, on);
    return;
  }
  // The list is full, so the toggle goes back to off, without notifying so that this handler is
  // not run again.
  if (engine::Toggle* toggle = bookmarkToggle.Get()) toggle->SetIsOnWithoutNotify(false);
}
