/*
 * Builds one reusable row of the near-target list and fills it from an actor. Build creates the
 * widgets and wires the tap, then SetData binds the row to an actor and branches by kind: players,
 * "mob" types and everything else each get their own marks. The list hands the same row to
 * different actors, so every branch has to overwrite or hide what the previous actor left behind.
 * A monster row also stays subscribed to its actor's player data, and that subscription ends on
 * the next bind or when the row is disabled.
 */
#include "ui/hud/field/UINearTargetListItem.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/GameSkillKlass.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/UINpcIcon.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

engine::SceneObject* Mark(const char* name, engine::Transform* parent) { return UiParts::Rect(parent, name, {32, 32}); }

engine::Image* MarkImage(const char* name, engine::Transform* parent) {
  return Mark(name, parent)->AddComponent<engine::Image>();
}

// A missing type matches no tab. The type's searchList flag plays no part here; the row goes by
// the tab name alone.
bool IsTab(const std::shared_ptr<GameNpcType>& npcType, std::string_view tab) {
  return npcType && npcType->searchListTab.str() == tab;
}

}  // namespace

engine::SceneObject* UINearTargetListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, kTemplateName, {300, 56});
  UINearTargetListItem* row = root->AddComponent<UINearTargetListItem>();
  engine::Transform* t = root->transform();
  row->button = UiParts::Button(t, "button", {300, 56});
  row->buttonImage = row->button->sceneObject()->GetComponent<engine::Image>();
  row->orderText = UiParts::Label(t, "orderText", {32, 32});
  row->nameText = UiParts::Label(t, "nameText", {200, 28});
  row->hpPanel = Mark("hpPanel", t);
  // The fill sits under hpPanel, so switching the panel off in SetData hides the bar with it.
  row->hpFillImage = MarkImage("hpFillImage", row->hpPanel->transform());
  // SetFillAmount in SetHp needs the filled image type to cut the bar.
  row->hpFillImage->SetType(engine::Image::Type::Filled);
  row->selectedFrame = Mark("selectedFrame", t);
  row->bossImage = Mark("bossImage", t);
  row->attributeImage = MarkImage("attributeImage", t);
  row->weaponImage = MarkImage("weaponImage", t);
  row->groggyIcon = Mark("groggyIcon", t);
  row->pkIcon = Mark("pkIcon", t);
  row->questIconBg = Mark("questIconBg", t);
  row->questIconImage = MarkImage("questIconImage", row->questIconBg->transform());
  row->npcIcon = UINpcIcon::Build("npcIconBg", t);
  row->ownershipIconImage = Mark("ownershipIconImage", t);
  UiParts::TouchOnlyButtons(*root);
  // Runs after the widgets are assigned, because it reads the button, groggy icon and selected
  // frame and skips the ones that are unset.
  row->InitControl();
  // A tutorial step finds a row by its actor's row key and presses it.
  if (FaceSlot<TutorialsFace>::IsProvided())
    TutorialsFace::Get().RegisterDynamicTarget(*row->button->sceneObject(), *row, *row, kTutorialTag);
  return root;
}

void UINearTargetListItem::InitControl() {
  // The guard keeps the button from getting a second click listener, which would report one tap
  // twice.
  if (_isInit) return;
  _isInit = true;
  if (engine::SceneObject* groggy = groggyIcon.Get()) groggy->SetActive(false);
  const engine::Ref<UINearTargetListItem> self(this);
  if (engine::Button* b = button.Get())
    EngineEventExtensions::AddListener(
        b->onClick,
        [self] {
          UINearTargetListItem* row = self.Get();
          // The listener is read at tap time, so the panel can replace it on each bind without
          // touching the button.
          if (row && row->_onClickListener) row->_onClickListener(row);
        },
        UISoundType::ButtonClick);
  SetSelectedFrame(false);
}

// Gives back the assets loaded under this row's instance id, the same id GetWeaponSprite loads
// with. StopListening has to come before the actor is cleared, since it reaches the event through
// _actor.
void UINearTargetListItem::OnDisable() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  StopListening();
  _actor = nullptr;
}

// Does nothing for a row without a subscription, so it can be called repeatedly. If the actor is
// already gone there is no event left to leave, and just the token is reset.
void UINearTargetListItem::StopListening() {
  MirelActor* actor = _actor.Get();
  if (actor && _playerDataToken) actor->PlayerData().EventChangedPlayerData.Remove(_playerDataToken);
  _playerDataToken = {};
}

