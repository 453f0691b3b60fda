/*
 * Keeps the shared template tables and runs what a single portal does. Templates are requested
 * together, arrive through callbacks and are filed under the portal types they serve, separately
 * for field, world map and summoned portals. On a portal, the trigger callback filters out
 * contacts that may not fire and then hands over to DoPortal, which picks a route by portal type:
 * a capsule jump, a random jump, a gate walk or a walk within the capsule. The open state gates
 * that trigger and drives renderers, sounds and the animator.
 */
#include "world/portal/MirelPortalIdentifier.h"

#include <initializer_list>

#include "assets/MirelAddressables.h"
#include "core/play/MirelPlayScene.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "ui/framework/UISceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "sdk/audio/StudioEventEmitter.h"
#include "services/PlatformFace.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/capsule/MirelEntryCapsule.h"

namespace {

using T = PortalType;

// Which portal types take a template, by its place in the load order.
struct TemplateKeys {
  // The three lists feed three separate tables, so one portal type can have one template in the
  // field and another on the world map.
  std::initializer_list<PortalType> field;
  std::initializer_list<PortalType> worldMap;
  std::initializer_list<SummonedPortalType> summoned;
};

// Rows stand in the same order as TemplatePaths, and both must change together. For example,
// A_AND_B is in the field list of row 0 (portal_gate) and in the world map list of row 5
// (portal_gate_worldmap). The order is not range-checked; callers pass 0 to kTemplateCount - 1.
const TemplateKeys& KeysOf(int order) {
  using S = SummonedPortalType;
  static const TemplateKeys keys[MirelPortalIdentifier::kTemplateCount] = {
      {{T::ONLY_GATE, T::A_AND_B, T::INSTANT, T::EVENT_OPEN_A_AND_B, T::INSTANT_EVENT_OPEN_A_AND_B,
        T::INSTANT_EVENT_CLOSE_A_AND_B, T::EVENT_CLOSE_A_AND_B},
       {},
       {}},
      {{T::RANDOM_JUMP, T::A_TO_B, T::EVENT_OPEN_A_TO_B, T::INSTANT_EVENT_OPEN_A_TO_B, T::INSTANT_EVENT_CLOSE_A_TO_B,
        T::EVENT_CLOSE_A_TO_B},
       {T::RANDOM_JUMP, T::A_TO_B, T::EVENT_OPEN_A_TO_B, T::INSTANT_EVENT_OPEN_A_TO_B, T::INSTANT_EVENT_CLOSE_A_TO_B,
        T::EVENT_CLOSE_A_TO_B},
       {}},
      {{T::JUMP, T::EVENT_OPEN_JUMP, T::INSTANT_EVENT_OPEN_JUMP, T::INSTANT_EVENT_CLOSE_JUMP, T::EVENT_CLOSE_JUMP},
       {T::JUMP, T::EVENT_OPEN_JUMP, T::INSTANT_EVENT_OPEN_JUMP, T::INSTANT_EVENT_CLOSE_JUMP, T::EVENT_CLOSE_JUMP},
       {}},
      {{T::NONE, T::SKILL_MOVE}, {T::NONE, T::SKILL_MOVE}, {}},
      {{T::SAMECAPSULE_MOVE}, {T::SAMECAPSULE_MOVE}, {}},
      {{},
       {T::ONLY_GATE, T::A_AND_B, T::INSTANT, T::EVENT_OPEN_A_AND_B, T::INSTANT_EVENT_OPEN_A_AND_B,
        T::INSTANT_EVENT_CLOSE_A_AND_B, T::EVENT_CLOSE_A_AND_B},
       {}},
      {{T::BOSS_A_AND_B}, {T::BOSS_A_AND_B}, {}},
      {{T::ARENA_A_AND_B}, {T::ARENA_A_AND_B}, {}},
      {{T::EVENT_A_AND_B}, {T::EVENT_A_AND_B}, {}},
      {{T::HOUSING_A_AND_B}, {T::HOUSING_A_AND_B}, {}},
      {{T::NEIGHBOR_A_AND_B}, {T::NEIGHBOR_A_AND_B}, {}},
      {{T::TOWN_A_AND_B}, {T::TOWN_A_AND_B}, {}},
      {{}, {}, {S::None, S::MyPocketDungeon, S::OtherPocketDungeon, S::MyArenaPocketDungeon, S::ExitPocketDungeon}},
      {{}, {}, {S::InvadePocketDungeon, S::InvadeArenaPocketDungeon}},
  };
  return keys[order];
}

template <class Key>
const engine::Template* Lookup(const std::map<Key, const engine::Template*>& table, Key key) {
  // Uses find, as operator[] would need a mutable table and would add an empty entry for each
  // unknown type asked for.
  const auto it = table.find(key);
  return it == table.end() ? nullptr : it->second;
}

// Both ends are included. Index 1 lies in the range and takes the town gate loop in SetIsOpen;
// index 9 lies past it and takes the dungeon gate loop.
bool IsNumberedPortal(PortalIndex index) { return index >= PORTAL01_1 && index <= PORTAL08_8; }

}  // namespace

