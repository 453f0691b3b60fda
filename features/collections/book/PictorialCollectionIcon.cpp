/*
 * Builds one cell of an icon strip and switches its looks. Build creates the parts in drawing
 * order, and the setters later fill or toggle them through Refs, since a part may be gone by then.
 * The cell shows its own picture until SetItem makes an item icon and hides the picture. A tap
 * goes from the button to OnClick, which runs the handler held at that moment.
 */
#include "features/collections/book/PictorialCollectionIcon.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookParts.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {
// Distance from one cell to the next: 88 wide cells leave a gap of 8, and index 2 lands at x =
// 192.
constexpr float kSpacing = 96.0f;
}  // namespace

PictorialCollectionIcon* PictorialCollectionIcon::Build(engine::Transform* parent, int index) {
  const std::string name = "Icon" + std::to_string(index);
  engine::SceneObject* root = UiParts::Rect(parent, name.c_str(), {88, 88}, {kSpacing * static_cast<float>(index), 0});
  auto* icon = root->AddComponent<PictorialCollectionIcon>();
  engine::Transform* t = root->transform();
  // Behind everything else, so that it frames the icon and takes no touch.
  icon->_chosen = UiParts::Panel(t, "Chosen", {96, 96}, {0, 0}, UITheme::BlueGreyPanel(0.7f))->sceneObject();
  icon->_chosen->SetActive(false);
  icon->_icon = UiParts::Panel(t, "Icon", {80, 80}, {0, 0}, UITheme::BlueGreyPanel(0.3f));
  icon->_label = UiParts::RichLabel(t, "Label", {80, 28}, {0, -30}, 18);
  icon->_button =
      UiParts::CaptionButton(t, "Button", {88, 88}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontBody);
  icon->_check = UiParts::Panel(t, "Check", {28, 28}, {28, 28}, UITheme::BlueGreyPanel(0.8f))->sceneObject();
  icon->_check->SetActive(false);
  icon->_redDot = PictorialBookParts::RedDot(t, "RedDot", {20, 20}, {32, 32});
  // The listener holds a Ref instead of the raw pointer, so a click after the cell is gone does
  // nothing. It is added once; SetOnClick swaps the handler behind it.
  engine::Ref<PictorialCollectionIcon> self(icon);
  icon->_button->onClick.Add([self] {
    if (PictorialCollectionIcon* cell = self.Get()) cell->OnClick();
  });
  return icon;
}

// An empty path loads nothing and leaves the present picture in place.
void PictorialCollectionIcon::SetPicture(const std::string& spritePath) {
  PictorialBookParts::LoadSpriteInto(GetInstanceID(), spritePath, _icon);
}

void PictorialCollectionIcon::SetItem(int itemKey, int tier, int rarity) {
  if (!_itemIcon) {
    engine::SceneObject* object = UiParts::Rect(transform(), "UIInvenItem", {80, 80}, {0, 0});
    // Index 1 is just above the Chosen frame. Added last, the item icon would otherwise cover the
    // label, check mark and red dot.
    object->transform()->SetSiblingIndex(1);
    object->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    UIInvenItem* icon = UIInvenItem::GetOrBuild(*object);
    icon->SetOnlyViewIcon(true);
    _itemIcon = icon;
  }
  UiParts::Show(_icon.Get(), false);
  UIInvenItem* icon = _itemIcon.Get();
  if (!icon) return;
  // Cells are reused, so a key without a row must empty the slot or the previous item would stay
  // visible.
  if (!GameItemData::Find(itemKey)) {
    icon->InitSlot(true);
    return;
  }
  icon->SetItemData(itemKey, tier, rarity);
}

void PictorialCollectionIcon::SetLabel(const std::string& text) { UiParts::SetText(_label.Get(), text); }

void PictorialCollectionIcon::SetRedDot(bool on) {
  if (engine::SceneObject* dot = _redDot.Get()) dot->SetActive(on);
}

// Read back from the dot itself, so there is no second flag to keep in step; a dot that is gone
// counts as off.
bool PictorialCollectionIcon::IsRedDotOn() const {
  const engine::SceneObject* dot = _redDot.Get();
  return dot && dot->activeSelf();
}

void PictorialCollectionIcon::SetCheck(bool on) {
  if (engine::SceneObject* check = _check.Get()) check->SetActive(on);
}

bool PictorialCollectionIcon::IsCheckOn() const {
  const engine::SceneObject* check = _check.Get();
  return check && check->activeSelf();
}

void PictorialCollectionIcon::SetOn(bool on) {
  if (engine::SceneObject* chosen = _chosen.Get()) chosen->SetActive(on);
}

bool PictorialCollectionIcon::IsOn() const {
  const engine::SceneObject* chosen = _chosen.Get();
  return chosen && chosen->activeSelf();
}

void PictorialCollectionIcon::OnClick() {
  if (_onClick) _onClick();
}

// Gives back what SetPicture loaded. A load still running is settled by its own callback, which
// returns the sprite when it finds the image gone.
void PictorialCollectionIcon::OnDestroy() {
  PictorialBookParts::ReleaseSprite(_icon);
}
