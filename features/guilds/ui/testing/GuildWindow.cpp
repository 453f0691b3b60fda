/*
 * Looks up the guild window's sub panels by type and wraps guild or member records into answers
 * that go through Answer of the base bed.
 */
#include "features/guilds/ui/testing/GuildWindow.h"

#include "engine/core/SceneObject.h"
#include "features/guilds/ui/UIGuildInfoDetailSubPanel.h"
#include "features/guilds/ui/UIGuildMemberInfoListSubPanel.h"

// Null both when the window has no such sub panel and when its object lacks the component, so
// tests should check the result first.
UIGuildMemberInfoListSubPanel* GuildWindow::MemberList(UIGuildManagementPanel* w,
                                                       UIGuildManagementPanel::UIGuildSubPanelType type) {
  engine::SceneObject* o = w->SubPanel(type);
  return o ? o->GetComponent<UIGuildMemberInfoListSubPanel>() : nullptr;
}

UIGuildInfoDetailSubPanel* GuildWindow::Info(UIGuildManagementPanel* w, UIGuildManagementPanel::UIGuildSubPanelType type) {
  engine::SceneObject* o = w->SubPanel(type);
  return o ? o->GetComponent<UIGuildInfoDetailSubPanel>() : nullptr;
}

void GuildWindow::AnswerInfo(const KVNF::Guild& g) {
  // Capturing by reference is enough, as Answer runs the filler before it returns.
  Answer(GuildActionType::GetGuildInfo, [&](KVNF::sc_guild_action_res& r) { *r.add_guild_list() = g; });
}

void GuildWindow::AnswerMembers(GuildActionType action, const std::vector<KVNF::GuildMember>& members) {
  Answer(action, [&](KVNF::sc_guild_action_res& r) {
    for (const KVNF::GuildMember& m : members) *r.add_guild_member_list() = m;
  });
}