const std::array<std::string_view, MirelPortalIdentifier::kTemplateCount>& MirelPortalIdentifier::TemplatePaths() {
  // The views point at string literals, so they stay valid for loads that are still under way.
  static const std::array<std::string_view, kTemplateCount> paths = {
      "Templates/Portal/portal_gate.template",        "Templates/Portal/portal_atob.template",
      "Templates/Portal/portal_jump.template",        "Templates/Portal/portal_none.template",
      "Templates/Portal/portal_samecapsule.template", "Templates/Portal/portal_gate_worldmap.template",
      "Templates/Portal/portal_boss.template",        "Templates/Portal/portal_arena.template",
      "Templates/Portal/portal_event.template",       "Templates/Portal/portal_housing.template",
      "Templates/Portal/portal_neighbor.template",    "Templates/Portal/portal_town.template",
      "Templates/Portal/portal_summoned.template",    "Templates/Portal/portal_summoned_invade.template",
  };
  return paths;
}

void MirelPortalIdentifier::CreatePortalSource() {
  DestroyPortalSource();
  // Must be read after DestroyPortalSource, which bumps the counter; a value taken before it would
  // make each of the new loads look outdated and be released on arrival.
  const int generation = generation_;
  for (int order = 0; order < kTemplateCount; ++order) {
    // Counts requests and is not lowered when a load ends. It equals the loaded count only once
    // all the templates have arrived.
    ++loadingPortalCount_;
    MirelAddressables::LoadAssetAsync<engine::Template>(
        0, TemplatePaths()[static_cast<std::size_t>(order)], [order, generation](engine::Template* loaded) {
          if (generation == generation_) {
            AddLoaded(order, loaded);
          } else if (loaded != nullptr) {
            // A load of an earlier source arrives after it was destroyed:
            // no table will hold it, so it goes back at once.
            MirelAddressables::ReleaseAsset(loaded);
          }
        });
  }
}

void MirelPortalIdentifier::AddLoaded(int order, const engine::Template* loaded) {
  // A failed load leaves its types without a template, and the loaded count then stays below the
  // loading count.
  if (loaded == nullptr) return;
  // This list is the record of what has to be released; the same pointer may sit in the tables
  // under many types, so releasing from those would release it several times.
  templates_.push_back(loaded);
  const TemplateKeys& keys = KeysOf(order);
  for (PortalType type : keys.field) portalTemplates_[type] = loaded;
  for (PortalType type : keys.worldMap) worldMapPortalTemplates_[type] = loaded;
  for (SummonedPortalType type : keys.summoned) summonedPortalTemplates_[type] = loaded;
  ++loadedPortalCount_;
}

// Pointers obtained earlier from the lookup functions must not be used after this call. It may run
// with nothing loaded, in which case it resets the counts and still moves the generation on.
void MirelPortalIdentifier::DestroyPortalSource() {
  // Handed back to the asset loader; the tables only refer to them.
  for (const engine::Template* loaded : templates_) MirelAddressables::ReleaseAsset(loaded);
  templates_.clear();
  portalTemplates_.clear();
  summonedPortalTemplates_.clear();
  worldMapPortalTemplates_.clear();
  loadingPortalCount_ = 0;
  loadedPortalCount_ = 0;
  ++generation_;
}

