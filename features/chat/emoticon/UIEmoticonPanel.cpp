/*
 * Fills the emoticon picker from static data, keeps the player's bookmarks in local prefs, and
 * shows or hides the bar together with the HUD around it. Awake loads one context list per type
 * and then derives the bookmarks, which refer to those lists by position. Start waits for the end
 * of a frame before it builds the recycled cells and the tabs. A tab change sets the current type
 * and remakes the list, whose cells get their data through OnUpdateItem. Bookmark writes and the
 * item lookup work on that same current type.
 */
#include "features/chat/emoticon/UIEmoticonPanel.h"

#include <algorithm>

#include "data/strings/GameEmotionData.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/chat/emoticon/UIEmoticonItem.h"
#include "features/chat/hud/UIChattingHUDPanel.h"
#include "services/ChatFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/MiniGamesFace.h"
#include "services/PrivateLandFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

constexpr int kTypeCount = static_cast<int>(UIEmoticonItemType::Max);
// Three types are loaded but the first two alone have a tab, so a tab's number is also its type's
// value: 0 is Emoticon0, 1 is Motion.
constexpr int kTabCount = 2;

}  // namespace

// A bar over the bottom of the screen: the tabs at its top left, the
// list of items under them, the close button at its right.
void UIEmoticonPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Kept inactive while the parts are bound, because Awake reads _closeBtn. The earlier state is
  // restored at the end.
  root.SetActive(false);
  engine::RectTransform* frame = engine::RectTransform::Of(&root);
  frame->SetSizeDelta({900, 200});
  frame->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  frame->SetAnchoredPosition({0, 160});
  auto* panel = root.AddComponent<UIEmoticonPanel>();
  engine::Image* window = UiParts::Image(root.transform(), "_windowRoot", {900, 200});
  window->SetColor({0.08f, 0.09f, 0.12f, 0.85f});
  panel->_windowRoot = window->sceneObject();
  engine::SceneObject* tabs = UiParts::Rect(window->transform(), "_emoticonCatagoryTab", {320, 48}, {-280, 72});
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", kTabCount), {.size = engine::Vector2{150, 44}, .first = engine::Vector2{-80, 0}, .step = {160, 0}});
  panel->_emoticonCatagoryTab = tabs->AddComponent<UICatagoryTab>();
  engine::ScrollRect* scrollRect =
      UiParts::ScrollArea(window->transform(), "_emoticonScrollView", {860, 110}, {0, -30});
  panel->_emoticonScrollView = scrollRect;
  engine::SceneObject* cell = UiParts::Rect(scrollRect->content()->transform(), "_uiEmoticonIconItem", {96, 96});
  UIEmoticonItem::BuildTemplate(*cell);
  panel->_uiEmoticonIconItem = cell;
  panel->_closeBtn = UiParts::Button(window->transform(), "_closeBtn", {48, 48}, {420, 72});
  root.SetActive(wasActive);
}

void UIEmoticonPanel::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UIEmoticonPanel>();
}

std::string UIEmoticonPanel::BookmarkKey(int emoticonType, int index) {
  // The key is made of the type and the list position, not the row's key, so a saved bookmark
  // stays with the position if the rows are reordered.
  return CompositeFormat::Format(emoticon_playpref_str, {emoticonType, index});
}

UIEmoticonPanel::UIEmoticonPanel() = default;
// A picker destroyed while shown leaves the top bar's hide all the same.
UIEmoticonPanel::~UIEmoticonPanel() { UIContentsTopbar::RemoveSubLayerPanel(this); }

const std::string& UIEmoticonPanel::Id() { return _id; }

void UIEmoticonPanel::Awake() {
  // Must run before InitBookmarkData, which scans only as many positions as these lists hold; with
  // empty lists it would find no bookmarks.
  LoadContexts();
  engine::Ref<UIEmoticonPanel> self(this);
  if (engine::Button* close = _closeBtn.Get()) {
    EngineEventExtensions::AddListener(
        close->onClick,
        [self] {
          if (UIEmoticonPanel* panel = self.Get()) panel->Hide();
        },
        UISoundType::PopupClose);
  }
  InitBookmarkData();
}

void UIEmoticonPanel::Start() { StartRoutine(BuildAfterFirstFrame()); }

// Removal happens in OnDisable and again in the destructor, so it can run twice for one add.
void UIEmoticonPanel::OnEnable() { UIContentsTopbar::AddSubLayerPanel(this); }

void UIEmoticonPanel::OnDisable() { UIContentsTopbar::RemoveSubLayerPanel(this); }

void UIEmoticonPanel::OnDestroy() {
  _uiEmoticonCommonScrollView.reset();
  BaseUIView<UIEmoticonPanel>::OnDestroy();
}

void UIEmoticonPanel::LoadContexts() {
  for (int type = 0; type < kTypeCount; ++type) {
    std::vector<UIEmoticonItemContext>& list = _uiEmoticonItemContext.lstItemContext[type];
    list.clear();
    for (const auto& row : GameEmotionData::FindAll(NullableString(kEmotionTabs[type]))) {
      // Skipped rows take no position: with rows A, null, B, item B gets position 1, and that is
      // the number its bookmark is saved under.
      if (!row) continue;
      // Target 0 marks a picker item, which LateUpdate does not move.
      list.push_back({.catagory = static_cast<UIEmoticonItemType>(type), .targetCharID = 0, .key = row->key, .sizeLevel = 0});
    }
  }
}

