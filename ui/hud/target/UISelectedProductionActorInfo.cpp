/*
 * Drives the panel of a crop or seed: a countdown that ends in a fixed text, and the icon and
 * count of what gathering gives. SendRequestDropInfo hides the old gain, files a callback under a
 * context number and sends that number with the request; On_sc_drop_info_res passes the answer to
 * the callback, which ends in SetInfo. SetInfo writes the count at once and loads the icon
 * asynchronously. Both waits compare the key captured when asking with the one the panel holds
 * now, so an outdated result is not shown. The network handler is registered only between OnEnable
 * and OnDisable.
 */
#include "ui/hud/target/UISelectedProductionActorInfo.h"

#include <cmath>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

namespace {

void SetShown(engine::Component* part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

}  // namespace

// Each part is stored in a field of the view, so later code needs no search by name. GainText must
// stay a child of Gain: Start takes its parent as the frame to lay out again.
void UISelectedProductionActorInfo::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UISelectedProductionActorInfo>();
  BuildCommon(root, view);
  view->_titleText = UiParts::WithoutTouches(UiParts::Rect(root.transform(), "Title")->AddComponent<engine::Text>());
  view->_remainTimeText =
      UiParts::WithoutTouches(UiParts::Rect(root.transform(), "RemainTime")->AddComponent<engine::Text>());
  engine::SceneObject* gain = UiParts::Rect(root.transform(), "Gain");
  view->_gainItemIcon = UiParts::Image(gain->transform(), "GainItemIcon");
  view->_gainText = UiParts::Rect(gain->transform(), "GainText")->AddComponent<engine::Text>();
  // The gain's icon and count lie over the menu button and leave its touches to it.
  gain->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
}

