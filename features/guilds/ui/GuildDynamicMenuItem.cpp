/*
 * Builds and runs a strip of text pages that a snap pager moves. Add and Remove change the list of
 * pages and the list of indicators together and then call Layout, which places both, hands the
 * page count to the pager and marks the page in view. A page turn goes the other way: the pager's
 * event reaches OnPageChanged, which marks the indicator and then calls the listener. Clicks on a
 * page go through Click to the one click listener.
 */
#include "features/guilds/ui/GuildDynamicMenuItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UIScrollSnapPager.h"

GuildDynamicMenuItem* GuildDynamicMenuItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "GuildDynamicMenuItem", {kPageWidth, 220});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  auto* item = root->AddComponent<GuildDynamicMenuItem>();
  engine::Transform* t = root->transform();
  engine::SceneObject* viewport = UiParts::Rect(t, "Viewport", {kPageWidth, 190}, {0, 15});
  item->content = UiParts::Rect(viewport->transform(), "Content", {kPageWidth, 190});
  auto* pager = viewport->AddComponent<UIScrollSnapPager>();
  pager->_content = engine::RectTransform::Of(item->content.Get());
  pager->_pageWidth = kPageWidth;
  // The strip starts without pages; Layout raises the count as pages are added.
  pager->_pageCount = 0;
  item->scrollSnap = pager;
  item->pagination = UiParts::Rect(t, "Pagination", {200, 20}, {0, -100});
  item->toggleGroup = item->pagination->AddComponent<engine::ToggleGroup>();
  root->SetActive(true);
  return item;
}

void GuildDynamicMenuItem::Awake() {
  UIScrollSnapPager* pager = scrollSnap.Get();
  if (!pager) return;
  // The handler holds a Ref instead of a bare this, so an event that comes after the component is
  // gone does nothing.
  engine::Ref<GuildDynamicMenuItem> self(this);
  _pageChanged = pager->OnPageChanged.Add([self](int page) {
    if (self) self->OnPageChanged(page);
  });
}

void GuildDynamicMenuItem::OnDestroy() {
  // Set first, so that a Remove called during the teardown leaves the pages and indicators alone.
  _isDestroy = true;
  if (UIScrollSnapPager* pager = scrollSnap.Get()) pager->OnPageChanged.Remove(_pageChanged);
}

GuildDynamicMenuItem::PageView GuildDynamicMenuItem::MakePage() {
  PageView page;
  // The page itself takes the click; its listener plays the click sound.
  engine::Button* button = UiParts::TextButton(content->transform(), "Page", {kPageWidth, 190});
  engine::Ref<GuildDynamicMenuItem> self(this);
  button->onClick.Add([self] {
    if (self) self->Click();
  });
  page.root = button->sceneObject();
  page.menuText = UiParts::Label(button->transform(), "Menu", {520, 36}, {0, 70});
  page.messageText = UiParts::Label(button->transform(), "Message", {520, 130}, {0, -20});
  return page;
}

// The index is clamped to 0..page count: with two pages, 9 appends and -3 puts the page first.
// Without the content or pagination root nothing is added.
void GuildDynamicMenuItem::Add(int index, const std::string& menuName, const std::string& message) {
  if (!content || !pagination) return;
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, GetScrollSnapNumberOfPanel()));
  PageView page = MakePage();
  UiParts::SetText(page.menuText.Get(), menuName);
  UiParts::SetText(page.messageText.Get(), message);
  _pages.insert(_pages.begin() + static_cast<std::ptrdiff_t>(at), std::move(page));
  // Indicators hold nothing of their page, so the new one goes at the end wherever the page went;
  // Layout places and marks them by position.
  engine::SceneObject* mark = UiParts::Rect(pagination->transform(), "Toggle", {16, 16});
  auto* toggle = mark->AddComponent<engine::Toggle>();
  toggle->SetInteractable(false);
  toggle->SetGroup(toggleGroup.Get());
  _indicators.emplace_back(toggle);
  Layout();
}

void GuildDynamicMenuItem::UpdateInfo(int index, const std::string& menuName, const std::string& message) {
  if (index < 0 || index >= GetScrollSnapNumberOfPanel()) return;
  PageView& page = _pages[static_cast<std::size_t>(index)];
  UiParts::SetText(page.menuText.Get(), menuName);
  UiParts::SetText(page.messageText.Get(), message);
}

