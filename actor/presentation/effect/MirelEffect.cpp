/*
 * Plays effects from templates: the play methods first decide whether they may run, then ask
 * WithTemplate for the template and instance, place and time it in the callback. WithTemplate
 * answers from effectTemplates at once or queues the callback in _pendingLoads, so a callback may
 * run before the play call returns. Update ages the cache, while Unload empties it together with
 * the abnormal-state materials and shader. _loadGeneration marks the period a load began in, so an
 * answer from before a ClearLoadEffect is dropped.
 */
#include "actor/presentation/effect/MirelEffect.h"

#include <algorithm>
#include <memory>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/effect/MirelLimitCount.h"
#include "assets/MirelAddressables.h"
#include "core/MirelMainScene.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/assets/ShaderAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "services/ActorPresentationFace.h"
#include "util/MirelUtil.h"
#include "util/TransformExtensions.h"

namespace {

const std::string& TemplateExtension() {
  static const std::string ext = ".template";
  return ext;
}

// Replaces whatever extension the path has, so a path given with or without ".template" ends as
// the same text.
std::string WithTemplateExtension(std::string_view path) {
  return MirelUtil::ChangeExtensionCached(path, TemplateExtension());
}

// The actor whose model carries the sockets, when its parts are in.
MirelActor* ActorWithParts(std::int64_t actorInstanceId) {
  MirelActor* actor = MirelActorManager::GetActor(actorInstanceId);
  if (!actor || !ActorPresentationFace::Get().IsLoadedPartsModel(*actor)) return nullptr;
  return actor;
}

}  // namespace

// ---- the cache ----

