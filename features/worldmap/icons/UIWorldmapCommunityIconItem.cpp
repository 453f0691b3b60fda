/*
 * Builds one map marker, dresses it by type and answers its taps. Build makes the pieces and wires
 * the button to OnClickButton; SetData then picks the look, the click listener and the sprites to
 * load. Sprites arrive through callbacks, so the picture stays hidden until a load brings one.
 * OnDestroy gives the sprites back and destroys the anchor. The Hide calls and Clear merely lower
 * the shown flag; taking the item away is left to the layer that holds it.
 */
#include "features/worldmap/icons/UIWorldmapCommunityIconItem.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIPartyIcon.h"

namespace {

constexpr engine::Vector2 kIconSize{48, 48};
// The builders of the three icon templates (the common one, the party's
// and the quest's).
constexpr const char* kBuilders[] = {"UIWorldmapCommunityIconItem", "UICommunityPartyIconItem",
                                     "UICommunityQuestIconItem"};

template <typename T>
T ExtraAt(const std::vector<std::any>& extra, std::size_t index, T fallback) {
  if (index >= extra.size()) return fallback;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
  // exact: a number stored as long, or a text stored as const char*, yields the fallback.
  if (const T* value = std::any_cast<T>(&extra[index])) return *value;
  return fallback;
}

}  // namespace

UIWorldmapCommunityIconItem* UIWorldmapCommunityIconItem::Build(engine::SceneObject& root) {
  if (!engine::RectTransform::Of(&root)) root.ReplaceTransform<engine::RectTransform>();
  engine::RectTransform::Of(&root)->SetSizeDelta(kIconSize);
  auto* item = root.AddComponent<UIWorldmapCommunityIconItem>();
  engine::Transform* t = root.transform();
  item->_myLocationEffect = UiParts::Rect(t, "_myLocationEffect", {64, 64});
  item->_iconImage = UiParts::Image(t, "_iconImage", kIconSize);
  item->_iconButton = UiParts::ShadedButton(t, "_iconButton", kIconSize);
  item->_numberText = UiParts::MarkupLabel(t, "_numberText", {32, 32}, {16, 16});
  item->_questIcon = UIQuestIcon::Build("_questIcon", t, kIconSize);
  item->_partyIcon = UIPartyIcon::Build("_partyIcon", t, kIconSize);
  item->_myLocationEffect->SetActive(false);
  item->_numberText->sceneObject()->SetActive(false);
  item->_questIcon->sceneObject()->SetActive(false);
  item->_partyIcon->sceneObject()->SetActive(false);
  // The quest marker, number and party number lie over the button: a press
  // on the icon goes to the button.
  UiParts::TouchOnlyButtons(root);
  // The handler holds a Ref and not the raw item, so a press that comes after the item is gone
  // finds nothing to call.
  engine::Ref<UIWorldmapCommunityIconItem> self(item);
  item->_iconButton->onClick.Add([self] {
    if (UIWorldmapCommunityIconItem* live = self.Get()) live->OnClickButton();
  });
  return item;
}

void UIWorldmapCommunityIconItem::RegisterTemplates() {
  for (const char* name : kBuilders)
    engine::TemplateRegistry::Register(name, [](engine::SceneObject& root, const engine::TemplateParams&) {
      Build(root);
    });
}

void UIWorldmapCommunityIconItem::SetData(WorldmapIconType type, const std::string& guid, const std::string& spritePath,
                                          std::function<void(const std::string&)> callback,
                                          const std::vector<std::any>& extra) {
  _isShow = true;
  _guid = guid;
  _iconType = type;
  // Only an NPC keeps the caller's callback. A quest icon gets its own listener in its case below;
  // for the other types it stays null and OnClickButton does nothing.
  _onClickListener = type == WorldmapIconType::NPC ? std::move(callback) : nullptr;
  SetButtonEnable(type == WorldmapIconType::NPC);
  UiParts::Show(_questIcon.Get(), false);
  ResetSubIconObject();
  UiParts::Show(_myLocationEffect, false);
  switch (type) {
    case WorldmapIconType::MY:
      UiParts::Show(_myLocationEffect, true);
      LoadSprite(kMySprite);
      break;
    case WorldmapIconType::FRIEND:
      LoadSprite(kFriendSprite);
      break;
    case WorldmapIconType::PARTY:
      if (UIPartyIcon* party = _partyIcon.Get()) party->ShowPartyIcon(true, ExtraAt<int>(extra, 0, 0));
      // An empty path hides the picture and starts no load, which leaves the party mark to stand
      // alone.
      LoadSprite(std::string());
      break;
    case WorldmapIconType::QUEST_ACTIVE:
      // A quest's extra holds the int number in slot 0, the quest id in slot 2 and the capsule id
      // in slot 3; slot 1 is not read here. With 3, 0, q_9, cap1 the icon shows 3 and a tap opens
      // cap1.
      UiParts::SetText(_numberText, std::to_string(ExtraAt<int>(extra, 0, 0)));
      UiParts::Show(_numberText.Get(), true);
      UiParts::Show(_questIcon.Get(), true);
      _quest_id = ExtraAt<std::string>(extra, 2, std::string());
      _cuid = ExtraAt<std::string>(extra, 3, std::string());
      // The marker stands for this one quest and takes its look.
      if (UIQuestIcon* quest = _questIcon.Get()) {
        quest->SetQuestID(_quest_id, true);
        quest->ApplyStatus();
      }
      SetButtonEnable(true);
      _onClickListener = [this](const std::string& id) { OnClickQuestIcon(id); };
      LoadSprite(std::string());
      break;
    case WorldmapIconType::MOVE_POINT:
      SetSubIconObject(kMovePointSubSprite);
      LoadSprite(kMySprite);
      break;
    default:
      LoadSprite(spritePath);
      break;
  }
}

