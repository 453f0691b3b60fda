/*
 * Prepares the process-wide state that chat panel tests rely on and puts it back afterwards. Start
 * brings up the hub, the local player and the line views' templates.
 */
#include "features/chat/testing/ChatPanelFaces.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "features/chat/view/UIChattingItem.h"
#include "features/chat/view/UIMainChattingItem.h"
#include "net/session/MirelNetwork.h"

ChatPanelFaces::ChatPanelFaces() { MirelNetwork::ClearMethod(); }

// This body runs before the members are destroyed, so the recording faces are still in place while
// the network state is cleared.
ChatPanelFaces::~ChatPanelFaces() {
  MirelNetwork::ClearVariables();
  MirelPlayer::instanceId = -1;
}

void ChatPanelFaces::Start(std::int64_t playerId, const char* name) {
  engine::SceneObject::Create("hub")->AddComponent<MirelNetwork>()->CreateServer();
  actors.controlActorId = playerId;
  actors.controlActorDisplayName = name;
  actors.spawned[playerId];
  MirelPlayer::instanceId = playerId;
  UIChattingItem::RegisterPieceTemplates();
  UIMainChattingItem::RegisterPieceTemplates();
  // Cleared last, so that calls recorded during the set-up don't mix with those a test checks.
  connector.calls.clear();
}

std::vector<std::pair<std::string, std::string>> ChatPanelFaces::PieceTemplates() {
  std::vector<std::pair<std::string, std::string>> pieces;
  // For example, "UICIText" yields "GUI/Templates/Chatting/Component/UICIText.template" paired
  // with "UICIText".
  for (const char* builder : {"UICIText", "UICITextUnderbar", "UICIEventTrigger", "UIMainChattingItemText",
                              "UISUbChattingItemText"})
    pieces.emplace_back(std::string("GUI/Templates/Chatting/Component/") + builder + ".template", builder);
  return pieces;
}
