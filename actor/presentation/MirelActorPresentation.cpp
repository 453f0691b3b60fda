/*
 * Carries requests from the actor code to the components that show an actor: its model assets,
 * looks, head plate, effects and outlines. Loading goes through ModelOf, which adds the model
 * components on first use; queries and visual changes look up what is already there and do
 * nothing, or give an empty answer, when it is missing. Actors come either by reference or by id,
 * and ids are resolved again on each call. ResetModel ends an actor's use of its model, so that
 * the same scene object can serve another life.
 */
#include "actor/presentation/MirelActorPresentation.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawn.h"
#include "actor/presentation/ActorModelTemplates.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/MirelActorAnimatorData.h"
#include "actor/presentation/MirelActorAssetLoadController.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoCalculate.h"
#include "actor/presentation/headinfo/MirelActorTopInfo.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/effect/EffectTemplateBuilder.h"
#include "actor/presentation/effect/MirelEffect.h"
#include "actor/presentation/effect/MirelLimitCount.h"
#include "actor/presentation/MirelModelSocket.h"
#include "actor/presentation/look/MirelActorWeaponEnchantEffect.h"
#include "actor/presentation/render/OutlineFeature.h"
#include "actor/presentation/render/Outlined.h"
#include "actor/presentation/render/OutlineSystem.h"
#include "actor/presentation/look/ActorFlagLookEffect.h"
#include "actor/presentation/look/MirelActorLookEffect.h"
#include "actor/presentation/look/MirelModelLooks.h"
#include "actor/presentation/spawn/MirelActorSpawnEffect.h"
#include "actor/presentation/spawn/MirelSummonEffect.h"
#include "actor/state/MirelAnimationEventReceiver.h"
#include "actor/state/MirelModel.h"
#include "actor/presentation/MirelActorAsset.h"
#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/core/Transform.h"
#include "data/rows/GameNpcType.h"
#include "services/QuestsFace.h"
#include "services/SettingsFace.h"
#include "services/WorldFace.h"

// Registers the model and effect templates, then ties shared state to the Play scene. The limit
// counter is initialised at its start, ticked on each update without using the frame time, and
// cleared at its end, when the animator data is cleared too. The listeners' handles are kept in
// members.
MirelActorPresentation::MirelActorPresentation() {
  ActorModelTemplates::Register();
  EffectTemplateBuilder::Register();
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.end = [] { MirelActorAnimatorData::Clear(); }});
  limitCount_ = SceneLifecycle::Listen(LifecycleScene::Play,
                                       {.start = [] { MirelLimitCount::getDefault()->Init(); },
                                        .update = [](float) { MirelLimitCount::getDefault()->ManualUpdate(); },
                                        .end = [] { MirelLimitCount::getDefault()->Clear(); }});
  summons_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [] { MirelSummonEffect::Init(); }});
}

// The creating lookup, used by the loading calls. The model, its looks and the weapon glow are
// added together, so an actor that got its model here has all three. The actor is set on every
// call, not just on creation, so a component that is already there also points to the current one.
MirelModelAssets& MirelActorPresentation::ModelOf(MirelActor& actor) {
  MirelModelAssets* model = actor.sceneObject()->GetComponent<MirelModelAssets>();
  if (!model) {
    model = actor.sceneObject()->AddComponent<MirelModelAssets>();
    actor.sceneObject()->AddComponent<MirelModelLooks>()->Bind(*model);
    auto* glow = actor.sceneObject()->AddComponent<MirelActorWeaponEnchantEffect>();
    glow->Bind(&actor, *model);
    // SetModelRenderState reaches only a glow that already exists. A new one therefore takes the
    // actor's present render state here; otherwise an actor hidden before its first load would not
    // pass that on to its glow.
    glow->SetIsRender(actor.Model().RenderState() == ModelVisibleState::VISIBLE_ACTIVE);
  }
  model->SetActor(&actor);
  return *model;
}

// The lookup that adds nothing: null means no load has yet been asked for through ModelOf. Queries
// use this one, so asking about an actor does not give it model components.
MirelModelAssets* MirelActorPresentation::FindModel(const MirelActor& actor) {
  return actor.sceneObject()->GetComponent<MirelModelAssets>();
}

// ---- model loading ----

bool MirelActorPresentation::PushLoadBaseModel(MirelActor& actor, const MirelActorSpawn& actorSpawn) {
  MirelActorHeadInfos::Bind(actor);
  // The plate is set up before the actor's own completion of the base
  // model, which then decides whether the plate may show during a spawn.
  MirelActorSpawn spawn = actorSpawn;
  // The load may finish long after this call, so the callback holds a Ref instead of a plain
  // pointer and checks both the actor and its model before it touches the plate.
  engine::Ref<MirelActor> self(&actor);
  spawn.onFinishBaseModelLoad.insert(spawn.onFinishBaseModelLoad.begin(), [self](const MirelActorSpawn&) {
    MirelActor* loaded = self.Get();
    const MirelModelAssets* model = loaded ? FindModel(*loaded) : nullptr;
    if (model) MirelActorHeadInfos::OnBaseModelLoaded(*loaded, model->GetSocketTransform(BodySocketType::HEAD, false));
  });
  ModelOf(actor).LoadController().PushLoadBaseModel(spawn);
  return true;
}

