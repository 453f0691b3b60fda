/*
 * Builds the cheat popup's tree of parts, wires it on waking and turns a press on an entry into
 * command lines sent to the field server. Choosing a folder toggle sets the current folder and
 * remakes the list; the list calls back to fill its cells, and filling a cell fixes the folder and
 * index its press will run. The hot-key panel is a second list with its own rows, filled when it
 * is shown. Parts are looked up by name, so the names used in building and binding must stay the
 * same.
 */
#include "settings/options/UIQuickCheatPopup.h"

#include <string>

#include "core/MirelHelper.h"
#include "data/rows/GameCheatItemList.h"
#include "data/rows/GameHotKey.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "settings/options/OptionTemplateParts.h"
#include "settings/store/MirelSetting.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

using Parts = OptionTemplateParts;
using Cell = UIQuickCheatPopup::ItemObject;

// "{0} has been run." as the developer tools write it.
constexpr const char* kAppliedFormat = "{0}(\xEC\x9D\xB4)\xEA\xB0\x80 \xEC\x8B\xA4\xED\x96\x89 \xEB\x90\x98\xEC\x97\x88\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4.";

// A cell of a list: a pressable frame with its caption.
void BuildCell(engine::SceneObject& cell) {
  engine::RectTransform::Of(&cell)->SetSizeDelta({560, 60});
  cell.AddComponent<engine::Image>();
  cell.AddComponent<engine::Button>();
  UiParts::WithoutTouches(UiParts::RichLabel(cell.transform(), "Text", {540, 56}, {0, 0}));
  // Added last, because its Awake looks on this object for the button and the "Text" label.
  cell.AddComponent<Cell>();
}

// Used in two places: for the cell the template holds, and by the scroll view as its way to make
// cells. Both therefore have the same parts, and a change to BuildCell reaches both.
engine::SceneObject* MakeCell(engine::Transform* parent) {
  engine::SceneObject* cell = engine::SceneObject::CreateWith<engine::RectTransform>("Item", parent);
  BuildCell(*cell);
  return cell;
}

// A hot-key row: its text on a frame, nothing to press.
engine::SceneObject* MakeHotKeyCell(engine::Transform* parent) {
  engine::SceneObject* cell = engine::SceneObject::CreateWith<engine::RectTransform>("Item", parent);
  engine::RectTransform::Of(cell)->SetSizeDelta({560, 60});
  UiParts::WithoutTouches(cell->AddComponent<engine::Image>());
  UiParts::WithoutTouches(UiParts::RichLabel(cell->transform(), "Text", {540, 56}, {0, 0}));
  // Its Awake needs just the "Text" label, which must already be in place.
  cell->AddComponent<UIQuickCheatPopup::HotKeyListPopupObject::ItemObject>();
  return cell;
}

// A list frame under `parent` with its cell template (made by `makeCell`)
// inside its content.
engine::ScrollRect* BuildList(engine::SceneObject& parent, engine::Vector2 centre, engine::Vector2 size,
                              engine::SceneObject* (*makeCell)(engine::Transform*)) {
  engine::ScrollRect* scroll = Parts::ListFrame(parent, "ScrollView", centre, size);
  // The cell goes inside this list's own content under the name "Item", the name by which the
  // popup and the panel each look up their template cell.
  makeCell(scroll->content()->sceneObject()->transform());
  return scroll;
}

// Space between neighbouring folder toggles, added to the template's width for one step.
constexpr float kFolderToggleGap = 10.0f;

// The toggle joins the group found on `group` itself, so the ToggleGroup component must already be
// there. The position given is the first folder's; CopyFolderToggle moves the further ones.
engine::SceneObject* BuildFolderToggle(engine::SceneObject& group, const std::string& name) {
  engine::SceneObject* box = UiParts::Rect(group.transform(), name, {140, 50}, {-300.0f, 0});
  box->AddComponent<engine::Image>();
  auto* toggle = box->AddComponent<engine::Toggle>();
  toggle->SetGroup(group.GetComponent<engine::ToggleGroup>());
  UiParts::WithoutTouches(UiParts::RichLabel(box->transform(), "Label", {130, 46}, {0, 0}));
  return box;
}

