#pragma once

// The base of the guild window's tests: the guild UI bed with helpers that
// find the window's sub panels and answer the guild manager's information
// and member requests. Built in GuildWindow.cpp, once for every test file.

#include <vector>

#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "features/guilds/ui/testing/GuildUiTestBed.h"
#include "net/connector/records/guild.pb.h"

class UIGuildInfoDetailSubPanel;
class UIGuildMemberInfoListSubPanel;

class GuildWindow : public GuildUiTestBed {
 protected:
  UIGuildMemberInfoListSubPanel* MemberList(
      UIGuildManagementPanel* w,
      UIGuildManagementPanel::UIGuildSubPanelType type = UIGuildManagementPanel::UIGuildSubPanelType::MemberList);
  UIGuildInfoDetailSubPanel* Info(
      UIGuildManagementPanel* w,
      UIGuildManagementPanel::UIGuildSubPanelType type = UIGuildManagementPanel::UIGuildSubPanelType::Info);
  void AnswerInfo(const KVNF::Guild& g);
  void AnswerMembers(GuildActionType action, const std::vector<KVNF::GuildMember>& members);
};
