/*
 * Runs a stack of content panels under one shared bar. A push looks up the panel's resource row,
 * calls its OnShow, shows the entry, clears the old stack if the panel is a main one, and then
 * lists the entry with a back event under its Guid. RemoveContents goes the other way: off the
 * list, back event dropped, OnRemove, then the new top entry sets title and resources. The
 * resource items come from a pool made on first use. HUD, camera and frame rate are changed by
 * main panels and put back through OnRemove when the stack closes.
 */
#include "ui/widgets/topbar/UIContentsTopbar.h"

#include <algorithm>

#include "data/rows/GameUIResourceBarData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/web/UIGuideButton.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/SettingsFace.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelBackEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"
#include "ui/widgets/topbar/TopbarGuide.h"
#include "ui/widgets/topbar/UIResourceBar.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/PoolStorage.h"

// PushContents sets this back to 0 when it is done, so a delay set beforehand serves one main
// push. A child push reads the delay but leaves it set.
float UIContentsTopbar::ShowDelay = 0.0f;
// 0 means no rate is saved; any other value is waiting to be restored by
// RevertCameraAndPerformance.
int UIContentsTopbar::OldFrameRate = 0;
// Plain pointers that are not owned: a panel must take itself out before it is destroyed, because
// HideSubLayerPanels calls IsShow on each one listed.
std::vector<ISubLayerUIContents*> UIContentsTopbar::_outsideSubLayerPanels;

namespace {

// The bar over the whole screen and its strip along the top: Back, the
// title and the guide button from the left, the resources and Exit from
// the right.
constexpr const char* kContentsBarLayout =
    ".: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "rootWnd: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "rootWnd/topBackImage: 0 1 1 1 0.5 1 0 0 0 90\n"
    "rootWnd/_left_layout: 0 1 0 1 0 1 0 0 600 90\n"
    "rootWnd/_left_layout/backBtn: 0 0.5 0 0.5 0 0.5 20 0 70 70\n"
    "rootWnd/_left_layout/titleText: 0 0.5 0 0.5 0 0.5 110 0 480 60\n"
    "rootWnd/Guide: 0 1 0 1 0 0.5 600 -45 44 44\n"
    "rootWnd/exitBtn: 1 1 1 1 1 1 -20 -10 70 70\n"
    "rootWnd/_sceneObjectResourceGroup: 1 1 1 1 1 1 -110 0 520 90\n";

void PlayCloseSound() {
  EngineEventExtensions::Play(UISoundType::PopupClose);
}

}  // namespace

UIContentsTopbar::UIContentsTopbar() = default;
UIContentsTopbar::~UIContentsTopbar() = default;

// The layout is applied last because it addresses the children by path, so they must all exist
// under these names by then. Renaming a child here means renaming its row in kContentsBarLayout
// too.
void UIContentsTopbar::BuildTemplate(engine::SceneObject& root) {
  auto* bar = root.AddComponent<UIContentsTopbar>();
  engine::SceneObject* wnd = UiParts::Rect(root.transform(), "rootWnd");
  bar->rootWnd = wnd;
  bar->topBackImage = UiParts::Rect(wnd->transform(), "topBackImage");
  bar->topBackImage->AddComponent<engine::Image>();
  engine::SceneObject* left = UiParts::Rect(wnd->transform(), "_left_layout");
  bar->_left_layout = left;
  bar->backBtn = UiParts::Button(left->transform(), "backBtn");
  bar->titleText = UiParts::RichLabel(left->transform(), "titleText");
  bar->exitBtn = UiParts::Button(wnd->transform(), "exitBtn");
  bar->guideButton = TopbarGuide::Build(wnd->transform());
  bar->guideButton->sceneObject()->SetActive(false);
  engine::SceneObject* group = UiParts::Rect(wnd->transform(), "_sceneObjectResourceGroup");
  bar->_sceneObjectResourceGroup = group;
  UIResourceBar::LayOutRow(*group);
  engine::SceneObject* item = UiParts::Rect(group->transform(), "_uiViewResource");
  UIResourceBar::BuildTemplate(*item);
  // This item stays inactive because it is only the model for the pool: ResourceBarStorage copies
  // its pictures onto the items it makes.
  item->SetActive(false);
  bar->_uiViewResource = item->GetComponent<UIResourceBar>();
  std::string error;
  if (!engine::RectLayout::ApplyAll(*root.transform(), kContentsBarLayout, &error))
    engine::Log::Warning("UIContentsTopbar", "{}", error);
}

void UIContentsTopbar::Start() {
  // The listeners hold a Ref and test it, so a click that arrives after the bar is gone does
  // nothing.
  engine::Ref<UIContentsTopbar> self(this);
  if (engine::Button* back = backBtn.Get()) {
    EngineEventExtensions::AddListener(back->onClick, [self] { if (self) self->OnClickBackBtn(); },
                                       UISoundType::ButtonClick);
  }
  if (engine::Button* exit = exitBtn.Get()) {
    EngineEventExtensions::AddListener(exit->onClick, [self] { if (self) self->OnClickExitBtn(); },
                                       UISoundType::PopupClose);
  }
  // Entries pushed before the bar's first frame keep the root as they set it.
  if (rootWnd && _contentsParamList.empty()) rootWnd->SetActive(false);
  ReturnResourceItems();
}

