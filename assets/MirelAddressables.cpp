/*
 * Passes static load, clone and scene calls to one shared loader and casts the results to the type
 * the caller wants. The public overloads narrow down to a few private calls that take an asset
 * type and a callback on the base object; the caller's extra value and the cast are packed into
 * that callback. The component side makes sure the loader exists at start, completes requests on
 * each update and destroys the loader at the end. While no loader exists, requests are answered
 * with null or an empty scene.
 */
#include "assets/MirelAddressables.h"

#include "assets/AssetLoaderImpl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/ClientCoreFace.h"
#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace {

constexpr const char* kTag = "MirelAddressables";

}  // namespace

// Defined here because the header only declares AssetLoaderImpl, and the unique_ptr needs the full
// type to delete it.
std::unique_ptr<AssetLoaderImpl> MirelAddressables::_AssetLoader;

// Can be called repeatedly: an existing loader is kept, queued requests included, and after a
// teardown or reset a new one is made. The flag keeps the reset handler from being added a second
// time.
void MirelAddressables::InitAssetLoader() {
  static bool resetHandler = false;
  if (!resetHandler) {
    resetHandler = true;
    // A test's engine reset frees the facade without its teardown; the
    // loader goes with it.
    engine::Engine::AddResetHandler([] { _AssetLoader.reset(); });
  }
  if (!_AssetLoader) _AssetLoader = std::make_unique<AssetLoaderImpl>();
}

IAssetLoader* MirelAddressables::AssetLoader() { return _AssetLoader.get(); }

// Blocking calls pass nullptr and return their own empty result. For the others the callback is
// posted, not run here, so the answer does not arrive inside the request call itself.
bool MirelAddressables::Ready(const AnyResult& onResult) {
  if (_AssetLoader) return true;
  engine::Log::Error(kTag, "no asset loader: InitAssetLoader has not run");
  if (onResult) engine::MainThread::Post([onResult] { onResult(nullptr); });
  return false;
}

SceneInstance MirelAddressables::LoadScene(std::string_view sceneName, engine::LoadSceneMode mode) {
  if (!Ready(nullptr)) return {};
  return SceneInstance{_AssetLoader->LoadScene(sceneName, mode)};
}

void MirelAddressables::LoadSceneAsync(std::string_view sceneName, engine::LoadSceneMode mode, SceneResult onResult) {
  if (!_AssetLoader) {
    // Called only for its log line: Ready can post a callback that takes an object, while this one
    // takes a SceneInstance and is posted separately with an empty one.
    Ready(nullptr);
    if (onResult) engine::MainThread::Post([onResult] { onResult(SceneInstance{}); });
    return;
  }
  _AssetLoader->LoadSceneAsync(sceneName, mode, [onResult = std::move(onResult)](engine::Scene* scene) {
    if (onResult) onResult(SceneInstance{scene});
  });
}

void MirelAddressables::UnloadScene(SceneInstance scene) {
  if (scene.IsEmpty()) return;
  engine::SceneManager::UnloadSceneAsync(scene.Scene.Get());
}

engine::Object* MirelAddressables::InstantiateAs(std::string_view assetPath, engine::AssetType type,
                                                 engine::Transform* parent) {
  if (!Ready(nullptr)) return nullptr;
  return _AssetLoader->Instantiate(assetPath, type, parent);
}

engine::SceneObject* MirelAddressables::Instantiate(std::string_view assetPath) {
  return dynamic_cast<engine::SceneObject*>(InstantiateAs(assetPath, engine::AssetType::Template, nullptr));
}

engine::SceneObject* MirelAddressables::Instantiate(std::string_view assetPath, engine::Transform* parent) {
  return dynamic_cast<engine::SceneObject*>(InstantiateAs(assetPath, engine::AssetType::Template, parent));
}

engine::Asset* MirelAddressables::LoadAssetAs(std::string_view assetPath, engine::AssetType type) {
  if (!Ready(nullptr)) return nullptr;
  return _AssetLoader->LoadAsset(assetPath, type);
}

void MirelAddressables::LoadAssetAsyncAs(int InstanceID, std::string_view assetPath, engine::AssetType type,
                                         AnyResult onResult) {
  if (!Ready(onResult)) return;
  _AssetLoader->LoadAssetAsync(InstanceID, assetPath, type, std::move(onResult));
}

void MirelAddressables::InstantiateAsyncAs(int InstanceID, std::string_view assetPath, engine::AssetType type,
                                           AnyResult onResult) {
  if (!Ready(onResult)) return;
  _AssetLoader->InstantiateAsync(InstanceID, assetPath, type, std::move(onResult));
}

void MirelAddressables::InstantiateAsyncPriority(int InstanceID, std::string_view assetPath, engine::AssetType type,
                                                 bool isHighPriority, AnyResult onResult) {
  if (!Ready(onResult)) return;
  _AssetLoader->InstantiateAsync(InstanceID, assetPath, type, isHighPriority, std::move(onResult));
}

