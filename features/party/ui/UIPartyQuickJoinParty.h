#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "features/party/ui/PartyContentsSelector.h"
#include "features/party/ui/PartyQuickJoinData.h"
#include "net/connector/records/party.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class Dropdown;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// Asks the server to place a player without a party in a party that plays a
// chosen contents: the contents, floor or dungeon and goal or difficulty
// (PartyContentsSelector, as in the creation popup), sent as one board join
// that names no party. The choices are stored per character and contents
// apart from the creation popup's. Single instance; the first join reply
// closes it (the party manager shows why a join failed).
class UIPartyQuickJoinParty : public KVUI::UITemplateBehaviour<UIPartyQuickJoinParty>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Party/UIPartyQuickJoinParty";
  static constexpr const char* kBuilder = "UIPartyQuickJoinParty";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static const MirelNetworkMethodTable<UIPartyQuickJoinParty>& NetworkMethods();
  static constexpr const char* kLastSetting = "last_setting";
  static constexpr std::string_view kClassName = "UIPartyQuickJoinParty+PartyUIPartyQuickJoinData";

  // ---- template parts ----
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::RichTextLabel> _talkText;
  engine::Ref<engine::RichTextLabel> _contentsLabel;
  engine::Ref<engine::Dropdown> _contentsDropdown;
  engine::Ref<engine::Dropdown> _dungeonDropdown;
  engine::Ref<engine::RichTextLabel> _targetLabel;
  engine::Ref<engine::Button> _floorButton;
  engine::Ref<engine::RichTextLabel> _floorText;
  engine::Ref<engine::RichTextLabel> _goalLabel;
  engine::Ref<engine::Dropdown> _goalDropdown;
  engine::Ref<engine::Button> _joinButton;
  engine::Ref<engine::RichTextLabel> _joinText;
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<engine::RichTextLabel> _cancelText;
  engine::Ref<engine::Button> _closeButton;

  void Show();
  void Hide() override;
  bool IsShow() const override;
  void SendDungeonLockInfo();
  const PartyQuickJoinData& Data() const { return _data; }
  PartyContentsSelector* Selector() { return _selector.get(); }

  void LoadSettingData(const std::string& key);
  void SaveSettingData();
  std::string GetCacheDataKey(const std::string& contentsKey) const;
  // The request of a choice; none when it names no row.
  std::optional<KVNF::cs_partyboard_join_req> JoinRequest(const PartyQuickJoinData& joinData) const;
  void SendPartyBoardJoin(const PartyQuickJoinData& joinData);
  void OnClickTargetNameButton() { _selector->ShowFloorNumberPad(); }
  void OnClickJoinButton() { SendPartyBoardJoin(_data); }
  void OnClickCancelButton() { Hide(); }

  void On_sc_partyboard_join_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_partyboard_join_res& res);

  static std::string ToBase64(const PartyQuickJoinData& data);
  static std::optional<PartyQuickJoinData> FromBase64(std::string_view text);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons();

  PartyQuickJoinData _data;
  std::unique_ptr<PartyContentsSelector> _selector;
  bool _isInit = false;
};