void UIContentsTopbar::OnDestroy() {
  StopOwnTimers();
  // Entries go straight back to their pool here without passing through OnRemove, so this loop
  // calls no panel's OnHide and does not touch the HUD or the frame rate. The Guid is read before
  // Push, since the entry belongs to the pool afterwards.
  for (ShowUIContentsParam* entry : _contentsParamList) {
    RemoveBackEvent(entry->Guid);
    ShowUIContentsParam::Push(entry);
  }
  _contentsParamList.clear();
  _currentUIContentsParam = nullptr;
  UITemplateBehaviourBase::OnDestroy();
}

// ---- statics ----

void UIContentsTopbar::PopOnlyHideEvent() {
  if (UIContentsTopbar* bar = GetDefault()) bar->PopContentsParam();
}

void UIContentsTopbar::PopContents() {
  if (UIContentsTopbar* bar = GetDefault()) bar->RemoveAllContents(false, true, true);
}

bool UIContentsTopbar::IsContentsShow() {
  UIContentsTopbar* bar = GetDefault();
  return bar && bar->IsShowAny();
}

bool UIContentsTopbar::IsShowType(const std::string& type) {
  UIContentsTopbar* bar = GetDefault();
  return bar && bar->IsInType(type);
}

ShowUIContentsParam* UIContentsTopbar::PushContentsOfType(const std::string& type,
                                                          const std::vector<std::any>& paramArray) {
  UIContentsTopbar* bar = GetDefault();
  if (!bar) return nullptr;
  // An unknown name stops here, before any panel is created and before the stack changes.
  if (!KVUI::UITemplateBehaviourManager::IsRegistered(type)) {
    engine::Log::Warning("UIContentsTopbar", "no content panel {}", type);
    return nullptr;
  }
  engine::SceneObject* object = KVUI::UITemplateBehaviourManager::CreateOrGetDefault(type);
  auto* contents = object ? object->GetComponent<IMainLayerUIContents>() : nullptr;
  if (!contents) return nullptr;
  // The panel already exists at this point, so the factory given to AddContents only hands back
  // this pair. The Behaviour side is found by a cross cast and is null if the panel is not one.
  const PanelRef panel{contents, dynamic_cast<engine::Behaviour*>(contents)};
  ShowUIContentsParam* entry = bar->AddContents(type, [panel]() { return panel; }, false, nullptr, paramArray);
  ShowDelay = 0.0f;
  return entry;
}

void UIContentsTopbar::Hide(bool isImmediatelyHide, bool isUnloadUnusedAssets) {
  UIContentsTopbar* bar = GetDefault();
  if (!bar) return;
  bar->RemoveAllContents(isImmediatelyHide, true, true);
  bar->HideSubLayerPanels();
  // Needed for an empty stack: RemoveAllContents then has no last entry to remove, so
  // HandleLastHideEvent never runs to hide the root.
  if (bar->rootWnd) bar->rootWnd->SetActive(false);
  if (isUnloadUnusedAssets) engine::Resources::UnloadUnusedAssets();
}

void UIContentsTopbar::ManualShow() {
  if (UIContentsTopbar* bar = GetDefault()) bar->ShowProcess();
}

// For these types HandleNonChildContent leaves camera and frame rate alone. AddContents therefore
// also uses this answer to have the replaced screen's camera and frame rate changes undone.
bool UIContentsTopbar::IsContainExceptionType(const std::string& type) {
  return type == "UINPCInteractionMenu" || type == "UIWorldmapPanel" || type == "UIInventoryPanel";
}

// ---- pushing ----

ShowUIContentsParam* UIContentsTopbar::AddContents(const std::string& type, const PanelFactory& panel, bool isChild,
                                                   std::function<void()> hideEvent,
                                                   const std::vector<std::any>& paramArray) {
  // A type can be on the stack only once through this path. The test comes before panel() is
  // called, so a refused push neither creates the panel nor calls its OnShow.
  if (IsInType(type)) return nullptr;
  // A main screen opened over the field takes the place of what the top
  // messages said there (one that replaces a screen closes them with it).
  if (!isChild && _contentsParamList.empty()) HudFace::Get().CloseTopMessages();
  PanelRef ref = panel ? panel() : PanelRef{};
  ShowUIContentsParam* entry = CreateShowUIContentsParam(type, ref, isChild, std::move(hideEvent), paramArray);
  // Set before the old stack is cleared: ShowProcess works on this pointer, and OnRemove clears it
  // only when it removes that same entry, so the old entries leave it alone.
  _currentUIContentsParam = entry;
  ShowProcess();
  if (!isChild) {
    // The new entry is not on the list yet, so this clears only the old ones. The second argument
    // is false to keep the bar up and the HUD hidden between two screens. For example, UIPvPPanel
    // replaced by UIQuestInfoPanel keeps the camera and frame rate state, while UIWorldmapPanel in
    // its place has them reverted.
    RemoveAllContents(true, false, IsContainExceptionType(type));
    HandleNonChildContent(type);
  }
  // Must follow the clearing, which returns all resource items to the pool and writes the titles
  // of old entries on its way down the stack.
  ConfigureUI(entry);
  _contentsParamList.push_back(entry);
  // The back event captures the type by value and finds the entry again by name, so it holds no
  // pointer to a pooled entry.
  RegisterBackEvent(entry->Guid, [self = engine::Ref<UIContentsTopbar>(this), type] {
    if (self) self->RemoveContents(type);
  });
  return entry;
}

