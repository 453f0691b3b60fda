#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KVNF {
class LoginResult_PCControl;
}  // namespace KVNF

// What the channel-enter preparation calls of the quests, notices,
// store, chat link, attribution and lobby. Those subsystems
// install their implementation; until then this base stands in: it keeps
// what it is given and records each call in `calls`.
class ChannelEnterServices {
 public:
  virtual ~ChannelEnterServices() = default;

  // Attribution "ta_account_id".
  virtual void SetAttributionAccountId(const std::string& id) { attributionAccountId = id; }
  virtual void SetQuestData(const KVNF::LoginResult_PCControl& control) { (void)control, Note("SetQuestData"); }
  virtual void SetOwnedSkillKeys(std::vector<int> keys) { ownedSkillKeys = std::move(keys); }
  virtual void SetMultiNotice(const KVNF::LoginResult_PCControl& control) { (void)control, Note("SetMultiNotice"); }
  virtual void SetStoreUserUuid(const std::string& uuid) { storeUserUuid = uuid; }
  virtual void ConnectChannelChat() { Note("ConnectChannelChat"); }
  // The lobby's last selected (relative) slot; nothing without a lobby.
  virtual bool TryGetLastCharacterSlotIndex(int& slot) {
    slot = lastCharacterSlotIndex;
    return hasLobby;
  }

  // The stand-in's state.
  std::vector<std::string> calls;
  bool hasLobby = true;
  int lastCharacterSlotIndex = 0;
  std::string attributionAccountId;
  std::vector<int> ownedSkillKeys;
  std::string storeUserUuid;

  static ChannelEnterServices& Get();
  static void Install(ChannelEnterServices* services);

 protected:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};