// The answer is true as soon as the request is handed on; it does not say that the model is
// loaded. Ask IsReadyBaseLoadedStatus for that.
bool MirelActorPresentation::DoLoadBaseModel(MirelActor& actor) {
  ModelOf(actor).LoadController().DoLoadBaseModel();
  return true;
}

bool MirelActorPresentation::IsReadyBaseLoadedStatus(const MirelActor& actor) {
  const MirelModelAssets* model = FindModel(actor);
  return model && model->ModelAssetBundle().IsBaseLoadedStatus(LoadStatus::Ready);
}

namespace {

// Another player's parts follow the world's simple-model rule; the local
// player and every other actor always load their full parts.
bool IsSimpleModelPlayer(const MirelActor& actor) {
  // An actor without an NPC type is not taken for a player here, so it gets its full parts. The
  // type is checked for null before its key is read.
  if (actor.IsControlActor() || !actor.NpcType() || actor.NpcType()->stringKey.str() != "player") return false;
  // Model views outside the field (lobby, previews) run without the world.
  return FaceSlot<WorldFace>::IsProvided() && WorldFace::Get().IsLoadSimpleModel(actor.InstanceID());
}

}  // namespace

// A part that stays on with other colours (an item dyed while worn) takes
// them at once; one whose colours went off loses its dye.
void MirelActorPresentation::FollowDyeColours(MirelActorAsset& asset, const std::vector<std::uint32_t>& colors) {
  if (colors.empty()) {
    // A part that was not dyed has nothing to undo, so its colours are left untouched.
    if (!asset.isDyeAsset()) return;
    asset.SetIsDyeAsset(false);
    const engine::Color black{0, 0, 0, 1};
    asset.SetDyeColor(black, black, black);
    return;
  }
  const std::vector<engine::Color>& shown = asset.SetOnDyeColors();
  // The sizes are compared first because this form of std::equal reads as many entries from the
  // second range as the first one holds, and would run past the end of a shorter list. With two
  // colours shown and three requested, the sizes differ and the new set is applied without
  // comparing any colour.
  const bool same = shown.size() == colors.size() &&
                    std::equal(colors.begin(), colors.end(), shown.begin(), [](std::uint32_t packed, engine::Color c) {
                      return MirelHelper::UInt32ToColor(packed) == c;
                    });
  if (same) return;
  asset.SetOnColor(colors);
  asset.ApplySetOnDyeColor();
}

// While helmets are hidden the head slot keeps its object off, also one
// still on its way; shown again, the helmet's object comes back on.
void MirelActorPresentation::KeepHeadHiddenWithoutHelmets(MirelActorAssetBundle& bundle) {
  // Without a settings service there is no choice to follow, so the head slot stays as it is.
  if (!FaceSlot<SettingsFace>::IsProvided()) return;
  const bool shown = SettingsFace::Get().IsShowHelmetModel();
  MirelActorAsset* head = bundle.GetModelAsset(ModelPartsType::HEAD);
  if (!head) return;
  // Two steps for two cases: the flag governs an object that reaches the slot later, while
  // SetActive settles the one already attached. Both take the same setting, so the slot and its
  // object agree after each call.
  head->SetIsAssetObjectHide(!shown);
  if (engine::SceneObject* object = head->assetObject()) object->SetActive(shown);
}

