#include "ui/hud/menu/MirelHudMenu.h"

#include <utility>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/ClientCoreFace.h"
#include "services/StringsFace.h"
#include "ui/framework/Manager.h"
#include "ui/hud/menu/DataMessage.h"
#include "ui/hud/menu/ListenerTargetNotification.h"
#include "ui/hud/menu/MirelSleepMode.h"
#include "ui/hud/menu/TargetNoticeInfo.h"
#include "ui/hud/menu/PopupSourceNotification.h"
#include "ui/hud/menu/RollingSourceNotification.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "ui/hud/menu/UIMessageLeft.h"
#include "ui/hud/menu/UIMessageNotice.h"
#include "ui/hud/menu/UIMessageProgress.h"
#include "ui/hud/menu/UIMessageTop.h"
#include "ui/hud/menu/UIMessageTopSub.h"
#include "ui/hud/menu/UISleepMode.h"

namespace {

constexpr float kTopSeconds = 3.0f;
constexpr int kTopLayer = 100;

// The last opened view of T, or a new one; the view manager is made when
// no screen has made it yet (messages come from the login screen on).
template <class T>
T* OpenedOrNew() {
  if (!Core::UI::Manager::instance()) return nullptr;
  T* view = nullptr;
  if (!T::TryGetLastOpened(view)) view = T::OpenAndGet();
  return view;
}

template <class T>
void RegisterBuilder(const char* name) {
  engine::TemplateRegistry::Register(name, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    T::BuildTemplate(root);
  });
}

}  // namespace

MirelHudMenu::MirelHudMenu() {
  RegisterTemplates();
  _mainScene = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] { OnMainSceneStart(); }});
  _playScene = SceneLifecycle::Listen(
      LifecycleScene::Play, {.update = [](float deltaTime) { MirelSleepMode::getDefault()->ManualUpdate(deltaTime); },
                             .end = [] { MirelSleepMode::getDefault()->OnDestroyPlayScene(); }});
}

MirelHudMenu::~MirelHudMenu() { MirelSleepMode::ReleaseDefault(); }

void MirelHudMenu::RegisterTemplates() {
  RegisterBuilder<UI::Message::UIMessageItem>("UIMessageItem");
  RegisterBuilder<UI::Message::UIMessageTop>("UIMessageTop");
  RegisterBuilder<UI::Message::UIMessageTopSub>("UIMessageTopSub");
  RegisterBuilder<UI::Message::UIMessageLeft>("UIMessageLeft");
  RegisterBuilder<UI::Message::UIMessageProgress>("UIMessageProgress");
  RegisterBuilder<UI::Message::UIMessageNotice>("UIMessageNotice");
}

void MirelHudMenu::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  using namespace Data::Message;
  registry.AddSource<PopupSourceNotification>()
      .AddSource<RollingSourceNotification>()
      .AddSource<SourceNotificationClose>()
      .AddTarget<PopupTargetNotification>()
      .AddTarget<RollingTargetNotification>()
      .AddListener<ListenerTargetNotification>()
      .AddSource<Data::Notice::SourceNoticeInfo>()
      .AddTarget<Data::Notice::TargetNoticeInfo>();
}

void MirelHudMenu::OnMainSceneStart() {
  MirelSleepMode* sleep = MirelSleepMode::getDefault();
  sleep->SetActiveSetType(false, HudFace::ActiveSetType::DEFAULT);
  engine::Behaviour* host = ClientCoreFace::Get().MainSceneRoutineHost();
  if (!host) return;
  if (!_sleepScreen) _sleepScreen = UISleepMode::Build(host->transform());
  sleep->SetScreen(_sleepScreen.Get());
}

void MirelHudMenu::SetActiveSetType(bool active, HudFace::ActiveSetType type) {
  MirelSleepMode::getDefault()->SetActiveSetType(active, type);
}

void MirelHudMenu::HideSleepMode(bool isOnPlaySceneDestroy) { MirelSleepMode::getDefault()->Hide(isOnPlaySceneDestroy); }

void MirelHudMenu::OpenTopMessageByKey(const std::string& key) {
  OpenTopMessage(StringsFace::Text(key), kTopSeconds, kTopLayer);
}

void MirelHudMenu::OpenTopMessage(const std::string& text, float seconds, int layer) {
  if (auto* view = OpenedOrNew<UI::Message::UIMessageTop>()) view->Set(text, seconds, layer);
}

void MirelHudMenu::OpenTopMessageWithButton(const std::string& text, float seconds, int layer, int buttonType,
                                            const std::string& caption, std::function<void()> action) {
  auto* view = OpenedOrNew<UI::Message::UIMessageTop>();
  if (!view) return;
  if (buttonType == 0) {
    view->Set(text, seconds, layer);
  } else {
    view->SetMessageWithButton(text, seconds, layer, buttonType, caption, std::move(action));
  }
}

void MirelHudMenu::OpenTopSubMessage(const std::string& text, float seconds, int layer) {
  if (auto* view = OpenedOrNew<UI::Message::UIMessageTopSub>()) view->Set(text, seconds, layer);
}

void MirelHudMenu::OpenProgressMessage(const std::string& text, float seconds) {
  if (!Core::UI::Manager::instance()) return;
  if (auto* view = UI::Message::UIMessageProgress::OpenAndGet()) view->Set(text, seconds);
}

void MirelHudMenu::ShowLeftMessage(const std::string& text, int itemKey, int tier) {
  if (auto* view = OpenedOrNew<UI::Message::UIMessageLeft>()) view->Add(text, itemKey, tier);
}

void MirelHudMenu::SetLeftMessageStop(bool isStop) {
  using UI::Message::UIMessageLeft;
  UIMessageLeft* view = nullptr;
  if (UIMessageLeft::TryGetLastOpened(view)) view->SetStop(isStop);
}

Core::DataObserver::ISource* MirelHudMenu::SetRollingNotices(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* list) {
  return &Data::Message::RollingSourceNotification::Get().Set(list);
}

Core::DataObserver::ISource* MirelHudMenu::SetPopupNotices(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* list) {
  return &Data::Message::PopupSourceNotification::Get().Set(list);
}

std::vector<PopupNoticeData>* MirelHudMenu::PopupNoticeMessages() {
  Data::Message::PopupTargetNotification* target = Data::Message::DataMessage::PupupNotification();
  return target ? &target->Messages() : nullptr;
}

void MirelHudMenu::ClearPopupNotifications() { Data::Message::PopupSourceNotification::Get().Clear(); }