// Folder `index`'s toggle (1 on): a copy of the template toggle under the
// same parent, with the template's parts and looks, scale one and no
// rotation. The copies step along by the template's width, since the
// group lays nothing out and copies left in the template's place would
// hide one another.
engine::Toggle* CopyFolderToggle(engine::Toggle& original, int index) {
  engine::SceneObject& source = *original.sceneObject();
  engine::SceneObject& group = *source.transform()->parent()->sceneObject();
  // The index keeps the names apart: copies of "Toggle" are called "Toggle1", "Toggle2" and so on,
  // and the plain name stays with the template, which Bind looks up.
  engine::SceneObject* copy = BuildFolderToggle(group, source.name() + std::to_string(index));
  UiParts::CopyLooks(source, *copy);
  engine::RectTransform* from = engine::RectTransform::Of(&source);
  engine::RectTransform* to = engine::RectTransform::Of(copy);
  if (from && to) {
    const float step = from->sizeDelta().x + kFolderToggleGap;
    // Counted from the template's place, not from the copy before. With the built width of 140 a
    // step is 150, so from x -300 folder 1 stands at -150 and folder 2 at 0.
    to->SetAnchoredPosition(from->anchoredPosition() + engine::Vector2(step * static_cast<float>(index), 0));
  }
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetLocalRotation(engine::Quaternion::Identity());
  auto* toggle = copy->GetComponent<engine::Toggle>();
  toggle->SetGroup(original.group());
  toggle->SetInteractable(original.interactable());
  return toggle;
}

// Wraps whatever the lookup returns without checking it, so the code that uses these fields tests
// them first.
template <class T>
engine::Ref<T> Named(engine::SceneObject* root, std::string_view name) {
  return engine::Ref<T>(Parts::Find<T>(root, name));
}

}  // namespace

// ---- the cells ----

void UIQuickCheatPopup::ItemObject::Awake() {
  Text = Named<engine::RichTextLabel>(sceneObject(), "Text");
  if (auto* button = sceneObject()->GetComponent<engine::Button>()) {
    engine::Ref<ItemObject> self(this);
    button->onClick.Add([self] {
      // The listener is read at the moment of the press, so filling the cell again replaces its
      // action instead of adding a second one. A cell that was never filled does nothing.
      if (self && self->_OnClickListener) self->_OnClickListener();
    });
  }
}

// ---- the hot-key panel ----

void UIQuickCheatPopup::HotKeyListPopupObject::ItemObject::Awake() { Text = Named<engine::RichTextLabel>(sceneObject(), "Text"); }

// The search starts at the panel, since the popup has a close button, a list and a cell with the
// same names. No rows are made here; Show does that.
void UIQuickCheatPopup::HotKeyListPopupObject::Awake() {
  acCloseButton = Named<engine::Button>(sceneObject(), "acCloseButton");
  ScrollView = Named<engine::ScrollRect>(sceneObject(), "ScrollView");
  Item = engine::Ref<engine::SceneObject>(Parts::FindObject(sceneObject(), "Item"));
  engine::Ref<HotKeyListPopupObject> self(this);
  if (engine::Button* close = acCloseButton.Get()) {
    close->onClick.Add([self] {
      if (self) self->Close();
    });
  }
  _scrollView = std::make_unique<UICommonScrollView<ItemObject>>(
      UICommonScrollView<ItemObject>::Direction::VERTICAL, ScrollView.Get(), Item.Get(),
      [self](int index, ItemObject* cell) {
        if (self) self->UpdateListener(index, cell);
      },
      &MakeHotKeyCell);
}

// The list's callbacks lead back to this panel, so the list is released with it.
void UIQuickCheatPopup::HotKeyListPopupObject::OnDestroy() { _scrollView.reset(); }

void UIQuickCheatPopup::HotKeyListPopupObject::Show() {
  sceneObject()->SetActive(true);
  // The list is made again at each showing from the current number of rows, so a second Show does
  // not add the rows twice.
  if (_scrollView) _scrollView->MakeList(static_cast<int>(GameData<GameHotKey>::lstData.size()));
}

void UIQuickCheatPopup::HotKeyListPopupObject::Close() { sceneObject()->SetActive(false); }

void UIQuickCheatPopup::HotKeyListPopupObject::UpdateListener(int index, ItemObject* cell) {
  // The rows in the cheat table's order.
  const auto& rows = GameData<GameHotKey>::lstData;
  // An index outside the table leaves the cell as it was.
  if (!cell || index < 0 || index >= static_cast<int>(rows.size())) return;
  const std::shared_ptr<GameHotKey>& row = rows[static_cast<std::size_t>(index)];
  if (cell->Text && row) {
    // A row with key F1 and description "help F1" reads "[F1]: help F1".
    cell->Text->SetText(CompositeFormat::Format("[{0}]: {1}", {row->HotKey.str(), row->Description.str()}));
  }
}

// ---- the popup ----