// Compares each requested part with the path its slot already holds and loads only what differs.
// If the head slot holds the requested path and the weapon slot another one, the head at most has
// its colours updated, while the weapon is marked Loading and starts a load. Parts not named in
// the request keep their model. The return value is true on every path, so completion is told by
// onFinish alone.
bool MirelActorPresentation::LoadModelParts(MirelActor& actor, const std::vector<ModelPartRequest>& parts,
                                            std::function<void()> onFinish) {
  MirelModelAssets& model = ModelOf(actor);
  MirelActorAssetBundle& bundle = model.ModelAssetBundle();
  bundle.SetIsLoadSimpleModel(IsSimpleModelPlayer(actor));
  bool needLoad = false;
  for (const ModelPartRequest& part : parts) {
    // The type picks a slot in the bundle, so one outside 0 to PARTS_MAX - 1 is skipped before the
    // lookup; the other parts of the request still go through.
    if (part.partsType < 0 || part.partsType >= ModelPartsType::PARTS_MAX) continue;
    MirelActorAsset* asset = bundle.GetModelAsset(part.partsType);
    // An empty path takes the part off. The slot is reset, and its effect removed, only when it
    // has a renderer; the state and path are cleared either way, which also covers a part that was
    // requested but has nothing to show yet.
    if (part.path.empty()) {
      if (asset->renderer()) {
        bundle.ResetModelAsset(part.partsType);
        model.RemovePartEffect(part.partsType);
      }
      asset->SetLoadState(LoadStatus::None);
      // The path must be cleared as well: an equal path counts as already requested below, so with
      // the old one left in place, putting the same item on again would load nothing.
      asset->SetModelPath({});
      continue;
    }
    // The path is recorded when a load is requested, not when it arrives, so this also matches a
    // part still on its way and keeps repeated requests from starting a second load. Colours are
    // followed only once there is an object to colour.
    if (part.path == asset->modelPath()) {
      if (asset->assetObject()) FollowDyeColours(*asset, part.colors);
      continue;
    }
    // With a simple model only the weapon is loaded. The others are skipped before their path is
    // recorded, so a later request made under the full model still sees a difference and loads
    // them.
    if (bundle.IsLoadSimpleModel() && part.partsType != ModelPartsType::WEAPON) continue;
    asset->SetModelPath(part.path);
    asset->SetLoadState(LoadStatus::Loading);
    asset->SetItemType(part.itemType);
    asset->SetOnColor(part.colors);
    // The effect belongs to the model being replaced, so it goes now and does not wait for the new
    // one to arrive.
    model.RemovePartEffect(part.partsType);
    needLoad = true;
  }
  // Runs on each request, even one without a head part, and before the load starts, so the hide
  // flag is already right when a helmet's object arrives.
  KeepHeadHiddenWithoutHelmets(bundle);
  MirelActorAssetLoadController& controller = model.LoadController();
  if (needLoad) {
    // The callback is in place before the load begins, so that a load ending at once still finds
    // it.
    controller.SetOnPartsLoadFinishEvent(onFinish);
    if (controller.LoadParts(false)) return true;
    // No load was started, so the callback is taken back. It is called directly below instead, and
    // left in the controller it could run a second time at the end of some later load.
    controller.SetOnPartsLoadFinishEvent(nullptr);
  }
  // Nothing to load: the parts are as they should be.
  if (!bundle.IsPartsLoadedStatus(LoadStatus::Loaded)) bundle.SetModelPartsLoadStatus(LoadStatus::Loaded);
  // Here the callback runs before this method returns, so a caller must have its own state ready
  // before it asks for parts.
  if (onFinish) onFinish();
  return true;
}

void MirelActorPresentation::ResetModel(MirelActor& actor) {
  // The loads still on their way for the actor's last life (animator
  // controllers, look effects, model parts) are dropped: a pooled actor
  // handed out again must not take what its earlier self asked for.
  MirelAddressables::OnDestroySceneObject(actor.sceneObject());
  // The plate, looks and summon effects are cleared first and the model last, since the looks were
  // bound to that model in ModelOf. Nothing is removed from the scene object by this method
  // itself, and each component is optional because an actor may be reset before it ever loaded a
  // model.
  MirelActorHeadInfos::Reset(actor);
  if (auto* looks = actor.sceneObject()->GetComponent<MirelModelLooks>()) looks->ResetLooks();
  if (auto* summons = actor.sceneObject()->GetComponent<MirelSummonEffect>()) summons->RemoveAll();
  if (MirelModelAssets* model = FindModel(actor)) model->Reset();
}

engine::SceneObject* MirelActorPresentation::ModelObject(const MirelActor& actor) {
  const MirelModelAssets* model = FindModel(actor);
  return model ? model->ModelAssetBundle().modelObject() : nullptr;
}

engine::Transform* MirelActorPresentation::GetSocketTransform(const MirelActor& actor, int socketType,
                                                              bool ignoreNullCheck) {
  const MirelModelAssets* model = FindModel(actor);
  return model ? model->GetSocketTransform(socketType, ignoreNullCheck) : nullptr;
}

// A name that is not a known socket gives a negative type and ends here with null, so no negative
// type reaches the lookup by number.
engine::Transform* MirelActorPresentation::GetSocketTransform(const MirelActor& actor, std::string_view socketName) {
  const int type = BodySocketType::Find(socketName);
  return type < 0 ? nullptr : GetSocketTransform(actor, type, false);
}

bool MirelActorPresentation::IsLoadedPartsModel(const MirelActor& actor) {
  const MirelModelAssets* model = FindModel(actor);
  return model && model->ModelAssetBundle().IsLoadedPartsModel();
}

// Empty means the actor has no model component; otherwise the position is whatever the model
// gives.
std::optional<engine::Vector3> MirelActorPresentation::GetCenterSocketPos(const MirelActor& actor) {
  const MirelModelAssets* model = FindModel(actor);
  if (!model) return std::nullopt;
  return model->GetCenterSocketPos();
}

// The value is not remembered when the looks are missing: a call made before the first load is
// lost and has to be repeated afterwards.
void MirelActorPresentation::SetEnableHeadBone(const MirelActor& actor, bool value) {
  if (auto* looks = actor.sceneObject()->GetComponent<MirelModelLooks>()) looks->SetEnableHeadBone(value);
}

void MirelActorPresentation::UpdateHeadView(const MirelActor& actor, const engine::Vector3& targetPos, float deltaTime) {
  if (auto* looks = actor.sceneObject()->GetComponent<MirelModelLooks>()) {
    looks->UpdateHeadView(actor.Position(), targetPos, actor.Model().CurrentAnimation(), deltaTime);
  }
}

