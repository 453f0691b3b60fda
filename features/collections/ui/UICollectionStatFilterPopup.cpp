/*
 * Lets the player pick stats and passes the choice back to the caller. SetStatFilter rebuilds the
 * entries for a category and marks those already in the caller's list; taps then change only the
 * marks. Confirm alone writes the list and runs the close callback, after which the default
 * instance is released. Entry 0 stands for all stats, and an empty list means the same.
 */
#include "features/collections/ui/UICollectionStatFilterPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/collections/model/CollectionManager.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr float kEntryStep = 56.0f;
}  // namespace

void UICollectionStatFilterPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive while its parts are made, because Awake writes to the labels and hooks
  // up the buttons and needs them assigned. The earlier active state comes back at the end.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UICollectionStatFilterPopup>();
  engine::Transform* t = root.transform();
  popup->_buttonBackground =
      UiParts::CaptionButton(t, "Background", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  UiParts::Panel(t, "Window", {500, 560}, {0, 0}, UITheme::BlueGreyPanel(0.16f));
  popup->_textTitle = UiParts::RichLabel(t, "TitleText", {460, 50}, {0, 240}, 28);
  engine::Transform* entries = nullptr;
  popup->_entryScroll = UiParts::ListArea(t, "Entries", {440, 380}, {0, 30}, UiParts::Flow::Down, &entries,
                                          UiParts::ViewportFit::Stretched);
  popup->_entryRoot = entries->sceneObject();
  engine::RichTextLabel* label = nullptr;
  popup->_buttonCancel = UiParts::CaptionButton(t, "CancelButton", {200, 56}, {-110, -230},
                                                UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                UITheme::kFontBody, &label);
  popup->_textCancel = label;
  popup->_buttonConfirm = UiParts::CaptionButton(t, "ConfirmButton", {200, 56}, {110, -230},
                                                 UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                 UITheme::kFontBody, &label);
  popup->_textConfirm = label;
  root.SetActive(wasActive);
}

void UICollectionStatFilterPopup::Awake() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_textTitle.Get(), "collection_filter_stat_title");
  UiParts::Write(_textConfirm.Get(), "popUp_btn_confirm");
  UiParts::Write(_textCancel.Get(), "popUp_btn_cancel");
  // The confirm handler goes through a Ref, so it does nothing once the popup is gone.
  const engine::Ref<UICollectionStatFilterPopup> self(this);
  EngineEventExtensions::AddListener(_buttonConfirm.Get(), [self] {
    if (UICollectionStatFilterPopup* p = self.Get()) p->OnClickConfirmButton();
  }, UISoundType::ButtonClick);
  // Cancel and the background share a handler that captures nothing: it releases the default
  // instance without touching the caller's list or the callback.
  for (engine::Button* cancel : {_buttonCancel.Get(), _buttonBackground.Get()}) {
    EngineEventExtensions::AddListener(cancel, [] { HideDefault(); }, UISoundType::PopupClose);
  }
}

// The list is held by pointer and written at confirm, so it must outlive the popup or its next
// SetStatFilter. A null list is allowed: nothing is preselected and confirm only delivers the
// label.
void UICollectionStatFilterPopup::SetStatFilter(const std::string& category, std::vector<std::string>* resultList,
                                                std::function<void(const std::string& label)> closeEvent) {
  EventClose = std::move(closeEvent);
  _category = category;
  // Reads _category, so it has to run after the assignment above and before the marks are set.
  InitFilterItem();
  _refResultList = resultList;
  for (const auto& entry : _entries) {
    if (entry) entry->SetToggle(false);
  }
  bool any = false;
  if (resultList) {
    for (const std::string& id : *resultList) {
      const auto it = _filterItemDic.find(id);
      // An id that the current category lacks is skipped; as confirm replaces the whole list, such
      // an id is then dropped from it.
      if (it == _filterItemDic.end() || !it->second) continue;
      it->second->SetToggle(true);
      any = true;
    }
  }
  // With no match, all stats is marked, so the popup opens with a choice showing.
  if (!any && !_entries.empty() && _entries[0]) _entries[0]->SetToggle(true);
}

