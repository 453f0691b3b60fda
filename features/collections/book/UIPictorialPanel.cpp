/*
 * Builds the board that shows the book's entries and points, and feeds its three lists through
 * binders supplied by callers. Awake sets the fixed texts and the icon and starts a routine that
 * makes the lists at the end of the frame; Show starts that routine again if it was cut short.
 * Fill stores a binder and then sizes the list, whose cells reach the binder through a closure
 * made in StartUp. One list number, 0 to 2, selects the cell template, the list and the binder, so
 * all three must keep the same order.
 */
#include "features/collections/book/UIPictorialPanel.h"

#include <functional>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/collections/book/PictorialBookParts.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"

namespace {

// Makes a scroll area together with the cell its list is later built from. That cell sits inside
// the content but is switched off, so it does not appear as an entry; the Ref handed out lets
// StartUp find it again.
engine::ScrollRect* ListArea(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                             bool horizontal, engine::Ref<engine::SceneObject>& cellTemplate) {
  engine::Transform* content = nullptr;
  engine::ScrollRect* area =
      UiParts::ListArea(parent, name, size, at, (horizontal ? UiParts::Flow::Right : UiParts::Flow::Down), &content,
                        UiParts::ViewportFit::Stretched);
  engine::SceneObject* cell = UIPictorialItem::Build(content);
  cell->SetActive(false);
  cellTemplate = cell;
  return area;
}
}  // namespace

UIPictorialPanel* UIPictorialPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "PanelCollection", {900, 560}, {170, -20});
  // Awake runs once the parts are in place.
  root->SetActive(false);
  auto* board = root->AddComponent<UIPictorialPanel>();
  engine::Transform* t = root->transform();
  engine::SceneObject* monsters = UiParts::Rect(t, "MonsterInfo", {900, 500}, {0, -20});
  board->MonsterInfo = monsters;
  board->FieldNameText = UiParts::RichLabel(monsters->transform(), "FieldNameText", {300, 36}, {-300, 230}, 22);
  board->ScrollMonsterRectCollectionList = ListArea(monsters->transform(), "ScrollMonsterRectCollectionList",
                                                    {880, 210}, {0, 110}, true, board->cellTemplates_[0]);
  board->TowerNameText = UiParts::RichLabel(monsters->transform(), "TowerNameText", {300, 36}, {-300, -10}, 22);
  board->ScrollRectTowerCollectionList = ListArea(monsters->transform(), "ScrollRectTowerCollectionList",
                                                  {880, 210}, {0, -130}, true, board->cellTemplates_[1]);
  engine::SceneObject* common = UiParts::Rect(t, "CommonInfo", {900, 500}, {0, -20});
  board->CommonInfo = common;
  board->ScrollRectCommonCollectionList = ListArea(common->transform(), "ScrollRectCommonCollectionList",
                                                   {880, 480}, {0, 0}, false, board->cellTemplates_[2]);
  engine::SceneObject* points = UiParts::Rect(t, "PanelPpPoint", {400, 44}, {240, 255});
  board->_PanelPpPoint = points;
  board->ImagePpIcon =
      UiParts::Panel(points->transform(), "ImagePpIcon", {36, 36}, {-170, 0}, UITheme::BlueGreyPanel(0.5f));
  board->TextPpTitle = UiParts::RichLabel(points->transform(), "TextPpTitle", {180, 40}, {-50, 0}, 20);
  board->TextPpAmount = UiParts::RichLabel(points->transform(), "TextPpAmount", {150, 40}, {120, 0}, 20);
  // Serves as the pattern for PlayEffect, which reads its parent from it. InitControl hides it,
  // and it stays hidden while copies are shown.
  engine::Image* effect = UiParts::Panel(points->transform(), "eff_collectionboard_pointup", {400, 44}, {0, 0},
                                         UITheme::BlueGreyPanel(0.9f));
  board->eff_collectionboard_pointup = effect->sceneObject();
  root->SetActive(true);
  return board;
}

void UIPictorialPanel::Awake() {
  InitControl();
  // Set before the routine starts, so that a Show in the same frame does not start a second one.
  startUpPending_ = true;
  StartRoutine(StartUp());
}

void UIPictorialPanel::InitControl() {
  // Both Awake and Show call this, and whichever comes first does the work. The flag also keeps a
  // later Show from blanking the points text again.
  if (_isInit) return;
  _isInit = true;
  if (const auto point = GameItemData::Find(kPointItemKey)) {
    PictorialBookParts::LoadSpriteInto(GetInstanceID(), ResourcePathExtensions::GetItemIconPath(*point), ImagePpIcon);
  }
  UiParts::Write(FieldNameText.Get(), "comn_field");
  UiParts::Write(TowerNameText.Get(), "comn_tower");
  UiParts::Write(TextPpTitle.Get(), "pictorialUI_config_16");
  UiParts::SetText(TextPpAmount.Get(), "");
  if (engine::SceneObject* points = _PanelPpPoint.Get()) points->SetActive(true);
  if (engine::SceneObject* effect = eff_collectionboard_pointup.Get()) effect->SetActive(false);
}

