#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/book/UIPictorialItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Image;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// The right side of the pictorial book: the entries of the shown group or
// floor and its pictorial points. In tower mode two horizontal lists (field
// and tower monsters), otherwise one vertical list of item or servant
// entries; the tab controllers fill them through binders. A fill with no
// entries empties its list, and points of 0/0 show as such, so that nothing
// of the group shown before stays.
class UIPictorialPanel : public UIWindow {
 public:
  using Binder = std::function<void(int index, UIPictorialItem* cell)>;
  using List = UICommonScrollView<UIPictorialItem>;
  static constexpr int kPointItemKey = 115;
  static UIPictorialPanel* Build(engine::Transform* parent);

  engine::Ref<engine::ScrollRect> ScrollMonsterRectCollectionList;
  engine::Ref<engine::ScrollRect> ScrollRectTowerCollectionList;
  engine::Ref<engine::ScrollRect> ScrollRectCommonCollectionList;
  std::array<engine::Ref<engine::SceneObject>, 3> cellTemplates_;
  engine::Ref<engine::SceneObject> _PanelPpPoint;
  engine::Ref<engine::Image> ImagePpIcon;  // the pictorial-point item's icon
  engine::Ref<engine::RichTextLabel> TextPpTitle;
  engine::Ref<engine::RichTextLabel> TextPpAmount;
  engine::Ref<engine::SceneObject> eff_collectionboard_pointup;
  engine::Ref<engine::RichTextLabel> FieldNameText;
  engine::Ref<engine::RichTextLabel> TowerNameText;
  engine::Ref<engine::SceneObject> MonsterInfo;
  engine::Ref<engine::SceneObject> CommonInfo;

  void Show(bool bShowTower);
  void Hide() { sceneObject()->SetActive(false); }
  bool IsShow() const { return sceneObject()->activeInHierarchy(); }
  void MakeList(int count, Binder binder) { Fill(0, count, std::move(binder)); }
  void MakeTowerMonsterList(int count, Binder binder) { Fill(1, count, std::move(binder)); }
  void MakeCommonList(int count, Binder binder) { Fill(2, count, std::move(binder)); }
  UIPictorialItem* GetCollectionItemBy(int index) { return Cell(0, index); }
  UIPictorialItem* GetTowerCollectionItem(int index) { return Cell(1, index); }
  UIPictorialItem* GetCommonCollectionItemBy(int index) { return Cell(2, index); }
  int Count(int list) const;
  void SetData(int pointCur, int pointMax);
  void SetDataDiff(int diff) { SetData(_pointCur + diff, _pointMax); }
  // A copy of the point effect, gone after lifeTime seconds.
  engine::SceneObject* PlayEffect(float lifeTime);
  void ShowScrollView();
  bool IsTower() const { return _bIsTower; }
  bool IsListsMade() const { return _uiCommonCollectionScrollView != nullptr; }

 protected:
  void Awake() override;
  // Gives the pictures it shows back.
  void OnDestroy() override;
  // Routines end with the object's disabling: a start-up not run yet is
  // started again by the next Show.
  void OnDisable() override { startUpPending_ = false; }

 private:
  void InitControl();
  engine::Routine StartUp();
  void Fill(int list, int count, Binder binder);
  UIPictorialItem* Cell(int list, int index) { return Slot(list) ? Slot(list)->Get(index) : nullptr; }
  // The list and its binder by number: 0 field monsters, 1 tower monsters,
  // 2 items and servants.
  std::unique_ptr<List>& ListSlot(int list);
  List* Slot(int list) const;
  Binder& BinderSlot(int list);

  std::unique_ptr<List> _uiCollectionScrollView, _uiTowerCollectionScrollView, _uiCommonCollectionScrollView;
  Binder _onUpdateCollectionListItemListener, _onUpdateTowerCollectionListItemListener,
      _onUpdateCommonCollectionListItemListener;
  int _pointCur = 0;
  int _pointMax = 0;
  bool _bIsTower = false;
  bool _isInit = false;
  bool startUpPending_ = false;
};
