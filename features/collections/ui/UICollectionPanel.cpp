/*
 * Runs the collection window as a switch between two views, paced by the server's category
 * overview. OnShow resets the state, reads the opening arguments and asks for the overview; its
 * answer calls SetShowType, which hides one view and shows the other. A chosen card goes to the
 * contents view directly, while the way back asks for the overview again first. _curShowType
 * guards against showing a view twice, so code that wants a view shown anew has to set it to None
 * beforehand.
 */
#include "features/collections/ui/UICollectionPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/collections/model/CollectionManager.h"
#include "features/collections/ui/UICollectionContentsList.h"
#include "features/collections/ui/UICollectionRegistPopup.h"
#include "features/collections/ui/UICollectionSelect.h"
#include "features/collections/ui/UICollectionStatFilterPopup.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {}  // namespace

// The root is switched off while the tree is put together and gets its former state back at the
// end, so no view becomes active half built.
void UICollectionPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UICollectionPanel>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "Background", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(0.06f));
  // With its centre at -40 and a height of 640 this area runs from -360 to 280; the window runs to
  // 360, so 80 units stay free at the top.
  engine::SceneObject* inner = UiParts::Rect(t, "Root", {1280, 640}, {0, -40});
  panel->_root = inner;
  UICollectionSelect* select = nullptr;
  engine::SceneObject* selectRoot = UiParts::Rect(inner->transform(), "UICollectionSelect", {1280, 640}, {0, 0});
  UICollectionSelect::Build(*selectRoot, select);
  panel->_uiviewUicollectionselect = select;
  UICollectionContentsList* contents = nullptr;
  engine::SceneObject* contentsRoot =
      UiParts::Rect(inner->transform(), "UICollectionContentsList", {1280, 640}, {0, 0});
  UICollectionContentsList::Build(*contentsRoot, contents);
  panel->_uiviewUicollectioncontentslist = contents;
  selectRoot->SetActive(false);
  contentsRoot->SetActive(false);
  root.SetActive(wasActive);
}

void UICollectionPanel::Open(std::vector<std::any> args) {
  UIContentsTopbar::PushContents<UICollectionPanel>(std::move(args));
}

UICollectionPanel::UICollectionPanel() = default;
UICollectionPanel::~UICollectionPanel() = default;

void UICollectionPanel::Init() {
  // Without this guard a second OnShow would add the CategorySelected handler again, and one tap
  // on a card would call OnClickSelect twice.
  if (_isInit) return;
  _isInit = true;
  _curShowType = ShowType::None;
  if (UICollectionSelect* select = _uiviewUicollectionselect.Get()) {
    select->sceneObject()->SetActive(false);
    select->CategorySelected.Add(this, &UICollectionPanel::OnClickSelect);
  }
  if (UICollectionContentsList* contents = _uiviewUicollectioncontentslist.Get()) {
    contents->sceneObject()->SetActive(false);
  }
}

void UICollectionPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) {
  Init();
  sceneObject()->SetActive(true);
  _initShowType = ShowType::None;
  // SetShowType returns early for the type already shown, so a window opened again on the same
  // view would stay empty without this reset.
  _curShowType = ShowType::None;
  _shortCutSortData.reset();
  _shortCutInvenItem.reset();
  if (!paramArray.empty()) {
    // The pointer form of any_cast gives null for another type instead of throwing. The sort key
    // must be held as an int; a wrong type or an unknown key leaves _initShowType at None and the
    // window opens on the categories.
    const int* key = std::any_cast<int>(&paramArray[0]);
    const auto sortRow = key ? GameCollectionSortData::Find(*key) : nullptr;
    if (sortRow) {
      _curSelectedCategoryData = GameCollectionCategoryData::Find(sortRow->category);
      _shortCutSortData = sortRow;
      _initShowType = ShowType::Info;
      if (paramArray.size() > 1) {
        if (const auto* item = std::any_cast<KVNFCopyClass::InvenItem>(&paramArray[1])) _shortCutInvenItem = *item;
      }
    }
  }
  if (param) {
    _param = param;
    param->TitleStr = StringsFace::Text("collection_title");
  }
  const engine::Ref<UICollectionPanel> self(this);
  SendCollectionCategoryList([self] {
    UICollectionPanel* panel = self.Get();
    if (!panel) return;
    // The contents view needs a category row, so a sort whose category was not found falls back to
    // the select view.
    const ShowType first = panel->_initShowType == ShowType::None || !panel->_curSelectedCategoryData
                               ? ShowType::Select
                               : panel->_initShowType;
    panel->SetShowType(first);
    panel->_initShowType = ShowType::None;
  });
}