ShowUIContentsParam* UIContentsTopbar::CreateShowUIContentsParam(const std::string& type, const PanelRef& panel,
                                                                 bool isChild, std::function<void()> hideEvent,
                                                                 const std::vector<std::any>& paramArray) {
  ShowUIContentsParam* entry = ShowUIContentsParam::Pop(std::string());
  // This lookup also sets the guide button. It runs before OnShow, so the panel receives an entry
  // whose resource fields are already filled.
  ResourceTypes resources = GetResourceInfo(type, paramArray);
  entry->ResourceKeys = resources.keys;
  entry->HasResourceKeys = resources.hasKeys;
  entry->CheckStorage = resources.checkStorage;
  // During OnShow the entry does not yet have its Type, IsChild, Guid or hide event from this
  // push; they are written below and would replace values the panel sets there.
  if (panel.contents) panel.contents->OnShow(entry, paramArray);
  entry->UIBase = panel.contents;
  entry->BaseMono = panel.mono;
  entry->Type = type;
  entry->IsChild = isChild;
  entry->Guid = MirelUtil::GetUniqueGuid();
  if (hideEvent) entry->SetHideDelayEvent(std::move(hideEvent), 0.0f);
  return entry;
}

// With a delay the bar is hidden first and filled in by the timer, for a child as well. Without
// one, a main entry sets the bar's elements at once and a child leaves them as the entry below had
// them.
void UIContentsTopbar::ShowProcess() {
  ShowUIContentsParam* entry = _currentUIContentsParam;
  if (!entry) return;
  entry->Show();
  if (ShowDelay > 0.0f) {
    HandleDelayedShow();
  } else if (!entry->IsChild) {
    ActivateUIElements();
  }
}

// Copies the current entry's flags onto the bar. Back button, exit button and the left layout
// share IsActiveTopbarBtn, so they appear and disappear together.
void UIContentsTopbar::ActivateUIElements() {
  ShowUIContentsParam* entry = _currentUIContentsParam;
  if (!entry) return;
  if (rootWnd) rootWnd->SetActive(entry->IsActiveTopbarUI);
  if (topBackImage) topBackImage->SetActive(entry->IsActiveTopbarBackImage);
  if (backBtn) backBtn->sceneObject()->SetActive(entry->IsActiveTopbarBtn);
  if (exitBtn) exitBtn->sceneObject()->SetActive(entry->IsActiveTopbarBtn);
  if (_left_layout) _left_layout->SetActive(entry->IsActiveTopbarBtn);
}

void UIContentsTopbar::HandleDelayedShow() {
  if (rootWnd) rootWnd->SetActive(false);
  if (topBackImage) topBackImage->SetActive(false);
  // Stops the timer of an earlier delayed show, so two quick pushes do not both switch the bar on.
  StopOwnTimers();
  engine::Ref<UIContentsTopbar> self(this);
  // The timer shows whichever entry is current when it ends, not the one that started it, and does
  // nothing if that entry has been removed meanwhile.
  _delayedShowTimer = MirelTimerEvent::PlayOneShot(this, 0.0f, ShowDelay, nullptr, MirelTimerEvent::FinishEvent([self] {
                                                     if (self && self->_currentUIContentsParam) self->ActivateUIElements();
                                                   }));
}

void UIContentsTopbar::HandleNonChildContent(const std::string& type) {
  // The inventory leaves HUD, camera and frame rate as they are. The other two exception types
  // still reach the HUD call below and stop after it.
  if (type == "UIInventoryPanel") return;
  if (UIManager* ui = UIManager::Instance()) {
    ui->SetViewCanvas(UICanvasType::HUD, false,
                      type == "UINPCInteractionMenu" ? MirelActiveStatus::None : MirelActiveStatus::DeActive);
  }
  if (IsContainExceptionType(type)) return;
  SettingsFace& settings = SettingsFace::Get();
  if (settings.HasSetting()) {
    std::optional<int> level = settings.FrameLevel();
    if (level && *level <= kFrameLevelMiddle) {
      // Saved only when nothing is saved yet. If the game runs at 30, the first screen stores 30
      // and sets 45; a second screen replacing it would otherwise store 45, and closing would
      // never return to 30.
      if (OldFrameRate == 0) OldFrameRate = engine::Time::targetFrameRate();
      engine::Time::SetTargetFrameRate(DefaultFrameRate);
    }
  }
  InputCameraFace::Get().SetClearCameraLayer();
}

