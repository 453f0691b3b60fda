/*
 * Builds one tab's objects and keeps its caption, icons, notice mark and lock up to date. Init
 * does the one-time setup, from Awake or from the owning tab row, whichever comes first, and backs
 * up the template's colours for later. Tab icons come from the sprite cache at once, while check
 * images load asynchronously and are matched to the latest request by a counter. Most references
 * may be empty, because a template need not have every part, so the methods test them before use.
 */
#include "ui/widgets/tabs/UICatagoryTabItem.h"

#include <array>
#include <utility>

#include "assets/MirelAddressables.h"
#include "assets/MirelSpriteCache.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/ExtensionSceneObject.h"

namespace {

// Turns channels of 0 to 255 into the engine's 0 to 1 range: an alpha of 128 becomes about 0.5.
engine::Color Bytes(int r, int g, int b, int a) {
  return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// The caption's font size: a word or two on a tab of the default height.
constexpr float kTabCaptionSize = 26.0f;

}  // namespace

const engine::Color UICatagoryTabItem::DisabledColor = Bytes(200, 200, 200, 128);
const engine::Color UICatagoryTabItem::DisabledColor2 = Bytes(255, 255, 255, 30);
const engine::Color UICatagoryTabItem::_SelectOutlineColor = Bytes(27, 20, 9, 90);
const engine::Color UICatagoryTabItem::_NormalOutlineColor = Bytes(0, 0, 0, 90);

// The root must already have a RectTransform, which is used unchecked. The separate check and
// uncheck labels and images are not made here, so on such a tab CaptionLabel gives Label and the
// check image calls have nothing to draw on.
void UICatagoryTabItem::BuildTemplate(engine::SceneObject& root) {
  // Built asleep, so that the components wake with their elements set.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({120.0f, 60.0f});
  root.AddComponent<engine::Image>();
  auto* t = root.AddComponent<engine::Toggle>();
  auto* item = root.AddComponent<UICatagoryTabItem>();
  item->toggle = t;
  item->acCheckShow = UiParts::Rect(root.transform(), "acCheckShow");
  item->acUnCheckShow = UiParts::Rect(root.transform(), "acUnCheckShow");
  // The caption and the icon cover the tab.
  engine::SceneObject* label = UiParts::Rect(root.transform(), "Label");
  engine::RectTransform::Of(label)->SetStretch();
  item->Label = label->AddComponent<engine::RichTextLabel>();
  item->Label->SetFontSize(kTabCaptionSize);
  item->Label->SetAlignment(engine::TextAnchor::MiddleCenter);
  item->_textOutline = label->AddComponent<engine::Outline>();
  engine::SceneObject* icon = UiParts::Rect(root.transform(), "acTabIcon");
  engine::RectTransform::Of(icon)->SetStretch();
  item->acTabIcon = icon->AddComponent<engine::Image>();
  item->acNotice = UiParts::Rect(root.transform(), "acNotice");
  item->acNotice->SetActive(false);
  engine::SceneObject* lock = UiParts::Rect(root.transform(), "itemTabLock");
  lock->AddComponent<engine::Image>();
  item->itemTabLock = lock->AddComponent<engine::Button>();
  lock->SetActive(false);
  // Waking the root runs Awake and with it Init, which by now finds the toggle, labels, icon and
  // lock in place. A root that came in asleep stays asleep.
  root.SetActive(wasActive);
}

// Names are matched exactly, case included: "armor" gives
// "UI/Mirel2/Inventory/qb_inventory_armor.png". Two pairs share a picture, rawmaterial with
// material and contentsMaterial with consume.
bool UICatagoryTabItem::GetIconPathWithInventoryIcon(const std::string& tabName, std::string& path) {
  static const std::array<std::pair<const char*, const char*>, 12> kIcons = {{
      {"weapon", "qb_inventory_weapon.png"},
      {"armor", "qb_inventory_armor.png"},
      {"accessory", "qb_inventory_accessory.png"},
      {"orb", "qb_inventory_orb.png"},
      {"rawmaterial", "qb_inventory_rawmaterial.png"},
      {"material", "qb_inventory_rawmaterial.png"},
      {"contentsMaterial", "qb_inventory_contentsMaterial.png"},
      {"consume", "qb_inventory_contentsMaterial.png"},
      {"house", "qb_inventory_house.png"},
      {"furniture", "qb_inventory_furniture.png"},
      {"land", "qb_inventory_land.png"},
      {"landscape", "qb_inventory_landscape.png"},
  }};
  for (const auto& [name, file] : kIcons) {
    if (tabName == name) {
      path = std::string("UI/Mirel2/Inventory/") + file;
      return true;
    }
  }
  if (tabName == "all") {
    // The empty path makes SetTabIcon hide the icon and show the caption instead.
    path.clear();
    return true;
  }
  // Any other name is passed on as it is, so a caller can give a sprite path directly.
  path = tabName;
  return false;
}

// An index of -1 means "set up only": after Init(3), the Init(-1) from Awake keeps 3. The index is
// stored before the early return, so a later call can still change it.
void UICatagoryTabItem::Init(int index) {
  if (index != -1) _index = index;
  if (_isInit) return;
  _isInit = true;
  for (engine::TextBase* label : {Label.Get(), checkLabel.Get(), unCheckLabel.Get()})
    if (label) label->SetText("");
  // A toggle that the template did not wire is looked up on the tab's own object.
  if (!toggle) toggle = sceneObject()->GetComponent<engine::Toggle>();
  engine::Ref<UICatagoryTabItem> self(this);
  EngineEventExtensions::AddListener(
      itemTabLock.Get(),
      [self] {
        // The index is read at the click, not when the listener is added, so it is the latest one
        // given to Init.
        if (self && self->OnClickLockEvent) self->OnClickLockEvent(self->_index);
      },
      UISoundType::ButtonClick);
  // The backups must be taken before anything tints the images, because
  // SetToggleInteractable(true) puts these colours back.
  if (acTabIcon) _acTabIconColorBackup = acTabIcon->color();
  // An icon its template gave no picture would cover the caption as a
  // blank box: it shows once a tab icon sets one.
  if (engine::Image* icon = acTabIcon.Get(); icon && !icon->sprite()) Core::ExtensionSceneObject::SetShown(icon->sceneObject(), false);
  if (acCheckImage) _acCheckImageColorBackup = acCheckImage->color();
  if (acUnCheckImage) _acUnCheckImageColorBackup = acUnCheckImage->color();
  if (acNotice) Core::ExtensionSceneObject::SetShown(acNotice.Get(), _isShowNotice);
}

// The loads were started under this same instance ID, which is how they are found here.
void UICatagoryTabItem::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID()); }

