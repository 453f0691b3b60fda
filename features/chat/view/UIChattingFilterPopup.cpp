/*
 * Ties the filter rows to the stored settings and to the chat panel they affect. Show takes the
 * manager's panel if its view is open, copies its current tab and listens for tab changes; each
 * tab change refills the rows and re-filters the chat. A press on an unlocked row stores the
 * setting, has the panel re-filter, and then the row redraws itself. Hide undoes the subscription
 * and empties the list, which is kept for the next Show.
 */
#include "features/chat/view/UIChattingFilterPopup.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/chat/core/ChatPanelLink.h"
#include "features/chat/core/ChatTypeExtensions.h"
#include "features/chat/core/UIChattingManager.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "util/EngineEventExtensions.h"

namespace {

// Indexed by the number of the ChatHUDTabType, so the order must match the enum. TabKey checks
// against MAX and not against this array's length, so a new tab needs its key here too.
constexpr const char* kTabKeys[] = {"searchUI_ALL",        "chat_ui_cat_normal", "chat_ui_cat_world",
                                    "chat_ui_cat_open",    "chat_ui_cat_dimension", "ordeal_UI_alliance",
                                    "chat_ui_cat_party",   "chat_ui_cat_whisper", "chat_ui_cat_guild",
                                    "chat_ui_cat_system",  "chat_ui_cat_noti"};

}  // namespace

const char* UIChattingFilterPopup::TabKey(ChatHUDTabType tab) {
  const int at = static_cast<int>(tab);
  return at >= 0 && at < static_cast<int>(ChatHUDTabType::MAX) ? kTabKeys[at] : "";
}

void UIChattingFilterPopup::BuildTemplate(engine::SceneObject& root) {
  auto* popup = root.AddComponent<UIChattingFilterPopup>();
  popup->topTitle = UiParts::Label(root.transform(), "topTitle", {400, 40}, {0, 200});
  popup->closeBtn = UiParts::Button(root.transform(), "closeBtn", {40, 40}, {200, 200});
  engine::Transform* content = nullptr;
  popup->categoryFilterScrollView =
      UiParts::ClampedScrollArea(root.transform(), "categoryFilterScrollView", {380, 340}, {0, 0}, &content);
  UIChattingCategoryFilterItem* row = UIChattingCategoryFilterItem::Build("uiCategoryFilterItem", *content->sceneObject());
  // The template row stays hidden; it is there for the list to take as its pattern.
  row->sceneObject()->SetActive(false);
  popup->uiCategoryFilterItem = row;
}

void UIChattingFilterPopup::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UIChattingFilterPopup>();
}

UIChattingFilterPopup::UIChattingFilterPopup() = default;
UIChattingFilterPopup::~UIChattingFilterPopup() = default;

void UIChattingFilterPopup::Awake() {
  if (engine::Text* title = topTitle.Get()) title->SetText(StringsFace::Text("setting_chat"));
  engine::Button* close = closeBtn.Get();
  if (!close) return;
  engine::Ref<UIChattingFilterPopup> self(this);
  EngineEventExtensions::AddListener(
      close->onClick,
      [self] {
        if (UIChattingFilterPopup* popup = self.Get()) popup->Hide();
      },
      UISoundType::ButtonClick);
}

void UIChattingFilterPopup::Start() {
  const engine::Ref<UIChattingFilterPopup> self(this);
  // The routine runs on past this call, so it holds a Ref and skips a popup that is gone by the
  // end of the frame.
  StartRoutine([self]() -> engine::Routine {
    co_await engine::EndOfFrame();
    if (UIChattingFilterPopup* popup = self.Get()) popup->BuildList();
  });
}

void UIChattingFilterPopup::BuildList() {
  // The list is built once; a further call, or one without the scroll area or the row template,
  // does nothing.
  if (_scrollView || !categoryFilterScrollView || !uiCategoryFilterItem) return;
  // The fill callback may hold a bare this, because the popup owns the list and the list goes with
  // it.
  _scrollView = RecyclingRows::Vertical<UIChattingCategoryFilterItem>(
      categoryFilterScrollView.Get(), uiCategoryFilterItem->sceneObject(),
      [this](int index, UIChattingCategoryFilterItem* row) {
        if (row && index >= 0 && index < static_cast<int>(SpeakTypeIndexArray.size()))
          OnUpdateChattingFiterItemList(index, *row);
      },
      {.clone = [](engine::Transform* parent) {
        return UIChattingCategoryFilterItem::Build("uiCategoryFilterItem", *parent->sceneObject())->sceneObject();
      }});
  _scrollView->MakeList(static_cast<int>(SpeakTypeIndexArray.size()));
}

std::vector<UIChattingCategoryFilterItem*> UIChattingFilterPopup::Rows() const {
  std::vector<UIChattingCategoryFilterItem*> shown;
  if (!_scrollView) return shown;
  // After Hide the list is empty, so the smaller of the two counts is what matters here.
  const int count = std::min(static_cast<int>(SpeakTypeIndexArray.size()), _scrollView->GetItemTotalCount());
  for (int i = 0; i < count; ++i) {
    if (UIChattingCategoryFilterItem* row = _scrollView->Get(i)) shown.push_back(row);
  }
  return shown;
}