// Adds an entry that opens no panel: it does not become the current entry, does not change the bar
// and is not checked for a duplicate type.
void UIContentsTopbar::AddContentsOnlyHideEvent(const std::string& type, std::function<void()> hideEvent) {
  ShowUIContentsParam* entry = ShowUIContentsParam::Pop(std::string());
  entry->Type = type;
  entry->IsOnlyHideEvent = true;
  entry->SetHideDelayEvent(hideEvent, 0.0f);
  entry->Guid = MirelUtil::GetUniqueGuid();
  _contentsParamList.push_back(entry);
  // PopContentsParam drops the entry without calling its Hide, so the back action calls hideEvent
  // itself.
  RegisterBackEvent(entry->Guid, [self = engine::Ref<UIContentsTopbar>(this), hideEvent] {
    if (!self) return;
    self->PopContentsParam();
    if (hideEvent) hideEvent();
  });
}

// ---- removing ----

bool UIContentsTopbar::IsInType(const std::string& type) const {
  return std::any_of(_contentsParamList.begin(), _contentsParamList.end(),
                     [&](const ShowUIContentsParam* e) { return e->Type == type; });
}

// Removes the topmost entry of the type and does nothing if there is none. The type may be a
// reference into that very entry, as OnClickBackBtn passes it, so it must not be read once the
// entry is being taken down.
void UIContentsTopbar::RemoveContents(const std::string& type) {
  for (int i = static_cast<int>(_contentsParamList.size()) - 1; i >= 0; --i) {
    ShowUIContentsParam* entry = _contentsParamList[static_cast<std::size_t>(i)];
    if (entry->Type != type) continue;
    _contentsParamList.erase(_contentsParamList.begin() + i);
    RemoveBackEvent(entry->Guid);
    // The last argument is worked out after the erase, so it is true exactly when this was the
    // only entry left.
    OnRemove(entry, true, true, true, _contentsParamList.empty());
    UpdatePreviousContent(i);
    return;
  }
}

// Empties the stack from the top. Each entry leaves the list before OnRemove, so callbacks see a
// stack without it, and the list is read afresh on each turn. With three entries isLastItem is
// false, false, then true, so camera, frame rate and HUD are handled at most once. The contents
// layer is closed and the resource items returned even if the stack was empty.
void UIContentsTopbar::RemoveAllContents(bool isImmediatelyHide, bool isLastHideEvent, bool isCameraRevert) {
  while (!_contentsParamList.empty()) {
    const int index = static_cast<int>(_contentsParamList.size()) - 1;
    ShowUIContentsParam* entry = _contentsParamList.back();
    entry->IsImmediatelyHide = isImmediatelyHide;
    _contentsParamList.pop_back();
    RemoveBackEvent(entry->Guid);
    OnRemove(entry, isCameraRevert, isImmediatelyHide, isLastHideEvent, _contentsParamList.empty());
    UpdatePreviousContent(index);
  }
  Core::UI::Manager::CloseAllByLayer({Core::UI::Layer::Contents});
  ReturnResourceItems();
}

// Peels entries off the top until the bottom one stands alone; with none or one it does nothing.
// OnRemove is told that no entry is the last, so the full-screen state stays on for the one that
// remains.
void UIContentsTopbar::RemoveContentsRemainOne() {
  while (_contentsParamList.size() > 1) {
    const int index = static_cast<int>(_contentsParamList.size()) - 1;
    ShowUIContentsParam* entry = _contentsParamList.back();
    _contentsParamList.pop_back();
    RemoveBackEvent(entry->Guid);
    OnRemove(entry, true, true, true, false);
    UpdatePreviousContent(index);
  }
}

// Tells the panel and the HUD first, then hides the entry. Only the last item can revert the
// camera or bring the HUD back; isLastHideEvent false, as in a screen replacing another, hides the
// entry but leaves the bar and HUD to the caller.
void UIContentsTopbar::OnRemove(ShowUIContentsParam* entry, bool isCameraRevert, bool isImmediatelyHide,
                                bool isLastHideEvent, bool isLastItem) {
  if (entry->UIBase) {
    entry->UIBase->OnHide(entry);
    HudFace::Get().OnHideUI(entry->Type);
  }
  // What the top messages said over a screen goes with it.
  if (!entry->IsChild && !entry->IsOnlyHideEvent) HudFace::Get().CloseTopMessages();
  // Keeps a running delayed show or a ManualShow from acting on an entry that has been hidden.
  if (entry == _currentUIContentsParam) _currentUIContentsParam = nullptr;
  if (!isLastItem) {
    entry->Hide(isImmediatelyHide);
    return;
  }
  if (isCameraRevert) RevertCameraAndPerformance();
  if (isLastHideEvent) {
    HandleLastHideEvent(entry, isImmediatelyHide);
  } else {
    entry->Hide(isImmediatelyHide);
  }
}

