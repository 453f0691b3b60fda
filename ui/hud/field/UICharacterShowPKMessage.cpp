/*
 * Shows short messages with an icon, such as a signed item count, at the screen position of an
 * actor. ShowPKMessage takes an inactive message from a single pool, works out its delay from what
 * is already listed and appends it to _messageDataList. UpdateShowMessage, run once a frame,
 * activates it when the delay ends, projects its world position to the screen, fades it and
 * returns it to the pool.
 */
#include "ui/hud/field/UICharacterShowPKMessage.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/camera/Screen.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ClientCoreFace.h"
#include "services/InputCameraFace.h"
#include "ui/hud/field/FloatingTextAnchor.h"
#include "ui/hud/field/FloatingTextStagger.h"
#include "ui/hud/field/UIPKAttribute.h"

void UICharacterShowPKMessage::BuildTemplate(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>();
  root.AddComponent<UICharacterShowPKMessage>();
}

void UICharacterShowPKMessage::RegisterTemplates() {
  engine::TemplateRegistry::Register(kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    BuildTemplate(root);
  });
  engine::TemplateRegistry::Register(UIPKAttribute::kBuilder, [](engine::SceneObject& root,
                                                                 const engine::TemplateParams&) {
    UIPKAttribute::BuildTemplate(root);
  });
}

void UICharacterShowPKMessage::Awake() { InitControl(); }

void UICharacterShowPKMessage::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (!_pkAttributeTemplate)
    _pkAttributeTemplate =
        std::make_unique<engine::Template>("UIPKAttribute", UIPKAttribute::kBuilder, "PKMessage", true,
                                           engine::TemplateParams{});
  _messagePool = std::make_unique<MirelObjectPool<engine::Ref<UIPKAttribute>>>(
      kPoolBatch, [this] { return engine::Ref<UIPKAttribute>(CreateMessage()); });
}

UIPKAttribute* UICharacterShowPKMessage::CreateMessage() {
  engine::SceneObject* obj = _pkAttributeTemplate->Instantiate(transform());
  if (!obj) return nullptr;
  obj->SetActive(false);
  _messageReleasePool.emplace_back(obj);
  return obj->GetComponent<UIPKAttribute>();
}

// Puts the message back under the layer, which matters because UpdateShowMessage detaches it
// first. It does not clear the contents: both callers call Reset beforehand.
void UICharacterShowPKMessage::PushMessage(UIPKAttribute* message) {
  message->sceneObject()->SetActive(false);
  message->transform()->SetParent(transform(), false);
  _messagePool->push(engine::Ref<UIPKAttribute>(message));
}

void UICharacterShowPKMessage::ShowPKMessage(MirelActor* character, int itemCount, ShowPKMessageType type,
                                             const std::string& iconName) {
  // The sign comes from the type alone: a count of 3 reads "+3" for PK_Kill and "-3" for other
  // types.
  const std::string sign = type == ShowPKMessageType::PK_Kill ? "+" : "-";
  ShowPKMessage(character, sign + std::to_string(itemCount), type, iconName);
}

