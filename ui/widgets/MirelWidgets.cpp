/*
 * Answers the WidgetsFace calls by passing each one to the statics or the default instance of the
 * widget that does the work. The constructor subscribes to the main scene's start and registers
 * the template builders, and the scene's start then makes what the reward and display calls lean
 * on. Calls that show something create or open their panel first, while calls that hide, refresh
 * or ask work only with what already exists. Widget pointers are looked up afresh on each call and
 * tested before use, so no widget is held here.
 */
#include "ui/widgets/MirelWidgets.h"

#include "engine/core/SceneObject.h"
#include "core/MirelHelper.h"
#include "core/MirelSceneBehaviour.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/controls/UICountryLangueageIcon.h"
#include "ui/widgets/display/UICommonDisplay.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"
#include "ui/widgets/rewards/UICommonRewardDirection.h"
#include "ui/widgets/rewards/UICommonSelectRewardPanel.h"
#include "ui/widgets/rewards/SourceRewardExchangeItem.h"
#include "ui/widgets/rewards/UICostumeRewardPanel.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "ui/widgets/topbar/UITopBar.h"
#include "ui/framework/UIThrobber.h"

using Core::UI::ViewTemplates;

namespace {

// The reward manager is made before the scene is looked up, so it exists even when no main scene
// behaviour has been set.
void OnMainSceneStart() {
  RewardManager::MakeInstance();
  MirelSceneBehaviour* mainScene = MirelHelper::mirelMainScene.Get();
  if (!mainScene) return;
  engine::SceneObject* object = mainScene->sceneObject();
  // Added only when absent, so a second start on the same object does not leave two displays on
  // it.
  if (!object->GetComponent<UICommonDisplay>()) object->AddComponent<UICommonDisplay>();
}

}  // namespace

// The start hook is a free function that captures nothing of this object. Subscribing here only
// arms it: the reward manager and the display wait until the scene starts.
MirelWidgets::MirelWidgets()
    : mainScene_(SceneLifecycle::Listen(LifecycleScene::Main, {.start = &OnMainSceneStart})) {
  RegisterTemplates();
  // Known by its name before the play scene starts, whose UI set-up makes
  // the default contents top bar that the content screens open on.
  UIContentsTopbar::Register();
}

// Ties each builder name of the header to the class that builds it. A new widget template needs
// both its name there and a line here.
void MirelWidgets::RegisterTemplates() {
  ViewTemplates::Register<UIContentsTopbar>(kTopbarBuilder);
  ViewTemplates::Register<UICommonRewardPanel>(kRewardPanelBuilder);
  ViewTemplates::Register<UICostumeRewardPanel>(kCostumeRewardPanelBuilder);
  ViewTemplates::Register<UICommonSelectRewardPanel>(kSelectRewardPanelBuilder);
  ViewTemplates::Register<UICommonRewardDirection>(kRewardDirectionBuilder);
  ViewTemplates::Register<UI::Common::TopBar::UITopBar>(kViewTopBarBuilder);
  ViewTemplates::Register<UIActorModelViewPanel>(kModelViewBuilder);
  ViewTemplates::Register<UIThrobber>(kThrobberBuilder);
}

// Orders that come while there is no main scene, or before its display is added, are dropped and
// not kept for later.
void MirelWidgets::ShowCommonDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& records) {
  MirelSceneBehaviour* mainScene = MirelHelper::mirelMainScene.Get();
  if (UICommonDisplay* display = mainScene ? mainScene->sceneObject()->GetComponent<UICommonDisplay>() : nullptr)
    display->ShowDisplay(records);
}

void MirelWidgets::HideContentsTopbar() { UIContentsTopbar::Hide(true, true); }

void MirelWidgets::RefreshContentsTopbar() {
  // Asks for the default bar without making one, so a refresh with no bar does nothing.
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->RefreshContents();
}

bool MirelWidgets::IsContentsShow() { return UIContentsTopbar::IsContentsShow(); }

void MirelWidgets::PressContentsTopbarBack() {
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->OnClickBackBtn();
}

bool MirelWidgets::IsPlayingRewardWnd() {
  // The instance check comes first, so a question asked before the main scene has started gets
  // false and never reaches Instance().
  return RewardManager::IsCheckInstance() && RewardManager::Instance()->IsPlayingRewardWnd;
}
void MirelWidgets::SetPlayingRewardWnd(bool playing) { RewardManager::SetPlaying(playing); }
void MirelWidgets::SetRewardFinishedEvent(std::function<void()> callback) {
  RewardManager::SetRewardFinishedEvent(std::move(callback));
}
void MirelWidgets::ExcuteRewardFinishedEvent() { RewardManager::ExcuteRewardFinishedEvent(); }
bool MirelWidgets::IsAnyShowRewardPopup() { return RewardManager::IsAnyShowRewardPopup(); }
bool MirelWidgets::IsCommonRewardPanelOpen() { return UICommonRewardPanel::IsOpened(); }

