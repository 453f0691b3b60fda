/*
 * Fills one summon slot and keeps it current. SetSlot takes a server record and looks for a living
 * actor with the same key: if one is found SetUpdateActor binds to it and reads live values,
 * otherwise SetDefaultInfo shows the record's own. From then on hit point and buff events update
 * the slot, both filtered by _actorInfo, which is set only while an actor is bound. A tap goes out
 * to the dungeon source, the HUD, the maze camera and the cursor. Disabling drops the record and
 * the binding, so the slot needs a new SetSlot before it shows anything again.
 */
#include "features/dungeons/maze/UIHUDInstantMazeSummonInfoItem.h"

#include <algorithm>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/maze/SourceDungeonInfo.h"
#include "input/MirelPlay.h"
#include "input/MirelPlayCursor.h"
#include "services/AssetsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

using Data::InstantMaze::DungeonInfo::SourceDungeonInfo;

namespace {

// The camera state that follows the picked servant.
constexpr int kInstantMazeCameraMode = 13;

// The maze camera follows the pick only while it is the camera in use.
void FollowWithMazeCamera(std::optional<std::int64_t> actorId) {
  InputCameraFace& camera = InputCameraFace::Get();
  if (camera.IsCameraState(kInstantMazeCameraMode)) camera.SetInstantMazeSelectActor(actorId);
}
constexpr const char* kRuntimeLoad = "UI/Mirel2/RuntimeLoad/";
// The weapon icon of a servant whose actor row is missing.
constexpr const char* kGuardianIcon = "ingame_quardian_icon";
}  // namespace

UIHUDInstantMazeSummonInfoItem* UIHUDInstantMazeSummonInfoItem::Build(engine::Transform* parent, const char* name,
                                                                      float x) {
  engine::Button* button = UiParts::Button(parent, name, {150, 90}, {x, 0}, UITheme::kNavyPanel);
  auto* item = button->sceneObject()->AddComponent<UIHUDInstantMazeSummonInfoItem>();
  item->_buttonSelect = button;
  // The frame is 156x96 around a 150x90 button, so it stands out by 3 units on each side. It is a
  // child of the button and not of the content, so an empty slot can still show it.
  item->_selectFrame =
      UiParts::Panel(button->transform(), "selectFrame", {156, 96}, {0, 0}, UITheme::kNavyPanel)->sceneObject();
  // Everything that describes the servant hangs below this one object, so switching it off hides
  // labels, gauge, icons and buffs together.
  item->_content = UiParts::Rect(button->transform(), "content", {150, 90}, {0, 0});
  engine::Transform* content = item->_content->transform();
  item->_nameLabel = UiParts::RichLabel(content, "nameLabel", {146, 30}, {0, 24}, 18);
  item->_levelLabel = UiParts::RichLabel(content, "levelLabel", {146, 26}, {0, 0}, 16);
  item->_imageHpGauge = UiParts::Panel(content, "imageHpGauge", {140, 10}, {0, -26}, UITheme::kNavyPanel);
  // SetHp drives the bar through the fill amount, which needs the Filled type.
  item->_imageHpGauge->SetType(engine::Image::Type::Filled);
  item->_imageHpGauge->SetColor(engine::Color(0.3f, 0.9f, 0.3f, 1.0f));
  item->_deathMark = UiParts::RichLabel(content, "deathMark", {146, 30}, {0, 0}, 22)->sceneObject();
  item->_imageAttribute = UiParts::Panel(content, "imageAttribute", {24, 24}, {-60, 24}, UITheme::kNavyPanel);
  item->_imageWeapon = UiParts::Panel(content, "imageWeapon", {24, 24}, {60, 24}, UITheme::kNavyPanel);
  engine::SceneObject* buffs = UiParts::Rect(content, "buffState", {146, 20}, {0, -42});
  item->_uiviewUibuffstate = UIBuffState::BuildTemplate(*buffs);
  return item;
}

void UIHUDInstantMazeSummonInfoItem::Awake() {
  if (!_buttonSelect) return;
  engine::Ref<UIHUDInstantMazeSummonInfoItem> self(this);
  EngineEventExtensions::AddListener(_buttonSelect->onClick, [self] {
    if (UIHUDInstantMazeSummonInfoItem* item = self.Get()) item->OnClickSelect();
  }, UISoundType::ButtonClick);
}

