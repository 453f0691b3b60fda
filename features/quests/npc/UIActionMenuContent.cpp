/*
 * Builds one menu entry's parts in code and keeps its cost line in step with the inventory. Build
 * lays the parts out, Clear blanks the entry and hooks up the press, and the setters then fill it
 * in. ItemKey is the shared switch: while it is 0 the stock events are ignored and a press goes
 * straight to the listener. References to parts can be empty, so the label, colour, lock and alpha
 * calls do nothing when their part is gone.
 */
#include "features/quests/npc/UIActionMenuContent.h"

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

using Core::UI::View::Element::ElementSaveColor;

UIActionMenuContent* UIActionMenuContent::Build(engine::SceneObject& root) {
  engine::Transform* t = root.transform();
  root.AddComponent<engine::Image>();
  auto* content = root.AddComponent<UIActionMenuContent>();
  content->_imageBg = root.GetComponent<engine::Image>();
  content->_buttonMenu = root.AddComponent<engine::Button>();
  content->_imageIcon._image = UiParts::Image(t, "_imageIcon", {60, 60}, {-150, 0});
  content->_richTextLabelTitle = UiParts::RichLabel(t, "_richTextLabelTitle", {260, 60}, {30, 0}, 26);
  engine::SceneObject* cost = UiParts::Rect(t, "_sceneObjectUseItem", {160, 30}, {60, -30});
  content->_sceneObjectUseItem = cost;
  content->_imageUseItemIcon._image =
      UiParts::Image(cost->transform(), "_imageUseItemIcon", {28, 28}, {-60, 0});
  content->_richTextLabelUseItemCount =
      UiParts::RichLabel(cost->transform(), "_richTextLabelUseItemCount", {120, 30}, {20, 0}, 20);
  auto* countColors = content->_richTextLabelUseItemCount->sceneObject()->AddComponent<ElementSaveColor>();
  // The order matters: RefreshUseItem picks index 0 when the stock covers the cost and index 1
  // when it falls short.
  countColors->colors = {engine::Color{1, 1, 1, 1}, engine::Color{1, 0.2f, 0.2f, 1}};
  content->_elementSaveColorUseItemCount = countColors;
  content->_sceneObjectLock = UiParts::Rect(t, "_sceneObjectLock", {40, 40}, {150, 0});
  content->_sceneObjectLock->AddComponent<engine::Image>();
  // The cost line and the lock start hidden; SetUseItem and SetLockIcon bring them up when an
  // entry needs them.
  cost->SetActive(false);
  content->_sceneObjectLock->SetActive(false);
  return content;
}

TutorialDynamicValue UIActionMenuContent::GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) {
  if (valueType == ITutorialDynamicItem::kKeyInt) return ActorKey;
  if (valueType == ITutorialDynamicItem::kKeyString) return AbilityValue;
  return 0;
}

// Resets the listener, the tutorial values and the cost, but not the title, icon, lock, colours or
// interactable state, so a reused button needs those set again. Build does not connect the press,
// so this must run once before the button reacts to it.
void UIActionMenuContent::Clear() {
  _onClickListener = nullptr;
  AbilityValue.clear();
  ActorKey = 0;
  ItemKey = 0;
  ItemCost = 0;
  HaveItemCount = 0;
  if (engine::SceneObject* cost = _sceneObjectUseItem.Get()) cost->SetActive(false);
  // The press handler is added a single time however often the button is cleared; a second one
  // would run OnClick twice for one press.
  if (!_wired) {
    _wired = true;
    engine::Ref<UIActionMenuContent> self(this);
    if (engine::Button* button = _buttonMenu.Get())
      button->onClick.Add([self] {
        if (UIActionMenuContent* live = self.Get()) live->OnClick();
      });
  }
}

void UIActionMenuContent::SetLabel(const std::string& text) {
  if (engine::RichTextLabel* label = _richTextLabelTitle.Get()) label->SetText(text);
}

void UIActionMenuContent::SetLabelColor(const engine::Color& color) {
  if (engine::RichTextLabel* label = _richTextLabelTitle.Get()) label->SetColor(color);
}

void UIActionMenuContent::SetButtonColor(const engine::Color& color) {
  if (engine::Image* bg = _imageBg.Get()) bg->SetColor(color);
}

void UIActionMenuContent::SetLockIcon(bool isActive) {
  if (engine::SceneObject* lock = _sceneObjectLock.Get()) lock->SetActive(isActive);
}

void UIActionMenuContent::SetButtonInteractable(bool interactable) {
  if (engine::Button* button = _buttonMenu.Get()) button->SetInteractable(interactable);
}

void UIActionMenuContent::SetIcon(const std::string& iconPath) {
  if (_imageIcon._image.Get() && _imageIcon.LoadSprite(iconPath)) _imageIcon.SetNativeSize();
}