// Gathers a snapshot by value, so the caller holds no pointer into the model. The has and is flags
// tell which groups were filled; a group whose source is missing keeps the defaults of the struct.
MirelNpcCameraModel MirelActorPresentation::NpcCameraModel(const MirelActor& actor) {
  MirelNpcCameraModel out;
  const MirelModelAssets* model = FindModel(actor);
  if (!model) return out;
  const MirelActorAssetBundle& bundle = model->ModelAssetBundle();
  out.hasAssetBundle = true;
  out.isLoadedBaseModel = bundle.IsLoadedBaseModel();
  if (const MirelModelSocket* socket = bundle.modelSocket()) {
    out.hasModelSocket = true;
    out.npcCameraYRot = socket->npcCameraYRot;
    out.npcCameraZoomDist = socket->npcCameraZoomDist;
    out.npcCameraAddPos = socket->npcCameraAddPos;
    out.npcCameraLookAddPos = socket->npcCameraLookAddPos;
  }
  // The centre has no flag of its own: without that socket, position and yaw stay at their
  // defaults even though hasAssetBundle is true. Only the turn about the y axis is passed on.
  if (const engine::Transform* centre = model->GetSocketTransform(BodySocketType::CENTER, false)) {
    out.centerPosition = centre->position();
    out.centerYaw = centre->rotation().EulerAngles().y;
  }
  return out;
}

void MirelActorPresentation::SetLayerRendererObject(const MirelActor& actor, int layer, int checkLayer,
                                                   int ignoreLayer) {
  if (MirelModelAssets* model = FindModel(actor)) {
    model->ModelAssetBundle().SetLayerRendererObject(layer, checkLayer, ignoreLayer);
  }
}

void MirelActorPresentation::SetVisibleSocket(const MirelActor& actor, bool bShow) {
  if (MirelModelAssets* model = FindModel(actor)) model->SetVisibleSocket(bShow);
}

// Switches the renderers and leaves the scene objects alone, so a helmet kept off through
// SetActive stays off when rendering comes back. It covers the active parts, the particles
// attached to the socket and the weapon glow as they are at the time of the call.
void MirelActorPresentation::SetModelRenderState(const MirelActor& actor, bool rendering) {
  MirelModelAssets* model = FindModel(actor);
  if (!model) return;
  for (MirelActorAsset* part : model->ModelAssetBundle().GetActivedModelAsset()) {
    // An entry of the list can be null, and so can a part's renderer; both are passed over.
    if (engine::Renderer* renderer = part ? part->renderer() : nullptr) renderer->SetEnabled(rendering);
  }
  if (MirelModelSocket* socket = model->ModelAssetBundle().modelSocket()) socket->SetActiveAttachedParticles(rendering);
  if (auto* glow = actor.sceneObject()->GetComponent<MirelActorWeaponEnchantEffect>()) glow->SetIsRender(rendering);
}

void MirelActorPresentation::AddAttachedRealTimeParticle(const MirelActor& actor, engine::SceneObject* particleObj) {
  MirelModelAssets* model = FindModel(actor);
  // Without a model or its socket component the particle is simply not registered, and the caller
  // is not told.
  if (MirelModelSocket* socket = model ? model->ModelAssetBundle().modelSocket() : nullptr) {
    socket->AddAttachedRealTimeParticle(particleObj);
  }
}

void MirelActorPresentation::RemoveAttachedRealTimeParticle(const MirelActor& actor, engine::SceneObject* particleObj) {
  MirelModelAssets* model = FindModel(actor);
  if (MirelModelSocket* socket = model ? model->ModelAssetBundle().modelSocket() : nullptr) {
    socket->RemoveAttachedRealTimeParticle(particleObj);
  }
}

// ---- plates, looks and effects ----

namespace {

// Resolves the plate from the id on each call, so no pointer is kept that could outlive the actor.
// Null covers both an unknown actor and an actor without a plate; the plate calls below then do
// nothing, or return their empty answer.
MirelActorHeadInfo* PlateOf(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  return actor ? MirelActorHeadInfo::Find(*actor) : nullptr;
}

}  // namespace

void MirelActorPresentation::HideHeadInfo(std::int64_t actorId) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->Hide();
}

std::optional<engine::Color> MirelActorPresentation::TargetNickNameColor(std::int64_t actorId) {
  const MirelActorHeadInfo* plate = PlateOf(actorId);
  if (!plate) return std::nullopt;
  return plate->TargetNickNameColor();
}

// Takes no actor: this goes to the one calculator shared by the plates.
void MirelActorPresentation::ApplyActiveBillboard() { MirelActorHeadInfo::HeadInfoCalculate().ApplyActiveBillboard(); }

// False also stands for an unknown actor or a missing plate, not just for one that cannot be
// rescued.
bool MirelActorPresentation::IsPossibleRescue(std::int64_t actorId) {
  const MirelActorHeadInfo* plate = PlateOf(actorId);
  return plate && plate->IsPossibleRescue();
}

void MirelActorPresentation::SetIsExternalShowControl(std::int64_t actorId, bool value) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->SetIsExternalShowControl(value);
}

void MirelActorPresentation::OnClickRescueOnBtn(std::int64_t actorId) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->OnClickRescueOnBtn();
}

void MirelActorPresentation::SetNicknameColorType(std::int64_t actorId, bool value, int colorType) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->SetNicknameColorType(value, colorType);
}

void MirelActorPresentation::SetGroggy(std::int64_t actorId, std::int64_t remainMs, std::int64_t killActorId,
                                       bool isInit) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->SetGroggy(remainMs, killActorId, isInit);
}