void UIContentsTopbar::HandleLastHideEvent(ShowUIContentsParam* entry, bool isImmediatelyHide) {
  // Comes first, so a delayed show still waiting cannot switch the bar on after it is hidden
  // below.
  StopOwnTimers();
  // While the input camera is playing, the HUD canvas is left as it is.
  if (!InputCameraFace::Get().IsPlaying()) {
    if (UIManager* ui = UIManager::Instance()) ui->SetViewCanvas(UICanvasType::HUD, true, MirelActiveStatus::Active);
  }
  entry->Hide(isImmediatelyHide);
  if (rootWnd) rootWnd->SetActive(false);
}

void UIContentsTopbar::RevertCameraAndPerformance() {
  InputCameraFace::Get().RevertCameraLayer();
  // Setting 0 after the restore makes a second call harmless and lets the next main screen save a
  // fresh rate.
  if (OldFrameRate != 0) {
    engine::Time::SetTargetFrameRate(OldFrameRate);
    OldFrameRate = 0;
  }
}

// After a removal the entry now on top decides the title and the resource
// bar, wherever the removed entry sat in the stack: taking them from the
// entry just below a removed middle entry would put the title and the
// resources of a panel hidden under the top one on the bar.
void UIContentsTopbar::UpdatePreviousContent(int removedIndex) {
  (void)removedIndex;
  if (_contentsParamList.empty()) return;
  ShowUIContentsParam* top = _contentsParamList.back();
  SetTitle(top->TitleStr);
  if (!top->HasResourceKeys) {
    // Passing null to SetResourceBar would leave the removed entry's items standing, so they are
    // returned here instead.
    ReturnResourceItems();
  } else {
    SetResourceBar(&top->ResourceKeys, top->CheckStorage);
  }
}

// Drops the topmost hide-only entry, even when panels lie above it, and leaves the others in
// place. Neither its Hide nor OnRemove runs, and title and resources stay as they are.
void UIContentsTopbar::PopContentsParam() {
  for (int i = static_cast<int>(_contentsParamList.size()) - 1; i >= 0; --i) {
    ShowUIContentsParam* entry = _contentsParamList[static_cast<std::size_t>(i)];
    if (!entry->IsOnlyHideEvent) continue;
    _contentsParamList.erase(_contentsParamList.begin() + i);
    // The Guid has to be used before Push gives the entry back to the pool.
    RemoveBackEvent(entry->Guid);
    ShowUIContentsParam::Push(entry);
    return;
  }
}

void UIContentsTopbar::RegisterBackEvent(std::int64_t guid, std::function<void()> action) {
  if (MirelBackEventManager* back = MirelBackEventManager::Instance())
    back->RegisterBackEvent(std::move(action), guid, BackEventPriority);
}

void UIContentsTopbar::RemoveBackEvent(std::int64_t guid) {
  // Asks whether the manager exists before using it, since OnDestroy also comes through here and
  // the manager may already be gone.
  if (MirelBackEventManager::IsCheckInstance()) MirelBackEventManager::Instance()->RemoveBackEventByEventId(guid);
}

void UIContentsTopbar::StopOwnTimers() {
  MirelTimerEvent::Stop(this, false);
  _delayedShowTimer.clear();
}

void UIContentsTopbar::ConfigureUI(ShowUIContentsParam* entry) {
  SetTitle(entry->TitleStr);
  SetResourceBar(entry->HasResourceKeys ? &entry->ResourceKeys : nullptr, entry->CheckStorage);
}

// Hides the sub-layer panels from two sources: active direct children of the contents canvas, and
// the panels registered through AddSubLayerPanel that report themselves shown.
void UIContentsTopbar::HideSubLayerPanels() {
  engine::SceneObject* canvas = UIManager::_ContentsCanvasObject.Get();
  engine::Transform* t = canvas ? canvas->transform() : nullptr;
  // Collected first and hidden afterwards, because a Hide may change the canvas children or make a
  // panel leave _outsideSubLayerPanels, which would break a loop running over either.
  std::vector<ISubLayerUIContents*> open;
  for (int i = 0; t && i < t->childCount(); ++i) {
    engine::SceneObject* child = t->GetChild(i)->sceneObject();
    if (!child->activeInHierarchy()) continue;
    for (int c = 0; c < child->componentCount(); ++c) {
      if (auto* sub = dynamic_cast<ISubLayerUIContents*>(child->GetComponentAt(c))) {
        open.push_back(sub);
        break;
      }
    }
  }
  for (ISubLayerUIContents* sub : _outsideSubLayerPanels) {
    // A panel found on the canvas and also registered is listed once, so it gets a single Hide.
    if (sub->IsShow() && std::find(open.begin(), open.end(), sub) == open.end()) open.push_back(sub);
  }
  for (ISubLayerUIContents* sub : open) sub->Hide();
}

