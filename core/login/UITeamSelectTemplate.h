#pragma once

namespace engine {
class Transform;
}

class UIAllianceItem;
class UITeamInfoItem;
class UITeamSelectWnd;

// The template of the team-select window and of its two cell kinds.
class UITeamSelectTemplate {
 public:
  // The window (inactive parts built, the window object itself active so
  // that it builds itself at its first frame).
  static UITeamSelectWnd* Build(engine::Transform* parent);
  static UIAllianceItem* BuildAllianceCell(engine::Transform* content);
  static UITeamInfoItem* BuildInfoCell(engine::Transform* content);
};
