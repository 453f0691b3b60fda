/*
 * Lists the resources of the list table and closes on its button or on a press outside. SetData
 * copies the table's keys, Start launches a routine that builds the scroll list at the end of the
 * frame, and the list calls GetItem to bind a row to a key. Update tests for an outside press;
 * that press and the close button both end in Hide, which plays the sound before closing.
 */
#include "ui/hud/menu/UIWealthInfoPopup.h"

#include <utility>

#include "data/rows/GameUIResourceBarHUDListData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIWealthInfoItem.h"
#include "ui/hud/target/HudPointer.h"
#include "util/EngineEventExtensions.h"

namespace UI::HUD::WealthInfo {

namespace {


// Outside: a press went down this frame, the object is active and the
// press lies outside its rectangle; a missing object is outside.
bool TestsOutside(const engine::SceneObject* object, bool pressed, engine::Vector2 point) {
  if (!object) return true;
  return pressed && object->activeSelf() && !HudPointer::Inside(engine::RectTransform::Of(object), point);
}

}  // namespace

void UIWealthInfoPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({400, 500});
  auto* view = root.AddComponent<UIWealthInfoPopup>();
  engine::SceneObject* touch = UiParts::Rect(root.transform(), "TouchArea", {400, 500});
  touch->AddComponent<engine::Image>();
  view->_touchArea = touch;
  // Title and close on the top line, the list under them.
  view->_titleText = UiParts::Label(touch->transform(), "Title", {300, 50}, {0, 220});
  view->_closeButton = UiParts::Button(touch->transform(), "CloseBtn", {40, 40}, {180, 230});
  engine::SceneObject* scroll = UiParts::Rect(touch->transform(), "Scroll", {380, 400}, {0, -30});
  view->_scrollRect = RecyclingRows::ScrollOver(*scroll, RecyclingRows::Axis::Down);
}

void UIWealthInfoPopup::Awake() { InitControl(); }

void UIWealthInfoPopup::InitControl() {
  // Both Awake and SetData come here; the flag keeps the close button from getting two listeners.
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIWealthInfoPopup> self(this);
  if (engine::Button* close = _closeButton.Get()) close->onClick.Add([self] {
      if (self) self->Hide();
    });
  if (engine::Text* title = _titleText.Get()) title->SetText(StringsFace::Text("comn_Resource_List"));
}

void UIWealthInfoPopup::SetData() {
  InitControl();
  // The keys are read once per popup object; a further call keeps them unless the list is still
  // empty.
  if (!_wealthItemKeyList.empty()) return;
  for (const auto& row : GameUIResourceBarHUDListData::GetCache())
    if (row) _wealthItemKeyList.push_back(row->resource_key);
}

void UIWealthInfoPopup::SetExtraInsideArea(std::vector<engine::Ref<engine::SceneObject>> area) {
  _extraInsideArea = std::move(area);
  _hasExtraInsideArea = true;
}

void UIWealthInfoPopup::Start() { StartRoutine(BuildListAtEndOfFrame()); }

engine::Routine UIWealthInfoPopup::BuildListAtEndOfFrame() {
  co_await engine::EndOfFrame();
  engine::ScrollRect* scroll = _scrollRect.Get();
  // An existing list is kept, so the rows are not built twice.
  if (!scroll || _uiWealthScrollView) co_return;
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  engine::RecyclingListView* list = RecyclingRows::ListOn(*scroll, engine::RecyclingAxis::Arrangement::TopToBottom);
  _uiWealthScrollView = list;
  engine::Ref<UIWealthInfoPopup> self(this);
  RecyclingRows::Start(
      *list, kRowTemplate, [](engine::Transform* parent) { return UIWealthInfoItem::Build(parent, true)->sceneObject(); },
      kRowsUpFront, [self](engine::RecyclingListItem* row, int index) { if (self) self->GetItem(row, index); },
      kRowsUpFront);
  // The row count is taken here and nowhere else, so SetData must have filled the keys by the time
  // this routine resumes.
  RecyclingRows::Refill(list, static_cast<int>(_wealthItemKeyList.size()), true);
}

void UIWealthInfoPopup::GetItem(engine::RecyclingListItem* row, int index) {
  // With two keys only 0 and 1 pass; any other index leaves the row as it is.
  if (index < 0 || index >= static_cast<int>(_wealthItemKeyList.size())) return;
  if (auto* item = dynamic_cast<UIWealthInfoItem*>(row)) item->SetData(_wealthItemKeyList[static_cast<std::size_t>(index)]);
}

void UIWealthInfoPopup::Update() {
  // While such a tutorial plays, a press outside does not close the popup, but the close button
  // still does, as it calls Hide directly.
  if (TutorialsFace::Get().IsPlayingNormal()) return;
  if (IsPressOutside()) Hide();
}

bool UIWealthInfoPopup::IsPressOutside() const {
  engine::Vector2 point;
  const bool pressed = HudPointer::Pressed(point);
  // With the touch area present, no press or a press inside it ends the test here.
  if (!TestsOutside(_touchArea.Get(), pressed, point)) return false;
  if (!_hasExtraInsideArea) return true;
  // Of the extra list, an object not shown counts as outside, as does an
  // empty list.
  for (const engine::Ref<engine::SceneObject>& ref : _extraInsideArea) {
    const engine::SceneObject* object = ref.Get();
    // One shown object under the press is enough to keep the popup open, as when a listed button
    // beside the touch area is pressed. Missing objects are skipped first, since TestsOutside
    // would count them as outside.
    if (object && object->activeInHierarchy() && !TestsOutside(object, pressed, point)) return false;
  }
  return true;
}

void UIWealthInfoPopup::Hide() {
  EngineEventExtensions::Play(UISoundType::PopupClose);
  Close();
}

void UIWealthInfoPopup::OnDisable() {
  _extraInsideArea.clear();
  _hasExtraInsideArea = false;
}

}  // namespace UI::HUD::WealthInfo
