/*
 * Keeps one pool per kind of piece in a single shared state, together with the loaded templates
 * and a list of the piece objects made. Init loads the templates and then builds the pools, whose
 * factory Make instantiates from those templates. Pop activates a piece and leaves hanging it to
 * the caller; Push resets, detaches and deactivates it before it is pooled again. Clear destroys
 * the objects, releases the templates and drops the pools, after which Init can build everything
 * anew.
 */
#include "actor/presentation/headinfo/MirelActorHeadInfoAssetPool.h"

#include <optional>

#include "actor/presentation/headinfo/HeadInfoPiecePool.h"
#include "actor/presentation/headinfo/UIActorHeadGauge.h"
#include "actor/presentation/headinfo/UIActorHeadGroggy.h"
#include "actor/presentation/headinfo/UIActorHeadInfoIcon.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/presentation/headinfo/UIActorHeadPrivateShop.h"
#include "assets/MirelAddressables.h"
#include "engine/assets/Template.h"
#include "engine/core/ResettingState.h"
#include "engine/core/SceneObject.h"

namespace {

// The pools are null before Init and after Clear, and the other functions test for that.
// releasePool also lists pieces that are lent out, which is how Clear reaches them.
struct PoolState {
  std::vector<engine::Ref<engine::SceneObject>> releasePool;
  std::map<int, engine::Template*> cacheObjects;
  std::unique_ptr<HeadInfoPiecePool<UIActorHeadNickname>> nickname;
  std::unique_ptr<HeadInfoPiecePool<UIActorHeadGauge>> gauge;
  std::unique_ptr<HeadInfoPiecePool<UIActorHeadGroggy>> groggy;
  std::unique_ptr<HeadInfoPiecePool<UIActorHeadPrivateShop>> privateShop;
  std::unique_ptr<HeadInfoPiecePool<UIActorHeadInfoIcon>> infoIcon;
};

PoolState& State() { return engine::ResettingState<PoolState>(); }

// Makes one inactive piece for a pool. Returns null when the template is absent, cannot be
// instantiated or carries no T component.
template <class T>
T* Make(int key) {
  PoolState& s = State();
  const auto it = s.cacheObjects.find(key);
  if (it == s.cacheObjects.end() || !it->second) return nullptr;
  engine::SceneObject* made = it->second->Instantiate(nullptr);
  if (!made) return nullptr;
  made->SetActive(false);
  // Recorded before the component lookup, so that Clear also destroys an object on which no T was
  // found.
  s.releasePool.emplace_back(made);
  return made->GetComponent<T>();
}

// The key picks both the pool size and the template: NICKNAME gives 20 and the first path,
// PRIVATE_SHOP gives 1 and the fourth.
template <class T>
std::unique_ptr<HeadInfoPiecePool<T>> Build(int key) {
  return std::make_unique<HeadInfoPiecePool<T>>(MirelActorHeadInfoAssetPool::kPoolSizes[key],
                                                [key] { return Make<T>(key); });
}

// Maps a piece type to its pool. A new kind needs a specialisation here, a ResetPiece overload,
// its own Build and Clear steps and the explicit instantiations at the end.
template <class T>
HeadInfoPiecePool<T>* PoolOf();
template <>
HeadInfoPiecePool<UIActorHeadNickname>* PoolOf() { return State().nickname.get(); }
template <>
HeadInfoPiecePool<UIActorHeadGauge>* PoolOf() { return State().gauge.get(); }
template <>
HeadInfoPiecePool<UIActorHeadGroggy>* PoolOf() { return State().groggy.get(); }
template <>
HeadInfoPiecePool<UIActorHeadPrivateShop>* PoolOf() { return State().privateShop.get(); }
template <>
HeadInfoPiecePool<UIActorHeadInfoIcon>* PoolOf() { return State().infoIcon.get(); }

// What a piece forgets before another plate takes it.
void ResetPiece(UIActorHeadNickname&) {}
// Unlike the nickname, whose overload clears nothing and whose text is simply overwritten by the
// next plate, the sign has to let go of its actor.
void ResetPiece(UIActorHeadPrivateShop& sign) { sign.SetHasActor(nullptr); }
void ResetPiece(UIActorHeadGauge& gauge) { gauge.Clear(); }
void ResetPiece(UIActorHeadGroggy& groggy) { groggy.Clear(); }
void ResetPiece(UIActorHeadInfoIcon& icon) { icon.Clear(); }

}  // namespace

void MirelActorHeadInfoAssetPool::Init() {
  PoolState& s = State();
  if (IsInit()) return;
  // Templates come first because Make looks them up in cacheObjects while the pools fill their
  // first batches. A template that failed to load stays as a null entry, for which Make returns
  // null.
  for (int key = 0; key < KEY_MAX; ++key) {
    s.cacheObjects[key] = MirelAddressables::LoadAsset<engine::Template>(kTemplatePaths[key]);
  }
  s.nickname = Build<UIActorHeadNickname>(NICKNAME);
  s.gauge = Build<UIActorHeadGauge>(GAUGE);
  s.groggy = Build<UIActorHeadGroggy>(GROGGY);
  s.privateShop = Build<UIActorHeadPrivateShop>(PRIVATE_SHOP);
  s.infoIcon = Build<UIActorHeadInfoIcon>(INFO_ICON);
}