void MirelWidgets::SetCountryLanguageIcon(engine::SceneObject& icon, bool hasCulture, const std::string& continent,
                                          const std::string& language) {
  if (UICountryLangueageIcon* badge = UICountryLangueageIcon::On(icon)) badge->SetData(hasCulture, continent, language);
}

void MirelWidgets::SetCountryLanguageIconToDevice(engine::SceneObject& icon) {
  if (UICountryLangueageIcon* badge = UICountryLangueageIcon::On(icon)) badge->SetCurrentDeviceInfo();
}

// The object may be bare: the panel is built on it at the first call, even one that only hides,
// and found again by later calls. Showing and then hiding thus builds once and switches the same
// root twice.
void MirelWidgets::ShowModelViewRoot(engine::SceneObject& panel, bool show) {
  UIActorModelViewPanel* view = panel.GetComponent<UIActorModelViewPanel>();
  if (!view) {
    UIActorModelViewPanel::BuildTemplate(panel);
    // Looked up again because the pointer from before the build is still null.
    view = panel.GetComponent<UIActorModelViewPanel>();
  }
  if (view) view->ShowRoot(show);
}

void MirelWidgets::ShowSelectRewardPanel(const std::string& questId, SelectRewardEvent onSelectItemEvent) {
  if (UICommonSelectRewardPanel* panel = UICommonSelectRewardPanel::CreateOrGetDefault())
    panel->Show(questId, std::move(onSelectItemEvent));
}

void MirelWidgets::HideSelectRewardPanel() {
  // GetDefault rather than CreateOrGetDefault, so that hiding never makes a panel just to hide it.
  if (UICommonSelectRewardPanel* panel = UICommonSelectRewardPanel::GetDefault()) panel->Hide();
}

void MirelWidgets::SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& items) {
  // This call and the exchange call below both go through OpenAndGet, so exchange data handed over
  // first is still on the panel when the costumes arrive.
  if (UICostumeRewardPanel* panel = UICostumeRewardPanel::OpenAndGet()) panel->SetCashShopCostumeRewardData(items);
}

void MirelWidgets::SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& changes) {
  if (UICostumeRewardPanel* panel = UICostumeRewardPanel::OpenAndGet()) panel->SetCashShopCostumeRewardExchangeData(changes);
}

void MirelWidgets::SetRewardExchangeItems(const std::vector<ItemChangeStruct>& changes) {
  // Set comes before Update so that the update works on the new changes. No panel is opened here.
  Data::RewardItem::SourceRewardExchangeItem::Get().Set(changes).Update();
}

void MirelWidgets::ShowCommonRewardPanel(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items,
                                         const std::string& title, const std::string& subTitle, bool usePackageOpenFx,
                                         const std::string& fxModelPath, bool useTouchEvent, bool isSumSameReward,
                                         std::function<void()> onClose) {
  // When no panel can be had, nothing is shown and onClose is dropped without being called.
  if (UICommonRewardPanel* panel = UICommonRewardPanel::OpenAndGet())
    panel->Show(items, title, subTitle, usePackageOpenFx, fxModelPath, useTouchEvent, isSumSameReward,
                std::move(onClose));
}

void MirelWidgets::ShowPackageOpen(const std::vector<KVNF::InvenItem>& items,
                                   const std::vector<KVNF::InvenItem>& changes, std::function<void()> onClose) {
  if (UICommonRewardPanel* panel = UICommonRewardPanel::OpenAndGet()) panel->ShowPackageOpen(items, changes, std::move(onClose));
}

bool MirelWidgets::IsShowContents(const std::string& panelType) { return UIContentsTopbar::IsShowType(panelType); }

void MirelWidgets::PushContents(const std::string& panelType) {
  // The default bar is made first, so that the push has a bar to go to even when no screen has
  // opened one yet.
  UIContentsTopbar::CreateOrGetDefault();
  UIContentsTopbar::PushContentsOfType(panelType, {});
}

bool MirelWidgets::IsTopBarViewShown() {
  UI::Common::TopBar::UITopBar* view = nullptr;
  // The lookup fills the pointer, and the && keeps IsView from being called when the lookup fails.
  return UI::Common::TopBar::UITopBar::TryGetLastOpened(view) && view->IsView();
}

void MirelWidgets::SetLastTopBarGotoShopActive(bool active) {
  UI::Common::TopBar::UITopBar* view = nullptr;
  // Only the last opened view is changed; other open ones keep their state.
  if (UI::Common::TopBar::UITopBar::TryGetLastOpened(view) && view) view->SetGotoShopActive(active);
}