void UIQuickCheatPopup::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta({800, 900});
  root.AddComponent<UIQuickCheatPopup>();
  engine::SceneObject* popup = UiParts::Rect(root.transform(), "popup", {800, 900}, {0, 0});
  popup->AddComponent<engine::Image>();
  UiParts::Button(popup->transform(), "acCloseButton", {80, 60}, {350, 410});
  UiParts::Button(popup->transform(), "ShowHotkeyButton", {160, 60}, {-300, 410});
  UiParts::WithoutTouches(UiParts::RichLabel(popup->transform(), "ApplyCheatAlert", {700, 50}, {0, -410}));
  engine::SceneObject* group = UiParts::Rect(popup->transform(), "ToggleGroup", {760, 60}, {0, 330});
  // The group component comes before the toggle, which takes it from its parent while being built.
  group->AddComponent<engine::ToggleGroup>();
  BuildFolderToggle(*group, "Toggle");
  BuildList(*popup, {0, -40}, {600, 660}, &MakeCell);
  // A sibling of "popup" and built after it, so the panel is drawn over the popup. Its child names
  // repeat those of the popup, which is why lookups start from one frame or the other.
  engine::SceneObject* hotKeys = UiParts::Rect(root.transform(), "HotKeyListPopup", {700, 800}, {0, 0});
  hotKeys->AddComponent<engine::Image>();
  UiParts::Button(hotKeys->transform(), "acCloseButton", {80, 60}, {300, 360});
  BuildList(*hotKeys, {0, -40}, {600, 660}, &MakeHotKeyCell);
}

void UIQuickCheatPopup::ToggleByButton() {
  // An open popup is closed before the switches are read, so the button can still close it after
  // cheats were turned off.
  UIQuickCheatPopup* open = nullptr;
  if (TryGetLastOpened(open) && open) {
    open->Close();
    return;
  }
  // The cheat switch is on by default and the button follows a stored
  // preference a player can set: outside a developer client the press opens
  // no cheat list.
  const bool cheats = MirelSetting::IsCheckInstance() && MirelSetting::Instance()->CheatUsing();
  if (cheats && MirelHelper::AllowDeveloperOptions) OpenAndGet();
}

void UIQuickCheatPopup::Bind() {
  // The shared names are searched below "popup" only; from the root, "acCloseButton", "ScrollView"
  // or "Item" could also match the hot-key panel's parts.
  engine::SceneObject* popup = Parts::FindObject(sceneObject(), "popup");
  acCloseButton = Named<engine::Button>(popup, "acCloseButton");
  ShowHotkeyButton = Named<engine::Button>(popup, "ShowHotkeyButton");
  ApplyCheatAlert = Named<engine::RichTextLabel>(popup, "ApplyCheatAlert");
  Toggle = Named<engine::Toggle>(popup, "Toggle");
  ScrollView = Named<engine::ScrollRect>(popup, "ScrollView");
  Item = engine::Ref<engine::SceneObject>(Parts::FindObject(popup, "Item"));
  HotKeyListPopup = engine::Ref<engine::SceneObject>(Parts::FindObject(sceneObject(), "HotKeyListPopup"));
}

// The order matters: Bind fills the fields, the scroll view is built from them, and
// MakeFolderToggles then lists the first folder through that scroll view. With the toggles made
// first, OnValueChanged would find no scroll view and list nothing.
void UIQuickCheatPopup::Awake() {
  Bind();
  engine::Ref<UIQuickCheatPopup> self(this);
  _scrollView = std::make_unique<UICommonScrollView<ItemObject>>(
      UICommonScrollView<ItemObject>::Direction::VERTICAL, ScrollView.Get(), Item.Get(),
      [self](int index, ItemObject* cell) {
        if (self) self->UpdateListener(index, cell);
      },
      &MakeCell);
  MakeFolderToggles();
  if (engine::Button* close = acCloseButton.Get()) {
    EngineEventExtensions::AddListener(
        close->onClick,
        [self] {
          if (self) self->Close();
        },
        UISoundType::PopupClose);
  }
  if (engine::SceneObject* panel = HotKeyListPopup.Get()) {
    _hotKeyPoup = engine::Ref<HotKeyListPopupObject>(panel->AddComponent<HotKeyListPopupObject>());
    // The panel is still active while its component is added, and is hidden straight after, until
    // the hot-key button shows it.
    _hotKeyPoup->Close();
  }
  if (ApplyCheatAlert) ApplyCheatAlert->SetText(std::string());
  if (engine::Button* show = ShowHotkeyButton.Get()) {
    show->onClick.Add([self] {
      if (self) self->OnClickShowHotkeyButton();
    });
  }
}

