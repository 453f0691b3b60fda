// The per-action work of TutorialPlayItemForce.
#include <cstdio>
#include <string>
#include <string_view>

#include "core/MirelHelper.h"
#include "data/rows/GameActionMenuData.h"
#include "data/rows/GameItemData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "features/tutorials/data/DataAction.h"
#include "features/tutorials/play/MirelTutorialManager.h"
#include "features/tutorials/play/TutorialPlayItemForce.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "services/WorldFace.h"
#include "services/WorldMapFace.h"

using Data::Tutorial::DataAction;

namespace {

using Define::Inventory::kCharInven;

// A query value: every byte but the unreserved ones percent-encoded.
std::string QueryValue(std::string_view text) {
  // The bytes are read as unsigned so that a value above 0x7F, as in UTF-8 text, prints as two hex
  // digits instead of a sign-extended number.
  std::string out;
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else {
      // Room for the percent sign, two hex digits and the terminator: '&' is 0x26 and becomes
      // "%26", a space becomes "%20".
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", c);
      out += buffer;
    }
  }
  return out;
}

// The list may be null, which both callers check before they walk it.
const std::vector<std::shared_ptr<KVNF::InvenItem>>* CharacterItems() {
  return ItemsFace::Get().GetInvenItemList(kCharInven);
}

}  // namespace

void TutorialPlayItemForce::ExcuteClickActor(const DataAction& action) {
  WorldMapFace::Get().SendAutoMove("", action.TargetTagid, nullptr);
}

void TutorialPlayItemForce::ExcuteActionMenu(const DataAction& action) {
  // The row stays held by this local until the call returns, because only its raw pointer is
  // handed on.
  GameActionMenuData::Ptr row = GameActionMenuData::FindByKey(action.TargetKey_Int);
  QuestsFace::Get().ExcuteActionMenu(row.get(), 0, action.TargetKey_Str);
}

void TutorialPlayItemForce::ExcuteOpenWebView(const DataAction& action) {
  // The path is appended without a separator, so the configured address has to end with a slash.
  // Both values are encoded, which keeps an '&' or '=' inside the key from starting a parameter of
  // its own.
  const std::string& address = MirelHelper::NetworkSetting.GuideServerAddr;
  const std::string url = address + "view?key=" + QueryValue(action.TargetKey_Str) +
                          "&language=" + QueryValue(MirelLanguageSetting::GetLanguageTag().str());
  PlatformFace::Get().OpenWebviewBelowTopBar(url);
}

void TutorialPlayItemForce::ExcutePlayCutScene(const DataAction& action) {
  // The cut scene plays in the capsule being loaded; its UI-control option
  // stops the forced and guide tutorials when it starts.
  InputCameraFace::Get().Play(action.TargetKey_Str, WorldFace::Get().CurrentLoadCapsuleGUID(),
                              CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI, CutSceneMode::INGAME, false,
                              nullptr);
}

void TutorialPlayItemForce::ExcuteClear() {
  WidgetsFace::Get().HideContentsTopbar();
  ChatFace::Get().HideChattingPanel();
  HudFace::Get().CloseHudQuickMenus();
}

void TutorialPlayItemForce::ExecuteQuickSlotPage(const DataAction& action) {
  // The step's data counts pages from 1 and the manager from 0, so key 2 turns to page 1.
  _manager.GoToQuickSlotPage(action.TargetKey_Int - 1);
  // With the gestures off, the player can't swipe away from the page the tutorial has just turned
  // to.
  _manager.SetQuickSlotGestures(false);
}

void TutorialPlayItemForce::ExecuteQuickSlotEquipItem(const DataAction& action) {
  const auto* items = CharacterItems();
  if (!items) return;
  for (const auto& item : *items) {
    // The step names the kind of item by key, while the request needs the id of one held item. The
    // first match is registered and ends the search; without a match nothing is sent.
    if (item && item->item().key() == action.TargetKey_Int) {
      CombatFace::Get().SendReqRegistQuickSlot(action.TargetOrder + MirelHelper::USE_ITEM_START_INDEX, item->item().id());
      return;
    }
  }
}

void TutorialPlayItemForce::ExcutePlayVideo(bool value, const DataAction& action) {
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  if (value) {
    overlay.PlayVideo(action.TargetKey_Str, _manager.TargetControl().CurrentSceneObject());
  } else {
    overlay.StopVideo();
  }
}

bool TutorialPlayItemForce::ExcuteMoveScrollView(const DataAction& action) {
  // Past kScrollLimit (5 seconds) the scroll is given up and the step goes on to wait for input,
  // so a list that isn't ready can't hold the tutorial here.
  if (_excuteStepTick > kScrollLimit) {
    ChangeState(TutorialState::CHECK_INPUT);
    return true;
  }
  const std::shared_ptr<TutorialTargetItem>& target = _manager.TargetControl().CurrentTarget();
  // The target, its registration and the scroll view can each be absent; false then leaves the
  // action to be tried again until the limit above.
  TutorialRegister* registration = target ? target->Register() : nullptr;
  ITutorialMoveScrollview* mover = registration ? registration->MoveScrollview() : nullptr;
  if (!mover) return false;
  const int result = mover->TutorialMoveToScrollView(0, action.TargetKey_Int);
  if (result == ITutorialMoveScrollview::kNotYet) return false;
  // An item that isn't in the list won't turn up by retrying, so the step moves straight to
  // waiting for input.
  if (result == ITutorialMoveScrollview::kNoSuchItem) ChangeState(TutorialState::CHECK_INPUT);
  return true;
}

bool TutorialPlayItemForce::ExcuteCheckEquippedItem(const DataAction& action) {
  // Without a controlled actor the question can't be answered yet, so the action reports false
  // before it looks at any item.
  if (!ActorsFace::Get().HasControlActor()) return false;
  const auto* items = CharacterItems();
  // True once one equipped item passes the given test; a missing list counts as nothing equipped.
  auto equipped = [&](auto&& matches) {
    if (!items) return false;
    for (const auto& item : *items) {
      if (item && item->equipped() && matches(*item)) return true;
    }
    return false;
  };
  if (action.TargetKeyType() == "itemKey")
    return equipped([&](const KVNF::InvenItem& item) { return item.item().key() == action.TargetKey_Int; });
  if (action.TargetKeyType() == "equipslot") {
    return equipped([&](const KVNF::InvenItem& item) {
      auto row = GameItemData::Find(item.item().key());
      // An item without a type is turned down here, since it would otherwise equal an empty entry
      // in a list such as "a,,b".
      if (!row || row->itemtype.empty()) return false;
      std::string_view types = action.TargetKey_Str;
      while (!types.empty()) {
        // Takes the comma-separated types one by one and compares them whole. With "a,bc" the
        // first pass tests "a" and leaves "bc"; the second finds no comma, tests "bc" and leaves
        // an empty view, which ends the loop.
        const auto comma = types.find(',');
        if (types.substr(0, comma) == row->itemtype) return true;
        types = comma == std::string_view::npos ? std::string_view{} : types.substr(comma + 1);
      }
      return false;
    });
  }
  // Reached for a key type other than the two above: there is nothing to compare, so the step is
  // failed instead of being checked.
  FailStepCheckInput();
  return false;
}

void TutorialPlayItemForce::ExcuteMessageTop(const DataAction& action) {
  HudFace::Get().OpenTopMessage(StringsFace::Text(action.BubbleText), 3.0f, action.TargetKey_Int);
}