void MirelActorPresentation::ShowShieldSlider(std::int64_t actorId, std::int64_t current, std::int64_t max) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) {
    // The slider works in float, which holds whole numbers exactly only up to 16777216; 16777217
    // becomes 16777216. That is good enough for drawing a bar, but the values should not be read
    // back as exact amounts.
    plate->ShowShieldSlider(static_cast<float>(current), static_cast<float>(max));
  }
}

void MirelActorPresentation::StopShieldSlider(std::int64_t actorId) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->StopShieldSlider();
}

void MirelActorPresentation::PlaySkillCast(std::int64_t actorId, float curTime, float totalTime) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->PlaySkillCast(curTime, totalTime);
}

void MirelActorPresentation::ShowSkillCancelHPSlider(std::int64_t actorId, std::int64_t curHP, std::int64_t maxHP,
                                                     float remainTime, float maxRemainTime) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->ShowSkillCancelHPSlider(curHP, maxHP, remainTime, maxRemainTime);
}

void MirelActorPresentation::HideCastingUI(std::int64_t actorId) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->HideCastingUI();
}

void MirelActorPresentation::HideSkillCancelHPSlider(std::int64_t actorId) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->HideSkillCancelHPSlider();
}

void MirelActorPresentation::ShowPrivateShop(std::int64_t actorId, const std::string& desc) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->ShowPrivateShop(desc);
}

void MirelActorPresentation::HidePrivateShop(std::int64_t actorId) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->HidePrivateShop(true);
}

void MirelActorPresentation::SetQuestIcon(std::int64_t actorId, const std::string& fileName, int order) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->SetQuestIcon(fileName, order);
}

void MirelActorPresentation::SetQuestIcon(std::int64_t actorId, const QuestActorTopIconData& mark, int order) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->SetQuestIcon(mark, order);
}

void MirelActorPresentation::RemoveQuestIconByIconName(std::int64_t actorId, const std::string& fileName) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->RemoveQuestIconByIconName(fileName);
}

void MirelActorPresentation::RemoveQuestIcon(std::int64_t actorId) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->RemoveQuestIcon();
}

void MirelActorPresentation::UpdateActiveStatus(std::int64_t actorId) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->UpdateActiveStatus();
}

void MirelActorPresentation::FollowPlayerData(std::int64_t actorId) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->FollowPlayerData();
}

void MirelActorPresentation::SetActiveNickName(std::int64_t actorId, bool value) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->SetActiveNickName(value);
}

void MirelActorPresentation::SetNickName(std::int64_t actorId, const std::string& customName) {
  if (MirelActorHeadInfo* plate = PlateOf(actorId)) plate->SetNickName(customName);
}

// Goes through ModelOf, so unlike most calls here it adds the model components when the actor has
// none yet.
void MirelActorPresentation::PushChangeBaseModel(MirelActor& actor, const std::string& modelTemplate) {
  ModelOf(actor).LoadController().PushChangeBaseModel(modelTemplate);
}

// Puts the model object back exactly onto its parent: no offset, no turn, scale 1. Only local
// values are set, so the actor's own place in the world does not change.
void MirelActorPresentation::ResetModelObjectTransform(MirelActor& actor) {
  engine::SceneObject* object = ModelObject(actor);
  if (!object) return;
  engine::Transform* transform = object->transform();
  transform->SetLocalPosition(engine::Vector3());
  transform->SetLocalRotation(engine::Quaternion::Identity());
  transform->SetLocalScale(engine::Vector3::One());
}

std::optional<float> MirelActorPresentation::DissolveLifeTime(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  const MirelModelAssets* model = actor ? FindModel(*actor) : nullptr;
  // A model without a dissolve template counts as having no life time, so a caller can tell that
  // case from a template whose time is 0.
  if (!model || !model->dissolveTemplate()) return std::nullopt;
  return model->dissolveLifeTime();
}

namespace {

// The part that shows an item type, on a field actor or on a preview (the
// dyeing screen dyes its preview of the player).
MirelActorAsset* DyeAsset(std::int64_t actorId, int itemType) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  // The field actor is tried first, so if a preview shares its id the field actor is the one that
  // answers. The plate calls have no such fallback and do not reach previews.
  if (!actor) actor = MirelActorManager::GetDummyActor(actorId);
  MirelModelAssets* model = actor ? MirelActorPresentation::FindModel(*actor) : nullptr;
  return model ? model->ModelAssetBundle().GetModelAssetByItemType(itemType) : nullptr;
}

}  // namespace

// Empty means that no part shows this item type, which is different from a part that reports a
// count of 0.
std::optional<int> MirelActorPresentation::GetDyeCount(std::int64_t actorId, int itemType) {
  MirelActorAsset* asset = DyeAsset(actorId, itemType);
  if (!asset) return std::nullopt;
  return asset->GetDyeCount();
}

engine::Color MirelActorPresentation::GetDefaultDyeByOrder(std::int64_t actorId, int itemType, int index) {
  MirelActorAsset* asset = DyeAsset(actorId, itemType);
  // A missing part gives black with alpha 0. Alpha tells it from the opaque black that
  // FollowDyeColours sets when a dye is taken off.
  return asset ? asset->GetDefaultDyeByOrder(index) : engine::Color{0, 0, 0, 0};
}

