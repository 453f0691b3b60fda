/*
 * Binds a skill to a list item and keeps its icon, lock, state text and effects in step with it.
 * SetData resets the item, works out the lock from the player's level and the skill's first-level
 * requirement, and then fills the parts. Icons and effects load asynchronously, so their callbacks
 * hold a Ref to the item and check it before they touch its state. Presses go from the buttons to
 * the listeners with the index and key held at that moment. OnDestroy hands back the icon sprite
 * and destroys the effect instances.
 */
#include "combat/ui/skillsetting/UISkillListItem.h"

#include "actor/MirelControlActor.h"
#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "data/rows/GameSkillSPControlData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/skill.pb.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

namespace {

void SetShown(engine::SceneObject* o, bool shown) { UiParts::Show(o, shown); }

// Shows or hides the object that carries the component; an empty reference is passed over.
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
  if (C* component = c.Get()) UiParts::Show(component->sceneObject(), shown);
}

// Returns its argument so that a part can be made, hidden and stored in one expression.
engine::SceneObject* Hidden(engine::SceneObject* o) {
  o->SetActive(false);
  return o;
}

// The level and name colours of an item that can be chosen and of one
// that cannot.
const engine::Color kActiveText(87.0f / 255.0f, 87.0f / 255.0f, 87.0f / 255.0f, 1.0f);
const engine::Color kInactiveText(125.0f / 255.0f, 125.0f / 255.0f, 129.0f / 255.0f, 1.0f);

}  // namespace

void UISkillListItem::BuildParts(UISkillListItem& item) {
  engine::Transform* t = item.transform();
  item.acSkillIconBack = Hidden(UiParts::Rect(t, "SkillIconBack", {90, 90}, {0, 0}));
  item.acSkillIcon = UiParts::Image(t, "SkillIcon", {80, 80}, {0, 0});
  Hidden(item.acSkillIcon->sceneObject());
  item.acLockedIcon = UiParts::Image(t, "LockedIcon", {40, 40}, {0, 0});
  Hidden(item.acLockedIcon->sceneObject());
  item.acAttributeIcon = UiParts::Image(t, "AttributeIcon", {20, 20}, {-30, 30});
  Hidden(item.acAttributeIcon->sceneObject());
  item.acSelectFrame = Hidden(UiParts::Rect(t, "SelectFrame", {96, 96}, {0, 0}));
  item.acEquipedIcon = Hidden(UiParts::Rect(t, "EquipedIcon", {20, 20}, {30, 30}));
  item.acNotice = Hidden(UiParts::Rect(t, "Notice", {16, 16}, {36, 36}));
  // The level text is a child of this back, so hiding the back hides the text too.
  item.acSkLvl_Bg = UiParts::Rect(t, "SkLvl_Bg", {80, 20}, {0, -50});
  item.acSkLvl_Text = UiParts::RichLabel(item.acSkLvl_Bg->transform(), "SkLvl_Text", {300, 40}, {0, 0});
  item.acRSkillName = UiParts::RichLabel(t, "RSkillName", {300, 40}, {0, -70});
  item.acSkillLvlUpStateTextBack = Hidden(UiParts::Rect(t, "LvlUpStateTextBack", {90, 30}, {0, 0}));
  item.acSkillLvlUpStateTextBackSelect = Hidden(UiParts::Rect(t, "LvlUpStateTextBackSelect", {90, 30}, {0, 0}));
  item.acSkillLvlUpStateText =
      UiParts::RichLabel(item.acSkillLvlUpStateTextBack->transform(), "LvlUpStateText", {300, 40}, {0, 0});
  item.selectButton = UiParts::Button(t, "SelectButton", {90, 90}, {0, 0});
  item.acRemoveBtn = UiParts::Button(t, "RemoveBtn", {24, 24}, {36, -36});
  Hidden(item.acRemoveBtn->sceneObject());
  // These two are only parents for the effects. They start hidden, and PlayEffect shows them and
  // puts the loaded instance under them.
  item._effSkillSlotEquip = Hidden(UiParts::Rect(t, "EffSkillSlotEquip", {90, 90}, {0, 0}))->transform();
  item._effSkillSlotReady = Hidden(UiParts::Rect(t, "EffSkillSlotReady", {90, 90}, {0, 0}))->transform();
}

