/*
 * Shows an emotion icon in a bubble frame by an actor and keeps it there as the actor moves.
 * BuildTemplate creates the frame, its centre marker and the icon; SetData then stores the actor,
 * turns the frame and starts loading the icon. LateUpdate works out the position anew from the
 * actor's sockets for as long as the target ID is not 0.
 */
#include "features/quests/dialog/UINPCInteractionEmoticon.h"

#include "actor/presentation/BodySocketType.h"
#include "assets/MirelAddressables.h"
#include "core/play/MirelPlayScene.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/ActorsFace.h"
#include "ui/framework/UIManager.h"
#include "data/strings/GameEmotionData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {

// Scales a world distance to screen pixels: a floor-to-centre height of 0.9 units raises the
// bubble by 270 pixels.
constexpr float kRisePixelsPerUnit = 300.0f;

engine::SceneObject* Frame(engine::Transform* parent, const char* name, engine::Vector2 size) {
  return UiParts::Rect(parent, name, size, {0, 0});
}

}  // namespace

void UINPCInteractionEmoticon::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({120, 120});
  auto* bubble = root.AddComponent<UINPCInteractionEmoticon>();
  engine::SceneObject* box = Frame(root.transform(), "_messageBoxtransform", {120, 120});
  box->AddComponent<engine::Image>();
  bubble->_messageBoxtransform = box;
  engine::SceneObject* centre = Frame(box->transform(), "_messageBoxCenterTransform", {1, 1});
  engine::RectTransform::Of(centre)->SetAnchoredPosition({0, 10});
  bubble->_messageBoxCenterTransform = centre;
  // The icon hangs from the root, not from the box, so the negative scales that mirror the box
  // never flip the picture.
  bubble->_emoticonImage._image = Frame(root.transform(), "_emoticonImage", {80, 80})->AddComponent<engine::Image>();
}

void UINPCInteractionEmoticon::SetData(std::int64_t targetActorID, const GameEmotionData& emoData) {
  Init();
  SetMessageBoxDirection(MessageBoxEdgeType::LeftTop);
  _targetActorID = targetActorID;
  // The target is already stored, so a bubble without an icon image still follows its actor.
  if (!_emoticonImage._image.Get()) return;
  // The load may finish after the bubble is gone, so the callback holds a Ref and checks both the
  // bubble and its image before resizing.
  engine::Ref<UINPCInteractionEmoticon> self(this);
  const std::string path = CompositeFormat::Format("{0}.png", {emoData.iconImage.str()});
  _emoticonImage.LoadSpriteAsync(path, [self](bool loaded) {
    UINPCInteractionEmoticon* live = self.Get();
    if (loaded && live && live->_emoticonImage._image.Get()) live->_emoticonImage.SetNativeSize();
  });
}

// Turns one piece of frame art to any of four corners by mirroring it: RightTop is the art as
// drawn, a negative x gives the left corners and a negative y the bottom ones.
void UINPCInteractionEmoticon::SetMessageBoxDirection(MessageBoxEdgeType edgeType) {
  engine::Vector3 scale{1, 1, 1};
  switch (edgeType) {
    case MessageBoxEdgeType::LeftTop: scale = {-1, 1, 1}; break;
    case MessageBoxEdgeType::LeftBottom: scale = {-1, -1, 1}; break;
    case MessageBoxEdgeType::RightTop: scale = {1, 1, 1}; break;
    case MessageBoxEdgeType::RightBottom: scale = {1, -1, 1}; break;
  }
  engine::SceneObject* box = _messageBoxtransform.Get();
  if (!box) return;
  box->transform()->SetLocalScale(scale);
  engine::SceneObject* centre = _messageBoxCenterTransform.Get();
  engine::Image* icon = _emoticonImage._image.Get();
  // Mirroring the box also moves its off-centre marker, so the icon is put back on the marker
  // after the scale is set; doing it earlier would use the old position.
  if (centre && icon) icon->sceneObject()->transform()->SetPosition(centre->transform()->position());
}

// The bubble stands over the actor's centre, raised by the height between the model's floor and centre
// (300 screen pixels a world unit), on the plane of the Contents layer at its parent's depth. Without the
// actor, its centre or a play camera it stays where it was last placed.
void UINPCInteractionEmoticon::LateUpdate() {
  // 0 means no target: it is the initial value and what Reset stores.
  if (_targetActorID == 0) return;
  const engine::Camera* camera = MirelPlayScene::CurrentMainCamera();
  if (!camera) return;
  ActorsFace& actors = ActorsFace::Get();
  engine::Transform* centre = actors.SocketTransform(_targetActorID, BodySocketType::CENTER);
  if (!centre) return;
  engine::Vector3 screen = camera->WorldToScreenPoint(centre->position());
  if (engine::Transform* floor = actors.SocketTransform(_targetActorID, BodySocketType::FLOOR))
    screen.y += engine::Vector3::Distance(floor->position(), centre->position()) * kRisePixelsPerUnit;
  const engine::RectTransform* plane = engine::RectTransform::Of(UIManager::_ContentsCanvasObject.Get());
  engine::Vector3 world;
  if (!plane || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, {screen.x, screen.y}, nullptr,
                                                                                   world))
    return;
  // The point found lies on the canvas plane, so its z is replaced by the parent's before the
  // bubble moves there.
  if (engine::Transform* parent = transform()->parent()) world.z = parent->position().z;
  transform()->SetPosition(world);
}

void UINPCInteractionEmoticon::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID());
  _emoticonImage.Release();
}
