/*
 * Pops up the items of a quest's reward as a centred row of icons near a given transform. Show
 * sets the bubble up on first use, returns the old icons to a pool, takes out one per item and
 * then places the bubble. Clicking an icon opens the shared item tooltip beside it. Update closes
 * the bubble on a press outside both the bubble and that tooltip. Each live icon sits in either
 * the pool or the active list, and PopIcon and PushIcons move it between them.
 */
#include "features/quests/mission/UIMissionRewardBubble.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/model/QuestManager.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"
#include "util/MirelUtil.h"

namespace {

constexpr float kIconSize = 72.0f;

// Gives a zero size when the canvas or its rect is missing.
engine::Vector2 ContentsCanvasSize() {
  engine::SceneObject* canvas = UIManager::_ContentsCanvasObject.Get();
  engine::RectTransform* rect = canvas ? engine::RectTransform::Of(canvas) : nullptr;
  return rect ? rect->sizeDelta() : engine::Vector2{};
}

bool Contains(const engine::RectTransform* rect, const engine::Vector3& point) {
  return rect && engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {point.x, point.y});
}

}  // namespace

UIMissionRewardBubble* UIMissionRewardBubble::Build(engine::Transform* parent) {
  // Sized for four icons in a row: 4 * 72 + 24 = 312 wide.
  engine::SceneObject* root = UiParts::Rect(parent, "UIMissionRewardBubble", {kIconSize * 4 + 24, kIconSize + 60});
  root->AddComponent<engine::Image>()->SetColor({0.08f, 0.1f, 0.16f, 0.92f});
  auto* bubble = root->AddComponent<UIMissionRewardBubble>();
  engine::Transform* at = root->transform();
  bubble->_content = UiParts::Rect(at, "Content", {kIconSize * 4, kIconSize}, {0, -10});
  bubble->_uiInvenItem = UiParts::Rect(bubble->_content->transform(), "UIInvenItem", {kIconSize, kIconSize});
  bubble->_uiInvenItem->SetActive(false);
  bubble->_closeButton = UiParts::Button(at, "CloseButton", {40, 40}, {kIconSize * 2 - 8, kIconSize / 2 + 14});
  root->SetActive(false);
  return bubble;
}

// Runs its body once, on the first Show, and fills the pool ahead so that early rewards need no
// new icons.
void UIMissionRewardBubble::Init() {
  if (_isInit) return;
  _isInit = true;
  _rectTr = engine::RectTransform::Of(sceneObject());
  engine::Transform* content = _content ? _content->transform() : transform();
  for (int i = 0; i < kPoolAhead; ++i) {
    engine::SceneObject* icon = UiParts::Rect(content, "UIInvenItem", {kIconSize, kIconSize});
    icon->SetActive(false);
    _uiInvenItemPool.emplace_back(icon);
  }
  engine::Ref<UIMissionRewardBubble> self(this);
  Core::UI::ExtensionButton::AddOnClick(_closeButton.Get(), [self] {
    if (self) self->Hide();
  });
  // Leaves the bubble hidden, which is why Show calls Init before it activates the object; the
  // other way round, the first Show would end up closed.
  sceneObject()->SetActive(false);
}

bool UIMissionRewardBubble::IsShow() const { return sceneObject()->activeSelf(); }

engine::SceneObject* UIMissionRewardBubble::PopIcon() {
  engine::SceneObject* icon = nullptr;
  // Pool entries whose object is gone are thrown away until a live one turns up; if none does, a
  // new icon is built.
  while (!icon && !_uiInvenItemPool.empty()) {
    icon = _uiInvenItemPool.back().Get();
    _uiInvenItemPool.pop_back();
  }
  if (!icon) icon = UiParts::Rect(_content ? _content->transform() : transform(), "UIInvenItem", {kIconSize, kIconSize});
  // Keeps the sibling order equal to the item order, whichever icon the pool hands out.
  icon->transform()->SetAsLastSibling();
  icon->SetActive(true);
  _activeIcons.emplace_back(icon);
  return icon;
}

void UIMissionRewardBubble::PushIcons() {
  ItemsFace& items = ItemsFace::Get();
  for (engine::Ref<engine::SceneObject>& icon : _activeIcons) {
    if (!icon) continue;
    if (UIInvenItem* slot = icon->GetComponent<UIInvenItem>()) slot->InitSlot(false);
    items.SetInvenItemToggle(*icon, false);
    icon->SetActive(false);
    _uiInvenItemPool.push_back(icon);
  }
  // Without this the icons would be in both lists, and the next PushIcons would pool them twice.
  _activeIcons.clear();
}