void UISkillListItem::Awake() { Prepare(); }

void UISkillListItem::Prepare() {
  // Awake and Reset both come here, so an item filled before its Awake still has its listeners,
  // and none is added twice.
  if (prepared_) return;
  prepared_ = true;
  // The button callbacks hold a Ref and not a bare pointer, so a press after the item is gone does
  // nothing.
  engine::Ref<UISkillListItem> self(this);
  if (IsSlotItem()) {
    if (engine::Button* remove = acRemoveBtn.Get()) {
      EngineEventExtensions::AddListener(
          remove->onClick,
          [self] {
            UISkillListItem* item = self.Get();
            if (item && item->OnClickSlotItemRemoveEvent) item->OnClickSlotItemRemoveEvent(item->skillKey_, item->index_);
          },
          UISoundType::PopupClose);
    }
  }
  if (engine::Button* select = selectButton.Get()) {
    select->onClick.Add([self] {
      if (UISkillListItem* item = self.Get()) item->OnSelect();
    });
  }
}

void UISkillListItem::OnSelect() {
  if (!clickListener_) return;
  // For a plain list item the select back appears only when SetData has put up a state text, since
  // that is when _isLevelUpSkill is false.
  if (!IsSlotItem()) SetShown(acSkillLvlUpStateTextBackSelect.Get(), !_isLevelUpSkill);
  clickListener_(index_, true);
}

void UISkillListItem::OnDestroy() {
  ReleaseSprite();
  // Effects that never loaded have an empty reference and are skipped.
  for (engine::Ref<engine::SceneObject>* effect : {&equipEffect_, &readyEffect_}) {
    if (engine::SceneObject* o = effect->Get()) engine::Object::Destroy(o);
    *effect = nullptr;
  }
}

void UISkillListItem::ReleaseSprite() {
  // The sprite came from an asset load and must be given back once; clearing the reference keeps a
  // second call from releasing it again.
  if (engine::Sprite* sprite = sprite_.Get()) AssetsFace::Get().ReleaseAsset(sprite);
  sprite_ = nullptr;
}

// Takes the item back to no skill, with index and key at -1. It leaves the icon path and the
// loaded sprite alone, so SetIcon can skip a reload when the same skill is bound again.
void UISkillListItem::Reset() {
  Prepare();
  index_ = -1;
  skillKey_ = -1;
  SetShown(acSkillIcon, false);
  SetShown(acRemoveBtn, false);
  // What follows belongs to the equip slot alone; a plain list item is done here.
  if (!IsSlotItem()) return;
  SetShown(acSkillIconBack.Get(), false);
  if (_effSkillSlotEquip && _effSkillSlotReady) {
    SetShown(_effSkillSlotEquip->sceneObject(), false);
    SetShown(_effSkillSlotReady->sceneObject(), false);
  }
}