void MirelActorPresentation::SetDyeByArrayIndex(std::int64_t actorId, int itemType, int index, engine::Color color) {
  if (MirelActorAsset* asset = DyeAsset(actorId, itemType)) asset->SetDyeByArrayIndex(index, color);
}

void MirelActorPresentation::StartDissolveEffect(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (auto* looks = actor ? actor->sceneObject()->GetComponent<MirelModelLooks>() : nullptr) looks->StartDissolveEffect();
}
void MirelActorPresentation::AddAlphaHideEffect(std::int64_t actorId, float seconds) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  auto* looks = actor ? actor->sceneObject()->GetComponent<MirelModelLooks>() : nullptr;
  // What follows the seconds differs by effect type: the looks here, the actor id for the flag
  // gauge, the animator for damage, and path, socket and rotation for an arrow. Keep each list
  // matched to its type.
  if (looks) looks->LookEffect().Add(MirelActorLookEffect::EffetType::ALPHA_HIDE_EFFECT, seconds, looks);
}

namespace {

// The capture point's flag effect, added looping with the actor's id when missing.
ActorFlagLookEffect* FlagLookEffect(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  auto* looks = actor ? actor->sceneObject()->GetComponent<MirelModelLooks>() : nullptr;
  if (!looks) return nullptr;
  MirelActorLookEffect& effects = looks->LookEffect();
  constexpr int kFlag = MirelActorLookEffect::EffetType::FLAG_GAUGE;
  // Added only when missing, so repeated gauge calls work on one and the same effect and keep its
  // state.
  if (!effects.IsContain(kFlag)) effects.Add(kFlag, -1.0f, actorId);
  // The cast gives null when the stored effect is not of this class, so callers check the result
  // even though the effect was just added.
  return dynamic_cast<ActorFlagLookEffect*>(effects.Get(kFlag));
}

}  // namespace

// Even a hold goes through FlagLookEffect, so it adds the flag effect to an actor that has looks
// but no flag effect yet.
void MirelActorPresentation::HoldFlagGauge(std::int64_t actorId) {
  if (ActorFlagLookEffect* flag = FlagLookEffect(actorId)) flag->StopGauge();
}

void MirelActorPresentation::ClearFlagGauge(std::int64_t actorId, int ocupancyColor) {
  ActorFlagLookEffect* flag = FlagLookEffect(actorId);
  if (!flag) return;
  // The gauge is stopped before it is set to 0, so that a run still going does not carry it on
  // from there.
  flag->StopGauge();
  flag->SetGauge(0.0f);
  flag->SetOcupancyColor(ocupancyColor);
}

void MirelActorPresentation::PlayFlagGauge(std::int64_t actorId, int gaugeColor, float cur, float target) {
  ActorFlagLookEffect* flag = FlagLookEffect(actorId);
  if (!flag) return;
  // The colour is set before the gauge starts, so the run from cur to target begins in the right
  // one.
  flag->SetGaugeColor(gaugeColor);
  flag->PlayGauge(cur, target);
}

void MirelActorPresentation::SetAbnormalEffectMaterial(std::int64_t actorId, const std::string& name) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  auto* looks = actor ? actor->sceneObject()->GetComponent<MirelModelLooks>() : nullptr;
  if (looks) looks->SetSharedMaterial(MirelEffect::Instance()->GetAbnormalEffectMaterial(name));
}

void MirelActorPresentation::RevertOriginSharedMaterial(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  auto* looks = actor ? actor->sceneObject()->GetComponent<MirelModelLooks>() : nullptr;
  if (looks) looks->RevertOriginSharedMaterial();
}

// Only an unknown actor ends this early. An actor without a model or a centre socket still gets
// the effect, attached to its own transform.
void MirelActorPresentation::PlayEffectAtCenter(std::int64_t actorId, const std::string& path, float seconds) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (!actor) return;
  engine::Transform* center = GetSocketTransform(*actor, BodySocketType::CENTER, false);
  EffectRequest request;
  request.isCheckIgnoreMaxCnt = IsCheckIgnoreMaxCnt(actor);
  request.effectPath = path;
  request.parent = center ? center : actor->transform();
  // Position and rotation count as local to the chosen parent, and no offset is set here.
  request.isLocalPos = true;
  request.isLocalRot = true;
  request.destroyTime = seconds;
  PlayAsync(std::move(request));
}

// ---- hit reactions and death ----

namespace {

// Looks are added together with the model in ModelOf, so this is null for an actor that has not
// loaded through it. The calls below then drop the request without keeping it for later.
MirelModelLooks* LooksOf(const MirelActor& actor) { return actor.sceneObject()->GetComponent<MirelModelLooks>(); }

}  // namespace

void MirelActorPresentation::SetHitActTypeData(const MirelActor& actor, int hitActTypeKey) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->SetHitActTypeData(hitActTypeKey);
}