// Binds the row to an actor. A null actor or one without data returns before anything changes, so
// the row keeps its earlier content and subscription.
void UINearTargetListItem::SetData(int index, int order, MirelActor* actor) {
  if (!actor || !actor->ActorData()) return;
  // Must run before _actor is replaced; afterwards the token would be removed from the new actor's
  // event instead of the old one's.
  StopListening();
  _actor = actor;
  _Index = index;
  InstanceId = actor->InstanceID();
  // Clears the dimming a previous monster may have left. Only SetOwnship sets it again, and the
  // player and NPC branches do not call that.
  if (engine::Image* overlay = buttonImage.Get()) overlay->SetColor({0, 0, 0, 0});
  if (engine::Text* text = orderText.Get()) text->SetText(std::to_string(order));
  const std::string& type = actor->ActorData()->type.str();
  if (engine::SceneObject* hp = hpPanel.Get()) hp->SetActive(type != "npc" && type != "waypoint");
  SetHp(actor->PlayerData().CurHP(), actor->PlayerData().MaxHP());
  SetName(*actor);
  if (actor->IsActorType(ActorType::PC)) {
    HideMarks();
    SetWeaponType(actor->PlayerData());
    SetAttribute(actor->PlayerData().AttackerOpposition());
  } else if (IsTab(actor->NpcType(), "mob")) {
    // Runs after the order text is set, because a boss blanks that number.
    SetMonster(*actor);
  } else {
    HideMarks();
    // SetSprite switches these two images back on when the row is later bound to a player or
    // monster.
    if (engine::Image* w = weaponImage.Get()) w->sceneObject()->SetActive(false);
    if (engine::Image* a = attributeImage.Get()) a->sceneObject()->SetActive(false);
  }
}

// Players show their display name with an optional dimension prefix; other actors show the text of
// their name key. With level 12 and name Abc the label reads "[Lv.12]Abc", and with prefix X it
// reads "X [Lv.12]Abc".
void UINearTargetListItem::SetName(MirelActor& actor) {
  MirelActorHeadInfo* head = MirelActorHeadInfo::Find(actor);
  std::string name;
  std::string prefix;
  const bool player = actor.IsActorType(ActorType::PC);
  if (player) {
    name = actor.PlayerData().displayName;
    prefix = MirelHelper::GetDimensionName(actor.PlayerData().Dimension());
  } else {
    name = StringsFace::Text(actor.ActorData()->NameKey());
  }
  // Set for non-players too, so that a reused row does not keep an earlier player's mark.
  if (engine::SceneObject* pk = pkIcon.Get()) pk->SetActive(player && head && head->IsPK());
  engine::Text* text = nameText.Get();
  if (!text) return;
  const int level = actor.PlayerData().Level();
  text->SetText(prefix.empty() ? CompositeFormat::Format("[Lv.{0}]{1}", {level, name})
                               : CompositeFormat::Format("{0} [Lv.{1}]{2}", {prefix, level, name}));
  if (head) text->SetColor(head->TargetNickNameColor());
}

void UINearTargetListItem::SetMonster(MirelActor& actor) {
  if (engine::SceneObject* owned = ownershipIconImage.Get()) owned->SetActive(false);
  const bool boss = actor.NpcType() && actor.NpcType()->bossOn;
  if (engine::SceneObject* mark = bossImage.Get()) mark->SetActive(boss);
  // A boss shows its mark in place of the order number.
  if (engine::Text* text = boss ? orderText.Get() : nullptr) text->SetText("");
  SetWeaponType(actor.PlayerData());
  SetAttribute(actor.ActorData()->Attribute.str());
  const engine::Ref<UINearTargetListItem> self(this);
  // The token is what StopListening uses to leave the event. Without it, a reused row would go on
  // taking ownership changes from its former actor.
  _playerDataToken = actor.PlayerData().EventChangedPlayerData.Add([self](MirelPlayerData& data) {
    if (UINearTargetListItem* row = self.Get()) row->SetOwnship(data);
  });
  // The event reports later changes, so the current ownership is applied by hand once.
  SetOwnship(actor.PlayerData());
}

void UINearTargetListItem::HideMarks() {
  if (engine::SceneObject* owned = ownershipIconImage.Get()) owned->SetActive(false);
  if (engine::SceneObject* mark = bossImage.Get()) mark->SetActive(false);
}

// The bar shows the current share of the maximum: 250 of 1000 fills 0.25. A maximum of zero or
// less gives an empty bar instead of a division by zero. HP at or below zero also turns on the
// groggy icon.
void UINearTargetListItem::SetHp(std::int64_t curHp, std::int64_t maxHp) {
  if (engine::Image* fill = hpFillImage.Get())
    fill->SetFillAmount(maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0.0f);
  SetShowGroggyIcon(curHp <= 0);
}

