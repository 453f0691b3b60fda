/*
 * Keeps a stack of the ids of the views the bar serves and dresses the bar for the one on top. A
 * view pushes its id and then refreshes, which looks up the table row, sets the guide button and
 * refills the resource items from a pool. Opening hides the HUD and refreshing switches the
 * cameras; closing undoes both, with a check on who else hides the HUD. Back pops one id, closes
 * its view and attaches the bar to the view below, while Close pops until the stack is empty.
 */
#include "ui/widgets/topbar/UITopBar.h"

#include <cstdint>
#include <optional>

#include "data/rows/GameUIResourceBarData.h"
#include "data/rows/RowText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/web/UIGuideButton.h"
#include "services/ClientCoreFace.h"
#include "services/InputCameraFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/IAttachChild.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/TopbarGuide.h"
#include "ui/widgets/topbar/UIViewResource.h"
#include "util/EngineEventExtensions.h"
#include "util/PoolStorage.h"

namespace UI::Common::TopBar {

namespace {


// An id whose view is no longer open is passed over, so a stale entry on the stack does no harm.
void CloseOpenView(const std::string& id) {
  Core::UI::BaseUIView<void>* view = nullptr;
  if (Core::UI::Manager::TryGetOpenUIById(id, view) && view) view->Close();
}

// Looks the type up by its class name, so the bar needs no include of the panels it asks about. An
// unknown name counts as not open, which means a renamed panel class must be renamed in OnGotoShop
// too.
bool IsViewOpen(std::string_view className) {
  Core::UI::UITypeInformation* info = Core::UI::UITypeInformation::FindByClassName(className);
  return info && info->IsOpened();
}

void SetEffectCamera(bool enabled) { ClientCoreFace::Get().SetFxCameraEnabled(enabled); }

// A strip along the top of the view it serves: Back, the title and the
// guide button from the left, the resources and Close from the right.
constexpr const char* kTopBarLayout =
    ".: 0 1 1 1 0.5 1 0 0 0 64\n"
    "Root: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "Root/Background: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "Root/Back: 0 0.5 0 0.5 0 0.5 16 0 56 56\n"
    "Root/Title: 0 0.5 0 0.5 0 0.5 84 0 520 52\n"
    "Root/Guide: 0 0.5 0 0.5 0 0.5 612 0 44 44\n"
    "Root/Resources: 1 0.5 1 0.5 1 0.5 -84 0 600 64\n"
    "Root/Close: 1 0.5 1 0.5 1 0.5 -16 0 56 56\n";

}  // namespace

void UITopBar::BuildTemplate(engine::SceneObject& root) {
  // Built asleep, so that the components wake with their elements set.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* bar = root.AddComponent<UITopBar>();
  engine::SceneObject* main = UiParts::Rect(root.transform(), "Root");
  bar->_sceneObjectRoot = main;
  bar->_sceneObjectBackground = UiParts::Rect(main->transform(), "Background");
  engine::SceneObject* back = UiParts::Rect(main->transform(), "Back");
  back->AddComponent<engine::Image>();
  bar->_buttonBack = back->AddComponent<engine::Button>();
  bar->_richTextLabelTitle = UiParts::RichLabel(main->transform(), "Title");
  bar->_uiViewGuide = TopbarGuide::Build(main->transform());
  engine::SceneObject* group = UiParts::Rect(main->transform(), "Resources");
  bar->_sceneObjectResourceGroup = group;
  UIResourceBar::LayOutRow(*group);
  engine::SceneObject* item = UiParts::Rect(group->transform(), "UIViewResource");
  UIViewResource::BuildTemplate(*item);
  // This one item is also the model whose pictures the pool's later items wear.
  bar->_uiViewResource = item->GetComponent<UIViewResource>();
  engine::SceneObject* close = UiParts::Rect(main->transform(), "Close");
  close->AddComponent<engine::Image>();
  bar->_buttonClose = close->AddComponent<engine::Button>();
  std::string error;
  // The layout finds parts by path, so the names given above must match those in kTopBarLayout. A
  // failure is logged and the bar is still built.
  if (!engine::RectLayout::ApplyAll(*root.transform(), kTopBarLayout, &error)) engine::Log::Warning("UITopBar", "{}", error);
  root.SetActive(wasActive);
}

void UITopBar::Awake() {
  // The template's item has no resource yet and must not show.
  if (UIViewResource* item = _uiViewResource.Get()) item->sceneObject()->SetActive(false);
  // The listeners hold a Ref and test it, so a click that arrives after the bar is gone does
  // nothing.
  engine::Ref<UITopBar> self(this);
  EngineEventExtensions::AddListener(
      _buttonBack.Get(), [self] {
        if (self) self->OnEscape();
      },
      UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(
      _buttonClose.Get(), [self] {
        if (self) self->CloseAllParents();
      },
      UISoundType::PopupClose);
}

void UITopBar::OnDestroy() {
  // The pool goes before the base class tears the view down.
  _resourcePool.reset();
  BaseUIView<UITopBar>::OnDestroy();
}

// Made on first use, when the template has already set the group and the model. The factory
// captures the model as a Ref rather than the bar itself, and skips the pictures if the model is
// gone.
Core::ObjectPool::PoolStorage<UIViewResource>& UITopBar::ResourcePool() {
  if (!_resourcePool) {
    engine::Ref<UIViewResource> model = _uiViewResource;
    _resourcePool = std::make_unique<Core::ObjectPool::PoolStorage<UIViewResource>>(
        _sceneObjectResourceGroup.Get(), _uiViewResource.Get(), [model](engine::Transform* parent) {
          engine::SceneObject* item = UiParts::Rect(parent, "UIViewResource");
          UIViewResource::BuildTemplate(*item);
          UIViewResource* bar = item->GetComponent<UIViewResource>();
          if (const UIViewResource* from = model.Get(); from && bar) bar->WearPicturesOf(*from);
          return item;
        });
  }
  return *_resourcePool;
}

// A bar that was never refreshed has no pool; it answers with an empty list and makes none.
std::vector<UIViewResource*> UITopBar::Resources() const {
  return _resourcePool ? _resourcePool->PopItems() : std::vector<UIViewResource*>{};
}

UITopBar* UITopBar::PushParentId(std::string parent_id) {
  // Only the top is compared. With "a", "b" on the stack, pushing "b" changes nothing, while
  // pushing "a" gives "a", "b", "a".
  if (!_parentIds.empty() && _parentIds.back() == parent_id) return this;
  _parentIds.push_back(std::move(parent_id));
  return this;
}

UITopBar* UITopBar::RefreshByParentId(const std::string& parent_id) {
  // A given id wins over the top of the stack but is not pushed. With neither, the bar stays as it
  // is.
  const std::string served = !parent_id.empty() ? parent_id : (_parentIds.empty() ? std::string() : _parentIds.back());
  if (served.empty()) return this;
  SetId(kIdPrefix + served);
  // Without a row the guide gets an empty key and no items are shown, yet the cameras are still
  // switched below.
  std::shared_ptr<GameUIResourceBarData> row = GameUIResourceBarData::Find_Single(NullableString(served));

  TopbarGuide::Apply(_uiViewGuide.Get(), row ? row->topbar_guide_key.str() : std::string());

  Core::ObjectPool::PoolStorage<UIViewResource>& pool = ResourcePool();
  // The former view's items go back first; otherwise they would stay in the row beside the new
  // ones.
  pool.PushAll();
  engine::SceneObject* group = _sceneObjectResourceGroup.Get();
  if (row && row->resource_key && group) {
    engine::Ref<UITopBar> self(this);
    for (const NullableString& text : *row->resource_key) {
      // A decimal integer each; a text that is none, or 0, gives no widget.
      const std::optional<std::int32_t> parsed = RowText::ParseInt32(text.str());
      if (!parsed || *parsed == 0) continue;
      const int key = *parsed;
      UIViewResource* item = pool.Pop(group->transform(), true, nullptr);
      if (!item) continue;
      // A pooled item may still carry its last use, so its resource, permission and callback are
      // all set again.
      item->SetResource(key, row->check_storage, kResourceWidth);
      item->SetGotoShopActive(_isGotoShopActive);
      item->SetOnClickGotoShop([self] {
        if (self) self->OnGotoShop();
      });
    }
  }

  SetEffectCamera(false);
  // A refresh can run many times while the bar is open, but the layer is cleared once, to match
  // the single revert in OnClose.
  if (!_cameraMaskSaved) {
    InputCameraFace::Get().SetClearCameraLayer();
    _cameraMaskSaved = true;
  }
  return this;
}

UITopBar* UITopBar::SetTitleByKey(const std::string& key) {
  if (engine::TextBase* title = _richTextLabelTitle.Get()) title->SetText(StringsFace::Text(key));
  return this;
}

UITopBar* UITopBar::SetTitleFormatByKey(const std::string& key, const std::vector<CompositeFormat::Arg>& args) {
  if (engine::TextBase* title = _richTextLabelTitle.Get())
    title->SetText(CompositeFormat::Format(StringsFace::Text(key), args));
  return this;
}

UITopBar* UITopBar::SetViewBackground(bool is_active) {
  if (engine::SceneObject* background = _sceneObjectBackground.Get()) background->SetActive(is_active);
  return this;
}

UITopBar* UITopBar::SetGotoShopActive(bool is_active) {
  if (_isGotoShopActive == is_active) return this;
  // The flag is kept as well as passed on: items in use change now, and items popped by a later
  // refresh read it there.
  _isGotoShopActive = is_active;
  for (UIViewResource* item : Resources()) item->SetGotoShopActive(is_active);
  return this;
}

// The id prefix and the open panel must both match. "Topbar#battle_pass_1" closes the views only
// while the season pass panel is open.
void UITopBar::OnGotoShop() {
  const std::string& id = Id();
  const bool servant = id.starts_with("Topbar#guardian_management") && IsViewOpen("UIServantManagementPanel");
  const bool seasonPass = id.starts_with("Topbar#battle_pass") && IsViewOpen("UICashShopSeasonPassPanel");
  if (servant || seasonPass) Core::UI::Manager::CloseAll(false);
}

void UITopBar::OnOpen() {
  // The bar is pooled, so a permission withdrawn during its last use must not carry over. The next
  // refresh hands the flag to the items.
  _isGotoShopActive = true;
  Core::UI::Manager::SetEnableHud(false, Core::UI::LayerCanvasEnableType::DEFAULT);
}

void UITopBar::OnClose() {
  // The HUD comes back unless the NPC interaction menu holds the screen or
  // a full-screen content panel has hidden the HUD meanwhile (a bar that
  // closes after such a panel opened must not draw the HUD over it).
  const engine::Canvas* hudCanvas = UIManager::_HUDCanvas.Get();
  const bool hudHidden = hudCanvas && !hudCanvas->enabled();
  if (!QuestsFace::Get().IsNPCInteractionMenuShown() && !hudHidden)
    Core::UI::Manager::SetEnableHud(true, Core::UI::LayerCanvasEnableType::DEFAULT);
  // The cameras come back whatever was decided about the HUD. Clearing the flag lets the next
  // opening clear the layer again.
  SetEffectCamera(true);
  if (_cameraMaskSaved) {
    InputCameraFace::Get().RevertCameraLayer();
    _cameraMaskSaved = false;
  }
}

// Each pass removes an id before closing its view, so the loop ends even if some views are already
// closed. The Ref is tested each time because closing a view may take the bar with it.
void UITopBar::CloseAllParents() {
  engine::Ref<UITopBar> self(this);
  while (self && !_parentIds.empty()) {
    const std::string id = _parentIds.back();
    _parentIds.pop_back();
    CloseOpenView(id);
  }
}

// With "blacksmith", "bag" on the stack, "bag" is popped and closed, and the bar moves to
// "blacksmith". With one id the stack ends up empty and nothing is left to attach to.
void UITopBar::OnEscape() {
  engine::Ref<UITopBar> self(this);
  if (!_parentIds.empty()) {
    const std::string id = _parentIds.back();
    _parentIds.pop_back();
    CloseOpenView(id);
  }
  if (!self || _parentIds.empty()) return;
  Core::UI::BaseUIView<void>* parent = nullptr;
  if (!Core::UI::Manager::TryGetOpenUIById(_parentIds.back(), parent) || !parent) return;
  // The returned bar is used from here on, not this one.
  UITopBar* bar = UITopBar::OpenAndGet(parent, std::string());
  if (!bar) return;
  bar->transform()->SetAsLastSibling();
  // The view dresses the bar in OnAttached. If it pushes its id there, the stack does not grow,
  // since that id is already on top.
  if (auto* attach = dynamic_cast<Core::UI::IAttachChild<UITopBar>*>(parent)) attach->OnAttached(bar);
}

}  // namespace UI::Common::TopBar
