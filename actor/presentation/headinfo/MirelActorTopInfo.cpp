/*
 * Lends pooled info plates to actors and decides every update which of them are seen. Plates are
 * made from one template under this object; Add takes one from the pool, binds it to an actor and
 * chooses what it shows, and Remove hides it and gives it back. Awake must run before Add, which
 * returns null without a pool. ManualUpdate refreshes the bound plates and then shows or hides
 * each by the actor's state, distance and place in the camera's view, leaving alone those whose
 * external control is switched off.
 */
#include "actor/presentation/headinfo/MirelActorTopInfo.h"

#include <algorithm>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/NicknameColorType.h"
#include "data/rows/GameActionMenuData.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "engine/assets/Template.h"
#include "engine/camera/Camera.h"
#include "engine/camera/GeometryUtility.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "services/ActorPresentationFace.h"
#include "services/CharacterTopInfoPlate.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"

namespace {

// TopInfoShowType bits.
constexpr int kShowNone = 0, kShowNickName = 1, kShowEnergySlider = 4;

}  // namespace

MirelActorTopInfo::MirelActorTopInfo() = default;
MirelActorTopInfo::~MirelActorTopInfo() = default;

// Has to come before Awake to take the place of the built-in template, which Awake uses when none
// is set.
void MirelActorTopInfo::SetTemplate(std::shared_ptr<const engine::Template> plateTemplate) {
  _template = std::move(plateTemplate);
}

void MirelActorTopInfo::Awake() {
  if (!_template) _template = engine::Template::BuiltIn(HudFace::kCharacterTopInfoTemplate);
  characterTopInfoPool = std::make_unique<MirelObjectPool<Plate>>(kPoolSize, [this] { return MakePlate(); });
}

// Pooled and bound plates are both listed in releasePools from the moment they are made, so
// destroying that list covers them all. The pool and the bound list only refer to these objects
// and are emptied first.
void MirelActorTopInfo::OnDestroy() {
  if (characterTopInfoPool) characterTopInfoPool->clear();
  lstCharacterTopInfo.clear();
  for (const engine::Ref<engine::SceneObject>& object : releasePools) {
    if (engine::SceneObject* o = object.Get()) engine::Object::Destroy(o);
  }
  releasePools.clear();
}

// A new plate under this object: shown through the outside permission,
// hidden and inactive, first among its siblings. An empty entry when the
// template makes no plate.
MirelActorTopInfo::Plate MirelActorTopInfo::MakePlate() {
  engine::SceneObject* object = _template ? _template->Instantiate(transform()) : nullptr;
  if (!object) return {};
  object->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  object->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  releasePools.emplace_back(object);
  CharacterTopInfoPlate* plate = HudFace::Get().CharacterTopInfo(*object);
  // An object without a plate part stays listed for destruction, but its entry carries a null
  // plate, which Add answers with null.
  if (!plate) {
    object->SetActive(false);
    return {engine::Ref<engine::SceneObject>(object), nullptr};
  }
  plate->SetIsExternalShowControl(true);
  object->SetActive(true);
  plate->Hide();
  object->SetActive(false);
  object->transform()->SetAsFirstSibling();
  return {engine::Ref<engine::SceneObject>(object), plate};
}

// An entry whose object has been destroyed is dropped, so the pool gets back only objects that
// still exist.
void MirelActorTopInfo::PushBack(Plate entry) {
  if (engine::SceneObject* object = entry.object.Get()) {
    object->SetActive(false);
    characterTopInfoPool->push(std::move(entry));
  }
}

