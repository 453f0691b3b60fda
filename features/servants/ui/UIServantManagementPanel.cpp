#include "features/servants/ui/UIServantManagementPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/ui/ServantUiParts.h"
#include "features/servants/ui/UIServantDetailPopup.h"
#include "features/servants/ui/UIViewDetailEvolution.h"
#include "features/servants/ui/UIViewDetailInformation.h"
#include "features/servants/ui/UIViewDetailSkill.h"
#include "features/servants/ui/UIViewServantDefaultInformation.h"
#include "features/servants/ui/UIViewServantList.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

using Data::Servant::DataInformation;
using Data::Servant::TargetInformation;

void UIServantManagementPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIServantManagementPanel>();
  ServantUiParts::Panel(root, "Background", ServantUiParts::Face::Ground);
  panel->_titleText = ServantUiParts::Label(root, "TitleText");
  panel->_closeButton = ServantUiParts::ButtonWithCaption(root, "CloseButton");
  engine::SceneObject* header = ServantUiParts::Panel(root, "Header", ServantUiParts::Face::Field);
  panel->_header = header;
  panel->_nameText = ServantUiParts::Label(*header, "NameText");
  panel->_levelText = ServantUiParts::Label(*header, "LevelText");
  panel->_rarityText = ServantUiParts::Label(*header, "RarityText");
  panel->_deadText = ServantUiParts::Label(*header, "DeadText");
  panel->_battlePowerTitle = ServantUiParts::Label(*header, "BattlePowerTitle");
  panel->_battlePowerText = ServantUiParts::Label(*header, "BattlePowerText");
  using Face = ServantUiParts::Face;
  panel->_uiViewServantList = UIViewServantList::BuildTemplate(*ServantUiParts::Panel(root, "UIViewServantList", Face::Field));
  panel->_uiViewSummary = UIViewServantDefaultInformation::BuildTemplate(
      *ServantUiParts::Panel(root, "UIViewServantDefaultInformation", Face::Field));
  panel->_uiViewInformation =
      UIViewDetailInformation::BuildTemplate(*ServantUiParts::Panel(root, "UIViewDetailInformation", Face::Field));
  panel->_uiViewEvolution =
      UIViewDetailEvolution::BuildTemplate(*ServantUiParts::Panel(root, "UIViewDetailEvolution", Face::Field));
  panel->_uiViewSkill = UIViewDetailSkill::BuildTemplate(*ServantUiParts::Panel(root, "UIViewDetailSkill", Face::Field));
  engine::SceneObject* detail = ServantUiParts::Part(root, "UIServantDetailPopup");
  UIServantDetailPopup* host = UIServantDetailPopup::BuildTemplate(*detail, *ServantUiParts::Part(*detail, "TabStrip"));
  host->_uiViewDetailInformation = panel->_uiViewInformation;
  host->_uiViewEvolution = panel->_uiViewEvolution;
  host->_uiViewDetailSkill = panel->_uiViewSkill;
  panel->_uiViewDetail = host;
  engine::SceneObject* empty = ServantUiParts::Panel(root, "EmptyGroup", Face::Ground);
  panel->_emptyGroup = empty;
  panel->_emptyText = ServantUiParts::Label(*empty, "EmptyText");
}

const std::string& UIServantManagementPanel::Id() { return _id; }

void UIServantManagementPanel::Awake() {
  ServantUiParts::SetText(_titleText.Get(), StringsFace::Text("smUI_title"));
  ServantUiParts::SetText(_deadText.Get(), StringsFace::Text("smUI_info_DEAD"));
  ServantUiParts::SetText(_emptyText.Get(), StringsFace::Text("smUI_noGuardian"));
  ServantUiParts::SetText(_battlePowerTitle.Get(), StringsFace::Text("combat_Power"));
  ServantUiParts::SetText(ServantUiParts::Caption(_closeButton.Get()), "X");
  engine::Ref<UIServantManagementPanel> self(this);
  ServantUiParts::OnClick(_closeButton.Get(), [self] {
    if (UIServantManagementPanel* panel = self.Get()) panel->Close();
  });
  if (UIViewServantList* list = _uiViewServantList.Get()) {
    list->_onIsEmpty = [self](bool isEmpty) {
      UIServantManagementPanel* panel = self.Get();
      if (!panel) return;
      if (engine::SceneObject* empty = panel->_emptyGroup.Get()) empty->SetActive(isEmpty);
    };
    list->_onSummon = [] { CloseAll(false); };
  }
}

void UIServantManagementPanel::OnEnable() {
  if (UIServantDetailPopup* detail = _uiViewDetail.Get()) detail->Show();
  engine::Ref<UIServantManagementPanel> self(this);
  _token = TargetInformation::Subscribe(
      [self](TargetInformation& target) {
        if (UIServantManagementPanel* panel = self.Get()) panel->Refresh(target);
      },
      true);
}

void UIServantManagementPanel::OnDisable() {
  _beforeSelectServant.reset();
  if (_token) TargetInformation::Unsubscribe(_token);
  _token = {};
  SendInteraction(1);
}

void UIServantManagementPanel::SendInteraction(int eventType) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(1);
  push.set_ui_tagid(kTagId);
  push.set_event_type(eventType);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

void UIServantManagementPanel::Refresh(TargetInformation& target) {
  const std::shared_ptr<DataInformation>& selected = target.SelectServant;
  if (engine::SceneObject* header = _header.Get()) header->SetActive(selected != nullptr);
  if (!selected) return;
  DrawHeader(*selected);
  if (UIViewServantDefaultInformation* summary = _uiViewSummary.Get()) summary->Refresh();
  if (UIServantDetailPopup* detail = _uiViewDetail.Get()) detail->Refresh();
  _beforeSelectServant = selected;
}

void UIServantManagementPanel::DrawHeader(DataInformation& servant) {
  ServantUiParts::SetText(_levelText.Get(), CompositeFormat::Format("Lv{0}", {servant.Level}));
  // The nickname is the player's text: never markup.
  const std::string name =
      servant.Nickname.empty() ? servant.OriginName() : servant.Nickname + " (" + servant.OriginName() + ")";
  ServantUiParts::SetPlainText(_nameText.Get(), name);
  ServantUiParts::SetText(_rarityText.Get(), StringsFace::Text(servant.Rarity()));
  if (engine::Text* dead = _deadText.Get()) dead->sceneObject()->SetActive(servant.IsDead());
  ServantUiParts::SetText(_battlePowerText.Get(), CompositeFormat::Format("{0:N0}", {servant.BattlePower}));
}

UIViewServantList* UIServantManagementPanel::ServantList() const { return _uiViewServantList.Get(); }
UIViewDetailInformation* UIServantManagementPanel::Information() const { return _uiViewInformation.Get(); }
UIViewServantDefaultInformation* UIServantManagementPanel::Summary() const { return _uiViewSummary.Get(); }
UIViewDetailEvolution* UIServantManagementPanel::Evolution() const { return _uiViewEvolution.Get(); }
UIViewDetailSkill* UIServantManagementPanel::Skill() const { return _uiViewSkill.Get(); }
UIServantDetailPopup* UIServantManagementPanel::Detail() const { return _uiViewDetail.Get(); }