// Keeps three collections in step: _entries[0] is all stats, _entries[i] belongs to _statKeyList[i
// - 1], and _filterItemDic finds an entry by its id. The old objects must be destroyed before the
// list that refers to them is cleared.
void UICollectionStatFilterPopup::InitFilterItem() {
  for (const auto& entry : _entries) {
    if (entry) engine::Object::Destroy(entry->sceneObject());
  }
  _entries.clear();
  _filterItemDic.clear();
  _statKeyList.clear();
  CollectionManager* manager = CollectionManager::Get();
  const auto* stats = manager ? manager->GetStatList(_category) : nullptr;
  // Without a manager or a list for the category, the all-stats entry still remains.
  const int count = 1 + (stats ? static_cast<int>(stats->size()) : 0);
  engine::Transform* parent = _entryRoot ? _entryRoot->transform() : sceneObject()->transform();
  // The entries fill the scrolling content from its top, one step each.
  const float height = kEntryStep * static_cast<float>(count);
  if (engine::RectTransform* content = engine::RectTransform::Of(_entryRoot.Get())) {
    content->SetSizeDelta({440, height});
  }
  const engine::Ref<UICollectionStatFilterPopup> self(this);
  for (int i = 0; i < count; ++i) {
    // Positions are centres measured from the middle of the content: 4 entries give a height of
    // 224 and y values of 84, 28, -28 and -84.
    engine::SceneObject* object = UICollectionStatFilterItem::Build(parent, height / 2 - kEntryStep * (i + 0.5f));
    auto* entry = object->GetComponent<UICollectionStatFilterItem>();
    std::string key = STR_KEY_ALL;
    std::string id = kAllId;
    if (i > 0) {
      const CollectionStatInfo& stat = (*stats)[static_cast<std::size_t>(i - 1)];
      key = stat.NameStringKey;
      id = stat.StatStr;
      _statKeyList.push_back(id);
    }
    entry->SetData(i, key, [self](int index, bool isOn) {
      if (UICollectionStatFilterPopup* p = self.Get()) p->OnToggleChange(index, isOn);
    });
    entry->SetToggle(false);
    _entries.emplace_back(entry);
    _filterItemDic[id] = entry;
  }
}

UICollectionStatFilterItem* UICollectionStatFilterPopup::Entry(int index) const {
  return index >= 0 && index < EntryCount() ? _entries[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Keeps all stats and particular stats exclusive. Only switching on needs work; switching off the
// last entry leaves nothing marked, which confirm treats as all stats.
void UICollectionStatFilterPopup::OnToggleChange(int index, bool isOn) {
  EngineEventExtensions::Play(UISoundType::Select);
  if (!isOn) return;
  if (index == 0) {
    // Clears every entry, the tapped one included, so entry 0 has to be marked again afterwards.
    for (const auto& entry : _entries) {
      if (entry) entry->SetToggle(false);
    }
    if (UICollectionStatFilterItem* all = Entry(0)) all->SetToggle(true);
    return;
  }
  if (UICollectionStatFilterItem* all = Entry(0); all && all->IsOn()) all->SetToggle(false);
}

void UICollectionStatFilterPopup::OnClickConfirmButton() {
  std::vector<std::string> chosen;
  std::vector<std::string> titles;
  // Starts at 1 because entry 0 has no key: with only all stats marked, the result is an empty
  // list.
  for (int i = 1; i < EntryCount(); ++i) {
    UICollectionStatFilterItem* entry = Entry(i);
    if (!entry || !entry->IsOn()) continue;
    chosen.push_back(_statKeyList[static_cast<std::size_t>(i - 1)]);
    titles.push_back(entry->GetTitle());
  }
  // Written before the callback runs, so the callback already sees the new choice in its list.
  if (_refResultList) *_refResultList = chosen;
  std::string label;
  if (titles.empty()) {
    label = StringsFace::Text(STR_KEY_ALL);
  } else {
    // One chosen stat gives its title, say "A"; two or more give "A, ..." with the first in entry
    // order.
    label = titles.size() == 1 ? titles[0] : titles[0] + ", ...";
  }
  // Moved out and cleared before the call, so the callback runs at most once per SetStatFilter and
  // a nested confirm cannot start it again.
  auto callback = std::move(EventClose);
  EventClose = nullptr;
  if (callback) callback(label);
  Hide();
}

void UICollectionStatFilterPopup::HideDefault() {
  if (GetDefault()) ReleaseDefault();
}

// Releases the default instance, whichever object this is called on.
void UICollectionStatFilterPopup::Hide() { HideDefault(); }

bool UICollectionStatFilterPopup::IsShow() const { return sceneObject()->activeSelf(); }