int MirelEffect::FindTemplateIndex(std::string_view key) const {
  // This look leaves the entry's lifetime alone, unlike FindTemplate.
  for (std::size_t i = 0; i < effectTemplates.size(); ++i) {
    if (effectTemplates[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

// A hit gives the entry its full 60 s again. When the entry's template is gone the result is null,
// and the load that WithTemplate then starts refills the entry through AddTemplate.
engine::Template* MirelEffect::FindTemplate(std::string_view key) {
  const int index = FindTemplateIndex(key);
  if (index < 0) return nullptr;
  EffectTemplates& entry = effectTemplates[static_cast<std::size_t>(index)];
  entry.lifeTime = MAX_LIFE_TIME;
  return entry.templateAsset.Get();
}

// Runs once for each request that waited on a load, so the same key can come several times: of
// three waiters the first adds the entry and the other two renew it.
void MirelEffect::AddTemplate(const std::string& key, engine::Template* templateAsset) {
  const int index = FindTemplateIndex(key);
  if (index >= 0) {
    EffectTemplates& entry = effectTemplates[static_cast<std::size_t>(index)];
    // A live entry stays; one whose template is gone takes the new one.
    if (!entry.templateAsset.Get()) entry.templateAsset = templateAsset;
    entry.lifeTime = MAX_LIFE_TIME;
    return;
  }
  effectTemplates.push_back({key, MAX_LIFE_TIME, engine::Ref<engine::Template>(templateAsset)});
}

// The map's std::less<> lets the string_view be looked up without making a std::string.
bool MirelEffect::IsLoading(std::string_view path) const { return _pendingLoads.find(path) != _pendingLoads.end(); }

// The cache goes by key but running loads go by loadPath. A request with key "FX/a" and one with
// key "FX/a.template" can thus share one load of "FX/a.template" and still file two entries.
void MirelEffect::WithTemplate(const std::string& key, const std::string& loadPath, bool useCache,
                               TemplateResult onResult) {
  if (useCache) {
    if (engine::Template* cached = FindTemplate(key)) {
      onResult(cached);
      return;
    }
  }
  // The callback joins the list before the load starts, so it is there however soon the answer
  // comes. Later requests for the path find the list already made and start no load.
  auto [it, first] = _pendingLoads.try_emplace(loadPath);
  // Each waiter files the template under its own key before its result runs, also when it asked
  // not to read the cache.
  it->second.push_back([this, key, onResult = std::move(onResult)](engine::Template* loaded) {
    if (loaded) AddTemplate(key, loaded);
    onResult(loaded);
  });
  if (!first) return;
  // The load may outlast this object, so it holds a Ref and the current generation instead of
  // relying on this. The queued callbacks do capture this, and run only after both checks pass.
  engine::Ref<MirelEffect> self(this);
  const int generation = _loadGeneration;
  MirelAddressables::LoadAssetAsync<engine::Template>(
      GetInstanceID(), loadPath, [self, generation, loadPath](engine::Template* loaded) {
        MirelEffect* effect = self.Get();
        if (!effect || generation != effect->_loadGeneration) return;
        // The list leaves the map before its callbacks run. A callback that asks for the same path
        // again therefore starts a new list and cannot change the one being walked.
        auto waiting = effect->_pendingLoads.extract(loadPath);
        if (waiting.empty()) return;
        for (auto& result : waiting.mapped()) result(loaded);
      });
}

void MirelEffect::Update() {
  const float delta = engine::Time::deltaTime();
  // Walking from the back keeps the indices still to visit valid when an entry is erased.
  for (std::size_t i = effectTemplates.size(); i-- > 0;) {
    EffectTemplates& entry = effectTemplates[i];
    // An entry goes in the frame that would bring it to zero: with 0.02 s left and a frame of 0.03
    // s it is released now.
    if (entry.lifeTime - delta <= 0.0f) {
      if (engine::Template* t = entry.templateAsset.Get()) MirelAddressables::ReleaseAsset(t);
      effectTemplates.erase(effectTemplates.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      entry.lifeTime -= delta;
    }
  }
}

// ---- playing ----

namespace {
void Fail(const MirelEffect::PlayRequest& request) {
  // The callback is optional, and calling an empty std::function would throw.
  if (request.failed) request.failed();
}
}  // namespace

// The instance is placed and active before request.loaded sees it. A destroyTime of 1 removes it
// after 1.1 s; zero or less sets no end, which leaves the instance to the caller.
void MirelEffect::Show(engine::Template& templateAsset, const PlayRequest& request) {
  engine::SceneObject* instance = templateAsset.Instantiate(nullptr);
  if (!instance) return Fail(request);
  TransformExtensions::SetParentAndPosRot(instance->transform(), request.parent, request.pos, request.isLocalPos,
                                          request.rot, request.isLocalRot, request.isParentScale);
  instance->SetActive(true);
  if (request.loaded) request.loaded(instance);
  if (request.destroyTime > 0.0f) engine::Object::Destroy(instance, request.destroyTime + DESTROY_MARGIN);
}

void MirelEffect::PlayAsync(PlayRequest request) {
  // Hidden effects, a full cap and an ignored path are all refused before the count is raised, so
  // these requests leave the cap as it was. Their failed callback runs inside this call.
  if (!isShowEffect) return Fail(request);
  if (!request.isCheckIgnoreMaxCnt && !MirelLimitCount::getDefault()->IsCanLimit(MirelLimitCount::TYPE_EFFECT)) {
    return Fail(request);
  }
  if (IsIgnoredPath(request.effectPath)) return Fail(request);
  // Counted from the request on, whether or not the load succeeds: a
  // burst of requests for uncached effects fills the cap at once.
  if (!request.isCheckIgnoreMaxCnt) {
    MirelLimitCount::getDefault()->Add(MirelLimitCount::TYPE_EFFECT, request.destroyTime);
  }
  // Worked out before the request is moved into the callback below, which would leave effectPath
  // unusable here.
  const std::string path = WithTemplateExtension(request.effectPath);
  // A parent that goes away while the template loads drops the play.
  engine::Ref<engine::Transform> parent(request.parent);
  // A Ref gives null both for a parent that was destroyed and for one that was not set, so this
  // flag tells the two apart.
  const bool hadParent = request.parent != nullptr;
  // In skill tool mode the cache is not read and a play loads even a cached path. The result still
  // passes through AddTemplate, which keeps a live entry.
  WithTemplate(path, path, !MirelMainScene::IsSkillToolMode,
               [this, parent, hadParent, request = std::move(request)](engine::Template* loaded) mutable {
                 if (!loaded || (hadParent && !parent.Get())) return Fail(request);
                 // The raw pointer in the request dates from before the load, so it is taken again
                 // from the checked Ref.
                 request.parent = parent.Get();
                 Show(*loaded, request);
               });
}

void MirelEffect::PlayAsync(bool isCheckIgnoreMaxCnt, const std::string& effectPath, const engine::Vector3& pos,
                            const engine::Quaternion& rot, float time, bool isParentScale) {
  // Returns before the request is built; the full form would refuse it as well. With no callbacks
  // set, the caller does not learn of a refused or failed play.
  if (!isShowEffect) return;
  PlayRequest request;
  request.isCheckIgnoreMaxCnt = isCheckIgnoreMaxCnt;
  request.effectPath = effectPath;
  request.pos = pos;
  request.rot = rot;
  request.destroyTime = time;
  request.isParentScale = isParentScale;
  PlayAsync(std::move(request));
}

// These plays neither ask nor fill the effect cap. The cache key is the path as given while the
// load uses the ".template" form, so a path without the extension gets an entry apart from the one
// PlayAsync makes.
void MirelEffect::PlayAsyncRotateWorld(const std::string& effectPath, engine::Transform* parent,
                                       const engine::Quaternion& rot, float time, int paramValue, OnFinish onFinish,
                                       bool isParentScale) {
  if (!isShowEffect) {
    if (onFinish) onFinish(paramValue, nullptr);
    return;
  }
  engine::Ref<engine::Transform> parentRef(parent);
  WithTemplate(effectPath, WithTemplateExtension(effectPath), true,
               [parentRef, rot, time, paramValue, onFinish = std::move(onFinish),
                isParentScale](engine::Template* loaded) {
                 engine::SceneObject* instance = loaded ? loaded->Instantiate(nullptr) : nullptr;
                 // The callback comes before the placing, so a parent, position or rotation it
                 // sets is overwritten below.
                 if (onFinish) onFinish(paramValue, instance);
                 if (!instance) return;
                 TransformExtensions::SetParentAndPosRot(instance->transform(), parentRef.Get(), engine::Vector3{},
                                                         true, rot, false, isParentScale);
                 if (time > 0.0f) engine::Object::Destroy(instance, time + DESTROY_MARGIN);
               });
}

void MirelEffect::PlayLoopAsyncActorSocket(const std::string& effectPath, std::int64_t actorInstanceId, int socketType,
                                           Loaded loaded, bool isParentScale) {
  // Runs as a list of one; the index, here 0, is dropped.
  PlayListLoopAsyncActorSocket({effectPath}, actorInstanceId, {socketType},
                               [loaded = std::move(loaded)](engine::SceneObject* instance, std::size_t) {
                                 if (loaded) loaded(instance);
                               },
                               isParentScale);
}

void MirelEffect::PlayListLoopAsyncActorSocket(const std::vector<std::string>& lstEffectPath,
                                               std::int64_t actorInstanceId, const std::vector<int>& lstSocketType,
                                               LoadedAt loaded, bool isParentScale) {
  if (!isShowEffect || lstEffectPath.empty() || lstSocketType.empty()) return;
  if (lstEffectPath.size() != lstSocketType.size()) return;
  // The actor and its parts are checked once, at the call. A request made too early is not kept
  // for later.
  MirelActor* actor = ActorWithParts(actorInstanceId);
  if (!actor) return;
  // One callable is shared by the whole list, so any state it holds carries on from effect to
  // effect instead of being copied for each.
  auto shared = std::make_shared<LoadedAt>(std::move(loaded));
  for (std::size_t index = 0; index < lstEffectPath.size(); ++index) {
    const int socketType = lstSocketType[index];
    // The socket is found now but used when the template arrives, so it is held as a Ref that
    // turns null if the model goes meanwhile.
    engine::Ref<engine::Transform> socket(ActorPresentationFace::Get().GetSocketTransform(*actor, socketType, false));
    WithTemplate(lstEffectPath[index], WithTemplateExtension(lstEffectPath[index]), true,
                 [socket, socketType, index, shared, isParentScale](engine::Template* templateAsset) {
                   engine::Transform* at = socket.Get();
                   // The model went away while the template loaded.
                   if (!templateAsset || !at) return;
                   engine::SceneObject* instance = templateAsset->Instantiate(nullptr);
                   if (!instance) return;
                   // At POSITION the instance gets the socket's world position at the time of
                   // arrival and no parent, so it does not follow the actor afterwards. At other
                   // sockets it hangs under the socket at local zero and moves with it.
                   if (socketType == BodySocketType::POSITION) {
                     instance->transform()->SetPositionAndRotation(at->position(), engine::Quaternion::Identity());
                   } else {
                     TransformExtensions::SetParentAndPosRot(instance->transform(), at, engine::Vector3{}, true,
                                                             engine::Quaternion::Identity(), true, isParentScale);
                   }
                   if (*shared) (*shared)(instance, index);
                 });
  }
}

engine::SceneObject* MirelEffect::PlayTemplate(const engine::Template& templateAsset, const engine::Vector3& pos,
                                              const engine::Quaternion& rot) {
  engine::SceneObject* instance = templateAsset.Instantiate(pos, rot, nullptr);
  if (!instance) return nullptr;
  // Off and on again, so that its particles start afresh.
  instance->SetActive(false);
  // The time can be read while the instance is off, since GetEffectTime includes inactive objects.
  // A duration of 1.5 with a delay of 0.5 gives 2, so the instance goes after 2.1 s.
  const float lifeTime = GetEffectTime(instance);
  instance->SetActive(true);
  engine::Object::Destroy(instance, lifeTime + DESTROY_MARGIN);
  return instance;
}

// The path serves as key unchanged, so it must carry ".template" for a later PlayAsync to find the
// entry. A path that is already cached is left alone and its lifetime is not renewed.
void MirelEffect::LoadEffectTemplateByCapsule(const std::string& path) {
  if (FindTemplateIndex(path) >= 0) return;
  WithTemplate(path, path, true, [](engine::Template*) {});
}

// ---- loads and release ----

void MirelEffect::ClearLoadEffect() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  // Clearing the list alone would not be enough: if the same path were requested again, the answer
  // to the old load would find the new list and serve it. The raised generation turns that answer
  // away.
  ++_loadGeneration;
  _pendingLoads.clear();
}

void MirelEffect::Unload() {
  // Pending loads go first, so none of them can put a template back into the cache after it is
  // emptied.
  ClearLoadEffect();
  for (EffectTemplates& entry : effectTemplates) {
    if (engine::Template* t = entry.templateAsset.Get()) MirelAddressables::ReleaseAsset(t);
  }
  effectTemplates.clear();
  // The abnormal-state materials and the alpha shader go too: a later
  // request loads them afresh from the bundles open then.
  for (auto& [key, material] : _dicActorAbnormalEffectMat) MirelAddressables::ReleaseAsset(material.get());
  // The getters load when their map is empty, so clearing it is what makes them load again.
  _dicActorAbnormalEffectMat.clear();
  for (auto& [key, shader] : _dicActorAbnormalShader) MirelAddressables::ReleaseAsset(shader);
  _dicActorAbnormalShader.clear();
}

void MirelEffect::OnDestroy() {
  // The cache is released before the base class takes the singleton down.
  Unload();
  Singleton<MirelEffect>::OnDestroy();
}

// ---- statics ----

bool MirelEffect::MakeEffectPath(std::string_view effectName, std::string& effectPathName) {
  if (effectName.empty()) {
    effectPathName.clear();
    return false;
  }
  // The extension is appended, not exchanged: "a.b" becomes "FX/a.b.template".
  effectPathName = "FX/" + std::string(effectName) + TemplateExtension();
  return true;
}

// A missing data row counts as ordinary, so the cap applies. Grade 2 is still capped and grade 3
// bypasses it. A shadow is judged by its direct owner, and is capped when that owner cannot be
// found.
bool MirelEffect::IsCheckIgnoreMaxCnt(const MirelActor* actor) {
  if (!actor || actor->IsControlActor()) return true;
  const auto& row = actor->ActorData();
  if (!row) return false;
  if (row->grade > 2) return true;
  const auto& npcType = actor->NpcType();
  if (!npcType || npcType->npcTypeGroup != GameNpcType::TYPE_GROUP_SHADOW) return false;
  const MirelActor* owner = MirelActorManager::GetActor(actor->Owner_instanceId());
  if (!owner) return false;
  return owner->IsControlActor() || (owner->ActorData() && owner->ActorData()->grade > 2);
}

float MirelEffect::GetEffectTime(engine::SceneObject* object) {
  if (!object) return 0.0f;
  float longest = 0.0f;
  // Passing true includes inactive children. Systems run side by side, so the longest counts and
  // not the sum: 1 + 0.5 and 2 + 0 give 2.
  for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    longest = std::max(longest, system->duration + system->startDelay.constant());
  }
  return longest;
}

// The first request for any key loads all three materials, before the call returns. One that fails
// is stored as null, so the map is no longer empty and it is not tried again until Unload clears
// it.
std::shared_ptr<engine::Material> MirelEffect::GetAbnormalEffectMaterial(std::string_view key) {
  if (_dicActorAbnormalEffectMat.empty()) {
    static constexpr std::pair<const char*, const char*> kMaterials[] = {
        {"ice", "Characters/Players00/pc_humanm_0000/materials/ice.mat"},
        {"stone", "Characters/Players00/pc_humanm_0000/materials/stone.mat"},
        {"timestop", "Characters/Players00/pc_humanm_0000/materials/timestop.mat"}};
    for (const auto& [name, path] : kMaterials) {
      const auto* asset = MirelAddressables::LoadAsset<engine::MaterialAsset>(path);
      _dicActorAbnormalEffectMat.emplace(name, asset ? asset->material() : nullptr);
    }
  }
  const auto it = _dicActorAbnormalEffectMat.find(key);
  return it == _dicActorAbnormalEffectMat.end() ? nullptr : it->second;
}

engine::Shader* MirelEffect::GetAbnormalShader(std::string_view key) {
  // As with the materials, a failed load leaves a null entry that stands until Unload.
  if (_dicActorAbnormalShader.empty()) {
    const auto* asset = MirelAddressables::LoadAsset<engine::ShaderAsset>("Shader/Toon/MirelCharAlpha2.shadergraph");
    _dicActorAbnormalShader.emplace("actorAlphaBlend", asset ? asset->shader() : nullptr);
  }
  const auto it = _dicActorAbnormalShader.find(key);
  return it == _dicActorAbnormalShader.end() ? nullptr : it->second;
}