const MirelNetworkMethodTable<UISelectedProductionActorInfo>& UISelectedProductionActorInfo::NetworkMethods() {
  static const MirelNetworkMethodTable<UISelectedProductionActorInfo> table = {
      MIREL_NETWORK_METHOD(UISelectedProductionActorInfo, On_sc_drop_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

// The string is the key of this panel's countdown, fetched once so that every Play and Stop names
// the same timer.
UISelectedProductionActorInfo::UISelectedProductionActorInfo() : _guidHashString(MirelUtil::GetGuidHashString()) {}

UISelectedProductionActorInfo::~UISelectedProductionActorInfo() = default;

void UISelectedProductionActorInfo::Start() {
  UISelectedActorInfo::Start();
  engine::Text* gain = _gainText.Get();
  engine::Transform* parent = gain ? gain->transform()->parent() : nullptr;
  // Until this has run, or when there is no gain text, the frame is null and SetInfo skips its
  // layout rebuild.
  _gainTextRectFrame = parent ? engine::RectTransform::Of(parent->sceneObject()) : nullptr;
}

void UISelectedProductionActorInfo::OnEnable() { MirelNetwork::AssignMethod(this); }

void UISelectedProductionActorInfo::OnDisable() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  MirelNetwork::RemoveMethod(this);
}

// OnDisable leaves the countdown running, so it has to be stopped here.
void UISelectedProductionActorInfo::OnDestroy() {
  MirelTimerEvent::Stop(_guidHashString, false);
  MirelNetwork::RemoveMethod(this);
}

void UISelectedProductionActorInfo::SetTitleText(const std::string& value) {
  if (engine::Text* title = _titleText.Get()) title->SetText(value);
}

void UISelectedProductionActorInfo::PlayRemainTimer(float remainTime) {
  // The texts are looked up on first use, and again on a later call if the first of them came back
  // empty.
  if (_remainTimeStr0.empty()) {
    _remainTimeStr0 = StringsFace::Text("select_actor_desc0");
    _remainTimeStr1 = StringsFace::Text("select_actor_desc1");
  }
  // Stopped before any early return, so a previous crop's countdown cannot write over the text set
  // below.
  MirelTimerEvent::Stop(_guidHashString, false);
  engine::Text* label = _remainTimeText.Get();
  if (!label) return;
  SetShown(label, true);
  // Zero or negative time shows the final text at once and starts no timer.
  if (remainTime <= 0.0f) {
    label->SetText(_remainTimeStr1);
    return;
  }
  const engine::Ref<UISelectedProductionActorInfo> self(this);
  MirelTimerEvent::Play(this, _guidHashString, 0.0f, remainTime,
                        MirelTimerEvent::UpdateEvent([self](float cur, float target) {
                          if (self) self->ShowRemainSeconds(cur, target);
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (self && self->_remainTimeText) self->_remainTimeText->SetText(self->_remainTimeStr1);
                        }));
}

// Whole seconds left, rounded up, as hours, minutes and seconds.
void UISelectedProductionActorInfo::ShowRemainSeconds(float cur, float target) {
  engine::Text* label = _remainTimeText.Get();
  if (!label || !sceneObject()->activeInHierarchy()) return;
  // Floor plus one: 5.3 seconds left gives 6, 59.97 gives 60, and the last fraction of a second
  // still shows 1 instead of 0. The text is computed afresh from cur and target, so ticks skipped
  // while the panel is inactive leave no error behind.
  const CountdownText::Span left = CountdownText::Split(std::floor(target - cur) + 1);
  label->SetText(CompositeFormat::Format(_remainTimeStr0, {left.totalHours, left.minutes, left.seconds}));
}

void UISelectedProductionActorInfo::SendRequestDropInfo(int dropId) {
  _dropId = dropId;
  // Hides the previous crop's gain until the new answer arrives; an answer without items leaves it
  // hidden.
  SetInfo(-1, 0);
  const engine::Ref<UISelectedProductionActorInfo> self(this);
  // The answer for a crop shown before the current one (the panel moved to
  // another crop of another drop group meanwhile) is not this crop's gain.
  const std::int64_t context = MirelNetowrkEventReceiver::Create<KVNF::sc_drop_info_res>(
      [self, dropId](const KVNF::sc_drop_info_res& msg) {
        if (self && self->_dropId == dropId) self->OnDropInfoRes(msg);
      },
      0);
  MirelNetworkFieldServer::SendDropInfo(dropId, context);
}

void UISelectedProductionActorInfo::On_sc_drop_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                        const KVNF::sc_drop_info_res& msg) {
  UIFrameworkFace::Get().StopIndicator();
  // The callback is found by the context inside the message, not by the context parameter. The
  // indicator above is stopped even when the callback then ignores the answer.
  MirelNetowrkEventReceiver::ApplyEvent(msg.context(), msg);
}

void UISelectedProductionActorInfo::OnDropInfoRes(const KVNF::sc_drop_info_res& msg) {
  if (msg.items_simple().empty()) return;
  // Only the first item of the answer is shown.
  SetInfo(msg.items_simple(0).itemkey(), msg.items_simple(0).itemcount());
}

void UISelectedProductionActorInfo::SetInfo(int itemKey, std::int64_t itemCount) {
  engine::Image* icon = _gainItemIcon.Get();
  engine::Text* label = _gainText.Get();
  // Set before the early return, so hiding the gain with -1 also turns away an icon still being
  // loaded.
  _gainIconKey = itemKey;
  if (itemKey == -1) {
    SetShown(icon, false);
    SetShown(label, false);
    return;
  }
  SetShown(icon, true);
  SetShown(label, true);
  if (!_isSetActorDesc2Str) {
    _select_actor_desc2_str = StringsFace::Text("select_actor_desc2");
    _isSetActorDesc2Str = true;
  }
  if (label) label->SetText(CompositeFormat::Format(_select_actor_desc2_str, {itemCount}));
  // The icon stays off until its sprite lands, so the previous item's picture is not seen beside
  // the new count. If the key has no item row it remains off and only the count shows.
  if (icon) icon->SetEnabled(false);
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(itemKey);
  if (row && icon) {
    const engine::Ref<UISelectedProductionActorInfo> self(this);
    // The icon of an item asked for before the current one does not take its place.
    MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), ResourcePathExtensions::GetItemIconPath(*row),
                                                      [self, itemKey](engine::Sprite* sprite) {
                                                        if (self && self->_gainIconKey == itemKey) {
                                                          self->OnLoadGainIcon(sprite);
                                                        } else if (sprite) {
                                                          MirelAddressables::ReleaseAsset(sprite);
                                                        }
                                                      });
  }
  // Done after the text is set, because the frame is to be laid out for the new count.
  if (engine::RectTransform* frame = _gainTextRectFrame.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(frame);
}

// Takes over the loaded sprite: it is either kept by the image or released here.
void UISelectedProductionActorInfo::OnLoadGainIcon(engine::Sprite* sprite) {
  engine::Image* icon = _gainItemIcon.Get();
  if (!icon) {
    if (sprite) MirelAddressables::ReleaseAsset(sprite);
    return;
  }
  // Each load that lands is matched by one release, even when the same item is asked for twice and
  // the old and new sprites are the same asset.
  if (icon->sprite()) MirelAddressables::ReleaseAsset(icon->sprite());
  icon->SetSprite(sprite);
  // An item without a picture leaves the icon off rather than a blank box.
  icon->SetEnabled(sprite != nullptr);
}