CharacterTopInfoPlate* MirelActorTopInfo::Add(MirelActor* ownerActor) {
  if (!ownerActor || !characterTopInfoPool) return nullptr;
  // An actor has at most one plate: a second Add returns the bound one unchanged and takes nothing
  // from the pool.
  if (CharacterTopInfoPlate* bound = Find(ownerActor)) return bound;
  Plate entry = characterTopInfoPool->pop();
  engine::SceneObject* object = entry.object.Get();
  CharacterTopInfoPlate* plate = object ? entry.plate : nullptr;
  if (!plate) return nullptr;
  object->SetActive(true);
  // A plate from the pool may still carry its last actor's contents, as Remove doesn't reset it.
  // The reset therefore comes before the new owner, and the refresh after it, since it reads the
  // owner. The plate starts hidden until ManualUpdate decides.
  plate->Reset();
  plate->SetOwnerActor(ownerActor);
  plate->UpdateCharacterTopInfo();
  plate->Hide();
  int showType = DefaultShowType(*ownerActor);
  switch (ownerActor->ActorTypeValue()) {
    case ActorType::PC:
      // The local player's name shows whatever the row's name flag says; the gauge still follows
      // the row. Other players keep the default.
      if (ownerActor->IsControlActor()) {
        const bool gauge = ownerActor->NpcType() && ownerActor->NpcType()->hpGaugeOn;
        showType = kShowNickName | (gauge ? kShowEnergySlider : kShowNone);
      }
      break;
    // These kinds get no plate, so the binding is undone here. The entry hasn't joined the bound
    // list yet and goes straight back to the pool.
    case ActorType::OBJECT:
    case ActorType::SHADOW:
      object->SetActive(false);
      plate->Reset();
      plate->SetOwnerActor(nullptr);
      PushBack(std::move(entry));
      return nullptr;
    // The head plate's name is emptied for every such actor. The local player's own summon also
    // takes the summon colour and keeps the default show type, while anyone else's shows nothing.
    case ActorType::STONE_MONSTER:
      if (MirelActorHeadInfo* head = MirelActorHeadInfo::Find(*ownerActor)) {
        if (IsOwnSummon(*ownerActor)) head->SetNicknameColorType(true, NicknameColorType::MYSUMMON_DEFAULT);
        head->SetNickName(std::string());
      }
      if (!IsOwnSummon(*ownerActor)) showType = kShowNone;
      break;
    case ActorType::NPC:
      SetNpcMark(*plate, *ownerActor);
      break;
    default:
      break;
  }
  plate->SetDefaultShowType(showType);
  // The entry joins the list only when it is fully set up. The plate pointer was copied out before
  // the move, so it can still be returned.
  lstCharacterTopInfo.push_back(std::move(entry));
  return plate;
}

// Combines the row's flags as bits: name and gauge on give 1 | 4 = 5, the gauge alone gives 4, and
// an actor without a row shows nothing.
int MirelActorTopInfo::DefaultShowType(const MirelActor& actor) {
  const GameNpcType* npcType = actor.NpcType().get();
  if (!npcType) return kShowNone;
  return (npcType->nameOn ? kShowNickName : kShowNone) | (npcType->hpGaugeOn ? kShowEnergySlider : kShowNone);
}

// Without a local player nothing counts as the player's own.
bool MirelActorTopInfo::IsOwnSummon(const MirelActor& actor) {
  const MirelControlActor* self = MirelControlActor::Get();
  return self && actor.Owner_instanceId() == self->InstanceID();
}

// The actor row's type and class pick the action menu, and the first of its ability icons becomes
// the mark. If a step finds nothing, the plate is left as it is.
void MirelActorTopInfo::SetNpcMark(CharacterTopInfoPlate& plate, const MirelActor& actor) {
  const std::shared_ptr<GameActorData>& row = actor.ActorData();
  if (!row) return;
  const GameActionMenuData::Ptr menu = GameActionMenuData::GetActionMenuData(row->type, row->klass);
  if (!menu || !menu->abilityIcon || menu->abilityIcon->empty()) return;
  plate.SetNpcMarkIcon(std::string(menu->abilityIcon->front().str()));
}

// The null test inside the search keeps a null argument from matching a plate whose owner reads
// null.
void MirelActorTopInfo::Remove(MirelActor* onwerActor) {
  const auto it = std::find_if(lstCharacterTopInfo.begin(), lstCharacterTopInfo.end(), [onwerActor](const Plate& p) {
    return p.object && p.plate && onwerActor && p.plate->OwnerActor() == onwerActor;
  });
  if (it == lstCharacterTopInfo.end()) return;
  // The entry is moved out before the erase, which would otherwise destroy it while it is still
  // needed below.
  Plate entry = std::move(*it);
  lstCharacterTopInfo.erase(it);
  // SetExternalShowControl may have switched this off for the last actor; the next one must start
  // with it on, as a newly made plate does.
  entry.plate->SetIsExternalShowControl(true);
  entry.plate->Hide();
  entry.plate->SetOwnerActor(nullptr);
  PushBack(std::move(entry));
}

