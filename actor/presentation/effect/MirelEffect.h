#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "services/ActorPresentationFace.h"
#include "util/Singleton.h"

class MirelActor;
namespace engine {
class Material;
class SceneObject;
class Shader;
class Template;
class Transform;
}  // namespace engine

// The one effect player of the client: effect templates loaded by path
// through the asset loader, kept in a small cache that forgets a template
// after 60 s of game time without use, instanced, placed at a world
// position or under a parent (often a socket of an actor's model), handed
// to the caller's callback and destroyed after their time. Ordinary
// actors' effects count against the effect cap (MirelLimitCount); the
// player's own and strong actors' effects bypass it.
//
// The cache is keyed by the full path text, so two paths never share an
// entry; an entry whose template is gone is replaced by the next load. One
// load runs per path at a time: requests for a path being loaded wait for
// it. A capped effect is counted when it is requested and stays counted
// for its hide time, also when its load fails. Main thread only.
class MirelEffect : public Singleton<MirelEffect> {
 public:
  static constexpr float MAX_LIFE_TIME = 60.0f;
  // Added to every lifetime before the instance is destroyed.
  static constexpr float DESTROY_MARGIN = 0.1f;

  using Loaded = std::function<void(engine::SceneObject* instance)>;
  using OnFinish = std::function<void(int paramValue, engine::SceneObject* instance)>;
  using LoadedAt = std::function<void(engine::SceneObject* instance, std::size_t index)>;

  struct EffectTemplates {
    std::string key;
    float lifeTime = MAX_LIFE_TIME;
    engine::Ref<engine::Template> templateAsset;
  };

  // One play of the full form (see the face).
  using PlayRequest = ActorPresentationFace::EffectRequest;

  bool isShowEffect = true;

  void PlayAsync(PlayRequest request);
  // At a world position, no parent, no callback.
  void PlayAsync(bool isCheckIgnoreMaxCnt, const std::string& effectPath, const engine::Vector3& pos,
                 const engine::Quaternion& rot, float time, bool isParentScale);
  // Under `parent` at local position zero with a world rotation; reports to
  // `onFinish` (with none while effects are hidden or when the load fails).
  void PlayAsyncRotateWorld(const std::string& effectPath, engine::Transform* parent, const engine::Quaternion& rot,
                            float time, int paramValue, OnFinish onFinish, bool isParentScale);
  // A looping effect at an actor's model socket, with no lifetime: the
  // caller owns the instance. Nothing for a missing actor or model, or
  // parts still loading.
  void PlayLoopAsyncActorSocket(const std::string& effectPath, std::int64_t actorInstanceId, int socketType,
                                Loaded loaded, bool isParentScale);
  // The same for a list, the n-th effect at the n-th socket; nothing when
  // the lists are empty or differ in length.
  void PlayListLoopAsyncActorSocket(const std::vector<std::string>& lstEffectPath, std::int64_t actorInstanceId,
                                    const std::vector<int>& lstSocketType, LoadedAt loaded, bool isParentScale);
  // Puts the template at `path` into the cache ahead of use.
  void LoadEffectTemplateByCapsule(const std::string& path);
  // An instance of an already loaded template at a world position, never
  // cached nor counted, destroyed once its particles are done (the longest
  // duration plus start delay, and the margin). Returns the instance.
  engine::SceneObject* PlayTemplate(const engine::Template& templateAsset, const engine::Vector3& pos,
                                    const engine::Quaternion& rot);

  // The shared abnormal-state materials "ice", "stone" and "timestop",
  // loaded from the bundles on the first request; none for another key or
  // one that did not load.
  std::shared_ptr<engine::Material> GetAbnormalEffectMaterial(std::string_view key);
  // The actors' alpha-blend shader under "actorAlphaBlend", loaded on the
  // first request; none for another key or when it did not load.
  engine::Shader* GetAbnormalShader(std::string_view key);

  // Drops every load still pending: they never report.
  void ClearLoadEffect();
  // Drops the pending loads and releases every cached template, the
  // abnormal-state materials and the alpha shader.
  void Unload();

  // "FX/" + name + ".template"; false and empty for an empty name.
  static bool MakeEffectPath(std::string_view effectName, std::string& effectPathName);
  // True when effects for the actor bypass the effect cap: no actor, the
  // player's own, a row grade above 2, or a shadow summoned by the player's
  // own actor or by an actor of grade above 2.
  static bool IsCheckIgnoreMaxCnt(const MirelActor* actor);
  // The longest duration plus start delay over the object's particle
  // systems; 0 when it has none.
  static float GetEffectTime(engine::SceneObject* object);

  // The cache, front first.
  const std::vector<EffectTemplates>& Templates() const { return effectTemplates; }
  int FindTemplateIndex(std::string_view key) const;
  // Whether a load of the path is under way.
  bool IsLoading(std::string_view path) const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  using TemplateResult = std::function<void(engine::Template*)>;

  engine::Template* FindTemplate(std::string_view key);
  void AddTemplate(const std::string& key, engine::Template* templateAsset);
  // The cached template under `key`, else one load of `loadPath` shared by
  // every request for it; `onResult` gets none on failure.
  void WithTemplate(const std::string& key, const std::string& loadPath, bool useCache, TemplateResult onResult);
  void Show(engine::Template& templateAsset, const PlayRequest& request);
  static bool IsIgnoredPath(std::string_view path) { return path.empty() || path == "null"; }

  std::vector<EffectTemplates> effectTemplates = Reserved();
  std::map<std::string, std::vector<TemplateResult>, std::less<>> _pendingLoads;
  std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> _dicActorAbnormalEffectMat;
  std::map<std::string, engine::Shader*, std::less<>> _dicActorAbnormalShader;
  // Raised by ClearLoadEffect: loads started before it never report.
  int _loadGeneration = 0;

  static std::vector<EffectTemplates> Reserved() {
    std::vector<EffectTemplates> list;
    list.reserve(100);
    return list;
  }
};
