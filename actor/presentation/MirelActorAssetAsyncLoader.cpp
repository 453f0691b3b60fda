/*
 * Takes model requests through two stages, queued and sent, and matches every answer from
 * MirelAddressables to its request by loadUniqueGuid. A push puts the request in a sorted vector;
 * one coroutine for base models and one for parts take requests from there, file them as sent and
 * ask for the instances. The answer arrives in a callback and is reported only while the sent
 * entry still exists, so removing that entry is enough to withdraw a request under way. An
 * instance that comes back for a withdrawn request is given back with ReleaseInstance.
 */
#include "actor/presentation/MirelActorAssetAsyncLoader.h"

#include <algorithm>
#include <any>

#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/ModelLoadOrder.h"
#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

// Reads the model's scene object, so callers check HasLiveModel first.
int RequesterOf(const MirelModelAssets& model) { return model.sceneObject()->GetInstanceID(); }

// Turns the three-way Compare into the strict less-than std::sort needs: equal requests give 0 and
// so false. Equal requests may change places, as std::sort is not stable.
template <class T>
void SortByLoadOrder(std::vector<T>& queue) {
  std::sort(queue.begin(), queue.end(), [](const T& x, const T& y) { return ModelLoadOrder::Compare(x, y) < 0; });
}

}  // namespace

// Each handle is tested first, so a second call does not add a second routine, which would send
// two base models a frame.
void MirelActorAssetAsyncLoader::Start() {
  if (MirelHelper::isApplicationQuit) return;
  if (!updateBaseFunc) updateBaseFunc = StartRoutine(UpdateModelLoad());
  if (!updatePartsFunc) updatePartsFunc = StartRoutine(UpdatePartsModelLoad());
}

void MirelActorAssetAsyncLoader::OnDestroy() {
  Clear();
  Singleton<MirelActorAssetAsyncLoader>::OnDestroy();
}

void MirelActorAssetAsyncLoader::OnApplicationQuit() {
  // Set before clearing, so Start refuses to bring the routines back while the flag stands.
  MirelHelper::isApplicationQuit = true;
  Clear();
}

// Drops queued and sent requests without calling their callbacks. The handles are emptied so that
// Start can start the routines again; answers still under way find no sent entry and their
// instances are released.
void MirelActorAssetAsyncLoader::Clear() {
  StopRoutine(updateBaseFunc);
  StopRoutine(updatePartsFunc);
  updateBaseFunc = {};
  updatePartsFunc = {};
  lstBaseModelLoadingInfos.clear();
  lstBaseModel.clear();
  dicPartsModelLoadingInfos.clear();
  lstPartsModel.clear();
}

// ---- base models ----

void MirelActorAssetAsyncLoader::PushModelLoad(ModelLoadInfo loadInfo) {
  lstBaseModel.push_back(std::move(loadInfo));
  // Sorting happens on a push only. SendNextBase takes the front as it stands, so the order is as
  // old as the last push.
  SortByLoadOrder(lstBaseModel);
}

// The request sits in one list or the other depending on whether SendNextBase has reached it, so
// both are searched. An unknown id changes nothing.
void MirelActorAssetAsyncLoader::PopBaseModelLoad(std::int64_t id) {
  auto same = [id](const ModelLoadInfo& info) { return info.loadUniqueGuid == id; };
  std::erase_if(lstBaseModel, same);
  std::erase_if(lstBaseModelLoadingInfos, same);
}

engine::Routine MirelActorAssetAsyncLoader::UpdateModelLoad() {
  for (;;) {
    SendNextBase();
    co_await engine::NextFrame();
  }
}

bool MirelActorAssetAsyncLoader::SendNextBase() {
  while (!lstBaseModel.empty()) {
    ModelLoadInfo request = std::move(lstBaseModel.front());
    lstBaseModel.erase(lstBaseModel.begin());
    // Filed as sent before InstantiateAsync is called, so even an answer given during that call
    // would find its entry.
    lstBaseModelLoadingInfos.push_back(request);
    // A request whose model went stays sent until its owner withdraws it
    // and does not use up the frame.
    if (!request.HasLiveModel()) continue;
    MirelModelAssets& model = *request.gameModel.Get();
    engine::Ref<MirelActorAssetAsyncLoader> self(this);
    // The request travels along as a copy and comes back with the answer. The callback holds a Ref
    // because the loader may be destroyed before the answer; the instance is then released in the
    // else branch.
    MirelAddressables::InstantiateAsync(
        RequesterOf(model), request.modelTemplate + ".template", model.transform(), engine::Vector3(0, 0, 0),
        engine::Quaternion::Identity(), std::any(request),
        [self](const std::any& returned, engine::SceneObject* newObject) {
          const ModelLoadInfo* info = std::any_cast<ModelLoadInfo>(&returned);
          if (MirelActorAssetAsyncLoader* loader = self.Get(); loader && info) {
            loader->OnBaseAnswer(*info, newObject);
          } else if (newObject) {
            MirelAddressables::ReleaseInstance(newObject);
          }
        });
    return true;
  }
  return false;
}