void UIWorldmapCommunityIconItem::SetButtonEnable(bool enable) {
  if (engine::Image* image = _iconImage.Get()) image->SetRaycastTarget(enable);
  if (engine::Button* button = _iconButton.Get()) button->SetEnabled(enable);
}

void UIWorldmapCommunityIconItem::ResetSubIconObject() { UiParts::Show(_iconSubImage.Get(), false); }

void UIWorldmapCommunityIconItem::LoadSprite(const std::string& path) {
  // Hidden before the load, so the previous type's picture does not show while the new one is on
  // its way; LoadInto's callback turns it back on.
  UiParts::Show(_iconImage.Get(), false);
  LoadInto(_iconImage, path, false);
}

void UIWorldmapCommunityIconItem::SetSubIconObject(const std::string& path) {
  if (path.empty()) return;
  // Made the first time a type needs it, then kept and reused; until then the Ref is empty, which
  // ResetSubIconObject and OnDestroy have to allow for.
  if (!_iconSubImage) {
    engine::Image* sub = UiParts::WithoutTouches(UiParts::Image(sceneObject()->transform(), "subIconImage", kIconSize));
    sub->sceneObject()->transform()->SetLocalPosition(engine::Vector3());
    _iconSubImage = sub;
  }
  UiParts::Show(_iconSubImage.Get(), false);
  LoadInto(_iconSubImage, path, true);
}

// The sprite comes later; an item or image gone by then takes nothing.
// The image's sprite so far is let go; a load that brought none leaves
// the main image empty and hidden, the sub image empty but shown.
void UIWorldmapCommunityIconItem::LoadInto(const engine::Ref<engine::Image>& image, const std::string& path,
                                           bool showWithoutSprite) {
  if (path.empty() || !image) return;
  // The parameter refers to a member of this item, which may be gone when the sprite comes, so the
  // callback captures copies of the Refs.
  engine::Ref<engine::Image> target = image;
  engine::Ref<UIWorldmapCommunityIconItem> self(this);
  // Loads are made under this instance id, the same id OnDestroy passes on to drop them.
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [self, target, showWithoutSprite](engine::Sprite* sprite) {
    engine::Image* live = target.Get();
    if (!live || !self) return;
    if (engine::Sprite* previous = live->sprite()) AssetsFace::Get().ReleaseAsset(previous);
    live->SetSprite(sprite);
    if (sprite) live->SetNativeSize();
    if (sprite || showWithoutSprite) live->sceneObject()->SetActive(true);
  });
}

void UIWorldmapCommunityIconItem::OnClickButton() {
  if (_onClickListener) _onClickListener(_guid);
}

void UIWorldmapCommunityIconItem::Hide(WorldmapIconType /*type*/) { _isShow = false; }
void UIWorldmapCommunityIconItem::Hide(const std::string& /*guid*/) { _isShow = false; }
void UIWorldmapCommunityIconItem::Clear() { _isShow = false; }

// The own marker opens nothing; the detail of the quest's capsule is the
// map panel's (which knows the capsule's plate).
void UIWorldmapCommunityIconItem::OnClickQuestIcon(const std::string& /*guid*/) {
  // A quest without a capsule id has no detail to open, so its tap ends here.
  if (_iconType == WorldmapIconType::MY || _cuid.empty()) return;
  if (onOpenQuestDetail) onOpenQuestDetail(_cuid);
}

// The icon's sprites go back to the loader and a load still under way is
// dropped, so nothing arrives for an icon that is gone.
void UIWorldmapCommunityIconItem::OnDestroy() {
  // Pending loads are dropped first, so none can put a new sprite on an image emptied below.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  for (engine::Image* image : {_iconImage.Get(), _iconSubImage.Get()}) {
    engine::Sprite* sprite = image ? image->sprite() : nullptr;
    if (!sprite) continue;
    // Taken off the image before the release, so the image never points at a sprite already given
    // back.
    image->SetSprite(nullptr);
    AssetsFace::Get().ReleaseAsset(sprite);
  }
  // The anchor stands under the map model and not under this item, so destroying the item's own
  // object would leave it behind.
  if (engine::SceneObject* anchor = _posObject.Get()) engine::Object::Destroy(anchor);
  _posObject = nullptr;
  engine::Behaviour::OnDestroy();
}