void UICollectionPanel::SendCollectionCategoryList(std::function<void()> onAnswer) {
  CollectionManager* manager = CollectionManager::Get();
  // Without a manager the callback is dropped, and the window stays on the view it had.
  if (!manager) return;
  manager->SendCollectionCategoryInfo([onAnswer = std::move(onAnswer)](const KVNF::sc_clt_list_res&) {
    if (onAnswer) onAnswer();
  });
}

void UICollectionPanel::SetShowType(ShowType type) {
  if (type == _curShowType) return;
  _curShowType = type;
  UICollectionSelect* select = _uiviewUicollectionselect.Get();
  UICollectionContentsList* contents = _uiviewUicollectioncontentslist.Get();
  if (type == ShowType::Select) {
    if (contents && contents->sceneObject()->activeSelf()) contents->Hide();
    if (select) select->Show();
    if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) {
      bar->SetTitle(StringsFace::Text("collection_title"));
      bar->ShowResourceBar_new(kBuilder, std::string());
    }
    return;
  }
  if (type != ShowType::Info || !contents) return;
  if (select) select->Hide();
  // The arguments go by position: category, then sort, then item. The item is therefore added only
  // when a sort stands before it.
  std::vector<std::any> args;
  const std::string category = _curSelectedCategoryData ? _curSelectedCategoryData->category.str() : std::string();
  args.emplace_back(category);
  if (_shortCutSortData) {
    args.emplace_back(_shortCutSortData->sort.str());
    if (_shortCutInvenItem) args.emplace_back(*_shortCutInvenItem);
  }
  // The short-cut serves one showing; kept, it would open the next chosen card on the old
  // tooltip's sort.
  _shortCutSortData.reset();
  _shortCutInvenItem.reset();
  contents->Show(nullptr, args);
  const engine::Ref<UICollectionPanel> self(this);
  UIContentsTopbar::PushOnlyHideEvent<UICollectionPanel>([self] {
    if (UICollectionPanel* panel = self.Get()) panel->OnClickTopBarBackBtn();
  });
}

void UICollectionPanel::OnClickSelect(const std::shared_ptr<const GameCollectionCategoryData>& row) {
  // The row is stored first because SetShowType reads the category from it.
  _curSelectedCategoryData = row;
  SetShowType(ShowType::Info);
}

void UICollectionPanel::OnClickTopBarBackBtn() {
  const engine::Ref<UICollectionPanel> self(this);
  // The contents view stays up until the answer comes, and the switch then happens in the
  // callback.
  SendCollectionCategoryList([self] {
    if (UICollectionPanel* panel = self.Get()) panel->SetShowType(ShowType::Select);
  });
}

void UICollectionPanel::OnRefresh() {
  if (_root) _root->SetActive(true);
  // None means the overview has not been answered yet, so there is no view to bring back.
  if (_curShowType == ShowType::None) return;
  // The contents view comes again in place: it keeps the sort tab the player
  // chose and asks for that list anew. Showing it from the start would reset
  // the tab and push a second back entry on the top bar, so the back button
  // would need one press more after each reconnect.
  UICollectionContentsList* contents = _uiviewUicollectioncontentslist.Get();
  if (_curShowType == ShowType::Info && contents) {
    contents->sceneObject()->SetActive(true);
    contents->OnRefresh();
    return;
  }
  const ShowType shown = _curShowType;
  // Set to None so that SetShowType does not take the view for one already shown.
  _curShowType = ShowType::None;
  SetShowType(shown);
}

void UICollectionPanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (UICollectionRegistPopup::IsOpened()) UICollectionRegistPopup::CloseAll(true);
  UICollectionStatFilterPopup::HideDefault();
  if (UICollectionContentsList* contents = _uiviewUicollectioncontentslist.Get()) {
    if (contents->sceneObject()->activeSelf()) contents->Hide();
  }
  TooltipsFace::Get().ClearTooltipPosition();
  _param = nullptr;
  // Another instance may be the default one by now, so the release happens only for this panel,
  // and as the last step.
  if (GetDefault() == this) ReleaseDefault();
}