void UISkillListItem::SetData(int index, const GameSkillData& skill, int weaponType, bool bNotice,
                              const KVNF::Skill* record) {
  // Must come first, because it sets the index and key back to -1 and the lines below fill them
  // again.
  Reset();
  index_ = index;
  // Without a tutorial service the item is filled just the same. The item registers itself as the
  // source of the value, so a later SetData changes its answer through index_.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = selectButton ? selectButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  GameSkillSPControlData::Ptr first = GameSkillSPControlData::Find(skill.key, 1);
  // Copied out before the row is released below. A skill with no row for level 1 requires level 0.
  const int required = first ? first->skillRequireLv : 0;
  if (first) GameSkillSPControlData::RELEASE(std::move(first));
  MirelControlActor* player = MirelControlActor::Get();
  // Without a player there is no level to compare, so the item keeps its index but its skill key
  // stays -1.
  if (!player) return;
  const int level = player->PlayerData().Level();
  // With a requirement of 5, player level 3 locks the item and level 5 does not. Owning the skill
  // makes no difference here.
  SetLocked(level < required);
  SetShown(acNotice.Get(), bNotice);
  skillKey_ = skill.key;
  // Items are filled again for other skills, so the state of the last one is cleared before a new
  // one is chosen.
  SetShown(acSkillLvlUpStateText, false);
  SetShown(acSkillLvlUpStateTextBack.Get(), false);
  SetShown(acSkillLvlUpStateTextBackSelect.Get(), false);
  _isLevelUpSkill = true;
  engine::RichTextLabel* levelText = acSkLvl_Text.Get();
  engine::RichTextLabel* state = acSkillLvlUpStateText.Get();
  // Puts up the state text with its back and marks the skill as one that cannot be levelled now.
  // Both uses, the top level and the level out of reach, need all of these together.
  auto showState = [&](const std::string& text) {
    if (state) state->SetText(text);
    SetShown(acSkillLvlUpStateText, true);
    SetShown(acSkillLvlUpStateTextBack.Get(), true);
    _isLevelUpSkill = false;
  };
  if (record) {
    if (levelText) levelText->SetText("Lv" + std::to_string(record->level()));
    // The row count is taken as the top level: a skill with two rows shows "MAX" from level 2 on.
    if (record->level() >= GameSkillSPControlData::GetCount(skill.key)) showState("MAX");
  } else {
    if (levelText) levelText->SetText("Lv1");
    if (level < required) {
      const std::string format = "<color=#D96059>" + StringsFace::Text("skUI_needlv") + "</color>";
      // The required level fills the placeholder of the localized text. With "Lv.{0} needed" and 5
      // the label reads "Lv.5 needed" in the warning colour.
      showState(CompositeFormat::Format(format, {required}));
    }
  }
  SetIcon(ResourcePathExtensions::GetSkillThumbnailPath(skill));
  SetText(skill);
  SetEquipIcon(skill.key, weaponType);
  SetAttributeIcon(skill.Attribute.str());
}

void UISkillListItem::SetLocked(bool locked) {
  IsLocked = locked;
  if (engine::Image* icon = acLockedIcon.Get()) {
    icon->SetEnabled(locked);
    SetShown(icon->sceneObject(), locked);
  }
}

void UISkillListItem::SetIcon(const std::string& path) {
  // The same path again keeps the sprite already shown or the load already under way.
  if (!iconPath_.empty() && iconPath_ == path) return;
  iconPath_ = path;
  engine::Image* image = acSkillIcon.Get();
  if (!image) return;
  // Keeps the previous skill's sprite from showing during the load. It stays off if the load
  // brings no sprite.
  image->SetEnabled(false);
  engine::Ref<UISkillListItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [self, path](engine::Sprite* sprite) {
    UISkillListItem* item = self.Get();
    if (!sprite) return;
    // A sprite overtaken by another path, or arriving after the item went,
    // is handed back at once.
    if (!item || item->iconPath_ != path || !item->acSkillIcon) return AssetsFace::Get().ReleaseAsset(sprite);
    // Gives back the sprite held so far before the new one takes its place. If paths A, B and A
    // are asked for in turn, A can arrive twice, and the second arrival releases the first.
    item->ReleaseSprite();
    item->sprite_ = sprite;
    item->acSkillIcon->SetSprite(sprite);
    item->acSkillIcon->SetEnabled(true);
  });
}

void UISkillListItem::SetText(const GameSkillData& skill) {
  if (engine::RichTextLabel* name = acRSkillName.Get()) name->SetText(StringsFace::Text(skill.skillNameString.str()));
}

void UISkillListItem::SetEquipIcon(int skillKey, int /*weaponType*/) {
  // No slot for the key means no mark, and neither does slot index 0, as the mark starts at index
  // 1.
  const auto slot = MirelControlActorSkillSlot::GetSlotByKey(skillKey);
  SetEquipedIcon(slot && slot->slotType == SkillSlotType::Active && slot->slotIndex >= 1);
}

