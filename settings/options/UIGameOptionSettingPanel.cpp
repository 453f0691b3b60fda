/*
 * Builds the option window and runs it from opening to closing. Awake registers for server
 * replies, makes the row descriptions of four tabs and wires the buttons and tabs. Start then
 * creates one list view per row set. A change in a row comes back through the callback that
 * FillRow attached and binds that list again. OnShow takes over the guest-link callback of the
 * main scene and opens the battle tab, while OnHide gives the callback back, saves or sends what
 * changed and releases the instance. Server replies are handed on to the account link and account
 * service helpers, apart from the push reply, which is logged.
 */
#include "settings/options/UIGameOptionSettingPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "core/MirelMainScene.h"
#include "core/MirelHelper.h"
#include "net/connector/records/player_option.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/CombatFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "settings/options/OptionTemplateParts.h"
#include "settings/options/UIAccountLinkView.h"
#include "settings/options/UIAccountServices.h"
#include "settings/options/UISettingPopup.h"
#include "settings/store/MirelSetting.h"
#include "settings/options/UIGameOptionListItem.h"
#include "settings/options/UIGameOptionRows.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"

namespace {

using Parts = OptionTemplateParts;

constexpr const char* kTag = "UIGameOptionSettingPanel";
// Not localised: the developer tab's caption is the same in every language.
constexpr const char* kDeveloperTabCaption = "\xEA\xB0\x9C\xEB\xB0\x9C\xEC\x9A\xA9";




// Does nothing for an empty reference or an object already in the wanted state, so callers can
// pass optional template parts unchecked and repeated calls cost no extra SetActive.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
// Switches the whole scene object that carries the component, not just the component's enabled
// flag, so its children appear and disappear with it.
void SetShown(engine::Component* component, bool shown) {
  if (component && component->sceneObject()->activeSelf() != shown) component->sceneObject()->SetActive(shown);
}

}  // namespace

