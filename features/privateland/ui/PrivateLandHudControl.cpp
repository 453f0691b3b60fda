/*
 * Turns each private-land information update into screen changes. The constructor hands the
 * subscription a handler that leads to OnInformation(), which runs OnExit() or OnEnter() by the
 * update's flags, or does nothing when neither is set. Entering may happen twice with no leaving
 * between, so windows are opened only if closed and FollowCoins() replaces its binding. The coin
 * token is the one piece of state kept here between updates.
 */
#include "features/privateland/ui/PrivateLandHudControl.h"

#include <cstdint>
#include <string>

#include "core/MirelPlayer.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"
#include "features/privateland/ui/UIPrivateLandDefault.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UIViewState.h"
#include "util/CompositeFormat.h"

namespace UI::PrivateLand {

using Data::PrivateLand::Main;
using Data::PrivateLand::TargetInformation;

PrivateLandHudControl::PrivateLandHudControl()
    : _subscription([this](const TargetInformation& information) { OnInformation(information); }) {}

// The coin observer is static and outlives this object, so without the detach it would go on
// writing into Main::UserGameMachineCoin.
PrivateLandHudControl::~PrivateLandHudControl() { FollowCoins(false); }

void PrivateLandHudControl::OnInformation(const TargetInformation& information) {
  // Leaving is tested first, so an update with both flags set counts as leaving.
  if (information.IsPrivateLandExit) return OnExit();
  if (information.IsPrivateLandEnter) OnEnter(information);
}

void PrivateLandHudControl::OnEnter(const TargetInformation& information) {
  // The owner's nickname is what a player typed: it shows as it stands.
  const std::string greeting =
      CompositeFormat::Format(StringsFace::Text(kEnterMessage), {UIRichText::Escape(Main::OwnerNickname())});
  HudFace::Get().OpenTopMessage(greeting, kMessageSeconds, kMessageLayer);
  if (!UIPrivateLandDefault::IsOpened()) UIPrivateLandDefault::OpenAndGet();
  if (!UIHUDPrivateLandGatherObjectList::IsOpened()) UIHUDPrivateLandGatherObjectList::OpenAndGet();
  // Paired with SendUnSubScribeReq in OnExit(); both must name the same subscription kind.
  ItemsFace::Get().SendSubscribeReq(ItemsFace::kSubscribeHousing, nullptr);
  FollowCoins(true);
  ChatFace& chat = ChatFace::Get();
  // The chat panel is closed in the own land only, while the emoticon panel below is closed in
  // whichever land is entered.
  if (information.IsMinePrivateLand && chat.IsChattingPanelShown()) chat.HideChattingPanel();
  if (chat.IsEmoticonPanelOpen()) chat.HideEmoticonPanel();
  UI::Util::UIViewState::SetIsPrivateLand(true);
}

void PrivateLandHudControl::OnExit() {
  UIPrivateLandDefault::CloseAll(false);
  UIHUDPrivateLandGatherObjectList::CloseAll(false);
  ItemsFace::Get().SendUnSubScribeReq(ItemsFace::kSubscribeHousing);
  FollowCoins(false);
  UI::Util::UIViewState::SetIsPrivateLand(false);
}

// The land's machines read the player's coins; the binding sets them at once.
void PrivateLandHudControl::FollowCoins(bool follow) {
  // The old binding goes first even when following again, so two entries in a row leave one
  // binding and not two. With follow false this is all that happens.
  if (_coinToken) MirelPlayer::GameMachineCoinObserver.Detach(_coinToken);
  _coinToken = {};
  if (follow) {
    _coinToken = MirelPlayer::GameMachineCoinObserver.Attach(
        [](const std::int64_t& coins) { Main::UserGameMachineCoin = coins; });
  }
}

}  // namespace UI::PrivateLand