void UIContentsTopbar::AddSubLayerPanel(ISubLayerUIContents* panel) {
  // Adding the same panel twice keeps one record, so one RemoveSubLayerPanel is enough.
  if (panel && std::find(_outsideSubLayerPanels.begin(), _outsideSubLayerPanels.end(), panel) == _outsideSubLayerPanels.end())
    _outsideSubLayerPanels.push_back(panel);
}

void UIContentsTopbar::RemoveSubLayerPanel(ISubLayerUIContents* panel) {
  std::erase(_outsideSubLayerPanels, panel);
}

// ---- the bar's own elements ----

void UIContentsTopbar::RefreshContents() {
  // Works on a copy, so a panel that pushes or removes contents in OnRefresh does not invalidate
  // the iterators. The order is top entry first.
  std::vector<ShowUIContentsParam*> stack = _contentsParamList;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (auto* refresh = dynamic_cast<Core::UI::IRefreshLayerUIContents*>((*it)->UIBase)) refresh->OnRefresh();
  }
}

void UIContentsTopbar::SetTitle(const std::string& title) {
  // An empty title keeps the one already shown. Only the label is written, not the entry's
  // TitleStr, so a title set from outside gives way to the top entry's own at the next removal.
  if (title.empty()) return;
  if (engine::TextBase* label = titleText.Get()) label->SetText(title);
}

void UIContentsTopbar::SetActive(bool value) {
  if (rootWnd) rootWnd->SetActive(value);
}

void UIContentsTopbar::EnableBackButton(bool value) {
  if (backBtn) backBtn->SetInteractable(value);
}

void UIContentsTopbar::EnableExitButton(bool value) {
  if (exitBtn) exitBtn->SetInteractable(value);
}

void UIContentsTopbar::ClickedBackButton() {
  // Goes through the button's own event, so the listener and click sound bound in Start run as
  // they do for a tap.
  if (backBtn) backBtn->onClick.Invoke();
}

// Does not touch rootWnd, so the elements become visible only if the root is active as well.
void UIContentsTopbar::ShowTopbarUI(bool isGoodsbar) {
  if (topBackImage) topBackImage->SetActive(isGoodsbar);
  if (backBtn) backBtn->sceneObject()->SetActive(true);
  if (titleText) titleText->sceneObject()->SetActive(true);
  if (exitBtn) exitBtn->sceneObject()->SetActive(true);
}

void UIContentsTopbar::HideTopbarUI() {
  // Without this a delayed show still running would switch the buttons back on through
  // ActivateUIElements.
  StopOwnTimers();
  if (topBackImage) topBackImage->SetActive(false);
  if (backBtn) backBtn->sceneObject()->SetActive(false);
  if (titleText) titleText->sceneObject()->SetActive(false);
  if (exitBtn) exitBtn->sceneObject()->SetActive(false);
}

// The index counts from the bottom of the stack, 0 being the first entry. Outside the range an
// empty token comes back; otherwise the token is what RemoveAdditionBackEvent needs, with the same
// index, to take the event off again.
engine::EventToken UIContentsTopbar::AddAdditionBackEvent(int index, std::function<void()> onEvent) {
  if (index < 0 || index >= static_cast<int>(_contentsParamList.size())) return {};
  return _contentsParamList[static_cast<std::size_t>(index)]->SetHideDelayEvent(std::move(onEvent), 0.0f);
}

void UIContentsTopbar::RemoveAdditionBackEvent(int index, engine::EventToken onEvent) {
  if (index < 0 || index >= static_cast<int>(_contentsParamList.size())) return;
  _contentsParamList[static_cast<std::size_t>(index)]->RemoveHideDelayEvent(onEvent);
}

void UIContentsTopbar::OnClickBackBtn() {
  if (_contentsParamList.empty()) return;
  // Tested before the removal changes the size. Closing the last panel adds the close sound to the
  // button's click sound; with two or more open only the click is heard.
  if (_contentsParamList.size() == 1) PlayCloseSound();
  RemoveContents(_contentsParamList.back()->Type);
}

// The button's binding already plays the window-close sound; a second
// play here would sound it twice for one tap.
void UIContentsTopbar::OnClickExitBtn() { Hide(true, true); }

