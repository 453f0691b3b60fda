/*
 * Drives the real fusion window in tests: it registers the window's templates, wakes the
 * controller, and plays the server and the item service by hand. A test gives its rows first, puts
 * costumes in the recorded inventory, opens the window and then moves costumes or delivers
 * answers. Answers travel through the recorded connector and the network hub, so the registered
 * packet handlers run as they would for a real packet.
 */
#include "features/enchant/fusion/testing/FusionWindowScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/rows/GameFusionData.h"
#include "data/rows/GameItemData.h"
#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/UIFusionCostumeResultPanel.h"
#include "features/enchant/fusion/UIFusionInventoryControl.h"
#include "features/enchant/fusion/UIFusionPanel.h"
#include "net/connector/ResultData.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingItems.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/topbar/UITopBar.h"

void FusionWindowScene::SetUp() {
  WidgetsTestBed::SetUp();
  AddTemplate(std::string(UIFusionPanel::kTemplatePath) + ".template", "UIFusionPanel",
              [](engine::SceneObject& root) { UIFusionPanel::BuildTemplate(root); });
  AddTemplate(std::string(UIFusionCostumeResultPanel::kTemplatePath) + ".template", "UIFusionCostumeResultPanel",
              [](engine::SceneObject& root) { UIFusionCostumeResultPanel::BuildTemplate(root); });
  // The top bar that opens with the window.
  AddTemplate(std::string(UI::Common::TopBar::UITopBar::kTemplatePath) + ".template", "UITopBar",
              [](engine::SceneObject& root) { UI::Common::TopBar::UITopBar::BuildTemplate(root); });
  // The three templates are added before this call, which packs them for loading.
  Pack();
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  control = FusionControl::Instance();
  frames.Step();  // the controller registers its handlers when it wakes
}

void FusionWindowScene::TearDown() {
  // The controller is cleared on both sides of a frame step and then released, so the next SetUp
  // starts from a new Instance.
  FusionControl::ClearVariablesSingleton();
  frames.Step();
  FusionControl::ClearVariablesSingleton();
  FusionControl::Release();
  GameItemData::CachedData.clear();
  WidgetsTestBed::TearDown();
}

void FusionWindowScene::Rows(const std::string& itemRows, const std::string& fusionRows) {
  GameItemData::CachedData.clear();
  tables.Add("GameItemData", itemRows).Add("GameFusionData", fusionRows).Open();
}

// Opening takes two rounds: the first frame lets the window's request go out, the second lets the
// delivered information take effect. The panel is looked up only after both.
UIFusionPanel* FusionWindowScene::OpenWindow() {
  control->Open();
  frames.Step();
  KVNF::sc_fusion_info_res info;
  info.set_type(1);
  Deliver(info);
  frames.Step();
  return UIFusionPanel::Get();
}

std::shared_ptr<KVNF::InvenItem> FusionWindowScene::HoldCostume(std::int64_t id, int key) {
  auto item = std::make_shared<KVNF::InvenItem>();
  item->mutable_item()->set_id(id);
  item->mutable_item()->set_key(key);
  item->mutable_item()->set_count(1);
  // The same record goes under its inventory and id and into the inventory's list, so a test that
  // changes the returned item changes both views. Holding the same id twice replaces the first
  // entry but adds a second one to the list.
  items_.items[{12, id}] = item;
  items_.invenLists[12].push_back(item);
  return item;
}

bool FusionWindowScene::Move(UIFusionPanel& panel, std::int64_t id) {
  UIFusionInventoryControl* list = panel.InventoryControlUI();
  if (!list) return false;
  const std::vector<std::int64_t> listed = list->ListedIds();
  if (std::find(listed.begin(), listed.end(), id) == listed.end()) return false;
  // The result tells whether the costume was listed, not whether it was added: when the controller
  // takes no more items this still returns true.
  if (control->IsCanAddFusionItem()) control->OnAttachFusionItem(id);
  return true;
}

void FusionWindowScene::Deliver(const KVNF::sc_fusion_action_res& res) {
  connector.PushRecord(AGENTTYPE::FIELD, res);
  ResultData event;
  ASSERT_TRUE(connector.Recv(AGENTTYPE::FIELD, event));
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, event);
}

void FusionWindowScene::Deliver(const KVNF::sc_fusion_info_res& res) {
  connector.PushRecord(AGENTTYPE::FIELD, res);
  ResultData event;
  ASSERT_TRUE(connector.Recv(AGENTTYPE::FIELD, event));
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, event);
}

void FusionWindowScene::AnswerCurrencyInfo(int key) {
  for (auto& [asked, answer] : items_.currencyInfoAsks) {
    if (asked != key || !answer) continue;
    KVNF::InvenItem raw;
    raw.mutable_item()->set_key(key);
    auto record = std::make_shared<KVNFCopyClass::InvenItem>();
    record->CopyEx(raw);
    // The callback is taken out and its slot emptied before the call, so the request counts as
    // answered and a second call for the same key goes to the next one. The loop ends right after,
    // because the callback may ask for more records and change the list being walked.
    auto call = std::move(answer);
    answer = nullptr;
    call(record);
    return;
  }
  ADD_FAILURE() << "no record request of " << key;
}