void GuildDynamicMenuItem::Remove(int index) {
  if (_isDestroy || index < 0 || index >= GetScrollSnapNumberOfPanel()) return;
  if (engine::SceneObject* page = _pages[static_cast<std::size_t>(index)].root.Get()) engine::SceneObject::Destroy(page);
  _pages.erase(_pages.begin() + index);
  // For the same reason the last indicator is the one to go, whichever page was removed.
  if (!_indicators.empty()) {
    if (engine::Toggle* last = _indicators.back().Get()) engine::SceneObject::Destroy(last->sceneObject());
    _indicators.pop_back();
  }
  Layout();
}

int GuildDynamicMenuItem::CurrentPage() const {
  const UIScrollSnapPager* pager = scrollSnap.Get();
  // Held to the pages that exist, as the pager may still stand on a removed one: at 2 with two
  // pages left the answer is 1. Without pages or a pager it is 0.
  return pager ? std::clamp(pager->CurrentPage(), 0, std::max(GetScrollSnapNumberOfPanel() - 1, 0)) : 0;
}

void GuildDynamicMenuItem::GoToPage(int index) {
  if (index < 0 || index >= GetScrollSnapNumberOfPanel()) return;
  if (UIScrollSnapPager* pager = scrollSnap.Get()) pager->GoToPage(index);
}

void GuildDynamicMenuItem::Click() {
  if (_onClick) _onClick();
}

std::pair<std::string, std::string> GuildDynamicMenuItem::Page(int index) const {
  if (index < 0 || index >= GetScrollSnapNumberOfPanel()) return {};
  const PageView& page = _pages[static_cast<std::size_t>(index)];
  return {page.menuText ? page.menuText->text() : std::string(), page.messageText ? page.messageText->text() : std::string()};
}

engine::Toggle* GuildDynamicMenuItem::Indicator(int index) const {
  return index >= 0 && index < static_cast<int>(_indicators.size()) ? _indicators[static_cast<std::size_t>(index)].Get()
                                                                     : nullptr;
}

// Pages side by side in their order, the indicators centred under them,
// and the strip kept on a page that still exists.
void GuildDynamicMenuItem::Layout() {
  for (std::size_t i = 0; i < _pages.size(); ++i) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(_pages[i].root.Get()))
      rect->SetAnchoredPosition({kPageWidth * static_cast<float>(i), 0});
  }
  // Centres the row on 0: three indicators, 24 apart, stand at -24, 0 and 24. With no indicators
  // the value has no meaning and the loop below does not use it.
  const float start = -kToggleWidth * static_cast<float>(_indicators.size() - 1) / 2;
  for (std::size_t i = 0; i < _indicators.size(); ++i) {
    if (engine::Toggle* toggle = _indicators[i].Get())
      engine::RectTransform::Of(toggle->sceneObject())->SetAnchoredPosition({start + kToggleWidth * static_cast<float>(i), 0});
  }
  UIScrollSnapPager* pager = scrollSnap.Get();
  if (!pager) return;
  pager->_pageCount = GetScrollSnapNumberOfPanel();
  // A strip on page 1 with one page left turns to page 0; with no pages left the pager stays where
  // it is.
  if (pager->CurrentPage() >= pager->_pageCount && pager->_pageCount > 0) pager->GoToPage(pager->_pageCount - 1);
  // Marked here as well, because adding or removing a page need not turn the pager, and then no
  // page event would mark it.
  MarkIndicators(CurrentPage());
}

void GuildDynamicMenuItem::MarkIndicators(int page) {
  for (std::size_t i = 0; i < _indicators.size(); ++i) {
    if (engine::Toggle* toggle = _indicators[i].Get()) toggle->SetIsOnWithoutNotify(static_cast<int>(i) == page);
  }
}

void GuildDynamicMenuItem::OnPageChanged(int page) {
  // Marks first, so that a listener looking at the indicators finds the new page marked.
  MarkIndicators(page);
  if (_onPanelChanged) _onPanelChanged();
}