// ---- resource bar ----

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// Turns a panel type and its option into the layer name used to find a resource row. Types in the
// table ignore the option, UIInGameShopPanel uses the option itself as the name, and a few choose
// by it. Any other type gives an empty name, which means no resource keys and a hidden guide
// button.
std::string UIContentsTopbar::GetResourceLayerName(const std::string& type, const std::string& option) {
  static const std::vector<std::pair<const char*, const char*>> kFixed = {
      {"UIInventoryPanel", "bag"},
      {"UISkillSettingPanel", "skill"},
      {"UIConstellationPanel", "constellation"},
      {"UIPictorialBookPanel", "pictorial"},
      {"UIInstantMazePanel", "infinite_maze"},
      {"UIInstantMazeInfo", "infinite_maze"},
      {"UICashShopPanel", "store"},
      {"UI.PrivateLand.UIPrivateLandSkinManagement", "housing_expand"},
      {"UISummonStoneNpcPanel", "guardian_summon"},
      {"UIPvPPanel", "pvp"},
      {"UIQuestInfoPanel", "quest"},
      {"UIMissionPanel", "mission"},
      {"UIPrivateShop", "private_store"},
      {"UIGuildManagementPanel", "guild"},
      {"UIPostBoxPanel", "mail"},
      {"UIWorldmapPanel", "worldmap"},
      {"UIFriendListPanel", "friend"},
      {"UIRankingPanel", "union_ranking"},
      {"UI.PrivateLand.UIPrivateLandInformation", "garden_info"},
      {"UIItemStoragePanel", "storage"},
      {"UIPartyBoard", "party_board"},
      {"UIQuestBoardPanel", "quest_board"},
      {"UICollectionPanel", "collection"},
      {"UICollectionContentsList", "collection"},
      {"UIExchangePanel", "exchange"},
      {"UITowerInfoPanel", "tower_goddess_reward_box"},
      {"UIDyeingPanel", "dye"},
  };
  for (const auto& [name, layer] : kFixed)
    if (type == name) return layer;
  if (type == "UIInGameShopPanel") return option;
  if (type == "UIMakingPanel") {
    if (option.empty()) return "craft";
    // The first match wins and case counts: an option holding both "equip" and "cook" gives
    // craft_equip, while "Equip" alone falls through to craft.
    if (Contains(option, "equip")) return "craft_equip";
    if (Contains(option, "cook")) return "craft_cook";
    if (Contains(option, "housing")) return "craft_house";
    if (Contains(option, "material")) return "craft_material";
    return "craft";
  }
  if (type == "UIStampPanel") {
    if (option == "stamp_Guard") return "stamp_guard";
    if (option == "stamp_Fertility") return "stamp_fertility";
    if (option == "stamp_Battle") return "stamp_battle";
    return "stamp_select";
  }
  if (type == "UIInstantDungeon") {
    if (option == "ALLONE_DUNGEON") return "instant_dungeon_single";
    if (option == "PARTY_DUNGEON") return "instant_dungeon_party";
    if (option == "DAYIL_DUNGEON") return "instant_dungeon_daily";
    return "instant_dungeon_select";
  }
  if (type == "UIEnchantSystemPanel") {
    if (option.empty()) return "blacksmith";
    // Must be tested before "enchant", which is contained in it: the other way round,
    // "enchantSuccession" would give blacksmith.
    if (Contains(option, "enchantSuccession")) return "blacksmith_enchantsuccession";
    if (Contains(option, "enchant")) return "blacksmith";
    if (Contains(option, "option_success")) return "blacksmith_optionsuccession";
    return "blacksmith";
  }
  return std::string();
}

// Besides returning the keys, each call sets the guide button for the layer, hiding it when the
// name is empty or has no row. Calling it just to read the keys therefore changes what the bar
// shows.
UIContentsTopbar::ResourceTypes UIContentsTopbar::GetResourceTypes_LayerName(const std::string& layerName) {
  ResourceTypes out;
  if (layerName.empty()) {
    TopbarGuide::Apply(guideButton.Get(), std::string());
    return out;
  }
  auto row = GameUIResourceBarData::Find_Single(NullableString(layerName));
  TopbarGuide::Apply(guideButton.Get(), row ? row->topbar_guide_key.str() : std::string());
  if (!row) return out;
  out.checkStorage = row->check_storage;
  if (!row->resource_key) return out;
  // Set even if the key list turns out empty, so callers can tell a row with an empty list, which
  // clears the items, from a row without a list.
  out.hasKeys = true;
  // Digits only: anything else gives -1, nothing gives 0.
  for (const NullableString& key : *row->resource_key) out.keys.push_back(MirelUtil::ConvertStringtoInt(key.str()));
  return out;
}

UIContentsTopbar::ResourceTypes UIContentsTopbar::GetResourceTypes_new(const std::string& type,
                                                                       const std::string& option) {
  return GetResourceTypes_LayerName(GetResourceLayerName(type, option));
}

UIContentsTopbar::ResourceTypes UIContentsTopbar::GetResourceTypes_Key(int key) {
  auto row = GameUIResourceBarData::Find_Single(key);
  if (!row) return {};
  // A copy: the layer lookup overwrites the shared row.
  const std::string layerName = row->layer_name.str();
  return GetResourceTypes_LayerName(layerName);
}

UIContentsTopbar::ResourceTypes UIContentsTopbar::GetResourceInfo(const std::string& type,
                                                                  const std::vector<std::any>& paramArray) {
  std::string option;
  if (!paramArray.empty()) {
    // The pointer form of any_cast gives null for another type instead of throwing. Only a
    // std::string counts: a plain text literal stored in the any is a const char* and leaves the
    // option empty.
    if (const std::string* text = std::any_cast<std::string>(&paramArray.front())) option = *text;
  }
  return GetResourceTypes_new(type, option);
}

