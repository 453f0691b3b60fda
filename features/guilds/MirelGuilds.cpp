/*
 * Gives other subsystems one entry to the guild manager and the guild windows. The constructor
 * registers the window templates and listens for the start of the main scene, where the manager is
 * handed to the network as a message handler. Operations that open a guild window or send a search
 * first go through Manager, which sets the manager's hooks, so these are in place before the
 * window appears.
 */
#include "features/guilds/MirelGuilds.h"

#include "engine/core/SceneObject.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/UIGuildAttendanceRewardPopup.h"
#include "features/guilds/ui/UIGuildBuffInfoSubPanel.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildInfoDetailSubPanel.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "features/guilds/ui/UIGuildMemberInfoListSubPanel.h"
#include "features/guilds/ui/UIGuildMessagePopup.h"
#include "features/guilds/ui/UIGuildRecommendListSubPanel.h"
#include "features/guilds/ui/UIGuildRwdPopup.h"
#include "features/guilds/ui/UIGuildSettingPopup.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "net/session/MirelNetwork.h"
#include "services/DungeonsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ViewTemplates.h"

namespace {

// Each screen is registered twice over: with ViewTemplates under its builder name, and through the
// type's own static Register.
template <class T>
void Register(const char* builder) {
  Core::UI::ViewTemplates::Register<T>(builder);
  T::Register();
}

}  // namespace

MirelGuilds::MirelGuilds() {
  RegisterTemplates();
  // The handler captures nothing and uses static members only, so it does not depend on this
  // object's address.
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [] {
                                        if (GameGuildManager* manager = Manager()) {
                                          Wire(*manager);
                                          MirelNetwork::AssignMethod(manager);
                                        }
                                      }});
}

MirelGuilds::~MirelGuilds() = default;

void MirelGuilds::RegisterTemplates() {
  Register<UIGuildManagementPanel>("UIGuildManagementPanel");
  Register<UIGuildCommonPopup>("UIGuildCommonPopup");
  Register<UIGuildInfoDetailSubPanel>("UIGuildInfoDetailSubPanel");
  Register<UIGuildMemberInfoListSubPanel>("UIGuildMemberInfoListSubPanel");
  Register<UIGuildRecommendListSubPanel>("UIGuildRecommendListSubPanel");
  Register<UIGuildBuffInfoSubPanel>("UIGuildBuffInfoSubPanel");
  Register<UIGuildMessagePopup>("UIGuildMessagePopup");
  Register<UIGuildSettingPopup>("UIGuildSettingPopup");
  Register<UIGuildAttendanceRewardPopup>("UIGuildAttendanceRewardPopup");
  Register<UIGuildRwdPopup>("UIGuildRwdPopup");
}

// Sets the hooks on every call; as Wire assigns the same functions each time, repeating it changes
// nothing. The result can be null, and callers that use it check for that.
GameGuildManager* MirelGuilds::Manager() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (manager) Wire(*manager);
  return manager;
}

void MirelGuilds::Wire(GameGuildManager& manager) {
  // The window is looked up when the hook runs, not when it is set, so a window created later is
  // still found.
  manager.hooks.closeGuildWindow = [] {
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault()) window->Hide();
  };
  manager.hooks.openAssembleOrdealTower = [] { DungeonsFace::Get().OpenAssembleOrdealTowerAlarm(); };
}

// The instance check comes first, so a mere question does not create the manager; without one the
// answer is false.
bool MirelGuilds::HasJoinedGuild() {
  return GameGuildManager::IsCheckInstance() && GameGuildManager::Instance()->CheckJoinedGuild();
}

// Gives an empty name while there is no manager.
std::string MirelGuilds::JoinedGuildName() {
  return GameGuildManager::IsCheckInstance() ? GameGuildManager::Instance()->GetJoindGuildName() : std::string();
}

void MirelGuilds::DisconnectGuildAgent() { MirelCommunityServerConnectControl::getDefault()->DisConnect(AGENTTYPE::C_GUILD); }

void MirelGuilds::ShowGuildChangePopup(const std::string& text) {
  UIFrameworkFace::MessageBox box;
  box.text = text;
  box.onConfirm = [] {
    // The window may have been closed while the box was open, so it is looked up again at
    // confirmation and redrawn only if shown.
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault(); window && window->IsShow())
      window->ReDrawPanel();
  };
  UIFrameworkFace::Get().Show(std::move(box));
}

void MirelGuilds::SendSearchGuildJoinList(bool isShowThrobber) {
  if (GameGuildManager* manager = Manager()) manager->SendSearchGuildJoinList(nullptr, isShowThrobber);
}

void MirelGuilds::OpenGuildManagementPanel() {
  // Called for its effect, setting the hooks; the result is not needed.
  Manager();
  UIGuildManagementPanel::Open();
}

// Does nothing while a common popup is already shown, whatever its type; onInput is then dropped
// without being called.
void MirelGuilds::ShowGuildSearchPopup(engine::Transform* parent,
                                       std::function<bool(bool confirmed, const std::string& name)> onInput) {
  Manager();
  if (const UIGuildCommonPopup* shown = UIGuildCommonPopup::GetDefault(); shown && shown->IsShow()) return;
  UIGuildCommonPopup* popup = UIGuildCommonPopup::Open(UIGuildCommonPopup::GuildPopupType::SearchGuild, parent);
  if (!popup) return;
  engine::Ref<UIGuildCommonPopup> self(popup);
  popup->SetOnClickPositiveButtonWithUserInputListner(
      [self, onInput = std::move(onInput)](bool confirmed, const std::string* name) {
        // A missing name reaches onInput as an empty string. Its return value says whether the
        // popup may close: false after a confirmation keeps it open for another try. Without an
        // onInput, a confirmation closes it.
        const bool close = onInput ? onInput(confirmed, name ? *name : std::string()) : true;
        // The reference is tested after onInput has run, because that call may itself have removed
        // the popup.
        if (confirmed && close && self) self->Hide();
      });
}

void MirelGuilds::ShowGuildDetailInfo(std::int64_t guildID) {
  Manager();
  UIGuildManagementPanel::ShowGuildDetailInfo(guildID);
}