engine::Routine UIPictorialPanel::StartUp() {
  // Awake returns while the routine waits here, so a freshly built board has no lists yet.
  // IsListsMade tells callers when a fill can take effect.
  co_await engine::EndOfFrame();
  startUpPending_ = false;
  if (IsListsMade()) co_return;
  // The order matches the list numbers used by ListSlot, Slot and BinderSlot.
  const engine::Ref<engine::ScrollRect> areas[3] = {ScrollMonsterRectCollectionList, ScrollRectTowerCollectionList,
                                                    ScrollRectCommonCollectionList};
  engine::Ref<UIPictorialPanel> self(this);
  for (int i = 0; i < 3; ++i) {
    if (!areas[i] || !cellTemplates_[static_cast<std::size_t>(i)]) continue;
    // The binder is looked up at each call instead of being captured, so Fill can swap it without
    // remaking the list. An empty binder leaves the cell as it is, and the Ref covers a board that
    // is already gone.
    const std::function<void(int, UIPictorialItem*)> bind = [self, i](int index, UIPictorialItem* cell) {
      UIPictorialPanel* board = self.Get();
      if (board && cell && board->BinderSlot(i)) board->BinderSlot(i)(index, cell);
    };
    engine::SceneObject* cellTemplate = cellTemplates_[static_cast<std::size_t>(i)].Get();
    ListSlot(i) = i < 2 ? RecyclingRows::Horizontal<UIPictorialItem>(areas[i].Get(), cellTemplate, bind,
                                                                     {.measureCorners = true})
                        : RecyclingRows::Vertical<UIPictorialItem>(areas[i].Get(), cellTemplate, bind,
                                                                   {.measureCorners = true});
  }
  // Applies the mode last asked for, which may have changed while the routine was waiting.
  if (sceneObject()->activeSelf()) Show(_bIsTower);
}

// Returns the owning pointer by reference so that StartUp can put a new list in it; Slot gives
// plain access instead. In all three lookups a number other than 0 or 1 means the common list.
std::unique_ptr<UIPictorialPanel::List>& UIPictorialPanel::ListSlot(int list) {
  if (list == 0) return _uiCollectionScrollView;
  return list == 1 ? _uiTowerCollectionScrollView : _uiCommonCollectionScrollView;
}

UIPictorialPanel::List* UIPictorialPanel::Slot(int list) const {
  if (list == 0) return _uiCollectionScrollView.get();
  return list == 1 ? _uiTowerCollectionScrollView.get() : _uiCommonCollectionScrollView.get();
}

UIPictorialPanel::Binder& UIPictorialPanel::BinderSlot(int list) {
  if (list == 0) return _onUpdateCollectionListItemListener;
  return list == 1 ? _onUpdateTowerCollectionListItemListener : _onUpdateCommonCollectionListItemListener;
}

void UIPictorialPanel::Show(bool bShowTower) {
  InitControl();
  // The object has to be active before a routine starts, because disabling ends its routines. If
  // this is the first activation, Awake runs here and sets startUpPending_, so the check below
  // does not start a second routine.
  sceneObject()->SetActive(true);
  // Hidden before its first frame ended, the board makes its lists now.
  if (!IsListsMade() && !startUpPending_) {
    startUpPending_ = true;
    StartRoutine(StartUp());
  }
  _bIsTower = bShowTower;
  ShowScrollView();
}

void UIPictorialPanel::ShowScrollView() {
  if (engine::SceneObject* monsters = MonsterInfo.Get()) monsters->SetActive(_bIsTower);
  if (engine::SceneObject* common = CommonInfo.Get()) common->SetActive(!_bIsTower);
}

void UIPictorialPanel::Fill(int list, int count, Binder binder) {
  // Before StartUp has made the list, neither the count nor the binder is kept, so the caller has
  // to fill again later. Only the switch between the two views still happens.
  if (List* target = Slot(list)) {
    // Stored before MakeList, because the cells' closure reads this slot and would otherwise draw
    // new entries with the previous group's binder.
    BinderSlot(list) = std::move(binder);
    // An empty fill clears the list: the previous group's cells must not
    // stay to be tapped.
    target->MakeList(count > 0 ? count : 0);
    if (count > 0) target->ResizeViewPort();
  }
  ShowScrollView();
}

int UIPictorialPanel::Count(int list) const {
  const List* l = Slot(list);
  return l ? l->GetItemTotalCount() : 0;
}

void UIPictorialPanel::SetData(int pointCur, int pointMax) {
  // A reply that carries no points (a slot's list) leaves the group's shown.
  if (pointCur == 0 && pointMax == 0) return;
  // Remembered for SetDataDiff, which adds to the last accepted points: after 40 of 100, a
  // difference of 5 shows "45 / 100".
  _pointCur = pointCur;
  _pointMax = pointMax;
  UiParts::SetText(TextPpAmount.Get(), CompositeFormat::Format("{0} / {1}", {pointCur, pointMax}));
}

engine::SceneObject* UIPictorialPanel::PlayEffect(float lifeTime) {
  engine::SceneObject* effect = eff_collectionboard_pointup.Get();
  if (!effect) return nullptr;
  engine::Transform* parent = effect->transform()->parent();
  // A new panel is built beside the pattern with the same size, position and colour, so a change
  // to the look in Build has to be repeated here. Each call makes its own panel, so effects may
  // overlap.
  engine::SceneObject* copy =
      UiParts::Panel(parent, "eff_collectionboard_pointup(Clone)", {400, 44}, {0, 0}, UITheme::BlueGreyPanel(0.9f))
          ->sceneObject();
  copy->SetActive(true);
  // Destruction is delayed, so the returned pointer is good only for lifeTime seconds; a caller
  // that keeps it longer needs a Ref.
  engine::Object::Destroy(copy, lifeTime);
  return copy;
}

void UIPictorialPanel::OnDestroy() {
  // Pairs with the LoadSpriteInto call in InitControl and runs before the base class's own
  // clean-up.
  PictorialBookParts::ReleaseSprite(ImagePpIcon);
  UIWindow::OnDestroy();
}