void UICharacterShowPKMessage::ShowPKMessage(MirelActor* actor, const std::string& message, ShowPKMessageType type,
                                             const std::string& iconName) {
  InitControl();
  UIPKAttribute* attribute = _messagePool->pop().Get();
  if (!attribute) return;
  ShowPKMessageData data;
  data.message = attribute;
  data.character = actor;
  data.type = type;
  attribute->transform()->SetLocalPosition(engine::Vector3());
  attribute->transform()->SetLocalRotation(engine::Quaternion::Identity());
  attribute->transform()->SetParent(transform(), true);
  const engine::Ref<MirelActor> over(actor);
  // With at most two messages listed for this actor, the delay is 0.3 s for each message listed
  // over any actor: four listed, two of them over this one, give 1.2 s. From three on, it starts
  // at 0.
  const auto sameActor = std::count_if(_messageDataList.begin(), _messageDataList.end(),
                                       [&](const ShowPKMessageData& d) { return d.character.Get() == over.Get(); });
  const float delay = sameActor <= 2 ? 0.3f * static_cast<float>(_messageDataList.size()) : 0.0f;
  data.showDuration = delay;
  data.hideDuration = delay + 1.0f;
  // Unlike the damage texts, each listed message counts for the spacing, whatever its actor or
  // type.
  FloatingTextStagger::Apply(data, _messageDataList, MirelClock::RealtimeSinceStartup(),
                             [](const ShowPKMessageData&) { return true; });
  attribute->SetPkMessage(message, iconName);
  Place(data);
  if (_messageDataList.size() >= kMaxShown) {
    // The oldest entry is erased even if its message is already gone; only a living one goes back
    // to the pool.
    if (UIPKAttribute* oldest = _messageDataList.front().message.Get()) {
      oldest->Reset();
      PushMessage(oldest);
    }
    _messageDataList.erase(_messageDataList.begin());
  }
  _messageDataList.push_back(std::move(data));
}

void UICharacterShowPKMessage::Place(ShowPKMessageData& data) {
  UIPKAttribute* message = data.message.Get();
  MirelActor* actor = data.character.Get();
  if (!message || !actor || !actor->Model().IsLoadedBaseModel() || !ClientCoreFace::Get().HasPlayScene()) return;
  // Through the play camera, so that the message stands over its actor.
  const engine::Vector3 viewport = InputCameraFace::Get().WorldToViewport(data.targetPos);
  // Viewport coordinates are fractions of the screen: (0.5, 0.5) at 1920 by 1080 becomes x 960 and
  // y 540 plus kRaise pixels.
  const engine::Vector3 screen(viewport.x * static_cast<float>(engine::Screen::width()),
                               viewport.y * static_cast<float>(engine::Screen::height()) + kRaise, 0.0f);
  message->transform()->SetPosition(screen);
}

void UICharacterShowPKMessage::UpdateShowMessage() {
  const float delta = static_cast<float>(engine::Time::deltaTime());
  // The index advances only when an entry stays; after an erase the next entry has already moved
  // into position i.
  for (std::size_t i = 0; i < _messageDataList.size();) {
    ShowPKMessageData& data = _messageDataList[i];
    UIPKAttribute* message = data.message.Get();
    if (!message) {
      _messageDataList.erase(_messageDataList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    data.showDuration -= delta;
    data.hideDuration -= delta;
    if (data.showDuration <= 0.0f && !message->sceneObject()->activeSelf()) {
      data.showDuration = 0.0f;
      message->sceneObject()->SetActive(true);
      // Only x and z of the actor's centre are kept, with the height fixed at 0.2. The point is
      // not taken again, so the message stays with that spot as the camera moves, not with the
      // actor.
      if (FloatingTextAnchor::Center(data.character.Get(), data.targetPos)) data.targetPos.y = 0.2f;
      message->SetAsLastSibling();
    }
    // Falls below 1 once less than 0.8 s is left: 0.5 s gives 0.7, and the message leaves at about
    // 0.2.
    message->SetAlpha(data.hideDuration + 0.2f);
    if (data.hideDuration <= 0.0f) {
      message->transform()->SetParent(nullptr, true);
      message->Reset();
      // The erase comes last because data refers into the list and is invalid afterwards.
      PushMessage(message);
      _messageDataList.erase(_messageDataList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Place(data);
    ++i;
  }
}

void UICharacterShowPKMessage::OnDestroy() {
  if (MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return;
  _messageDataList.clear();
  // This list holds both pooled and shown messages, so clearing the data list first loses none of
  // them.
  for (const engine::Ref<engine::SceneObject>& obj : _messageReleasePool)
    if (engine::SceneObject* o = obj.Get(); o && !o->IsDestroying()) engine::Object::Destroy(o);
  _messageReleasePool.clear();
  // The pool is null if InitControl never ran.
  if (_messagePool) _messagePool->clear();
}