std::optional<ActorPresentationFace::DamageVibration> MirelActorPresentation::GetDamageVibration(
    const MirelActor& actor, bool critical) {
  const MirelModelLooks* looks = LooksOf(actor);
  if (!looks) return std::nullopt;
  // Only the scale depends on the critical flag; both kinds of hit share one duration.
  return DamageVibration{critical ? looks->damageVibrationCriticalScale() : looks->damageVibrationNormalScale(),
                         looks->damageVibrationDurationTime()};
}

void MirelActorPresentation::PlayDamageTwincle(const MirelActor& actor) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->PlayDamageTwincle();
}

void MirelActorPresentation::PlayDamageBlendMotion(const MirelActor& actor) {
  const MirelModelAssets* model = FindModel(actor);
  MirelModelLooks* looks = LooksOf(actor);
  engine::Animator* animator = model ? model->ModelAssetBundle().ModelAnimator() : nullptr;
  if (!animator || !looks) return;
  // The effect lasts as long as the actor's damage animation, so its time follows the clip and not
  // a fixed number. Both the animator and the looks are needed; with either one missing nothing is
  // added.
  looks->LookEffect().Add(MirelActorLookEffect::EffetType::DAMAGE, actor.Model().GetAnimationLength("damage"),
                          animator);
}

void MirelActorPresentation::UpdateLookEffects(const MirelActor& actor, float deltaTime) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->UpdateLookEffects(deltaTime);
}

engine::Transform* MirelActorPresentation::GetMinDistHitSocketTransform(const MirelActor& actor,
                                                                        const engine::Vector3& from) {
  const MirelModelAssets* model = FindModel(actor);
  return model ? model->GetMinDistHitSocketTransform(from) : nullptr;
}

void MirelActorPresentation::AddArrowEffect(const MirelActor& actor, float seconds, const std::string& path,
                                            engine::Transform* socket, const engine::Quaternion& rotation) {
  if (MirelModelLooks* looks = LooksOf(actor)) {
    looks->LookEffect().Add(MirelActorLookEffect::EffetType::ARROW_EFFECT, seconds, path, socket, rotation);
  }
}

// Uses the same renderer switch as SetModelRenderState, so for an active part the later call wins:
// a part hidden here shows again after SetModelRenderState with true. Code that needs a part to
// stay hidden has to repeat this call afterwards.
void MirelActorPresentation::SetVisibleModelParts(const MirelActor& actor, int partsType, bool bShow) {
  const MirelModelAssets* model = FindModel(actor);
  MirelActorAsset* asset = model ? model->ModelAssetBundle().GetModelAsset(partsType) : nullptr;
  if (asset && asset->assetObject() && asset->renderer()) asset->renderer()->SetEnabled(bShow);
}

void MirelActorPresentation::SetFacial(const MirelActor& actor, int emotionType) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->SetFacial(emotionType);
}

void MirelActorPresentation::PlayDissolve(const MirelActor& actor, float life, int type) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->PlayDissolve(life, type);
}

void MirelActorPresentation::PlayTwincle(const MirelActor& actor, float seconds, float startValue, float endValue) {
  // The easing is fixed to linear; callers choose only the time and the two end values.
  if (MirelModelLooks* looks = LooksOf(actor)) looks->PlayTwincle(seconds, startValue, endValue, engine::Ease::Linear, false);
}

void MirelActorPresentation::ClearTwincle(const MirelActor& actor) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->ClearTwincle();
}

void MirelActorPresentation::PlaySkillTwincle(const MirelActor& actor) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->PlaySkillTwincle();
}

void MirelActorPresentation::StopSkillTwincle(const MirelActor& actor) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->StopSkillTwincle();
}

void MirelActorPresentation::SetDynamicOccusion(const MirelActor& actor, bool value) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->SetDynamicOccusion(value);
}

engine::Transform* MirelActorPresentation::MovingAnimatorTransform(const MirelActor& actor) {
  const MirelModelAssets* model = FindModel(actor);
  engine::Animator* animator = model ? model->ModelAssetBundle().MovingAnimator() : nullptr;
  return animator ? animator->transform() : nullptr;
}

// Asks the same default counter that the constructor's Play scene listener initialises, ticks and
// clears, so limits added with AddLimitCount do not carry over from one Play scene to the next.
bool MirelActorPresentation::IsCanLimit(int limitType) { return MirelLimitCount::getDefault()->IsCanLimit(limitType); }

void MirelActorPresentation::AddLimitCount(int limitType, float hideTime) {
  MirelLimitCount::getDefault()->Add(limitType, hideTime);
}

void MirelActorPresentation::StopLoopSound(const MirelActor& actor) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->StopLoopSound();
}

void MirelActorPresentation::BindAnimationEventReceiver(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  // This is the MirelModel component, not the MirelModelAssets that FindModel returns; the event
  // receiver is reached only through it.
  MirelModel* model = actor ? actor->sceneObject()->GetComponent<MirelModel>() : nullptr;
  MirelAnimationEventReceiver* receiver = model ? model->GameAnimEvent() : nullptr;
  if (!receiver) return;
  receiver->SetActor(actor);
  // A receiver can only have been found through an actor, so the pointer is not null here. Without
  // a receiver the method has already returned, and a looping sound is left playing.
  StopLoopSound(*actor);
}