void UICatagoryTabItem::SetLock(bool isActive) {
  // Without a lock button the tab cannot be locked, and isLocked keeps its value.
  if (!itemTabLock) return;
  Core::ExtensionSceneObject::SetShown(itemTabLock->sceneObject(), isActive);
  isLocked = isActive;
}

// A locked tab keeps its mark as it was.
void UICatagoryTabItem::ShowNotice(bool bShow) {
  // Stored even when the mark is left alone below. Init applies this value, so a notice asked for
  // before setup is not hidden by it.
  _isShowNotice = bShow;
  engine::SceneObject* mark = acNotice.Get();
  if (!mark || mark->activeSelf() == bShow || isLocked) return;
  mark->SetActive(bShow);
}

bool UICatagoryTabItem::IsNotiActive() const { return acNotice && acNotice->activeSelf(); }

// Switching back on restores the colours Init saved, so Init has to have run first; until then the
// backups are plain white.
void UICatagoryTabItem::SetToggleInteractable(bool value) {
  if (toggle) toggle->SetInteractable(value);
  if (acTabIcon) acTabIcon->SetColor(value ? _acTabIconColorBackup : DisabledColor);
  if (acCheckImage) acCheckImage->SetColor(value ? _acCheckImageColorBackup : DisabledColor2);
  if (acUnCheckImage) acUnCheckImage->SetColor(value ? _acUnCheckImageColorBackup : DisabledColor2);
  SetToggleOutlineColor(value);
}