void UIHUDInstantMazeSummonInfoItem::OnEnable() { SubscribeBuffs(); }

// ClearData goes first because it unbinds the actor. With no actor bound, RemoveBuffAll no longer
// spares any icons.
void UIHUDInstantMazeSummonInfoItem::OnDisable() {
  UnsubscribeBuffs();
  ClearData();
  SetEmptySlot();
}

void UIHUDInstantMazeSummonInfoItem::OnDestroy() {
  UnsubscribeBuffs();
  // The hit point listener captures a plain this pointer, so it has to leave the actor before the
  // item goes.
  Unbind();
  ReleaseWeaponSprite();
}

void UIHUDInstantMazeSummonInfoItem::SubscribeBuffs() {
  // A held handle means the slot is already listening; a second subscription would add each buff
  // icon twice.
  if (_buffIcons) return;
  engine::Ref<UIHUDInstantMazeSummonInfoItem> self(this);
  BuffIconListener listener;
  listener.add = [self](MirelActor& actor, int key, std::int64_t id, float timeOut, int count,
                        MirelPlayerOpposition opposition) {
    if (UIHUDInstantMazeSummonInfoItem* item = self.Get()) item->AddBuff(actor, key, id, timeOut, count, opposition);
  };
  listener.remove = [self](MirelActor& actor, std::int64_t id) {
    if (UIHUDInstantMazeSummonInfoItem* item = self.Get()) item->RemoveBuff(actor, id);
  };
  listener.update = [self](MirelActor& actor, float timeOut, std::int64_t id, int count) {
    if (UIHUDInstantMazeSummonInfoItem* item = self.Get()) item->UpdateBuff(actor, timeOut, id, count);
  };
  _buffIcons = CombatFace::Get().SubscribeBuffIcons(std::move(listener));
}

void UIHUDInstantMazeSummonInfoItem::UnsubscribeBuffs() { _buffIcons.reset(); }

// Buff events carry the actor they concern, and each handler drops those of other actors here. A
// slot without a bound actor matches none.
bool UIHUDInstantMazeSummonInfoItem::IsBound(const MirelActor& actor) const {
  return _actorInfo && *_actorInfo == actor.InstanceID();
}

void UIHUDInstantMazeSummonInfoItem::AddBuff(MirelActor& actor, int buff_key, std::int64_t buff_id, float time_out,
                                             int buff_effect_count, MirelPlayerOpposition opposition) {
  if (!IsBound(actor)) return;
  if (UIBuffState* row = _uiviewUibuffstate.Get())
    row->AddBuffIcon(actor.InstanceID(), buff_key, buff_id, time_out, buff_effect_count, opposition);
}

void UIHUDInstantMazeSummonInfoItem::UpdateBuff(MirelActor& actor, float time_out, std::int64_t buff_id,
                                                int buff_count) {
  if (!IsBound(actor)) return;
  if (UIBuffState* row = _uiviewUibuffstate.Get()) row->UpdateBuffIcon(buff_id, time_out, buff_count);
}

void UIHUDInstantMazeSummonInfoItem::RemoveBuff(MirelActor& actor, std::int64_t buff_id) {
  if (!IsBound(actor)) return;
  if (UIBuffState* row = _uiviewUibuffstate.Get()) row->RemoveBuffIcon(buff_id);
}

// While actor 7 is bound and the row belongs to 7, this call changes nothing. To really empty the
// row, call Unbind first, as ClearData and SetSlot do.
void UIHUDInstantMazeSummonInfoItem::RemoveBuffAll() {
  UIBuffState* row = _uiviewUibuffstate.Get();
  if (!row) return;
  if (_actorInfo && row->GetOwnerAid() == *_actorInfo) return;
  row->RemoveAllBuffIcon();
}

// Only hides things: the record and the binding stay. SetSlot relies on this, since it calls here
// first and compares the old record with the new one afterwards.
void UIHUDInstantMazeSummonInfoItem::SetEmptySlot() {
  if (_selectFrame) _selectFrame->SetActive(false);
  if (_deathMark) _deathMark->SetActive(false);
  if (_content) _content->SetActive(false);
  RemoveBuffAll();
}

void UIHUDInstantMazeSummonInfoItem::ClearData() {
  _thumbnailMonster.reset();
  Unbind();
  RemoveBuffAll();
}