void UIActionMenuContent::SetIcon(engine::Sprite* sprite) {
  engine::Image* image = _imageIcon._image.Get();
  if (!sprite || !image) return;
  // The sprite loaded by path is released before the foreign one is shown, so the wrapper no
  // longer holds on to an image that is not displayed.
  _imageIcon.Release();
  image->SetSprite(sprite);
  image->SetNativeSize();
}

void UIActionMenuContent::SetButtonAlpha(float alpha) {
  engine::Image* bg = _imageBg.Get();
  if (!bg) return;
  engine::Color c = bg->color();
  c.a = alpha;
  bg->SetColor(c);
}

// A key of 0 only hides the cost line. Otherwise the key and cost are stored first, because
// RefreshUseItem reads both from the fields, and the line is shown once its text is ready.
void UIActionMenuContent::SetUseItem(int itemKey, int itemCost) {
  engine::SceneObject* cost = _sceneObjectUseItem.Get();
  if (itemKey == 0) {
    if (cost) cost->SetActive(false);
    return;
  }
  ItemKey = itemKey;
  ItemCost = itemCost;
  if (const auto row = GameItemData::Find(itemKey)) _imageUseItemIcon.LoadSprite(row->icon.str() + ".png");
  RefreshUseItem();
  if (cost) cost->SetActive(true);
  // An inactive button does not listen yet; OnEnable registers it later because ItemKey is already
  // set.
  if (sceneObject()->activeInHierarchy()) RegistUpdateResourceItemsListener();
}

void UIActionMenuContent::OnEnable() {
  if (ItemKey != 0) RegistUpdateResourceItemsListener();
}

void UIActionMenuContent::OnDisable() { UnregistUpdateResourceItemsListener(); }

void UIActionMenuContent::RegistUpdateResourceItemsListener() {
  // SetUseItem and OnEnable can both get here for the same button, so the flag keeps it to one
  // registration and one handle.
  if (_isRegistUpdateResourceItemsListener) return;
  engine::Ref<UIActionMenuContent> self(this);
  _resourceItemsHandle = ItemsFace::Get().AddUpdateResourceItemsEvent([self](int itemKey, std::int64_t) {
    // The registration can outlast a Clear, which sets ItemKey to 0, so the key is tested at the
    // time of the event. The count sent with the event is ignored and the total is read again.
    if (self && self->ItemKey != 0 && itemKey == self->ItemKey) self->RefreshUseItem();
  });
  _isRegistUpdateResourceItemsListener = true;
}

void UIActionMenuContent::UnregistUpdateResourceItemsListener() {
  if (!_isRegistUpdateResourceItemsListener) return;
  // The items service may already be gone when the button is disabled, so it is asked only while
  // provided. The flag and handle are reset either way, which lets a later OnEnable register
  // again.
  if (FaceSlot<ItemsFace>::IsProvided()) ItemsFace::Get().RemoveUpdateResourceItemsEvent(_resourceItemsHandle);
  _isRegistUpdateResourceItemsListener = false;
  _resourceItemsHandle = 0;
}

void UIActionMenuContent::RefreshUseItem() {
  if (ItemKey == 0) {
    if (engine::SceneObject* cost = _sceneObjectUseItem.Get()) cost->SetActive(false);
    return;
  }
  HaveItemCount = ItemsFace::Get().GetHaveInvenItemTotalCount(ItemKey);
  if (engine::RichTextLabel* count = _richTextLabelUseItemCount.Get()) {
    count->SetText(CompositeFormat::Format("{0} / {1}", {HaveItemCount, ItemCost}));
  }
  // A stock equal to the cost is enough: 5 of 5 gives colour 0, 4 of 5 gives colour 1.
  if (ElementSaveColor* colors = _elementSaveColorUseItemCount.Get()) colors->Set(HaveItemCount < ItemCost ? 1 : 0);
}

void UIActionMenuContent::OnClick() {
  PlatformFace::Get().Play2dShot(kSelectSound);
  // The stock is read again before the comparison, so the press is judged on the present count and
  // not on the last event. With 2 held and a cost of 5 the message opens and the listener is not
  // called.
  if (ItemKey != 0) RefreshUseItem();
  if (ItemKey != 0 && HaveItemCount < ItemCost) {
    HudFace::Get().OpenTopMessageByKey("systemMsg_notenought_money");
    return;
  }
  if (_onClickListener) _onClickListener();
}

const std::string& UIActionMenuContent::Label() const {
  static const std::string empty;
  const engine::RichTextLabel* label = _richTextLabelTitle.Get();
  return label ? label->text() : empty;
}

bool UIActionMenuContent::IsInteractable() const {
  const engine::Button* button = _buttonMenu.Get();
  return button && button->interactable();
}