// Null means either that no template serves the type or that its load has not arrived yet; callers
// have to handle both.
const engine::Template* MirelPortalIdentifier::FindSourceByType(PortalType type) {
  return Lookup(portalTemplates_, type);
}

const engine::Template* MirelPortalIdentifier::FindSourceByType(SummonedPortalType type) {
  return Lookup(summonedPortalTemplates_, type);
}

const engine::Template* MirelPortalIdentifier::FindWorldMapSourceByType(PortalType type) {
  return Lookup(worldMapPortalTemplates_, type);
}

bool MirelPortalIdentifier::IsJumpFamily(PortalType type) {
  switch (type) {
    case T::JUMP:
    case T::EVENT_OPEN_JUMP:
    case T::INSTANT_EVENT_OPEN_JUMP:
    case T::INSTANT_EVENT_CLOSE_JUMP:
    case T::EVENT_CLOSE_JUMP:
    // Looks and sounds like the rest of the family, but OnTriggerStay also demands a completed
    // download before it fires.
    case T::EVENT_OPEN_JUMP_DLCOMPLETE:
      return true;
    default:
      return false;
  }
}

// Collects the parts SetIsOpen works on. The animator is optional: a portal without a "portal"
// child keeps an empty reference, which SetIsOpen checks for.
void MirelPortalIdentifier::Awake() {
  if (engine::Transform* child = transform()->Find("portal")) animator = child->sceneObject()->GetComponent<engine::Animator>();
  for (engine::Renderer* r : sceneObject()->GetComponentsInChildren<engine::Renderer>(true)) renderers.emplace_back(r);
  for (engine::ParticleSystem* p : sceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particles.emplace_back(p);
  }
  portalShereCollider = sceneObject()->GetComponent<engine::SphereCollider>();
}

void MirelPortalIdentifier::Start() {
  // openPortal starts out true, so for a portal nobody has closed yet this is a real change and
  // goes through the closing sound as well.
  if (portalType == T::ONLY_GATE) SetIsOpen(false);
}

void MirelPortalIdentifier::OnDestroy() { animator = nullptr; }

engine::Vector3 MirelPortalIdentifier::Position() const { return transform()->position(); }

namespace {

// BOSS_A_AND_B belongs here in spite of its likeness to the gate types: it needs no loaded
// destination portal.
bool IsCapsuleJump(PortalType type) {
  return type == T::BOSS_A_AND_B || MirelPortalIdentifier::IsJumpFamily(type);
}

// ONLY_GATE and INSTANT are absent, so DoPortal has no route for them although they share the gate
// template.
bool IsGateWalk(PortalType type) {
  switch (type) {
    case T::A_TO_B:
    case T::A_AND_B:
    case T::EVENT_OPEN_A_TO_B:
    case T::EVENT_OPEN_A_AND_B:
    case T::ARENA_A_AND_B:
    case T::EVENT_A_AND_B:
    case T::HOUSING_A_AND_B:
    case T::NEIGHBOR_A_AND_B:
    case T::TOWN_A_AND_B:
    case T::INSTANT_EVENT_OPEN_A_TO_B:
    case T::INSTANT_EVENT_OPEN_A_AND_B:
    case T::INSTANT_EVENT_CLOSE_A_TO_B:
    case T::INSTANT_EVENT_CLOSE_A_AND_B:
    case T::EVENT_CLOSE_A_TO_B:
    case T::EVENT_CLOSE_A_AND_B:
      return true;
    default:
      return false;
  }
}

bool SplitDownloadComplete() { return AssetsFace::Get().CurDownloadState() == AssetsFace::DownloadState::All_Completed; }

}  // namespace