bool MirelActorHeadInfoAssetPool::IsInit() { return State().nickname != nullptr; }

void MirelActorHeadInfoAssetPool::Clear() {
  PoolState& s = State();
  // Objects go in reverse order of making, and before their templates are released. A reference
  // whose object is already gone yields null and is skipped.
  for (auto it = s.releasePool.rbegin(); it != s.releasePool.rend(); ++it) {
    if (engine::SceneObject* object = it->Get()) engine::Object::Destroy(object);
  }
  s.releasePool.clear();
  for (auto& [key, cached] : s.cacheObjects) MirelAddressables::ReleaseAsset(cached);
  s.cacheObjects.clear();
  if (s.nickname) s.nickname->Clear();
  if (s.gauge) s.gauge->Clear();
  if (s.groggy) s.groggy->Clear();
  if (s.privateShop) s.privateShop->Clear();
  if (s.infoIcon) s.infoIcon->Clear();
  // Dropping the nickname pool is what makes IsInit false again, so the next Init does its work.
  s.nickname.reset();
  s.gauge.reset();
  s.groggy.reset();
  s.privateShop.reset();
  s.infoIcon.reset();
}

template <class T>
T* MirelActorHeadInfoAssetPool::Pop() {
  HeadInfoPiecePool<T>* pool = PoolOf<T>();
  T* piece = pool ? pool->Pop() : nullptr;
  if (piece) piece->sceneObject()->SetActive(true);
  return piece;
}

template <class T>
void MirelActorHeadInfoAssetPool::Push(T* value) {
  HeadInfoPiecePool<T>* pool = PoolOf<T>();
  // A second Push of the same piece stops here; pooling it twice could lend one piece to two
  // plates.
  if (!value || (pool && pool->IsPooled(value))) return;
  // A piece going down with its scene is not given back.
  if (value->sceneObject()->IsDestroying()) return;
  ResetPiece(*value);
  // The piece leaves the plate that returned it, and without a parent it can be hung afresh by the
  // next one.
  value->SetParent(nullptr);
  value->sceneObject()->SetActive(false);
  // Without pools (after Clear) the piece has been destroyed with them or
  // goes with its scene.
  if (pool) pool->Push(value);
}

template <class T>
bool MirelActorHeadInfoAssetPool::IsPooled(const T* value) {
  HeadInfoPiecePool<T>* pool = PoolOf<T>();
  return pool && pool->IsPooled(value);
}

// This is the live list, not a copy: Make appends to it and Clear empties it, so iterators into it
// do not survive either.
const std::vector<engine::Ref<engine::SceneObject>>& MirelActorHeadInfoAssetPool::ReleasePool() {
  return State().releasePool;
}

// Null means either that the key has no entry, as before Init, or that its template did not load.
const engine::Template* MirelActorHeadInfoAssetPool::CachedTemplate(Key key) {
  const auto it = State().cacheObjects.find(key);
  return it == State().cacheObjects.end() ? nullptr : it->second;
}

// The member templates are defined in this source, so each kind is instantiated here to match the
// extern declarations in the header; a kind left out would fail to link.
template UIActorHeadNickname* MirelActorHeadInfoAssetPool::Pop<UIActorHeadNickname>();
template UIActorHeadGauge* MirelActorHeadInfoAssetPool::Pop<UIActorHeadGauge>();
template UIActorHeadGroggy* MirelActorHeadInfoAssetPool::Pop<UIActorHeadGroggy>();
template UIActorHeadPrivateShop* MirelActorHeadInfoAssetPool::Pop<UIActorHeadPrivateShop>();
template UIActorHeadInfoIcon* MirelActorHeadInfoAssetPool::Pop<UIActorHeadInfoIcon>();
template void MirelActorHeadInfoAssetPool::Push<UIActorHeadNickname>(UIActorHeadNickname*);
template void MirelActorHeadInfoAssetPool::Push<UIActorHeadGauge>(UIActorHeadGauge*);
template void MirelActorHeadInfoAssetPool::Push<UIActorHeadGroggy>(UIActorHeadGroggy*);
template void MirelActorHeadInfoAssetPool::Push<UIActorHeadPrivateShop>(UIActorHeadPrivateShop*);
template void MirelActorHeadInfoAssetPool::Push<UIActorHeadInfoIcon>(UIActorHeadInfoIcon*);
template bool MirelActorHeadInfoAssetPool::IsPooled<UIActorHeadNickname>(const UIActorHeadNickname*);
template bool MirelActorHeadInfoAssetPool::IsPooled<UIActorHeadGauge>(const UIActorHeadGauge*);
template bool MirelActorHeadInfoAssetPool::IsPooled<UIActorHeadGroggy>(const UIActorHeadGroggy*);
template bool MirelActorHeadInfoAssetPool::IsPooled<UIActorHeadPrivateShop>(const UIActorHeadPrivateShop*);
template bool MirelActorHeadInfoAssetPool::IsPooled<UIActorHeadInfoIcon>(const UIActorHeadInfoIcon*);