engine::Routine UIEmoticonPanel::BuildAfterFirstFrame() {
  co_await engine::EndOfFrame();
  engine::Ref<UIEmoticonPanel> self(this);
  // The rows are made before the tabs, so a tab event finds a list to fill.
  _uiEmoticonCommonScrollView = RecyclingRows::Horizontal<UIEmoticonItem>(
      _emoticonScrollView.Get(), _uiEmoticonIconItem.Get(),
      [self](int index, UIEmoticonItem* cell) {
        if (UIEmoticonPanel* panel = self.Get()) panel->OnUpdateItem(index, cell);
      },
      {.clone = [](engine::Transform* parent) {
         engine::SceneObject* cell = UiParts::Rect(parent, "UIEmoticonItem");
         UIEmoticonItem::BuildTemplate(*cell);
         return cell;
       }});
  if (UICatagoryTab* tabs = _emoticonCatagoryTab.Get()) {
    // The names must match kTabCount in number and the item types in order, since the tab index is
    // cast straight to a type.
    tabs->SetTabNamesKey({"Emoticon1", "Motion"})
        ->SetValueChangedEvent([self](int tab) {
          if (UIEmoticonPanel* panel = self.Get()) panel->OnValueChangedSettingTab(tab);
        })
        ->SetUnCheckTextColor(MirelUtil::ToColor("#FFFFFF", engine::Color::White()))
        ->SetCheckTextColor(MirelUtil::ToColor("#6E7580", engine::Color::White()));
    tabs->Apply();
  }
}

void UIEmoticonPanel::OnValueChangedSettingTab(int settingTabIndex) {
  // The bound is the number of types, not tabs, so 2 (Effect) is accepted as well.
  if (settingTabIndex < 0 || settingTabIndex >= kTypeCount) return;
  _curSettingTab = static_cast<UIEmoticonItemType>(settingTabIndex);
  // Until the first frame has ended there are no rows, and just the type is recorded.
  if (_uiEmoticonCommonScrollView) {
    _uiEmoticonCommonScrollView->MakeList(static_cast<int>(TabContexts(_curSettingTab).size()));
  }
  _isMakeList = true;
}

void UIEmoticonPanel::OnUpdateItem(int index, UIEmoticonItem* cell) {
  if (!cell || !ChatFace::Get().CheckInstantiation()) return;
  const std::vector<UIEmoticonItemContext>& contexts = TabContexts(_curSettingTab);
  if (index < 0 || index >= static_cast<int>(contexts.size())) return;
  // The flags ask for a tappable picker cell with its bookmark toggle hidden.
  cell->SetData(index, contexts[index], true, false);
}

const std::vector<UIEmoticonItemContext>& UIEmoticonPanel::TabContexts(UIEmoticonItemType type) const {
  // The clamp keeps the index inside the array: Max (3) reads list 2.
  return _uiEmoticonItemContext.lstItemContext[std::clamp(static_cast<int>(type), 0, kTypeCount - 1)];
}

// ---- bookmarks ----

bool UIEmoticonPanel::IsBookmarkItemPlayerPrefs(int emoticonType, int index) const {
  // A missing entry reads as 0, the same value a removed bookmark is saved with, so both count as
  // unmarked.
  return engine::Prefs::Instance().GetInt(BookmarkKey(emoticonType, index), 0) > 0;
}

bool UIEmoticonPanel::IsBookmarkItemPlayerPrefs(int index) const {
  return IsBookmarkItemPlayerPrefs(static_cast<int>(_curSettingTab), index);
}

// Callers must ask this before adding: SetBookmarkItemPlayerPrefs does not test the limit itself.
bool UIEmoticonPanel::IsBookmarkEnable() const { return static_cast<int>(_lstBookmarkData.size()) < maxBookmarkCnt; }

int UIEmoticonPanel::GetBookMarkSortType() const { return engine::Prefs::Instance().GetInt(sort_playpref_str, 0); }

// Rebuilds both bookmark lists from the prefs; the lists are cleared first, so a repeated call
// adds no duplicates.
void UIEmoticonPanel::InitBookmarkData() {
  _uiEmoticonItemContext.lstBookmarkItemContext.clear();
  _lstBookmarkData.clear();
  for (int type = 0; type < kTypeCount; ++type) {
    const int count = static_cast<int>(_uiEmoticonItemContext.lstItemContext[type].size());
    for (int index = 0; index < count; ++index) {
      if (IsBookmarkItemPlayerPrefs(type, index))
        _lstBookmarkData.push_back({.index = index, .type = static_cast<UIEmoticonItemType>(type)});
    }
  }
  const int sort = GetBookMarkSortType();
  if (sort == 0 || sort == 1) {
    // Sort 0 puts lower types first and 1 puts higher types first; other values keep the scan
    // order. Being stable, the sort keeps positions in order within a type: marks (type 0, index
    // 4), (1, 2), (1, 7) become (1, 2), (1, 7), (0, 4) under sort 1.
    std::stable_sort(_lstBookmarkData.begin(), _lstBookmarkData.end(),
                     [sort](const EmoticonBookmarkData& a, const EmoticonBookmarkData& b) {
                       return sort == 0 ? a.type < b.type : a.type > b.type;
                     });
  }
  // Copied after the sort, so both lists have the same order.
  for (const EmoticonBookmarkData& mark : _lstBookmarkData)
    _uiEmoticonItemContext.lstBookmarkItemContext.push_back(
        _uiEmoticonItemContext.lstItemContext[static_cast<int>(mark.type)][mark.index]);
}