void UINearTargetListItem::SetShowGroggyIcon(bool value) {
  if (engine::SceneObject* groggy = groggyIcon.Get()) groggy->SetActive(value);
}

// Decides between three looks. With no owners the row is clear and unmarked; with the player among
// the owners it is clear and marked; with other owners it is darkened to half opacity. For owners
// 7 and 9, player 9 sees the mark and player 5 sees the dimmed row. Without a control actor an
// owned target counts as someone else's.
void UINearTargetListItem::SetOwnship(const MirelPlayerData& playdata) {
  const std::vector<std::int64_t>& members = playdata.ItemOwnershipMembers();
  _isOwned = false;
  if (!members.empty() && MirelControlActor::Get()) {
    const std::int64_t self = MirelControlActor::ControlActorId();
    for (std::int64_t member : members) _isOwned = _isOwned || member == self;
  }
  if (engine::Image* overlay = buttonImage.Get())
    overlay->SetColor({0, 0, 0, members.empty() || _isOwned ? 0.0f : 0.5f});
  if (engine::SceneObject* owned = ownershipIconImage.Get()) owned->SetActive(_isOwned);
}

void UINearTargetListItem::SetWeaponType(const MirelPlayerData& playdata) {
  const MirelEquipItem* weapon = playdata.PlayerEquipItem().GetSkillWeaponItem();
  const std::string icon = weapon ? weapon->itemData->itemTypeIcon.str() : "ingame_weapon_fist_icon";
  const engine::Ref<UINearTargetListItem> self(this);
  // The sprite arrives through a callback, so the row is looked up again and may be gone by then.
  // A null sprite leaves the current icon in place.
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), icon, [self](engine::Sprite* sprite) {
    UINearTargetListItem* row = self.Get();
    if (row && sprite) row->SetSprite(row->weaponImage, sprite);
  });
}

// The callback is told null at once when there is no row for the type, so a caller gets an answer
// on that path as well.
void UINearTargetListItem::GetWeaponSprite(const std::string& type, std::function<void(engine::Sprite*)> onResult) {
  const GameSkillWeaponType::Ptr row = type.empty() ? nullptr : GameSkillWeaponType::Find_Single(NullableString(type));
  if (!row) {
    if (onResult) onResult(nullptr);
    return;
  }
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), row->GetIconPath(), std::move(onResult));
}

void UINearTargetListItem::SetAttribute(int opposition) {
  SetSprite(attributeImage, MirelIconCache::GetAttributePartySlotSprite(opposition));
}

void UINearTargetListItem::SetAttribute(const std::string& elementType) {
  SetSprite(attributeImage, MirelIconCache::GetAttributePartySlotSprite(&elementType));
}

// Also activates the image, because SetData hides the weapon and attribute images for actors that
// are neither player nor monster.
void UINearTargetListItem::SetSprite(const engine::Ref<engine::Image>& image, engine::Sprite* sprite) {
  engine::Image* target = image.Get();
  if (!target) return;
  target->SetSprite(sprite);
  target->sceneObject()->SetActive(true);
}

// The mark needs a quest type and a completable or active status. The icon is a child of the
// background, so hiding the background hides both and the icon can be left as it was.
void UINearTargetListItem::SetQuestIcon(const std::string& quest_type, int quest_status) {
  engine::SceneObject* back = questIconBg.Get();
  const bool shown =
      !quest_type.empty() && (quest_status == MirelFastBtnQuest::COMPLETABLE || quest_status == MirelFastBtnQuest::ACTIVE);
  if (back) back->SetActive(shown);
  engine::Image* icon = questIconImage.Get();
  if (!shown || !icon) return;
  icon->SetSprite(MirelIconCache::GetQuestStatusSmallSprite(quest_status));
  icon->SetColor(MirelIconCache::GetQuestTypeColor(quest_type, 2));
  // Comes after SetSprite, because the native size is taken from the current sprite.
  icon->SetNativeSize();
}

void UINearTargetListItem::SetNPCIcon(const std::string& spritePath) {
  if (UINpcIcon* icon = npcIcon.Get()) icon->Set(spritePath);
}

void UINearTargetListItem::SetSelectedFrame(bool show) {
  if (engine::SceneObject* frame = selectedFrame.Get()) frame->SetActive(show);
}

// Answers with the actor's data row key for the integer key type, and with -1 for another value
// type or a row without actor data.
TutorialDynamicValue UINearTargetListItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) {
  const MirelActor* actor = _actor.Get();
  if (valueType != kValueTypeKeyInt || !actor || !actor->ActorData()) return -1;
  return actor->ActorData()->key;
}
