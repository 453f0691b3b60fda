#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/collections/ui/UICollectionInfoBoardCollectionItem.h"
#include "ui/framework/UICommonScrollView.h"

class CollectionInfo;
class UICollectionInfoBoard;
namespace engine {
class Button;
class Image;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// One card of the info board: a collection's title, the stat it grants, a
// favourite mark, its completed state, the time left of a limited one and
// a row of its places. The card builds each free place's candidates when
// it is bound (CollectionSlotRule); the favourite mark changes only when
// the server's answer changed the model and the card is bound again.
class UICollectionInfoBoardCollection : public engine::Behaviour {
 public:
  using FavoriteEvent = std::function<void(std::int32_t key)>;
  using FinishEvent = std::function<void(CollectionInfo& collection)>;

  static engine::SceneObject* Build(engine::Transform* parent);
  // The text of the time left (days, hours and minutes, minutes, seconds).
  static std::string RemainText(double seconds);

  engine::Ref<engine::Image> _imageBackground;
  engine::Ref<engine::Button> _toggleFavorite;
  engine::Ref<engine::RichTextLabel> _textTitle, _textFavorite, _textComplete, _textTimer, _textStatTitle,
      _textStatValue;
  engine::Ref<engine::SceneObject> _completeGroup, _timerGroup;
  // Where the item tooltips of the card's slots open.
  engine::Ref<engine::SceneObject> _tooltipAnchor;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<UICollectionInfoBoardCollectionItem> _cellTemplate;

  UICollectionInfoBoardCollection();
  ~UICollectionInfoBoardCollection() override;

  void SetCollection(UICollectionInfoBoard* board, std::shared_ptr<CollectionInfo> collection,
                     FavoriteEvent onClickFavorite, FinishEvent onFinishTime);
  const std::shared_ptr<CollectionInfo>& Info() const { return _info; }
  UICollectionInfoBoardCollectionItem* GetInvenItemTransformByOrder(int order);
  void OnClickFavorite();
  void StopEventTimer();
  const UICollectionInfoBoardCollectionItem::Candidates* CandidatesOf(int order) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetRegistItemList();
  void SetCompletedState();
  void SetEventTimer();
  void BindSlot(int index, UICollectionInfoBoardCollectionItem* cell);
  const std::string& TimerKey();

  UICollectionInfoBoard* _board = nullptr;
  std::shared_ptr<CollectionInfo> _info;
  FavoriteEvent EventOnClickFavorite;
  FinishEvent EventFinishTime;
  std::map<int, UICollectionInfoBoardCollectionItem::Candidates> _registableItemDic;
  std::unique_ptr<UICommonScrollView<UICollectionInfoBoardCollectionItem>> _scrollView;
  std::string TIMER_HASH;
};