void MirelActorPresentation::DeadRagdollMotion(const MirelActor& actor, const engine::Vector3& force) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->DeadRagdollMotion(true, force);
}

void MirelActorPresentation::RevertDeadRagdoll(const MirelActor& actor) {
  if (MirelModelLooks* looks = LooksOf(actor)) looks->RevertDeadRagdoll();
}

void MirelActorPresentation::AddSpawnEffect(engine::SceneObject& spawnObject, MirelActor& actor,
                                            const SpawnEffectTiming& timing) {
  // The component sits on the spawn object, while the actor is only its target. Its fields are
  // filled in after AddComponent returns, so code that runs inside AddComponent still sees the
  // defaults.
  auto* effect = spawnObject.AddComponent<MirelActorSpawnEffect>();
  effect->target = actor.transform();
  effect->remainTime = timing.remainTime;
  effect->spawnAnimName = timing.spawnAnimName;
  effect->startDelay = timing.startDelay;
  effect->startupTime = timing.startupTime;
}

void MirelActorPresentation::UnloadAllSpawnEffects() { MirelActorSpawnEffect::UnloadAll(); }

void MirelActorPresentation::PlayHideSummonEffect(std::int64_t ownerActorId, std::int64_t summonActorId) {
  MirelActor* owner = MirelActorManager::GetActor(ownerActorId);
  if (!owner) return;
  // The component lives on the owner, not on the summon, and is reused for later summons.
  // Resetting the owner through ResetModel therefore clears these effects; resetting the summon
  // does not.
  auto* summons = owner->sceneObject()->GetComponent<MirelSummonEffect>();
  if (!summons) summons = owner->sceneObject()->AddComponent<MirelSummonEffect>();
  summons->PlayHideSummonEffect(summonActorId);
}

void MirelActorPresentation::PlayAsync(EffectRequest request) {
  // Without an effect system the request is dropped and nothing is queued for later.
  if (MirelEffect* effect = MirelEffect::Instance()) effect->PlayAsync(std::move(request));
}

void MirelActorPresentation::PlayLoopAsyncActorSocket(const std::string& effectPath, std::int64_t actorId,
                                                      int socketType,
                                                      std::function<void(engine::SceneObject* instance)> loaded,
                                                      bool isParentScale) {
  // In that case the loaded callback is dropped as well and does not run, so a caller must not
  // wait for it.
  if (MirelEffect* effect = MirelEffect::Instance()) {
    effect->PlayLoopAsyncActorSocket(effectPath, actorId, socketType, std::move(loaded), isParentScale);
  }
}

void MirelActorPresentation::PlayAsync(const std::string& path, const engine::Vector3& position, float seconds) {
  if (MirelEffect* effect = MirelEffect::Instance()) {
    effect->PlayAsync(false, path, position, engine::Quaternion::Identity(), seconds, false);
  }
}

bool MirelActorPresentation::IsCheckIgnoreMaxCnt(const MirelActor* actor) { return MirelEffect::IsCheckIgnoreMaxCnt(actor); }

void MirelActorPresentation::ClearLoadEffect() {
  // Checks for an instance before asking for it, so clearing does nothing when no effect system is
  // there.
  if (MirelEffect::IsCheckInstance()) MirelEffect::Instance()->ClearLoadEffect();
}
void MirelActorPresentation::EnableOutlineFeatures(bool on) { OutlineFeature::EnableOutlineFeatures(on); }

// Off means that no feature is active. Null entries are passed over and an empty set also counts
// as off, while a single active feature among several is enough for false.
bool MirelActorPresentation::IsOutlineFeaturesOff() {
  for (const auto& [name, feature] : OutlineFeature::OutlineFeatures())
    if (feature && feature->isActive()) return false;
  return true;
}

// False tells the caller that there was nothing to switch, because the object is null or has no
// Outlined; it does not report the new state.
bool MirelActorPresentation::SetOutlinedEnabled(engine::SceneObject* object, bool enabled) {
  Outlined* outlined = object ? object->GetComponent<Outlined>() : nullptr;
  if (!outlined) return false;
  outlined->SetEnabled(enabled);
  return true;
}
void MirelActorPresentation::ClearOutlineTargets() {
  // The same check before use: with no outline system there are no targets to clear.
  if (OutlineSystem::CheckInstance()) OutlineSystem::instance().Clear();
}

void MirelActorPresentation::AddOutlined(engine::SceneObject* object, const engine::Color& color) {
  // The colour is one static value shared by all outlines, not one per object. Outlining a first
  // object in red and a second in blue leaves the shared colour blue. It is set even when the
  // object is null or already outlined.
  OutlineFeature::_OutlineColor = color;
  if (object && !object->GetComponent<Outlined>()) object->AddComponent<Outlined>();
}

void MirelActorPresentation::RemoveOutlined(engine::SceneObject* object) {
  // Only the Outlined component is destroyed; the object itself stays, and so does the shared
  // colour.
  if (Outlined* outlined = object ? object->GetComponent<Outlined>() : nullptr) engine::Object::Destroy(outlined);
}
// Sets one distance for the whole class, not for a single actor's info.
void MirelActorPresentation::SetTopInfoViewDistance(float distance) { MirelActorTopInfo::SetViewDistance(distance); }