const MirelActorTopInfo::Plate* MirelActorTopInfo::FindEntry(const MirelActor* actor) const {
  if (!actor) return nullptr;
  for (const Plate& entry : lstCharacterTopInfo) {
    if (entry.object && entry.plate && entry.plate->OwnerActor() == actor) return &entry;
  }
  return nullptr;
}

CharacterTopInfoPlate* MirelActorTopInfo::Find(const MirelActor* onwerActor) const {
  const Plate* entry = FindEntry(onwerActor);
  return entry ? entry->plate : nullptr;
}

// Goes by the owner's instance id, for callers that hold no actor. Entries without an object,
// plate or owner are skipped.
CharacterTopInfoPlate* MirelActorTopInfo::Find(std::int64_t instanceId) const {
  for (const Plate& entry : lstCharacterTopInfo) {
    const MirelActor* owner = entry.object && entry.plate ? entry.plate->OwnerActor() : nullptr;
    if (owner && owner->InstanceID() == instanceId) return entry.plate;
  }
  return nullptr;
}

void MirelActorTopInfo::SetExternalShowControl(std::int64_t instanceId, bool value) {
  if (CharacterTopInfoPlate* plate = Find(instanceId)) plate->SetIsExternalShowControl(value);
}

// Does nothing without a local player or while that player is in a play move, so plates then keep
// the state they had.
void MirelActorTopInfo::ManualUpdate() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self || self->IsPlayMoving()) return;
  for (const Plate& entry : lstCharacterTopInfo) {
    if (entry.object && entry.plate && entry.plate->Enable()) entry.plate->UpdateCharacterTopInfo();
  }
  for (const Plate& entry : lstCharacterTopInfo) {
    CharacterTopInfoPlate* plate = entry.object ? entry.plate : nullptr;
    MirelActor* actor = plate ? plate->OwnerActor() : nullptr;
    // With external control off, the plate's visibility is left to whoever switched it off.
    if (!actor || !plate->IsExternalShowControl()) continue;
    if (!IsShowable(*actor, *self) || !IsInView(*actor)) {
      plate->Hide();
      continue;
    }
    // The first pass skipped disabled plates, so a plate about to reappear is refreshed here,
    // before old contents can be seen.
    if (!plate->Enable()) plate->UpdateCharacterTopInfo();
    plate->Show();
  }
}

// Hidden during cut scenes, for the dead (but the transparent, the local
// player's summons, players and the moving), and beyond the view distance.
bool MirelActorTopInfo::IsShowable(MirelActor& actor, const MirelActor& self) const {
  if (InputCameraFace::Get().IsPlaying()) return false;
  // One true condition is enough. A dead monster with no hit points that stands still loses its
  // plate; a player in the same state keeps it. The distance and the cut scene apply to all of
  // them.
  const bool keepsPlate = actor.PlayerData().IsActorServerState(ServerActorState::Transparent) ||
                          (actor.IsActorType(ActorType::STONE_MONSTER) && IsOwnSummon(actor)) ||
                          actor.IsActorType(ActorType::PC) || actor.PlayerData().CurHP() > 0 ||
                          actor.IsPlayMoving() || !actor.IsDead();
  if (!keepsPlate) return false;
  // The limit itself still counts as near enough.
  return engine::Vector3::Distance(self.Position(), actor.Position()) <= _actorTopInfoViewDistance;
}

// The actor's capsule is in the main camera's view (it needs a model, an
// actor transform and a capsule).
bool MirelActorTopInfo::IsInView(MirelActor& actor) {
  const MirelActorTransform* transform = actor.ActorTransform();
  const engine::CapsuleCollider* capsule = transform ? transform->ActorCollider() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  if (!capsule || !camera || !ActorPresentationFace::Get().ModelObject(actor)) return false;
  // Tests the box around the capsule, not the model's shape, so a weapon or wing outside the
  // capsule doesn't bring the plate up.
  return engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(*camera),
                                                 capsule->bounds());
}

// Switches the parent of all plates, so they appear or vanish together while each keeps its own
// shown or hidden state.
void MirelActorTopInfo::Show() { sceneObject()->SetActive(true); }

void MirelActorTopInfo::Hide() { sceneObject()->SetActive(false); }