void UIContentsTopbar::ShowResourceBar_new(const std::string& type, const std::string& option) {
  ResourceTypes r = GetResourceTypes_new(type, option);
  SetResourceBar(r.hasKeys ? &r.keys : nullptr, r.checkStorage);
}

void UIContentsTopbar::ShowResourceBar_key(int key) {
  // Checked here because GetResourceTypes_Key answers an unknown key just like a row without keys.
  // Returning early leaves the resource group untouched.
  if (!GameUIResourceBarData::Find_Single(key)) return;
  ResourceTypes r = GetResourceTypes_Key(key);
  SetResourceBar(r.hasKeys ? &r.keys : nullptr, r.checkStorage);
}

void UIContentsTopbar::ShowResourceBar_Servant(int servantKey) {
  // Each servant has its own layer name: key 12 looks up "guardian_management_12".
  ResourceTypes r = GetResourceTypes_LayerName("guardian_management_" + std::to_string(servantKey));
  SetResourceBar(r.hasKeys ? &r.keys : nullptr, r.checkStorage);
}

// Makes the pool on first use, when the group and the model item are taken from the template's
// fields. Later calls return the same pool.
Core::ObjectPool::PoolStorage<UIResourceBar>& UIContentsTopbar::ResourceBarStorage() {
  if (!_resourceBarStorage) {
    // The factory holds the model by Ref, so an item made after the model is gone is still built,
    // only without the copied pictures.
    engine::Ref<UIResourceBar> model = _uiViewResource;
    _resourceBarStorage = std::make_unique<Core::ObjectPool::PoolStorage<UIResourceBar>>(
        _sceneObjectResourceGroup.Get(), _uiViewResource.Get(), [model](engine::Transform* parent) {
          engine::SceneObject* item = UiParts::Rect(parent, "UIResourceBar");
          UIResourceBar::BuildTemplate(*item);
          UIResourceBar* bar = item->GetComponent<UIResourceBar>();
          if (const UIResourceBar* from = model.Get(); from && bar) bar->WearPicturesOf(*from);
          return item;
        });
  }
  return *_resourceBarStorage;
}

// Every shown item back to the pool, also while the bar is hidden (a delayed
// show, the last entry's hide, before its first frame).
void UIContentsTopbar::ReturnResourceItems() {
  if (_resourceBarStorage) _resourceBarStorage->PushAll();
}

// Fills the group with one item per usable key: 5, -1, 0, 7 gives two items, for 5 and 7. An empty
// list clears the group, while a null list leaves the items already there. The group is off during
// the change and is switched on at the end in every case.
void UIContentsTopbar::SetResourceBar(const std::vector<int>* resourceBarKeys, bool isCombineStorage) {
  engine::SceneObject* group = _sceneObjectResourceGroup.Get();
  if (group) group->SetActive(false);
  if (resourceBarKeys && group) {
    auto& storage = ResourceBarStorage();
    // The old items go back first, so they can be used again for the new keys and do not stay
    // beside them.
    ReturnResourceItems();
    for (int key : *resourceBarKeys) {
      // A key that is not a number (-1) names no item: it would stand as an empty item.
      if (key <= 0) continue;
      if (UIResourceBar* item = storage.Pop(group->transform(), true, nullptr))
        item->SetResource(key, isCombineStorage, UIResourceBar::kWidth);
    }
  }
  if (group) group->SetActive(true);
}

void UIContentsTopbar::OnEnable() {
  // A handle of 0 means not subscribed, so enabling twice without a disable between does not add a
  // second listener. OnDisable sets it back to 0 for the next enable.
  if (_resourceItemsHandle != 0) return;
  engine::Ref<UIContentsTopbar> self(this);
  _resourceItemsHandle = ItemsFace::Get().AddUpdateResourceItemsEvent([self](int key, std::int64_t count) {
    if (UIContentsTopbar* bar = self.Get()) bar->UpdateResourceBar(key, count);
  });
}

void UIContentsTopbar::OnDisable() {
  ItemsFace::Get().RemoveUpdateResourceItemsEvent(_resourceItemsHandle);
  _resourceItemsHandle = 0;
}

// The count passed in is not used; each shown item with this key refreshes its own count. A key
// that is not on the bar changes nothing.
void UIContentsTopbar::UpdateResourceBar(int key, std::int64_t /*count*/) {
  for (UIResourceBar* item : ShownResourceItems())
    if (item->ItemKey() == key) item->RefreshResourceCount();
}

std::vector<UIResourceBar*> UIContentsTopbar::ShownResourceItems() const {
  // Reading the shown items does not create the pool: before its first use the answer is simply
  // empty.
  return _resourceBarStorage ? _resourceBarStorage->PopItems() : std::vector<UIResourceBar*>{};
}