// Called again and again while something stays inside, so the order of the checks matters. Those
// before ReCalculatePortalOuted leave the walk-out state alone, and the portal can still fire on a
// later call once they pass. Those after it use up the visit: the player has to leave and come
// back to try again.
void MirelPortalIdentifier::OnTriggerStay(engine::Collider* other) {
  if (other == nullptr || other->sceneObject() == nullptr || !openPortal) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || !actors.IsControlActorObject(other->sceneObject())) return;
  // A position at the origin counts as a player not placed yet; the small margin stands in for an
  // exact comparison of floats.
  if (actors.Position(actors.ControlActorId()).Magnitude() <= 0.01f) return;
  // Keeps a second entry from being requested while one is still running.
  if (MirelEnterPacketContext::getDefault()->IsRequesting()) return;
  if (!actors.IsControlActorPortalOuted()) return;
  // Standing in this portal, the player must walk out of every portal area
  // before any portal fires again.
  actors.ReCalculatePortalOuted();
  // Checked after the walk-out state is recalculated, so the message is not opened anew on every
  // call while the player stands here.
  if (actors.HasWaittingEntry(kWaittingEntryPvp)) {
    HudFace::Get().OpenTopMessageByKey("pvpUI_matching_standby");
    return;
  }
  if (portalType == T::EVENT_OPEN_JUMP_DLCOMPLETE && !SplitDownloadComplete()) {
    HudFace::Get().OpenTopMessageByKey("resource_download_move_fail");
    return;
  }
  DoPortal();
}

// The UI is told first, even for types that then match no branch. This can be called directly, and
// then none of OnTriggerStay's checks apply, not even the one for an open portal.
void MirelPortalIdentifier::DoPortal() {
  if (UISceneManager::CheckInstantiation()) UISceneManager::Instance()->NotifyEnterPortal(this);
  if (IsCapsuleJump(portalType)) {
    JumpToCapsule();
  } else if (portalType == T::RANDOM_JUMP) {
    // NONE_0 is passed as the destination index; this portal's own destPortalIndex is not
    // consulted.
    if (MirelEntryCapsule* entry = MirelEntryCapsule::Instance()) entry->OnJumpPortal(portalIndex, capsuleUid, NONE_0);
  } else if (IsGateWalk(portalType)) {
    WalkThroughGate();
  } else if (portalType == T::SAMECAPSULE_MOVE) {
    WalkInSameCapsule();
  }
}

void MirelPortalIdentifier::WalkInSameCapsule() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.IsControlActorCanCutNaviPortalJump() || !MirelCapsuleManager::IsCheckInstance()) return;
  // Looks in the portal's own capsule; destCapsuleUid plays no part in this route.
  MirelCapsule* own = MirelCapsuleManager::Instance()->FindLoadedCapsule(capsuleUid);
  MirelPortalIdentifier* destPortal = own ? own->GetPortalIdent(destPortalIndex) : nullptr;
  // All refusals come before the input is touched, so a walk that cannot start does not leave the
  // d-pad disabled.
  if (destPortal == nullptr || actors.IsControlActorCutNaviMoving()) return;
  // The walk is a tap on the other portal, with the d-pad held off for a
  // moment so it does not take the player back at once.
  InputCameraFace& input = InputCameraFace::Get();
  input.SetDpadShortTimeDisable(true);
  input.PickTerrainAction(destPortal->Position());
  input.HideMoveCursor();
}

namespace {

// After a local move the player's capsule is found again from where it stands.
void SetupPlayersCapsuleFromPosition() {
  ActorsFace& actors = ActorsFace::Get();
  // Runs from completion callbacks, by which time the controlled actor may be gone, so it is
  // tested again here.
  if (actors.HasControlActor()) actors.SetupCurrentCapsuleFromPosition(actors.ControlActorId());
}

}  // namespace

// The destination capsule need not be loaded, unlike for a gate walk. With a connection the
// request names this portal and the destination index; without one, the capsule entry is run
// locally.
void MirelPortalIdentifier::JumpToCapsule() {
  MirelEntryCapsule* entry = MirelEntryCapsule::Instance();
  if (destCapsuleUid.empty() || entry == nullptr) return;
  if (MirelPlayScene::IsNetworkMode) {
    entry->OnJumpPortal(portalIndex, capsuleUid, destPortalIndex);
    return;
  }
  MirelEntryCapsuleParam param;
  param.capsuleID = destCapsuleUid;
  param.type = MirelCapsuleEntryType::PortalToPortal;
  // Captures nothing from the portal, which may be gone along with its capsule when the entry
  // finishes. The result flag is ignored, so the loading screen is ended whatever the outcome,
  // after the player's capsule has been set.
  param.onFinish = [](bool) {
    SetupPlayersCapsuleFromPosition();
    ClientCoreFace::Get().FinishLoadingScreen();
  };
  entry->Excute(std::move(param));
}