// Removing takes out the removed item's own context (the item at that
// position of the current tab), whatever the rows' keys are.
void UIEmoticonPanel::SetBookmarkItemPlayerPrefs(int index, bool value) {
  const std::vector<UIEmoticonItemContext>& contexts = TabContexts(_curSettingTab);
  if (index < 0 || index >= static_cast<int>(contexts.size())) return;
  // Saved before the lists are looked at, so the prefs are updated even when the lists need no
  // change.
  engine::Prefs::Instance().SetInt(BookmarkKey(static_cast<int>(_curSettingTab), index), value ? 1 : 0);
  const EmoticonBookmarkData mark{.index = index, .type = _curSettingTab};
  auto found = std::find(_lstBookmarkData.begin(), _lstBookmarkData.end(), mark);
  std::vector<UIEmoticonItemContext>& marked = _uiEmoticonItemContext.lstBookmarkItemContext;
  if (value) {
    // Already marked: a second entry would use up another place under the limit.
    if (found != _lstBookmarkData.end()) return;
    _lstBookmarkData.push_back(mark);
    // New marks go to the end of both lists; the sort order is applied the next time
    // InitBookmarkData runs.
    marked.push_back(contexts[index]);
    return;
  }
  if (found == _lstBookmarkData.end()) return;
  _lstBookmarkData.erase(found);
  // The list holds copies, so the entry is found by comparing values.
  auto context = std::find(marked.begin(), marked.end(), contexts[index]);
  if (context != marked.end()) marked.erase(context);
}

// ---- showing ----

bool UIEmoticonPanel::IsShow() const { return sceneObject()->activeSelf(); }

// The HUD pieces beside the chat move aside while the picker is shown.
void UIEmoticonPanel::SetChatOffsets(bool value) {
  CombatFace::Get().SetChatOffset(value);
  PrivateLandFace::Get().SetChatOffset(value);
  MiniGamesFace::Get().SetPhotoShootChatOffset(value);
  HudFace::Get().SetCharacterInfoChatOffset(value);
}

void UIEmoticonPanel::OnOpen() {
  // Switched off first so that Show takes the object from inactive to active even if the view was
  // opened active.
  sceneObject()->SetActive(false);
  Show();
}

// Whatever is changed here is put back in Hide, so a step added to one needs its opposite in the
// other. The chat strip may not exist, and its part is then skipped.
void UIEmoticonPanel::Show() {
  if (UIChattingHUDPanel* strip = UIChattingHUDPanel::Get()) {
    strip->ShowEmoticonBtnSelectImg(true);
    strip->SetChatOffset(true);
  }
  sceneObject()->SetActive(true);
  SetChatOffsets(true);
  HudFace::Get().SetHUDLayoutGroupShown(false);
}

void UIEmoticonPanel::Hide() {
  if (UIChattingHUDPanel* strip = UIChattingHUDPanel::Get()) {
    strip->ShowEmoticonBtnSelectImg(false);
    strip->SetChatOffset(false);
  }
  SetChatOffsets(false);
  HudFace::Get().SetHUDLayoutGroupShown(true);
  // The HUD is restored before the panel is switched off and the view closed.
  sceneObject()->SetActive(false);
  Close();
}

engine::SceneObject* UIEmoticonPanel::TargetItem(const std::any& key) {
  const int* wanted = std::any_cast<int>(&key);
  // A key that is not exactly an int gives a null pointer here, and before the first tab selection
  // there is no list to search.
  if (!wanted || !_isMakeList || !_uiEmoticonCommonScrollView) return nullptr;
  const std::vector<UIEmoticonItemContext>& contexts = TabContexts(_curSettingTab);
  const bool known = std::any_of(contexts.begin(), contexts.end(),
                                 [wanted](const UIEmoticonItemContext& c) { return c.key == *wanted; });
  if (!known) return nullptr;
  // Cells are reused, so an item scrolled out of view may have no cell, and the result is then
  // null even though its key is known. Inactive cells are passed over because they can still hold
  // the context of an earlier item.
  for (UIEmoticonItem* cell : _uiEmoticonCommonScrollView->GetPhysicsArray()) {
    if (cell && cell->sceneObject()->activeSelf() && cell->Context().key == *wanted && cell->ActionButton())
      return cell->ActionButton()->sceneObject();
  }
  return nullptr;
}
