/*
 * Builds and fills the block of character stats and links its button to the status popup.
 * SetActorInfo copies the slot's values into the summary data, and Refresh writes them to the
 * labels. Two of the stats go through a text pattern from the stat view rows first. The popup is
 * known only through the callbacks its owner registers, and a flag tells OnDisable whether the
 * block was hidden because of that popup or for another reason.
 */
#include "features/chat/view/UIActorInfoSummary.h"

#include <charconv>

#include "data/rows/GameStateViewData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr int kHpItemId = 5;

// Gives the first line with the string id, or null. A negative id accepts any item id; hit points
// pass one, so their line has to match in both.
const KVNF::TextItem* FindStat(const KVNF::PCStatInfo& stats, int stringId, int id = -1) {
  for (const KVNF::TextItem& item : stats.detail_stat()) {
    if (item.string_id() == stringId && (id < 0 || item.id() == id)) return &item;
  }
  return nullptr;
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

UIActorInfoSummary* UIActorInfoSummary::Build(engine::SceneObject& parent) {
  engine::SceneObject* block = UiParts::Rect(parent.transform(), "UIActorInfoSummary", {360, 200});
  block->SetActive(false);  // wakes once its parts are set
  auto* summary = block->AddComponent<UIActorInfoSummary>();
  float y = 80;
  // The order of this list is the order on screen: the labels go down in steps of 28, from 80 for
  // the first to -60 for the sixth.
  for (engine::Ref<engine::Text>* label : {&summary->acFPText, &summary->acHPText, &summary->acAPText,
                                           &summary->acDPText, &summary->acMAPText, &summary->acMDPText}) {
    *label = UiParts::Label(block->transform(), "value", {160, 26}, {80, y});
    y -= 28;
  }
  summary->acFPTitle = UiParts::Label(block->transform(), "acFPTitle", {160, 26}, {-80, 80});
  summary->acDetailStatButton = UiParts::Button(block->transform(), "acDetailStatButton", {120, 30}, {0, -90});
  block->SetActive(true);
  return summary;
}

void UIActorInfoSummary::SetActorInfo(const KVNF::LoginPCSlot* slot, const KVNF::LoginSlotData* slotData) {
  // Missing input leaves the earlier data and labels as they were.
  if (!slot || !slotData || !slot->has_create_data()) return;
  actorInfoSummaryData.NickName = slot->create_data().pc_name();
  const KVNF::PCStatInfo& stats = slotData->pcstat();
  actorInfoSummaryData.FP = stats.fp();
  actorInfoSummaryData.AP = stats.ap();
  actorInfoSummaryData.DP = stats.dp();
  const KVNF::TextItem* hp = FindStat(stats, kStatHp, kHpItemId);
  // The cast drops the fraction, so 321.9 is shown as 321; without a matching line the value is 0.
  actorInfoSummaryData.HP = hp ? static_cast<std::int32_t>(hp->fvalue()) : 0;
  actorInfoSummaryData.MAP = GetValueByViewData(FindStat(stats, kStatMagicAttack));
  actorInfoSummaryData.MDP = GetValueByViewData(FindStat(stats, kStatMagicDefence));
  Refresh();
}

int UIActorInfoSummary::GetValueByViewData(const KVNF::TextItem* item) {
  if (!item) return 0;
  GameStateViewData::Ptr view = GameStateViewData::Find_Single(item->string_id());
  if (!view) return 0;
  const std::string text =
      GameStringData::InsertValueAtPatternString(StringsFace::Text(view->stateNumString.str()), item->fvalue(), true);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number. "30" gives 30, but for "50%" the parse stops at the percent
  // sign, short of the end, and the result is 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void UIActorInfoSummary::Init() {
  if (isInit) return;
  isInit = true;
  isLoaded = true;
}

void UIActorInfoSummary::Refresh() {
  Init();
  const ActorInfoSummaryData& d = actorInfoSummaryData;
  Write(acFPText, std::to_string(d.FP));
  Write(acHPText, std::to_string(d.HP));
  Write(acAPText, std::to_string(d.AP));
  Write(acDPText, std::to_string(d.DP));
  Write(acMAPText, std::to_string(d.MAP));
  Write(acMDPText, std::to_string(d.MDP));
  Write(acFPTitle, CompositeFormat::Format("{0} :  ", {StringsFace::Text("equip_itemlv")}));
  // Each refresh takes the button's listeners away, SetActorInfo's included, so
  // ShowDetailStatBtn(true) has to come after it for the button to work.
  if (engine::Button* button = acDetailStatButton.Get()) button->onClick.Clear();
}

void UIActorInfoSummary::ShowDetailStatBtn(bool bShow) {
  engine::Button* button = acDetailStatButton.Get();
  if (!button) return;
  button->sceneObject()->SetActive(bShow);
  if (!bShow) return;
  // Cleared first, so that showing the button twice does not make one click toggle the popup
  // twice.
  button->onClick.Clear();
  // The listener holds a reference that can be checked, not a bare pointer, so a click after the
  // block is gone does nothing.
  engine::Ref<UIActorInfoSummary> self(this);
  EngineEventExtensions::AddListener(
      button->onClick,
      [self] {
        if (UIActorInfoSummary* summary = self.Get()) summary->OnClickDetailStatButton();
      },
      UISoundType::ButtonClick);
}

void UIActorInfoSummary::RegistDetailStatusPopup(StatusPopup popup, std::function<void(bool)> onChangePopupState) {
  uiActorStatusInfoPopup = std::move(popup);
  OnActorStatusInfoPopupState = std::move(onChangePopupState);
}

void UIActorInfoSummary::OnClickDetailStatButton() {
  if (!uiActorStatusInfoPopup.toggle) return;
  // Set before the popup is toggled, because its owner may hide the block during either of the two
  // calls below, and OnDisable must already find the flag by then.
  isOnActorStatusInfoPopupState = true;
  const bool shown = uiActorStatusInfoPopup.toggle();
  if (OnActorStatusInfoPopupState) OnActorStatusInfoPopupState(shown);
}

// Tells two ways of being hidden apart. With the flag set, the popup's opening is the cause, so
// the flag is used up and the popup stays. Otherwise the block is closing on its own account and
// takes a popup that is still shown with it.
void UIActorInfoSummary::OnDisable() {
  if (isOnActorStatusInfoPopupState) {
    isOnActorStatusInfoPopupState = false;  // the status popup's opening hid the block
    return;
  }
  if (uiActorStatusInfoPopup.isShown && uiActorStatusInfoPopup.isShown() && uiActorStatusInfoPopup.hide) {
    uiActorStatusInfoPopup.hide();
  }
}