void UIHUDInstantMazeSummonInfoItem::Unbind() {
  // The actor is looked up again by id instead of being kept as a pointer, so one that has already
  // left the field is skipped and only the local state is reset.
  if (_actorInfo && _hpToken) {
    if (MirelActor* actor = MirelActorManager::GetActor(*_actorInfo)) actor->PlayerData().EventChangeHp2.Remove(*_hpToken);
  }
  _hpToken.reset();
  _actorInfo.reset();
}

void UIHUDInstantMazeSummonInfoItem::SetSlot(const KVNF::ThumbnailMonster* record) {
  // Start from a hidden slot, so a death mark from the earlier content can't linger. When the same
  // servant is set again, its own buff icons survive this call.
  SetEmptySlot();
  if (!record) {
    ClearData();
    return;
  }
  // Another servant takes the slot: the last one's listener and buffs go.
  if (_thumbnailMonster && _thumbnailMonster->actor_key() != record->actor_key()) {
    Unbind();
    RemoveBuffAll();
  }
  // Stored after the key comparison above, which still needs the previous record, and before the
  // calls below, which read the level and names from it.
  _thumbnailMonster = *record;
  if (_content) _content->SetActive(true);
  if (MirelActor* actor = MirelActorManager::GetActorByKey(record->actor_key())) {
    SetUpdateActor(actor->InstanceID());
  } else {
    SetDefaultInfo();
  }
}

// Works only on a slot that already has a record, because the level comes from there and not from
// the actor.
void UIHUDInstantMazeSummonInfoItem::SetUpdateActor(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (!actor || !_thumbnailMonster) return;
  // An empty _actorInfo also counts as different, so the first binding passes here. Calling again
  // with the same id refreshes the display without adding a second listener.
  if (_actorInfo != actorId) {
    Unbind();
    _actorInfo = actorId;
    _hpToken = actor->PlayerData().EventChangeHp2.Add(
        [this](std::int64_t id, std::int64_t cur, std::int64_t max) { OnChangeHp(id, cur, max); });
  }
  // The event reports later changes only, so the current values are read once by hand.
  SetHp(actor->PlayerData().CurHP(), actor->PlayerData().MaxHP());
  const std::string& nick = actor->NickName();
  if (_nameLabel) _nameLabel->SetText(nick.empty() ? actor->DisplayName() : nick);
  SetLevel();
  UpdateAttribute(actor->PlayerData().AttackerOpposition());
  if (_content) _content->SetActive(true);
  UpdateWeapon(actor->ActorKey());
  // Sets the mark both ways, unlike OnChangeHp, which can only switch it on.
  if (_deathMark) _deathMark->SetActive(actor->IsDead());
}

void UIHUDInstantMazeSummonInfoItem::SetDefaultInfo() {
  if (!_thumbnailMonster) return;
  const GameActorData::Ptr row = GameActorData::Find(_thumbnailMonster->actor_key());
  const std::string& nick = _thumbnailMonster->nickname();
  // The record's nickname wins, then the name from the actor table; with neither, the label is
  // blank.
  if (_nameLabel) _nameLabel->SetText(!nick.empty() ? nick : (row ? row->Name() : std::string()));
  SetLevel();
  const std::string attribute = row ? row->Attribute.str() : std::string();
  UpdateAttribute(MirelHelper::GetOpposition(&attribute));
  UpdateWeapon(_thumbnailMonster->actor_key());
  SetHp(_thumbnailMonster->hp(), _thumbnailMonster->hp_max());
}

// The sprite is looked up only when the value changes. If there is no sprite for it, the icon
// object is hidden instead of showing the previous picture.
void UIHUDInstantMazeSummonInfoItem::UpdateAttribute(int opposition) {
  if (opposition == _opposition) return;
  _opposition = opposition;
  engine::Image* icon = _imageAttribute.Get();
  if (!icon) return;
  engine::Sprite* sprite = MirelIconCache::GetAttributePartySlotSprite(opposition);
  if (sprite) icon->SetSprite(sprite);
  icon->sceneObject()->SetActive(sprite != nullptr);
}