void UIQuickCheatPopup::MakeFolderToggles() {
  engine::Toggle* first = Toggle.Get();
  if (!first) return;
  engine::SceneObject* group = first->sceneObject()->transform()->parent()->sceneObject();
  const auto& folders = GameData<GameCheatItemList>::lstData;
  // Starts at 1 because the template toggle itself serves folder 0; three folders need two copies.
  for (std::size_t i = 1; i < folders.size(); ++i) CopyFolderToggle(*first, static_cast<int>(i));
  // Every folder off but the first, which the group keeps on, before any
  // listener hears of it.
  if (auto* toggles = group->GetComponent<engine::ToggleGroup>()) toggles->SetAllTogglesOff(false);
  engine::Ref<UIQuickCheatPopup> self(this);
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // Child i of the group is taken as folder i's toggle: the template is child 0 and the copies
    // follow in order. Another child placed among them would pair toggles with the wrong folders.
    engine::Toggle* toggle =
        group->transform()->GetChild(static_cast<int>(i))->sceneObject()->GetComponent<engine::Toggle>();
    toggle->onValueChanged.Clear();
    std::shared_ptr<GameCheatItemList> folder = folders[i];
    // The folder switched on is listed, whatever order the group reports
    // the old folder going off in.
    toggle->onValueChanged.Add([self, folder](bool isOn) {
      if (self && isOn) self->OnValueChanged(folder);
    });
    // Kept in folder order, so a toggle's index here is its folder's index in the table.
    _toggleList.emplace_back(toggle);
    if (auto* label = Parts::Find<engine::RichTextLabel>(toggle->sceneObject(), "Label")) {
      label->SetText(folder->FolderName.str());
    }
  }
  first->SetIsOn(true);
  // Called directly as well, so the first list does not depend on the toggle reporting a change
  // when it is switched on. With an empty table nothing is listed.
  if (!folders.empty()) OnValueChanged(folders.front());
}

void UIQuickCheatPopup::OnDestroy() {
  // The list is released before the base class does its own part of the teardown.
  _scrollView.reset();
  BaseUIView<UIQuickCheatPopup>::OnDestroy();
}

void UIQuickCheatPopup::OnValueChanged(const std::shared_ptr<GameCheatItemList>& list) {
  // Set before the list is made, because UpdateListener reads the current folder while cells are
  // filled.
  _nowFolder = list;
  // No folder, or a folder without an entry list, counts as 0 and so empties the list shown
  // before.
  const int count = list && list->Folder ? static_cast<int>(list->Folder->size()) : 0;
  if (_scrollView) _scrollView->MakeList(count);
}

void UIQuickCheatPopup::UpdateListener(int index, ItemObject* target) {
  if (!target || !_nowFolder || !_nowFolder->Folder) return;
  if (index < 0 || index >= static_cast<int>(_nowFolder->Folder->size())) return;
  if (target->Text) target->Text->SetText((*_nowFolder->Folder)[static_cast<std::size_t>(index)].Lable.str());
  engine::Ref<UIQuickCheatPopup> self(this);
  // The press keeps the folder and index the cell was filled with, and holds the folder alive, so
  // a later folder change cannot redirect it to another entry.
  target->_OnClickListener = [self, folder = _nowFolder, index] {
    if (self) self->Run(folder, index);
  };
}

void UIQuickCheatPopup::Run(const std::shared_ptr<GameCheatItemList>& folder, int index) {
  const GameCheatItemList::GameCheatItem& item = (*folder->Folder)[static_cast<std::size_t>(index)];
  // Leaves before the message is touched, so an entry without commands keeps the text of the last
  // one run.
  if (!item.CheatList || item.CheatList->empty()) return;
  // The message appears before the commands are sent and does not wait for an answer.
  if (ApplyCheatAlert) ApplyCheatAlert->SetText(CompositeFormat::Format(kAppliedFormat, {item.Lable.str()}));
  // A copy: closing the popup may release the folder.
  const std::vector<NullableString> commands = *item.CheatList;
  for (const NullableString& command : commands) {
    // The mark may stand anywhere in the line, as in "/go !map 2". The popup closes before that
    // line is sent, and the loop goes on, so a following "/heal" is sent too.
    if (command.str().find("!map") != std::string::npos) Close();
    MirelNetworkFieldServer::SendCheat(command.str(), "0");
  }
}

void UIQuickCheatPopup::OnClickShowHotkeyButton() {
  if (HotKeyListPopupObject* panel = _hotKeyPoup.Get()) panel->Show();
}