void UICatagoryTabItem::SetToggleOutlineColor(bool active) {
  if (_textOutline) _textOutline->SetEffectColor(active ? _SelectOutlineColor : _NormalOutlineColor);
}

engine::TextBase* UICatagoryTabItem::CaptionLabel() const {
  if (Label) return Label.Get();
  if (checkLabel) return checkLabel.Get();
  return unCheckLabel.Get();
}

// "all" shows the caption and hides the icon. An inventory name such as "armor" hides the caption
// and shows its picture at native size. Any other text is taken as a sprite path, leaving the
// caption alone and the icon at its current size.
void UICatagoryTabItem::SetTabIcon(const std::string& tapName) {
  std::string path;
  const bool fixed = GetIconPathWithInventoryIcon(tapName, path);
  if (fixed && Label) {
    const bool isAll = tapName == "all";
    Core::ExtensionSceneObject::SetShown(Label->sceneObject(), isAll);
    if (isAll) Label->SetText(StringsFace::Text("searchUI_ALL"));
  }
  engine::Image* icon = acTabIcon.Get();
  if (!icon) return;
  engine::Sprite* sprite = nullptr;
  // An empty path or a sprite the cache cannot give hides the icon, so no blank box covers the
  // caption.
  if (!path.empty() && MirelSpriteCache::TryGet(path, sprite) && sprite) {
    icon->SetSprite(sprite);
    if (fixed) icon->SetNativeSize();
    Core::ExtensionSceneObject::SetShown(icon->sceneObject(), true);
  } else {
    Core::ExtensionSceneObject::SetShown(icon->sceneObject(), false);
  }
}

void UICatagoryTabItem::SetCheckImage(const std::string& spriteFullPath, bool isCheckIconNativeSize) {
  // The number is taken before the empty check, so clearing the image also outdates a load under
  // way. If A is request 1 and B is request 2, A's sprite arrives with 1, differs from 2 and is
  // released.
  const int request = ++_checkRequest;
  if (spriteFullPath.empty()) {
    if (acCheckImage) Core::ExtensionSceneObject::SetShown(acCheckImage->sceneObject(), false);
    if (acUnCheckImage) Core::ExtensionSceneObject::SetShown(acUnCheckImage->sceneObject(), false);
    return;
  }
  engine::Ref<UICatagoryTabItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(sceneObject()->GetInstanceID(), spriteFullPath,
                                    [self, request, isCheckIconNativeSize](engine::Sprite* sprite) {
                                      // A load a later request superseded goes straight back.
                                      if (!self || request != self->_checkRequest) {
                                        if (sprite) AssetsFace::Get().ReleaseAsset(sprite);
                                        return;
                                      }
                                      if (!sprite) {
                                        // A failed load ends like an empty path: both images are
                                        // hidden.
                                        self->SetCheckImage(std::string(), false);
                                        return;
                                      }
                                      // This has to come before the new sprite is set, while the
                                      // images still hold the old one.
                                      self->ReleaseCheckSprites(sprite);
                                      self->SetItemIconSprite(sprite, isCheckIconNativeSize);
                                    });
}

void UICatagoryTabItem::ReleaseCheckSprites(engine::Sprite* keep) {
  engine::Sprite* released = nullptr;
  for (engine::Image* image : {acCheckImage.Get(), acUnCheckImage.Get()}) {
    engine::Sprite* previous = image ? image->sprite() : nullptr;
    // Both images usually hold the same sprite. If both show A and B arrives, the first pass
    // releases A and the second skips it, so A is not given back twice.
    if (!previous || previous == keep || previous == released) continue;
    AssetsFace::Get().ReleaseAsset(previous);
    released = previous;
  }
}

void UICatagoryTabItem::SetItemIconSprite(engine::Sprite* sprite, bool isCheckIconNativeSize) {
  // A null sprite leaves the images as they are; hiding them takes SetCheckImage with an empty
  // path.
  if (!sprite) return;
  for (engine::Image* image : {acCheckImage.Get(), acUnCheckImage.Get()}) {
    if (!image) continue;
    image->SetSprite(sprite);
    Core::ExtensionSceneObject::SetShown(image->sceneObject(), true);
    if (isCheckIconNativeSize) image->SetNativeSize();
  }
}