ChatPanelLink* UIChattingFilterPopup::LivePanel() const {
  UIChattingManager* manager = UIChattingManager::Get();
  // The stored pointer is only compared, not followed, until the manager confirms that it is still
  // its panel. Calls on the panel after Show go through here for that reason.
  return manager && uiChattingPanel && manager->UIChattingPanel() == uiChattingPanel ? uiChattingPanel : nullptr;
}

void UIChattingFilterPopup::Show() {
  sceneObject()->SetActive(true);
  UIChattingManager* manager = UIChattingManager::Get();
  ChatPanelLink* panel = manager ? manager->UIChattingPanel() : nullptr;
  // With no open panel the popup still shows, on the ALL tab, and its switches change settings
  // without re-filtering a panel.
  uiChattingPanel = panel && panel->IsViewOpen() ? panel : nullptr;
  chatTabType = uiChattingPanel ? uiChattingPanel->CurrentTab() : ChatHUDTabType::ALL;
  // A second Show without a Hide between them must not subscribe again, or each tab change would
  // be handled twice.
  if (uiChattingPanel && !listening_) {
    engine::Ref<UIChattingFilterPopup> self(this);
    tabToken_ = uiChattingPanel->EventChangeChatTab.Add([self](ChatHUDTabType tab) {
      if (UIChattingFilterPopup* popup = self.Get()) popup->OnChangeChattingCategory(tab);
    });
    listening_ = true;
  }
  chatSpeakTypeCount = static_cast<int>(SpeakTypeIndexArray.size());
  SetTitle(chatTabType);
  // The rows' locks depend on chatTabType, so it is set before the list is filled. On an early
  // first Show there may be no list yet; BuildList then fills it with the same tab.
  if (_scrollView) _scrollView->MakeList(chatSpeakTypeCount);
  Refilter();
}

void UIChattingFilterPopup::Hide() {
  if (listening_) {
    // This must come before uiChattingPanel is cleared, since LivePanel needs the pointer to find
    // the panel to unsubscribe from.
    if (ChatPanelLink* panel = LivePanel()) panel->EventChangeChatTab.Remove(tabToken_);
    listening_ = false;
  }
  uiChattingPanel = nullptr;
  if (_scrollView) _scrollView->Clear();
  chatSpeakTypeCount = 0;
  sceneObject()->SetActive(false);
}

bool UIChattingFilterPopup::IsShow() const { return sceneObject()->activeSelf(); }

void UIChattingFilterPopup::SetTitle(ChatHUDTabType tab) {
  const char* key = TabKey(tab);
  // A tab without a key leaves the brackets empty.
  const std::string label = *key ? StringsFace::Text(key) : std::string();
  if (engine::Text* title = topTitle.Get()) title->SetText(StringsFace::Text("setting_chat") + "(" + label + ")");
}

void UIChattingFilterPopup::FillRows() {
  if (_scrollView) _scrollView->Refresh();
}

void UIChattingFilterPopup::OnUpdateChattingFiterItemList(int index, UIChattingCategoryFilterItem& row) {
  const ChatSpeakType speak = SpeakTypeIndexArray[static_cast<std::size_t>(index)];
  row.SetData(static_cast<int>(speak));
  engine::Ref<UIChattingFilterPopup> self(this);
  // The number handed over is the speak type, not the place in the list: the sixth row, SYSTEM,
  // passes 8 and not 5.
  row.onClickItem = [self](int index) {
    if (UIChattingFilterPopup* popup = self.Get()) popup->OnClickChattingCategoryFilterItem(index);
  };
  // On the WORLD tab, for example, the world row is locked at "ON" and the guild row at "OFF",
  // while SYSTEM and NOTICE stay free.
  const bool locked =
      chatTabType != ChatHUDTabType::ALL && speak != ChatSpeakType::SYSTEM && speak != ChatSpeakType::NOTICE;
  row.SetLockState(locked);
  // This has to follow SetData, which puts the stored state on the row. Only the display is
  // overridden; the setting stays as it was.
  if (locked) row.SetOnOffStateWithoutToggleEvent(ChatTypeExtensions::ToChatHUDTabType(speak) == chatTabType);
}

void UIChattingFilterPopup::OnClickChattingCategoryFilterItem(int index) {
  // The call names only the speak type, since it flips whatever is stored. It runs inside the
  // row's OnToggle, which reads the new state right afterwards.
  SettingsFace::Get().SetChattingFilterState(index);
  Refilter();
}

void UIChattingFilterPopup::OnChangeChattingCategory(ChatHUDTabType tab) {
  // The tab is stored first because refilling the rows reads it to decide their locks.
  chatTabType = tab;
  SetTitle(tab);
  FillRows();
  Refilter();
}

void UIChattingFilterPopup::Refilter() {
  if (ChatPanelLink* panel = LivePanel()) panel->RefreshChatByFilterCheck();
}