void UISkillListItem::SetEquipedIcon(bool value) { SetShown(acEquipedIcon.Get(), value); }

void UISkillListItem::SetAttributeIcon(const std::string& attribute) {
  engine::Image* icon = acAttributeIcon.Get();
  if (!icon) return;
  // An attribute without a sprite hides the icon. This sprite is not kept in sprite_, so
  // ReleaseSprite does not touch it.
  engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(attribute);
  if (sprite) icon->SetSprite(sprite);
  SetShown(icon->sceneObject(), sprite != nullptr);
}

void UISkillListItem::SetColorText(bool active) {
  for (engine::RichTextLabel* label : {acSkLvl_Text.Get(), acRSkillName.Get()}) {
    if (label) label->SetColor(active ? kActiveText : kInactiveText);
  }
}

void UISkillListItem::PlaySkillSettingEffect() {
  PlayEffect(_effSkillSlotEquip.Get(), equipEffect_, kEquipEffect);
}

void UISkillListItem::PlaySkillSlotReadyEffect(bool on) {
  if (!on) {
    // Only the parent is hidden and the instance is kept for the next play. An instance still
    // loading will arrive under the hidden parent and stay unseen.
    if (engine::Transform* parent = _effSkillSlotReady.Get()) parent->sceneObject()->SetActive(false);
    return;
  }
  PlayEffect(_effSkillSlotReady.Get(), readyEffect_, kReadyEffect);
}

void UISkillListItem::StopSkillSlotReadyEffect() {
  if (engine::Transform* parent = _effSkillSlotReady.Get()) SetShown(parent->sceneObject(), false);
}

void UISkillListItem::PlayEffect(engine::Transform* parent, engine::Ref<engine::SceneObject>& instance,
                                 const char* path) {
  if (!parent) return;
  // The parent is shown before the effect is there, so the instance can be seen as soon as it is
  // attached.
  SetShown(parent->sceneObject(), true);
  if (engine::SceneObject* kept = instance.Get()) {
    MirelUtil::ShowParticlePlay(kept->transform(), 0.0f, false);
    return;
  }
  engine::Ref<UISkillListItem> self(this);
  engine::Ref<engine::Transform> under(parent);
  // Points at a member of this item, so the callback may use it only after it has found self still
  // alive.
  engine::Ref<engine::SceneObject>* slot = &instance;
  AssetsFace::Get().InstantiateAsync(GetInstanceID(), path, [self, under, slot](engine::SceneObject* made) {
    if (!made) return;
    // With the item or the parent gone nobody would own the new object, so it is destroyed here.
    if (!self || !under) {
      engine::Object::Destroy(made);
      return;
    }
    // A second play while the first load was under way made a second load:
    // the instance that came first stays the item's, the later one goes.
    if (engine::SceneObject* kept = slot->Get()) {
      engine::Object::Destroy(made);
      MirelUtil::ShowParticlePlay(kept->transform(), 0.0f, false);
      return;
    }
    *slot = engine::Ref<engine::SceneObject>(made);
    engine::Transform* t = made->transform();
    // Attached without keeping its world placement; the lines below then set it to the parent's
    // origin, at scale one and without rotation.
    t->SetParent(under.Get(), false);
    t->SetLocalPosition({});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(engine::Quaternion::Identity());
    MirelUtil::ShowParticlePlay(t, 0.0f, false);
  });
}

bool UISkillListItem::IsCanEquipAble() const {
  // Reads the icon's state in the scene and not IsLocked. An item without a lock icon counts as
  // free to equip.
  const engine::Image* lock = acLockedIcon.Get();
  return !lock || !lock->sceneObject()->activeInHierarchy();
}

TutorialDynamicValue UISkillListItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  // Value types other than the index answer -1, the same value as an item that has been reset.
  return valueType == kValueTypeIndex ? index_ : -1;
}