// The table is a function-local static, built on the first call and shared by all instances. Its
// four handlers belong to the field connection. The guest-link result has no entry here because it
// arrives through the main scene, see SetLinkGuestResult.
const MirelNetworkMethodTable<UIGameOptionSettingPanel>& UIGameOptionSettingPanel::NetworkMethods() {
  static const MirelNetworkMethodTable<UIGameOptionSettingPanel> table = {
      MIREL_NETWORK_METHOD(UIGameOptionSettingPanel, On_sc_pc_option_set_push_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(UIGameOptionSettingPanel, On_sc_pc_option_coupon_status_check_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(UIGameOptionSettingPanel, On_sc_pc_option_cs_link_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(UIGameOptionSettingPanel, On_sc_pc_option_account_link_list_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

// The constructor and destructor are defined here because the header only forward-declares the
// account helpers and the list item, whose full types are included in this file.
UIGameOptionSettingPanel::UIGameOptionSettingPanel()
    : links_(std::make_shared<UIAccountLinkView>()), services_(std::make_shared<UIAccountServices>()) {}
UIGameOptionSettingPanel::~UIGameOptionSettingPanel() = default;

// Creates the element tree in code and stores a reference to each part in the panel's public
// fields. Awake and Start read those fields, so a part added there must also be created and
// assigned here.
void UIGameOptionSettingPanel::BuildTemplate(engine::SceneObject& root) {
  // The root is switched off before the component is added. Awake reads the references assigned
  // below, so they must be in place by the time it runs.
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1280, 1000});
  auto* panel = root.AddComponent<UIGameOptionSettingPanel>();
  panel->MainCamBackGndRawImage =
      engine::Ref<engine::RawImage>(UiParts::Rect(root.transform(), "MainCamBackGndRawImage", {1280, 1000}, {0, 0})
                                        ->AddComponent<engine::RawImage>());
  // Both backdrops are as large as the window, so neither takes raycasts and touches are left to
  // the controls.
  panel->MainCamBackGndRawImage->SetRaycastTarget(false);
  panel->background_black01 = engine::Ref<engine::Image>(
      UiParts::Image(root.transform(), "background_black01", {1280, 1000}, {0, 0}));
  panel->background_black01->SetRaycastTarget(false);
  engine::SceneObject* window = UiParts::Rect(root.transform(), "acViewWindow", {1280, 1000}, {0, 0});
  panel->acViewWindow = engine::Ref<engine::SceneObject>(window);
  panel->acTitle = engine::Ref<engine::RichTextLabel>(
      UiParts::WithoutTouches(UiParts::RichLabel(window->transform(), "acTitle", {600, 60}, {0, 460})));
  panel->acCloseButton =
      engine::Ref<engine::Button>(UiParts::Button(window->transform(), "acCloseButton", {80, 60}, {590, 460}));
  engine::SceneObject* tabs = UiParts::Rect(window->transform(), "acCategoryTabPanel", {1200, 70}, {0, 380});
  panel->acCategoryTabPanel = engine::Ref<engine::SceneObject>(tabs);
  // The first tab sits at x = -500 and each next one 200 further right, so the sixth is at 500.
  // With a width of 180 its right edge is at 590, just inside the 1200 wide strip, which ends at
  // 600. A seventh tab would not fit with this spacing.
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Numbered("Tab", kTabCount),
                            {.size = engine::Vector2{180, 60}, .first = engine::Vector2{-500, 0}, .step = {200, 0}});
  // The four lists and the account view share one position and size, so they would overlap if
  // shown together. ShowView switches between them.
  panel->acBattleOptionScrollView = engine::Ref<engine::ScrollRect>(Parts::ListFrame(*window, "acBattleOptionScrollView", {0, -60}, {1000, 700}));
  panel->acGameOptionScrollView = engine::Ref<engine::ScrollRect>(Parts::ListFrame(*window, "acGameOptionScrollView", {0, -60}, {1000, 700}));
  panel->acGraphicOptionScrollView = engine::Ref<engine::ScrollRect>(Parts::ListFrame(*window, "acGraphicOptionScrollView", {0, -60}, {1000, 700}));
  panel->acAlaramOptionScrollView = engine::Ref<engine::ScrollRect>(Parts::ListFrame(*window, "acAlaramOptionScrollView", {0, -60}, {1000, 700}));
  engine::SceneObject* social = UiParts::Rect(window->transform(), "acSocialOptionView", {1000, 700}, {0, -60});
  panel->acSocialOptionView = engine::Ref<engine::SceneObject>(social);
  engine::SceneObject* source = UiParts::Rect(social->transform(), "PushAlramSource", {600, 80}, {0, 200});
  UIPushAlramOptions::BuildSource(*source);
  panel->PushAlramSource = engine::Ref<engine::SceneObject>(source);
  UIAccountLinkView::BuildSource(*social);
  UIAccountServices::BuildSource(*social);
  engine::SceneObject* box = UiParts::Rect(social->transform(), "PushMessageBox", {700, 200}, {0, -200});
  box->AddComponent<engine::Image>();
  panel->PushMessageBox = engine::Ref<engine::SceneObject>(box);
  panel->PushMessageBox_Text = engine::Ref<engine::RichTextLabel>(
      UiParts::WithoutTouches(UiParts::RichLabel(box->transform(), "PushMessageBox_Text", {650, 100}, {0, 30})));
  panel->PushMessageBoxButton =
      engine::Ref<engine::Button>(UiParts::Button(box->transform(), "PushMessageBoxButton", {200, 60}, {0, -60}));
  box->SetActive(false);
  engine::SceneObject* row = UiParts::Rect(window->transform(), "acUIOptionListItem", {1000, 100}, {0, 0});
  UIGameOptionListItem::BuildTemplate(*row);
  panel->acUIOptionListItem = engine::Ref<engine::SceneObject>(row);
  panel->acUIOptionListItemComponent = engine::Ref<UIGameOptionListItem>(row->GetComponent<UIGameOptionListItem>());
  panel->acReturnToSelectButton = engine::Ref<engine::Button>(
      UiParts::Button(window->transform(), "acReturnToSelectButton", {220, 60}, {-500, -460}));
  panel->acReturnToSelectButtonText = engine::Ref<engine::RichTextLabel>(UiParts::WithoutTouches(
      UiParts::RichLabel(panel->acReturnToSelectButton->sceneObject()->transform(), "Text", {200, 50}, {0, 0})));
  engine::SceneObject* bubble = UiParts::Rect(window->transform(), "CommentBubble", {400, 80}, {-300, -400});
  panel->CommentBubble = engine::Ref<engine::SceneObject>(bubble);
  panel->CommentBubbleText = engine::Ref<engine::RichTextLabel>(
      UiParts::WithoutTouches(UiParts::RichLabel(bubble->transform(), "CommentBubbleText", {380, 70}, {0, 0})));
  engine::SceneObject* id = UiParts::Rect(window->transform(), "IdBack", {400, 50}, {300, -460});
  panel->IdBack = engine::Ref<engine::SceneObject>(id);
  panel->IdText = engine::Ref<engine::RichTextLabel>(
      UiParts::WithoutTouches(UiParts::RichLabel(id->transform(), "IdText", {380, 50}, {0, 0})));
  panel->acLogoutSocialButton =
      engine::Ref<engine::Button>(UiParts::Button(window->transform(), "acLogoutSocialButton", {160, 60}, {500, -400}));
  panel->acLogoutSocialButtonText = engine::Ref<engine::RichTextLabel>(UiParts::WithoutTouches(UiParts::RichLabel(
      panel->acLogoutSocialButton->sceneObject()->transform(), "acLogoutSocialButtonText", {150, 50}, {0, 0})));
}

// Needs both the window object and its parents to be active. The result is false after SetUpTabs
// has hidden the window, until OnShow turns it on again.
bool UIGameOptionSettingPanel::IsShow() const { return acViewWindow && acViewWindow->activeInHierarchy(); }

// One-time setup. The order matters in places: the battle rows must exist before the game rows,
// and the captions before SetUpTabs copies them to the tabs.
void UIGameOptionSettingPanel::Awake() {
  UIPanel<UIGameOptionSettingPanel>::Awake();
  MirelNetwork::AssignMethod(this);
  _strOffOn = {StringsFace::Text("option_config_24"), StringsFace::Text("option_config_23")};
  // The captions are in the order of the tab constants, from kBattleTab = 0 to kDeveloperTab = 5,
  // since SetUpTabs looks them up by tab index. Moving a tab means moving its constant, its
  // caption and its branch in ShowView together.
  optionTabStr = {StringsFace::Text("setting_tab_combat"), StringsFace::Text("setting_popupTitle"),
                  StringsFace::Text("option_config_09"),  StringsFace::Text("setting_account_set"),
                  StringsFace::Text("actionCenter_HUD_title"), kDeveloperTabCaption};
  if (engine::Button* close = acCloseButton.Get()) {
    EngineEventExtensions::AddListener(close->onClick, [] { UIContentsTopbar::PopContent<UIGameOptionSettingPanel>(); },
                                       UISoundType::PopupClose);
  }
  if (engine::RichTextLabel* text = CommentBubbleText.Get()) text->SetText(StringsFace::Text("popUp_GuestLogIn_BubbleMsg"));
  SetShown(CommentBubble, false);
  if (engine::RichTextLabel* text = acReturnToSelectButtonText.Get()) text->SetText(StringsFace::Text("charCreate_UI_choice"));
  if (engine::Button* back = acReturnToSelectButton.Get()) {
    // The listener holds a Ref and tests it, so a click delivered after the panel is gone does
    // nothing.
    auto self = engine::Ref<UIGameOptionSettingPanel>(this);
    EngineEventExtensions::AddListener(
        back->onClick,
        [self] {
          if (self) self->ShowReturnToSelectPopup();
        },
        UISoundType::ButtonClick);
  }
  _gameGraphicOptionList = UIGameOptionRows::BuildGraphicRows();
  // The callback remakes the battle list for a new number of rows. The list view is only created
  // in Start, so a call before that returns early and loses nothing, because Start reads the row
  // count itself.
  battle_ = std::make_unique<UIBattleOptionRows>([this] {
    if (!_optionsBattleScrollView) return;
    // The rebuilt list starts from its first row.
    if (engine::ScrollRect* scroll = acBattleOptionScrollView.Get()) {
      // Movement is stopped before the position is reset, otherwise leftover scroll speed could
      // carry the content away from the top again.
      scroll->StopMovement();
      if (engine::RectTransform* content = scroll->content()) content->SetAnchoredPosition({0, 0});
    }
    _optionsBattleScrollView->MakeList(static_cast<int>(battle_->rows().size()));
  });
  // The title-name row in this tab edits the battle rows' copy of the server options, so battle_
  // has to be made first and must stay alive as long as these rows.
  _gameGameOptionList = UIGameOptionRows::BuildGameRows(*battle_);
  _gameAlaramOptionList = UIGameOptionRows::BuildAlarmRows();
  battle_->Request();
  SetUpTabs();
  if (engine::RichTextLabel* text = IdText.Get()) text->SetText(std::string());
  if (engine::RichTextLabel* title = acTitle.Get()) title->SetText(StringsFace::Text("setting_popupTitle"));
  push_.Build(PushAlramSource.Get(), PushMessageBox.Get(), PushMessageBox_Text.Get());
  EngineEventExtensions::AddListener(PushMessageBoxButton.Get(), [this] { push_.HideMessageBox(); }, UISoundType::ButtonClick);
  links_->Build(acSocialOptionView.Get());
  services_->Build(acSocialOptionView.Get(), sceneObject());
}

// Collects the tabs from the children of the strip, so a tab's index is its place among the
// children that have a tab component. Resets them all, then attaches the listeners, and leaves the
// window hidden until OnShow.
void UIGameOptionSettingPanel::SetUpTabs() {
  _categoryTabs.clear();
  if (engine::SceneObject* panel = acCategoryTabPanel.Get()) {
    for (int i = 0; i < panel->transform()->childCount(); ++i) {
      engine::SceneObject* child = panel->transform()->GetChild(i)->sceneObject();
      if (auto* tab = child->GetComponent<UICatagoryTabItem>()) _categoryTabs.emplace_back(tab);
    }
  }
  for (const auto& ref : _categoryTabs) {
    UICatagoryTabItem* tab = ref.Get();
    tab->Init(-1);
    tab->sceneObject()->SetActive(false);
    // Toggles are set without notification throughout setup, so no view is opened and no tab sound
    // is played while the window is being prepared.
    if (tab->toggle) tab->toggle->SetIsOnWithoutNotify(false);
    SetShown(tab->acCheckShow, false);
    SetShown(tab->acUnCheckShow, true);
    if (tab->Label) tab->Label->SetColor(engine::Color::White());
  }
  auto self = engine::Ref<UIGameOptionSettingPanel>(this);
  for (int i = 0; i < static_cast<int>(_categoryTabs.size()); ++i) {
    UICatagoryTabItem* tab = _categoryTabs[static_cast<std::size_t>(i)].Get();
    tab->sceneObject()->SetActive(true);
    // Captions exist for kTabCount tabs only. A tab at index 6 or above would keep the text it
    // already has instead of reading past the end of the array.
    if (tab->Label && i < kTabCount) tab->Label->SetText(optionTabStr[static_cast<std::size_t>(i)]);
    if (tab->toggle) {
      tab->toggle->onValueChanged.Add([self, i](bool isOn) {
        if (self) self->OnTabToggle(i, isOn);
      });
    }
  }
  SelectFirstTab();
  // The developer tab exists only with the developer option.
  if (static_cast<int>(_categoryTabs.size()) > kDeveloperTab) {
    _categoryTabs[kDeveloperTab]->sceneObject()->SetActive(MirelHelper::AllowDeveloperOptions);
  }
  SetShown(acViewWindow, false);
}

// Marks the first tab as chosen without notifying, so OnTabToggle does not run and no view
// changes. A caller that wants the page to match has to call ShowView as well, as OnShow does.
void UIGameOptionSettingPanel::SelectFirstTab() {
  if (_categoryTabs.empty()) return;
  UICatagoryTabItem* first = _categoryTabs.front().Get();
  if (first->toggle) {
    for (const auto& ref : _categoryTabs)
      if (ref->toggle) ref->toggle->SetIsOnWithoutNotify(false);
    first->toggle->SetIsOnWithoutNotify(true);
  }
  SetShown(first->acCheckShow, true);
  SetShown(first->acUnCheckShow, false);
  if (first->Label) first->Label->SetColor(engine::Color::White());
}

// Runs for the tab switched off as well as for the one switched on. The off call only swaps the
// check marks; the on call also plays the sound and changes the page.
void UIGameOptionSettingPanel::OnTabToggle(int index, bool isOn) {
  UICatagoryTabItem* tab = _categoryTabs[static_cast<std::size_t>(index)].Get();
  SetShown(tab->acCheckShow, isOn);
  SetShown(tab->acUnCheckShow, !isOn);
  if (!isOn) return;
  if (tab->Label) tab->Label->SetColor(engine::Color::White());
  EngineEventExtensions::Play(UISoundType::SelectTab);
  // The page shown is that of the lowest-numbered toggle that is on, not simply the index passed
  // in. If toggles 1 and 3 were both on, view 1 would be shown.
  for (int i = 0; i < static_cast<int>(_categoryTabs.size()); ++i) {
    const auto& t = _categoryTabs[static_cast<std::size_t>(i)];
    if (t->toggle && t->toggle->isOn()) {
      ShowView(i);
      return;
    }
  }
}

// Uses the same lowest-index rule as OnTabToggle and gives -1 when no toggle is on.
int UIGameOptionSettingPanel::OpenTab() const {
  for (int i = 0; i < static_cast<int>(_categoryTabs.size()); ++i) {
    const auto& t = _categoryTabs[static_cast<std::size_t>(i)];
    if (t->toggle && t->toggle->isOn()) return i;
  }
  return -1;
}

// Shows the page for a tab index by comparing the index with each tab constant. The developer tab
// has no page of its own and opens a popup instead, so it returns before the general switching.
void UIGameOptionSettingPanel::ShowView(int firstOn) {
  if (firstOn == kDeveloperTab) {
    SetShown(acBattleOptionScrollView.Get(), false);
    SetShown(acGameOptionScrollView.Get(), false);
    SetShown(acGraphicOptionScrollView.Get(), false);
    SetShown(acSocialOptionView, false);
    OpenDeveloperSettings();
    return;
  }
  SetShown(acBattleOptionScrollView.Get(), firstOn == kBattleTab);
  SetShown(acGameOptionScrollView.Get(), firstOn == kGameTab);
  SetShown(acGraphicOptionScrollView.Get(), firstOn == kGraphicTab);
  SetShown(acSocialOptionView, firstOn == kAccountTab);
  SetShown(acAlaramOptionScrollView.Get(), firstOn == kAlarmTab);
  // The links and push switches are brought up to date each time the account page is shown, not
  // once when the window is made.
  if (firstOn == kAccountTab) {
    links_->Refresh();
    push_.Refresh();
  }
}

// Creates a vertical list whose cells are built in code, one up front as the sample cell and more
// through the factory when the view asks for them. Both use the same BuildTemplate, so the cells
// are alike. Returns null when the scroll or its content is missing, which is why the users of the
// list pointers test them first.
std::unique_ptr<UIGameOptionSettingPanel::ListView> UIGameOptionSettingPanel::MakeList(engine::ScrollRect* scroll,
                                                                                      int rowCount, Fill fill) {
  if (!scroll || !scroll->content()) return nullptr;
  engine::SceneObject* cell =
      engine::SceneObject::CreateWith<engine::RectTransform>("UIGameOptionListItem", scroll->content());
  UIGameOptionListItem::BuildTemplate(*cell);
  auto self = engine::Ref<UIGameOptionSettingPanel>(this);
  // The fill method is passed as a member pointer and called through a Ref, so one MakeList serves
  // all four tabs and a fill after the panel is gone is skipped.
  auto view = std::make_unique<ListView>(
      ListView::Direction::VERTICAL, scroll, cell,
      [self, fill](int index, UIGameOptionListItem* item) {
        if (self) (self.Get()->*fill)(index, item);
      },
      [](engine::Transform* parent) {
        engine::SceneObject* made = engine::SceneObject::CreateWith<engine::RectTransform>("UIGameOptionListItem", parent);
        UIGameOptionListItem::BuildTemplate(*made);
        return made;
      });
  view->MakeList(rowCount);
  return view;
}

// Joins a row description to a visible cell and attaches the tab's change callback. Valid indexes
// run from 0 to size - 1: with 12 rows, index 12 is ignored and the cell keeps its earlier
// contents.
void UIGameOptionSettingPanel::FillRow(const Rows& rows, int index, UIGameOptionListItem* view, Change onChange) {
  if (!view || index < 0 || index >= static_cast<int>(rows.size())) return;
  view->SetData(index, rows[static_cast<std::size_t>(index)],
                [this, onChange](const std::string& name, int value) { (this->*onChange)(name, value); });
}

void UIGameOptionSettingPanel::UpdateOptionGraphicListItem(int index, UIGameOptionListItem* view) {
  FillRow(_gameGraphicOptionList, index, view, &UIGameOptionSettingPanel::OnChangeOptionGraphicValue);
}

void UIGameOptionSettingPanel::UpdateOptionGameListItem(int index, UIGameOptionListItem* view) {
  FillRow(_gameGameOptionList, index, view, &UIGameOptionSettingPanel::OnChangeOptionGameValue);
}

// The rows are fetched from battle_ on every fill rather than kept in the panel, so a rebuilt set
// is picked up without making new callbacks.
void UIGameOptionSettingPanel::UpdateOptionBattleListItem(int index, UIGameOptionListItem* view) {
  FillRow(battle_->rows(), index, view, &UIGameOptionSettingPanel::OnChangeOptionBattleValue);
}

void UIGameOptionSettingPanel::UpdateOptionAlaramListItem(int index, UIGameOptionListItem* view) {
  FillRow(_gameAlaramOptionList, index, view, &UIGameOptionSettingPanel::OnChangeOptionAlaramValue);
}

engine::Routine UIGameOptionSettingPanel::IncrementBackScreenAlpha() {
  if (engine::RawImage* backdrop = MainCamBackGndRawImage.Get()) backdrop->SetEnabled(true);
  engine::Image* black = background_black01.Get();
  if (!black) co_return;
  engine::Color color = black->color();
  // Each frame adds 0.3 times the fixed time step, so progress depends on the number of frames.
  // With a step of 0.02 the alpha grows by 0.006 a frame and the loop takes about 50 frames. The
  // value is written before it is raised, so the last one written is one step below the value that
  // ends the loop.
  float alpha = 0.0f;
  while (alpha < 0.3f) {
    color.a = alpha;
    alpha = std::clamp(alpha + 0.3f * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    // The image is looked up again after every wait, since it may have gone between two frames.
    if (engine::Image* image = background_black01.Get()) image->SetColor(color);
    co_await engine::NextFrame();
  }
}

// Makes the lists after Awake has filled the row sets, because each list needs its row count at
// creation. The battle count is whatever battle_ holds now; later rebuilds go through the callback
// given in Awake.
void UIGameOptionSettingPanel::Start() {
  using Self = UIGameOptionSettingPanel;
  auto count = [](const Rows& rows) { return static_cast<int>(rows.size()); };
  _optionsGraphicScrollView = MakeList(acGraphicOptionScrollView.Get(), count(_gameGraphicOptionList),
                                       &Self::UpdateOptionGraphicListItem);
  _optionsGameScrollView =
      MakeList(acGameOptionScrollView.Get(), count(_gameGameOptionList), &Self::UpdateOptionGameListItem);
  _optionsBattleScrollView =
      MakeList(acBattleOptionScrollView.Get(), count(battle_->rows()), &Self::UpdateOptionBattleListItem);
  _optionsAlaramScrollView =
      MakeList(acAlaramOptionScrollView.Get(), count(_gameAlaramOptionList), &Self::UpdateOptionAlaramListItem);
  // The sample row from the template is hidden because MakeList builds its own cells.
  SetShown(acUIOptionListItem, false);
}

// The name and value serve the log only. Refresh runs the fill callback again, so the visible
// cells are drawn from the row descriptions and not from the value passed in. The other three
// change callbacks work the same way without the log.
void UIGameOptionSettingPanel::OnChangeOptionGraphicValue(const std::string& rowName, int value) {
  engine::Log::Info(kTag, "GraphicChange : {} / {}", rowName, value);
  if (_optionsGraphicScrollView) _optionsGraphicScrollView->Refresh();
}

void UIGameOptionSettingPanel::OnChangeOptionGameValue(const std::string&, int) {
  if (_optionsGameScrollView) _optionsGameScrollView->Refresh();
}

void UIGameOptionSettingPanel::OnChangeOptionBattleValue(const std::string&, int) {
  if (_optionsBattleScrollView) _optionsBattleScrollView->Refresh();
}

void UIGameOptionSettingPanel::OnChangeOptionAlaramValue(const std::string&, int) {
  if (_optionsAlaramScrollView) _optionsAlaramScrollView->Refresh();
}

void UIGameOptionSettingPanel::OpenDeveloperSettings() {
  // Reached only with the developer option, whatever switched the tab on.
  if (!MirelHelper::AllowDeveloperOptions) return;
  UISettingPopup* popup = UISettingPopup::CreateOrGetDefault(transform());
  if (!popup) return;
  // Made the last sibling so that the popup is drawn over the other children of its parent.
  popup->transform()->SetAsLastSibling();
  popup->SetCloseListener([] { UISettingPopup::ReleaseDefault(); });
}

// Asks before leaving the field. Only the positive button sends the request; the negative one has
// an empty action, so the game goes on unchanged.
void UIGameOptionSettingPanel::ShowReturnToSelectPopup() {
  using Color = PopupDataContext::BUTTON_COLOR;
  UIPopupManager::Show(PopupDataContext::Pop()
                           ->SetContents(StringsFace::Text("popUp_Restart_charSelect"))
                           ->SetPositiveAction([] { MirelNetworkFieldServer::SendReturnToSelectPC(); }, std::nullopt,
                                               std::nullopt, true, Color::BLUE)
                           ->SetNegativeAction([] {}, std::nullopt, std::nullopt, true, Color::RED)
                           ->SetModal(true)
                           ->SetHasCloseButton(true));
}

// The main scene has a single slot for this result, so setting it replaces an earlier handler and
// clearing it leaves none. OnShow and OnHide call this as a pair. Without a main scene nothing
// happens.
void UIGameOptionSettingPanel::SetLinkGuestResult(bool set) {
  auto* mainScene = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get());
  if (!mainScene) return;
  if (!set) {
    mainScene->onLinkGuestResult = nullptr;
    return;
  }
  auto self = engine::Ref<UIGameOptionSettingPanel>(this);
  // The slot belongs to the scene and can outlast the panel, so the handler tests its Ref before
  // forwarding.
  mainScene->onLinkGuestResult = [self](AGENTTYPE agent, std::int64_t context, const KVNF::sc_link_guest_res& res) {
    if (self) self->On_sc_link_guest_res(agent, context, res);
  };
}

// Puts the window into its opening state: battle tab chosen, bubble, id and logout button hidden.
// The push mark is cleared here so that SendIfChanged in OnHide covers only changes made during
// this opening.
void UIGameOptionSettingPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>&) {
  SetLinkGuestResult(true);
  SetShown(acViewWindow, true);
  sceneObject()->SetActive(true);
  push_.ClearMark();
  services_->OnShow();
  if (engine::RawImage* backdrop = MainCamBackGndRawImage.Get()) {
    // The backdrop keeps its present texture when the capture gives none.
    if (engine::Texture2D* blur = InputCameraFace::Get().CaptureBlurBackGroundImage()) backdrop->SetTexture(blur);
  }
  SetShown(MainCamBackGndRawImage.Get(), true);
  SelectFirstTab();
  // Called directly because SelectFirstTab changes the toggle silently and so does not open a
  // page.
  ShowView(kBattleTab);
  SetShown(CommentBubble, false);
  if (engine::RichTextLabel* text = IdText.Get()) text->SetText(std::string());
  SetShown(IdBack, false);
  SetShown(acLogoutSocialButton.Get(), false);
  // The parameter may be null. When given, it carries the title back to the caller and asks for
  // the top bar's own UI to be off.
  if (param) {
    param->TitleStr = StringsFace::Text("setting_popupTitle");
    param->IsActiveTopbarUI = false;
  }
}

// Sends and saves everything before ReleaseDefault, which comes last because the push switches and
// battle rows are members of this instance.
void UIGameOptionSettingPanel::OnHide(ShowUIContentsParam*) {
  // The flag is never reset, so a second call on the same instance neither sends nor releases
  // again. This fits the rule of one instance per opening.
  if (hidden_) return;
  hidden_ = true;
  push_.SendIfChanged();
  SetLinkGuestResult(false);
  StopAllRoutines();
  // The store is touched only if it exists at this point; the battle options below are saved
  // either way.
  if (MirelSetting::IsCheckInstance()) {
    MirelSetting::Instance()->Save();
    // The skill HUD's alert follows the switch the window may have changed.
    if (MirelSetting::Instance()->IsShowAutoPotionEmptyAlert()) CombatFace::Get().UpdateAutoPotionAlert();
  }
  battle_->Save();
  ReleaseDefault();
}

// Unregisters from the network first, so that no reply is routed to a panel being taken down.
// Pairs with AssignMethod in Awake.
void UIGameOptionSettingPanel::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  links_->Close();
  // The list views are dropped before the row sets are cleared, because their fill callbacks read
  // those rows.
  _optionsGameScrollView.reset();
  _optionsBattleScrollView.reset();
  _optionsGraphicScrollView.reset();
  _optionsAlaramScrollView.reset();
  _gameGameOptionList.clear();
  _gameAlaramOptionList.clear();
  UIPanel<UIGameOptionSettingPanel>::OnDestroy();
}

// The result is only logged; no switch on the account page is changed by this reply.
void UIGameOptionSettingPanel::On_sc_pc_option_set_push_res(AGENTTYPE, std::int64_t,
                                                            const KVNF::sc_pc_option_set_push_res& res) {
  engine::Log::Info(kTag, "On_sc_pc_option_set_push_res - {}", res.result());
}

void UIGameOptionSettingPanel::On_sc_pc_option_coupon_status_check_res(
    AGENTTYPE, std::int64_t, const KVNF::sc_pc_option_coupon_status_check_res& res) {
  services_->On_sc_pc_option_coupon_status_check_res(res);
}

void UIGameOptionSettingPanel::On_sc_pc_option_cs_link_res(AGENTTYPE, std::int64_t,
                                                           const KVNF::sc_pc_option_cs_link_res& res) {
  services_->On_sc_pc_option_cs_link_res(res);
}

void UIGameOptionSettingPanel::On_sc_pc_option_account_link_list_res(
    AGENTTYPE, std::int64_t, const KVNF::sc_pc_option_account_link_list_res& res) {
  links_->On_sc_pc_option_account_link_list_res(res);
}

// Called through the main scene's slot and not the method table, so it arrives only between OnShow
// and OnHide.
void UIGameOptionSettingPanel::On_sc_link_guest_res(AGENTTYPE agent, std::int64_t context,
                                                    const KVNF::sc_link_guest_res& res) {
  links_->On_sc_link_guest_res(agent, context, res);
}