void MirelAddressables::InstantiateAsyncPlaced(int InstanceID, std::string_view assetPath, engine::AssetType type,
                                               engine::Transform* parent, const engine::Vector3& position,
                                               const engine::Quaternion& rotate, AnyResult onResult) {
  if (!Ready(onResult)) return;
  _AssetLoader->InstantiateAsync(InstanceID, assetPath, type, position, rotate, parent, std::move(onResult));
}

// The value moves into the closure and lives as long as the callback does, so the caller need not
// keep it; onResult sees it by const reference. Being held in a std::any, it must be of a copyable
// type.
MirelAddressables::AnyResult MirelAddressables::WithReturn(std::any return_object, ReturnAnyResult onResult) {
  return [ret = std::move(return_object), onResult = std::move(onResult)](engine::Object* o) {
    if (onResult) onResult(ret, o);
  };
}

namespace {

// The caller gets null both for a failed request and for an object that is not a SceneObject.
MirelAddressables::AnyResult AsSceneObject(MirelAddressables::ObjectResult onResult) {
  return [onResult = std::move(onResult)](engine::Object* o) {
    if (onResult) onResult(dynamic_cast<engine::SceneObject*>(o));
  };
}

MirelAddressables::AnyResult AsSceneObject(std::any ret, MirelAddressables::ReturnObjectResult onResult) {
  return [ret = std::move(ret), onResult = std::move(onResult)](engine::Object* o) {
    if (onResult) onResult(ret, dynamic_cast<engine::SceneObject*>(o));
  };
}

}  // namespace

// The callback's parameters decide between this overload and the one with return_object. With a
// lambda taking only the object, a bool in third place is the priority; with a lambda taking a
// value and the object, the same bool becomes the return_object and no priority is passed.
void MirelAddressables::InstantiateAsync(int InstanceID, std::string_view assetPath, bool isHighPriority,
                                         ObjectResult onResult) {
  InstantiateAsyncPriority(InstanceID, assetPath, engine::AssetType::Template, isHighPriority,
                           AsSceneObject(std::move(onResult)));
}

void MirelAddressables::InstantiateAsync(int InstanceID, std::string_view assetPath, ObjectResult onResult) {
  InstantiateAsyncAs(InstanceID, assetPath, engine::AssetType::Template, AsSceneObject(std::move(onResult)));
}

void MirelAddressables::InstantiateAsync(int InstanceID, std::string_view assetPath, std::any return_object,
                                         ReturnObjectResult onResult) {
  InstantiateAsyncAs(InstanceID, assetPath, engine::AssetType::Template,
                     AsSceneObject(std::move(return_object), std::move(onResult)));
}

void MirelAddressables::InstantiateAsync(int InstanceID, std::string_view assetPath, engine::Transform* parent,
                                         const engine::Vector3& position, const engine::Quaternion& rotate,
                                         std::any return_object, ReturnObjectResult onResult) {
  InstantiateAsyncPlaced(InstanceID, assetPath, engine::AssetType::Template, parent, position, rotate,
                         AsSceneObject(std::move(return_object), std::move(onResult)));
}

// Destroys the clone but does not itself drop requests made under its id; that is the job of
// OnDestroySceneObject.
void MirelAddressables::ReleaseInstance(engine::SceneObject* instance) {
  if (instance) engine::Object::Destroy(instance);
}

void MirelAddressables::ReleaseInstance(engine::SceneObject* instance, float t) {
  if (instance) engine::Object::Destroy(instance, t);
}

// Without a loader there is no queue left to cancel in, so objects destroyed after the facade's
// teardown pass through here without effect.
void MirelAddressables::OnDestroySceneObject(int InstanceID) {
  if (_AssetLoader) _AssetLoader->RemoveInstanceID(InstanceID);
}

void MirelAddressables::OnDestroySceneObject(engine::SceneObject* go) {
  if (go) OnDestroySceneObject(go->GetInstanceID());
}

void MirelAddressables::Start() {
  // Has to come first, as the next line uses the loader without a check. Outside launcher mode no
  // pump is started here, though Update still runs the completion stage.
  InitAssetLoader();
  if (ClientCoreFace::Get().isLauncherMode()) StartRoutine(_AssetLoader->UpdateAssetLoader());
}

void MirelAddressables::Update() {
  if (_AssetLoader) _AssetLoader->UpdateCompletedQueue();
}

void MirelAddressables::OnDestroy() {
  if (_AssetLoader) {
    // Stop comes before the reset because it needs the loader alive to end the pump and drop the
    // queue. From then on the null pointer makes Ready refuse new requests.
    _AssetLoader->Stop();
    _AssetLoader.reset();
  }
  Singleton<MirelAddressables>::OnDestroy();
}
