#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/collections/model/CollectionSlotRule.h"
#include "features/collections/model/CollectionSummonInfo.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// One place of a collection card: the item or servant it asks for, a dim
// overlay while it is free, the collected mark once registered, and a red
// dot when an owned candidate fits. A tap on a free item place with
// candidates opens the registration popup (a skin place registers at
// once); a free servant place with candidates registers at once; any other
// tap shows what the place asks for: the item's tooltip with its exchange
// short-cut, or the servant's pictorial popup.
class UICollectionInfoBoardCollectionItem : public engine::Behaviour {
 public:
  using Candidates = std::vector<CollectionSlotRule::Candidate>;

  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _itemIcon, _servantIcon, _redDot, _disabled, _collected;
  engine::Ref<engine::Button> _button;

  void SetCollectionItem(std::int32_t collectionKey, std::int32_t order, bool isCollected, bool isHaveRegistItem,
                         const KVNFCopyClass::InvenItem& collectionInvenItem, const Candidates* haveRegistItemInfo,
                         std::function<void()> refreshCallback);
  void SetCollectionSummon(std::int32_t collectionKey, std::int32_t order, bool isCollected, bool isHaveRegistItem,
                           const CollectionSummonInfo& collectionSummonInfo, std::function<void()> refreshCallback);
  bool GetCollectedState() const { return _isCollected; }
  bool HasRegistItem() const { return _isHaveRegistItem; }
  std::int32_t Order() const { return _order; }
  void OnClick();

  static constexpr int kExchangeShortCut = 2;  // the tooltip's exchange short-cut button

 private:
  void SetIconState();
  void OnClickItem();
  void OnClickServant();
  void OpenItemTooltip();
  void OpenServantPopup();
  void SetServantIconSelected(bool selected);

  bool _servantIconBuilt = false;

  std::int32_t _collectionKey = 0;
  std::int32_t _order = 0;
  bool _isHaveRegistItem = false;
  bool _isCollected = false;
  std::int32_t _actorKey = 0;
  std::optional<KVNFCopyClass::InvenItem> _invenItem;
  const Candidates* _haveRegistItemInfo = nullptr;
  std::function<void()> _refreshEvent;
};