void MirelPortalIdentifier::WalkThroughGate() {
  if (destCapsuleUid.empty() || !MirelCapsuleManager::IsCheckInstance()) return;
  MirelCapsule* dest = MirelCapsuleManager::Instance()->FindLoadedCapsule(destCapsuleUid);
  MirelPortalIdentifier* destPortal = dest ? dest->GetPortalIdent(destPortalIndex) : nullptr;
  // Applies in both modes: even the server request is not sent unless the destination portal is
  // found in a loaded capsule.
  if (destPortal == nullptr) return;
  if (MirelPlayScene::IsNetworkMode) {
    if (MirelEntryCapsule* entry = MirelEntryCapsule::Instance()) entry->OnJumpPortal(portalIndex, capsuleUid, destPortalIndex);
    return;
  }
  ActorsFace& actors = ActorsFace::Get();
  if (actors.HasControlActor()) {
    // The completion ignores its result and captures nothing, so it does not depend on this portal
    // still existing.
    actors.DoJumpPortal(actors.ControlActorId(), engine::Ref<engine::Component>(destPortal), engine::Vector3(),
                        [](bool, const std::string&) { SetupPlayersCapsuleFromPosition(); });
  }
}

// Sounds, renderers and the walk-out state react to a change only, so repeating the current value
// is silent. The animator is written each time because it may not have been initialised when the
// state changed; a later call with the same value then brings it into line.
void MirelPortalIdentifier::SetIsOpen(bool value) {
  if (value != openPortal) {
    if (IsJumpFamily(portalType)) {
      for (const engine::Ref<engine::Renderer>& r : renderers) {
        // The references were gathered in Awake, and a renderer may have been destroyed since.
        if (engine::Renderer* renderer = r.Get()) renderer->SetEnabled(value);
      }
      PlayAmbienceSound(value, IsNumberedPortal(portalIndex) ? "event:/se3d/effect/portal_town_gate"
                                                             : "event:/se3d/effect/portal_dungeon_gate");
    } else if (PlatformFace* audio = PlatformFace::AudioManager()) {
      audio->Play3dShot(value ? "event:/se3d/effect/portal_jump_gate_open" : "event:/se3d/effect/portal_jump_gate_close",
                        Position(), 1.0f, 20.0f);
    }
    openPortal = value;
    // The player may already be standing here when the portal opens, so the walk-out state is
    // worked out afresh instead of keeping one from before.
    if (value && ActorsFace::Get().HasControlActor()) ActorsFace::Get().ReCalculatePortalOuted();
  }
  if (engine::Animator* a = animator.Get(); a != nullptr && a->isInitialized()) a->SetBool("isOpen", value);
}

void MirelPortalIdentifier::PlayAmbienceSound(bool open, std::string_view eventPath) {
  // The named child is itself the record that the loop exists. A portal that closes first also
  // makes it, then stops it below; later calls find the child and just start or stop its emitter.
  engine::Transform* ambience = transform()->FindDeep(kAmbienceName);
  if (ambience == nullptr) {
    // The sound manager makes the loop once, playing from its start; the
    // event path counts only then. Without the manager no sound plays.
    PlatformFace* audio = PlatformFace::AudioManager();
    engine::SceneObject* made =
        audio ? audio->CreateAmbienceSound(std::string(kAmbienceName), eventPath, transform(), 0.0f, 20.0f) : nullptr;
    if (made == nullptr) return;
    ambience = made->transform();
  }
  auto* emitter = ambience->sceneObject()->GetComponent<sdk::audio::StudioEventEmitter>();
  if (emitter == nullptr) return;
  if (open) {
    emitter->Play();
  } else {
    emitter->Stop();
  }
}
