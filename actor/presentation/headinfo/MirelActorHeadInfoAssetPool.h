#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

class UIActorHeadGauge;
class UIActorHeadGroggy;
class UIActorHeadInfoIcon;
class UIActorHeadNickname;
class UIActorHeadPrivateShop;
template <class T>
class HeadInfoPiecePool;
namespace engine {
class SceneObject;
class Template;
}  // namespace engine

// The shared pools of plate pieces, one per kind, made from the five piece
// templates that the asset layer loads. The play scene builds them when it
// starts and they are destroyed when the actors are cleared; plates borrow
// pieces (Pop) and give them back (Push). Between Clear and the next Init no
// piece can be taken. Main thread only.
class MirelActorHeadInfoAssetPool {
 public:
  enum Key { NICKNAME = 0, GAUGE = 1, GROGGY = 2, PRIVATE_SHOP = 3, INFO_ICON = 4, KEY_MAX = 5 };
  static constexpr const char* kTemplatePaths[KEY_MAX] = {
      "GUI/Templates/Common/UIActorHeadNickname.template", "GUI/Templates/Common/UIActorHeadGauge.template",
      "GUI/Templates/Common/UIActorHeadGroggy.template", "GUI/Templates/Common/UIActorHeadPrivateShop.template",
      "GUI/Templates/Common/UIActorHeadInfoIcon.template"};
  static constexpr int kPoolSizes[KEY_MAX] = {20, 10, 5, 1, 1};

  MirelActorHeadInfoAssetPool() = delete;

  // Loads the templates and builds the pools with their first batches. A
  // second Init before Clear does nothing.
  static void Init();
  static void Clear();
  static bool IsInit();

  // A piece of kind T, active; none before Init or when its template did
  // not load.
  template <class T>
  static T* Pop();
  // Resets the piece for its next plate, detaches and deactivates it and
  // pools it; a piece that is already pooled stays as it is.
  template <class T>
  static void Push(T* value);

  // Every piece object the pools have made, in the order made.
  static const std::vector<engine::Ref<engine::SceneObject>>& ReleasePool();
  static const engine::Template* CachedTemplate(Key key);
  template <class T>
  static bool IsPooled(const T* value);
};

extern template UIActorHeadNickname* MirelActorHeadInfoAssetPool::Pop<UIActorHeadNickname>();
extern template UIActorHeadGauge* MirelActorHeadInfoAssetPool::Pop<UIActorHeadGauge>();
extern template UIActorHeadGroggy* MirelActorHeadInfoAssetPool::Pop<UIActorHeadGroggy>();
extern template UIActorHeadPrivateShop* MirelActorHeadInfoAssetPool::Pop<UIActorHeadPrivateShop>();
extern template UIActorHeadInfoIcon* MirelActorHeadInfoAssetPool::Pop<UIActorHeadInfoIcon>();
extern template void MirelActorHeadInfoAssetPool::Push<UIActorHeadNickname>(UIActorHeadNickname*);
extern template void MirelActorHeadInfoAssetPool::Push<UIActorHeadGauge>(UIActorHeadGauge*);
extern template void MirelActorHeadInfoAssetPool::Push<UIActorHeadGroggy>(UIActorHeadGroggy*);
extern template void MirelActorHeadInfoAssetPool::Push<UIActorHeadPrivateShop>(UIActorHeadPrivateShop*);
extern template void MirelActorHeadInfoAssetPool::Push<UIActorHeadInfoIcon>(UIActorHeadInfoIcon*);
extern template bool MirelActorHeadInfoAssetPool::IsPooled<UIActorHeadNickname>(const UIActorHeadNickname*);
extern template bool MirelActorHeadInfoAssetPool::IsPooled<UIActorHeadGauge>(const UIActorHeadGauge*);
extern template bool MirelActorHeadInfoAssetPool::IsPooled<UIActorHeadGroggy>(const UIActorHeadGroggy*);
extern template bool MirelActorHeadInfoAssetPool::IsPooled<UIActorHeadPrivateShop>(const UIActorHeadPrivateShop*);
extern template bool MirelActorHeadInfoAssetPool::IsPooled<UIActorHeadInfoIcon>(const UIActorHeadInfoIcon*);
