/*
 * Asks for the completable quests whenever the view is enabled and shows the answer in a recycling
 * list. The answer replaces _rewards, and the list then asks RefreshList to bind its rows by index
 * into that vector. A row calls Refresh again through the callback it is given, so the view
 * repeats this round until an answer comes back empty. Update separately watches the pointer to
 * decide when a press closes the view.
 */
#include "ui/hud/menu/UIHUDGuideWebViewQuest.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/ReturnQuestCompletableList.h"
#include "ui/hud/menu/UIViewGuideWebViewQuestItem.h"
#include "ui/hud/target/HudPointer.h"

namespace UI::HUD::Menu {

using AlertTutorial::UIViewGuideWebViewQuestItem;

void UIHUDGuideWebViewQuest::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({380, 300});
  root.AddComponent<engine::Image>();
  auto* view = root.AddComponent<UIHUDGuideWebViewQuest>();
  view->_title = UiParts::Rect(root.transform(), "Title", {360, 40})->AddComponent<engine::Text>();
  view->_title->SetSupportRichText(false);
  // Measured from the centre of the 300 high root, the title spans 105 to 145 and the list -140 to
  // 100, which leaves a gap of 5 between them.
  engine::RectTransform::Of(view->_title->sceneObject())->SetAnchoredPosition({0, 125});
  engine::SceneObject* area = UiParts::Rect(root.transform(), "List", {360, 240});
  engine::RectTransform::Of(area)->SetAnchoredPosition({0, -20});
  view->_listView = RecyclingRows::List(*area);
}

void UIHUDGuideWebViewQuest::Awake() {
  _isClosable = true;
  if (engine::Text* title = _title.Get()) title->SetText(StringsFace::Text("alert_tutorial_desc"));
}

void UIHUDGuideWebViewQuest::OnEnable() { Refresh(); }

void UIHUDGuideWebViewQuest::Refresh() {
  KVNF::cs_quest_completable_list_req request;
  request.set_tab(kTab);
  // The callback holds a Ref and tests it, since the answer may come after the view is gone.
  Network::Field::ReturnQuestCompletableList::Send(
      &request, [self = engine::Ref<UIHUDGuideWebViewQuest>(this)](const KVNF::sc_quest_completable_list_res& res) {
        if (self) self->OnList(res);
      });
}

void UIHUDGuideWebViewQuest::OnList(const KVNF::sc_quest_completable_list_res& res) {
  // Replacing the vector ends the life of the entries that rows were bound to, so the Refill below
  // has to follow.
  _rewards.assign(res.list().begin(), res.list().end());
  if (_rewards.empty()) {
    Close();
    return;
  }
  engine::RecyclingListView* list = _listView.Get();
  if (!list) return;
  // Start runs once per view; later answers only refill the list it set up.
  if (!_initListView) {
    _initListView = true;
    RecyclingRows::Start(
        *list, UIViewGuideWebViewQuestItem::kTemplateName,
        [](engine::Transform* parent) { return UIViewGuideWebViewQuestItem::Build(parent); }, 0,
        [self = engine::Ref<UIHUDGuideWebViewQuest>(this)](engine::RecyclingListItem* row, int index) {
          if (self) self->RefreshList(row, index);
        });
  }
  RecyclingRows::Refill(list, static_cast<int>(_rewards.size()), false);
}

void UIHUDGuideWebViewQuest::RefreshList(engine::RecyclingListItem* row, int index) {
  // Guards against an index left over from a longer list.
  if (index < 0 || index >= static_cast<int>(_rewards.size())) return;
  if (auto* item = row->sceneObject()->GetComponent<UIViewGuideWebViewQuestItem>())
    item->Set(index, &_rewards[static_cast<std::size_t>(index)], [self = engine::Ref<UIHUDGuideWebViewQuest>(this)] {
      if (self) self->Refresh();
    });
}

// A press that starts inside keeps the list until its release; while a web
// view is open presses outside leave it too.
void UIHUDGuideWebViewQuest::Update() {
  engine::Vector2 point;
  if (HudPointer::Pressed(point) && HudPointer::Inside(engine::RectTransform::Of(sceneObject()), point)) {
    _isClosable = false;
    return;
  }
  if (!_isClosable) {
    // Returns even when the release re-arms closing, so it takes a new press to close the list.
    if (HudPointer::Released(point)) _isClosable = true;
    return;
  }
  if (PlatformFace::Get().IsWebviewOpened()) return;
  // A press inside has already returned above, so this one is outside.
  if (HudPointer::Pressed(point)) Close();
}

}  // namespace UI::HUD::Menu