void MirelActorAssetAsyncLoader::OnBaseAnswer(const ModelLoadInfo& answer, engine::SceneObject* newObject) {
  const auto it = std::find_if(lstBaseModelLoadingInfos.begin(), lstBaseModelLoadingInfos.end(),
                               [&](const ModelLoadInfo& info) { return info.loadUniqueGuid == answer.loadUniqueGuid; });
  if (it == lstBaseModelLoadingInfos.end()) {
    if (newObject) MirelAddressables::ReleaseInstance(newObject);
    return;
  }
  // Moved out and erased before onFinishEvent runs, so the callback may push or withdraw requests
  // without upsetting an iterator still in use.
  ModelLoadInfo request = std::move(*it);
  lstBaseModelLoadingInfos.erase(it);
  if (!request.HasLiveModel() || !newObject) {
    // A model that went takes no instance.
    if (newObject) MirelAddressables::ReleaseInstance(newObject);
    return;
  }
  if (!request.onFinishEvent) return;
  request.onFinishEvent(request.LoadedResult(newObject));
}

// ---- parts ----

void MirelActorAssetAsyncLoader::PushPartsModelLoad(const std::vector<ModelLoadInfo>& loadInfo,
                                                    MirelModelAssets* hasModel, std::int64_t loadUniqueGuid,
                                                    PartsModelLoadInfo::OnLoadedOneParts onLoadedOneParts,
                                                    std::function<void()> onFinishLoadParts) {
  PartsModelLoadInfo request;
  request.lstModelLoadInfo = loadInfo;
  request.onLoadedOneParts = std::move(onLoadedOneParts);
  request.onFinishLoadParts = std::move(onFinishLoadParts);
  request.gameModel = hasModel;
  request.loadUniqueGuid = loadUniqueGuid;
  // One answer is expected for each part. OnPartAnswer counts down, so three parts go 3, 2, 1, 0
  // and the finish callback runs at 0.
  request.loadRemainCount = static_cast<int>(loadInfo.size());
  lstPartsModel.push_back(std::move(request));
  SortByLoadOrder(lstPartsModel);
}

void MirelActorAssetAsyncLoader::PopPartsModelLoad(std::int64_t id) {
  // Walks from the back: erase returns the position after the removed element, and the next --it
  // steps to the one before it, so no entry is skipped.
  for (auto it = lstPartsModel.end(); it != lstPartsModel.begin();) {
    --it;
    if (it->loadUniqueGuid == id) it = lstPartsModel.erase(it);
  }
  dicPartsModelLoadingInfos.erase(id);
}

engine::Routine MirelActorAssetAsyncLoader::UpdatePartsModelLoad() {
  for (;;) {
    while (!lstPartsModel.empty()) {
      PartsModelLoadInfo request = std::move(lstPartsModel.front());
      lstPartsModel.erase(lstPartsModel.begin());
      const std::int64_t id = request.loadUniqueGuid;
      // Filed under its id before sending, since OnPartAnswer looks it up there. References into a
      // std::map stay valid when other entries come and go.
      auto [it, added] = dicPartsModelLoadingInfos.insert_or_assign(id, std::move(request));
      SendParts(it->second);
    }
    co_await engine::NextFrame();
  }
}

void MirelActorAssetAsyncLoader::SendParts(PartsModelLoadInfo& request) {
  const std::int64_t id = request.loadUniqueGuid;
  const std::vector<ModelLoadInfo> parts = request.lstModelLoadInfo;
  for (const ModelLoadInfo& part : parts) {
    // One model that went drops the whole request: parts already sent find no entry when they
    // answer and are released, and onFinishLoadParts is not called.
    if (!part.HasLiveModel()) {
      request.loadRemainCount = -1;
      dicPartsModelLoadingInfos.erase(id);
      return;
    }
    MirelModelAssets& model = *part.gameModel.Get();
    engine::Transform* parent = model.ModelAssetBundle().partsRootTransform();
    engine::Ref<MirelActorAssetAsyncLoader> self(this);
    MirelAddressables::InstantiateAsync(
        RequesterOf(model), part.modelTemplate + ".template", parent ? parent : model.transform(),
        engine::Vector3(0, 0, 0), engine::Quaternion::Identity(), std::any(part),
        [self, id](const std::any& returned, engine::SceneObject* newObject) {
          const ModelLoadInfo* info = std::any_cast<ModelLoadInfo>(&returned);
          if (MirelActorAssetAsyncLoader* loader = self.Get(); loader && info) {
            loader->OnPartAnswer(id, *info, newObject);
          } else if (newObject) {
            MirelAddressables::ReleaseInstance(newObject);
          }
        });
  }
}

void MirelActorAssetAsyncLoader::OnPartAnswer(std::int64_t id, const ModelLoadInfo& part, engine::SceneObject* newObject) {
  const auto it = dicPartsModelLoadingInfos.find(id);
  // A withdrawn request takes no more parts and never finishes.
  if (it == dicPartsModelLoadingInfos.end()) {
    if (newObject) MirelAddressables::ReleaseInstance(newObject);
    return;
  }
  PartsModelLoadInfo& request = it->second;
  // Counted even when no object came, so a part that fails to load does not hold the request open.
  --request.loadRemainCount;
  if (newObject) {
    newObject->SetActive(true);
    if (request.onLoadedOneParts) request.onLoadedOneParts(newObject, part);
  }
  // Looked up again because onLoadedOneParts may have withdrawn the request, which would leave the
  // first iterator and the reference dangling.
  const auto again = dicPartsModelLoadingInfos.find(id);
  if (again == dicPartsModelLoadingInfos.end() || again->second.loadRemainCount != 0) return;
  // The callback is moved out and the entry erased first, so finish can file a new request under
  // the same id without losing it to this erase.
  std::function<void()> finish = std::move(again->second.onFinishLoadParts);
  dicPartsModelLoadingInfos.erase(again);
  if (finish) finish();
}