// The icon is loaded only when the class changes; a missing icon leaves the
// image without a picture.
void UIHUDInstantMazeSummonInfoItem::UpdateWeapon(int actorKey) {
  const GameActorData::Ptr row = GameActorData::Find(actorKey);
  // A missing row gives the fallback icon both as class and as file name, so the path becomes
  // "UI/Mirel2/RuntimeLoad/ingame_quardian_icon.png".
  const std::string klass = row ? row->klass.str() : std::string(kGuardianIcon);
  if (klass == _actorKlass) return;
  _actorKlass = klass;
  const std::string icon = row ? GameSkillWeaponType::GetIconResName(row->klass) : std::string(kGuardianIcon);
  engine::Sprite* sprite = AssetsFace::Get().LoadSprite(std::string(kRuntimeLoad) + icon + ".png");
  // This clears the image as well, so the new sprite must be set after it; the other way round,
  // the new one would be released.
  ReleaseWeaponSprite();
  if (engine::Image* image = _imageWeapon.Get()) image->SetSprite(sprite);
}

// Each weapon icon is loaded for this slot, so it goes back to the loader
// when another class replaces it and when the slot goes.
void UIHUDInstantMazeSummonInfoItem::ReleaseWeaponSprite() {
  engine::Image* image = _imageWeapon.Get();
  engine::Sprite* current = image ? image->sprite() : nullptr;
  if (!current) return;
  // The image lets go of the sprite before the loader gets it back, so it never draws a released
  // asset.
  image->SetSprite(nullptr);
  AssetsFace::Get().ReleaseAsset(current);
}

void UIHUDInstantMazeSummonInfoItem::SetLevel() {
  if (!_levelLabel) return;
  // No record counts as level 0, and any level below 1 hides the label. Level 12 reads "Lv12".
  const int level = _thumbnailMonster ? _thumbnailMonster->level() : 0;
  _levelLabel->sceneObject()->SetActive(level > 0);
  if (level > 0) _levelLabel->SetText("Lv" + std::to_string(level));
}

void UIHUDInstantMazeSummonInfoItem::SetActiveSelect(bool value) {
  if (_selectFrame) _selectFrame->SetActive(value);
}

// An empty maximum shows an empty gauge.
void UIHUDInstantMazeSummonInfoItem::SetHp(std::int64_t curHp, std::int64_t maxHp) {
  if (!_imageHpGauge) return;
  // The fill stays between 0 and 1: 150 of 600 gives 0.25, -20 of 600 gives 0, and 700 of 600 is
  // cut to 1. The casts come before the division, which would otherwise drop the fraction.
  const float ratio = maxHp > 0 ? static_cast<float>(std::max<std::int64_t>(curHp, 0)) / static_cast<float>(maxHp) : 0.0f;
  _imageHpGauge->SetFillAmount(std::min(ratio, 1.0f));
}

void UIHUDInstantMazeSummonInfoItem::OnChangeHp(std::int64_t instanceId, std::int64_t cur, std::int64_t max) {
  // Changes are ignored while the slot is hidden or when they concern another actor.
  if (!sceneObject()->activeInHierarchy() || _actorInfo != instanceId) return;
  SetHp(cur, max);
  const MirelActor* actor = MirelActorManager::GetActor(instanceId);
  if (actor && actor->IsDead() && _deathMark) _deathMark->SetActive(true);
}

void UIHUDInstantMazeSummonInfoItem::OnClickSelect() {
  // A record without an actor in the field still counts as a filled slot: the pick is then passed
  // on empty, and neither the info window nor the cursor appears.
  if (_thumbnailMonster) {
    if (_actorInfo) HudFace::Get().ShowSelectActorInfo(*_actorInfo);
    SourceDungeonInfo::Get().SetPickActor(_actorInfo).Update();
    FollowWithMazeCamera(_actorInfo);
    MirelPlay* play = MirelPlay::IsInatance() ? MirelPlay::Instance() : nullptr;
    MirelPlayCursor* cursor = play ? play->PlayCursor() : nullptr;
    if (cursor && _actorInfo) cursor->ShowSelectCursor(*_actorInfo, MirelPlayCursor::SelectActorType::Party);
    return;
  }
  HudFace::Get().HideSelectActorInfo(false);
  // An empty slot is reported by its index, so SetIndex must have been called; until then it is
  // -1.
  SourceDungeonInfo::Get().SetEmptySummonSlot(_index).Update();
  FollowWithMazeCamera(std::nullopt);
}