void UIMissionRewardBubble::Show(const std::string& questId, engine::Transform* refTr, bool isRecordReward) {
  Init();
  sceneObject()->SetActive(true);
  QuestManager* manager = QuestManager::Current();
  const KVNF::RewardInfo* reward = manager ? manager->GetQuestReward(questId) : nullptr;
  if (!reward || reward->item_size() == 0) return;
  // Returns the icons of the previous reward first, so they can be reused below and do not stay on
  // screen beside the new ones.
  PushIcons();
  ItemsFace& items = ItemsFace::Get();
  // Centres the row on the content: three items start at -72 * 2 / 2 = -72 and sit at -72, 0 and
  // 72, while a single item sits at 0.
  const float first = -kIconSize * static_cast<float>(reward->item_size() - 1) / 2;
  for (int i = 0; i < reward->item_size(); ++i) {
    // Each item is a shared copy held by its click listener, so it outlives this loop and a later
    // click can still hand it to the tooltip.
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(reward->item(i));
    engine::SceneObject* icon = PopIcon();
    engine::RectTransform::Of(icon)->SetAnchoredPosition({first + kIconSize * static_cast<float>(i), 0});
    items.SetInvenItemData(*icon, *item, InvenItemIconPreset::QuestRewardCountable, false, false);
    items.SetInvenItemToggle(*icon, false);
    engine::Ref<UIMissionRewardBubble> self(this);
    engine::Ref<engine::SceneObject> pressed(icon);
    items.SetInvenItemClickListener(*icon, [self, pressed, item](bool) {
      if (self && pressed) self->OnClickIcon(*pressed.Get(), item);
      return false;
    });
  }
  // The order matters: SetPosition would overwrite the raise if it came later, and the screen
  // correction has to work on the final place.
  if (refTr) transform()->SetPosition(refTr->position());
  if (engine::RectTransform* rect = _rectTr.Get()) {
    rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0, isRecordReward ? kRecordRaise : kRaise});
    MirelUtil::RepositionInsdeScreen(ContentsCanvasSize(), rect);
  }
}

// The tooltip opens beside the icon, on its left when the right side
// would leave the screen.
void UIMissionRewardBubble::OnClickIcon(engine::SceneObject& icon, const std::shared_ptr<KVNFCopyClass::InvenItem>& item) {
  ItemsFace::Get().SetInvenItemToggle(icon, true);
  TooltipsFace& tooltips = TooltipsFace::Get();
  ItemIconTooltipRequest request;
  request.item = item;
  tooltips.ShowItemIconSingleTooltip(request);
  engine::RectTransform* view = tooltips.SingleTooltipViewRect();
  _tooltipRectTr = view;
  if (!view) return;
  const float scale = MirelUtil::PixelWidthToResolution();
  const engine::Vector3 at = icon.transform()->position();
  const engine::Vector3 place = view->position();
  // Only x follows the icon; y and z stay as the tooltip had them. The screen test needs this
  // trial position, and the fallback is measured from the icon again, not from the trial.
  view->SetPosition({at.x + _tooltipOffset.x * scale, place.y, place.z});
  if (MirelUtil::IsOutsideScreenX(ContentsCanvasSize(), view))
    view->SetPosition({at.x + _OutsideTooltipOffset.x * scale, place.y, place.z});
}

void UIMissionRewardBubble::Hide() {
  // Before the first Show nothing is pooled or visible, so there is nothing to undo.
  if (!_isInit) return;
  PushIcons();
  sceneObject()->SetActive(false);
}

// The press is the mouse button's or the first touch's: on the phone a tap
// beside the bubble closes it as a click does.
void UIMissionRewardBubble::Update() {
  engine::Vector2 at;
  if (!Core::UI::View::Element::ElementOutsideClick::PressBegan(at)) return;
  const engine::Vector3 point{at.x, at.y, 0.0f};
  if (Contains(_rectTr.Get(), point)) return;
  // The tooltip can reach beyond the bubble, so a press on it must not count as outside.
  engine::RectTransform* tooltip = TooltipsFace::Get().SingleTooltipViewRect();
  if (tooltip && Contains(tooltip, point)) return;
  Hide();
}

void UIMissionRewardBubble::OnDestroy() {
  // The tooltip is shown through the shared TooltipsFace, so it is hidden here and does not
  // outlast the bubble that opened it.
  TooltipsFace::Get().HideSingleTooltip();
}
