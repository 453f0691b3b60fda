/*
 * Loads and shows rewarded ads and settles each play with the game server. A play is first
 * requested with SendPlayAdsActioniReq; the server's granting answer re-arms the close result, and
 * ShowAds then runs the loaded ad. A reward, or a close that no reward follows in time, sends
 * completed or canceled once, and the server's answer to that ends the play and tells the caller.
 * The ad network's load, reward, close and open-failure callbacks are posted to the main thread,
 * where the state is changed. Tick must run for the load and reward timeouts to work.
 */
#include "features/cashshop/ads/GoogleRewardAdsService.h"

#include <utility>

#include "core/MirelHelper.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "net/session/MirelNetwork.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIThrobber.h"

namespace {
constexpr const char* kTag = "ads";
constexpr int kNoFillError = 3;
// The one non-zero server result that still counts as a completed ad.
constexpr int kCompletedElsewhere = 10;
constexpr float kTopSeconds = 3.0f;
constexpr int kAdMessageLayer = 6002;
constexpr float kIndicatorSeconds = 30.0f;

void TopMessage(const char* key) {
  HudFace::Get().OpenTopMessage(StringsFace::Text(key), kTopSeconds, kAdMessageLayer);
}
}  // namespace

const MirelNetworkMethodTable<GoogleRewardAdsService>& GoogleRewardAdsService::NetworkMethods() {
  static const MirelNetworkMethodTable<GoogleRewardAdsService> table = {
      MIREL_NETWORK_METHOD(GoogleRewardAdsService, On_sc_ad_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

GoogleRewardAdsService::GoogleRewardAdsService(sdk::ads::ScriptedRewardedAds& network) : network_(network) {
  MirelNetwork::AssignMethod(this);
}

GoogleRewardAdsService::~GoogleRewardAdsService() {
  // The registration hands server answers to this object, so it ends before the ad is torn down.
  MirelNetwork::RemoveMethod(this);
  DestroyAds();
}

void GoogleRewardAdsService::Post(std::weak_ptr<int> alive, std::function<void()> work) {
  // Runs on the network's threads too: it touches nothing of the service.
  engine::MainThread::Post([alive = std::move(alive), work = std::move(work)] {
    // Tested when the work runs, not when it is posted, so work still queued when the service is
    // destroyed is dropped. This relies on the service being destroyed on the main thread too.
    if (!alive.expired()) work();
  });
}

void GoogleRewardAdsService::Init(std::function<void(bool)> onLoaded, std::function<void()> onOpened,
                                  std::function<void(bool)> onCompleted) {
  _OnLoadedFullscreenAdMovie = std::move(onLoaded);
  _OnOpenedFullscreenAdMovie = std::move(onOpened);
  _OnCompletedFullscreenAdMove = std::move(onCompleted);
  _AdUnitId = MirelHelper::AdMob_AdId;
  engine::Log::Info(kTag, "[AD][Init] Ad Unit ID : {}", _AdUnitId);
}

bool GoogleRewardAdsService::IsHaveAdUnitID() const { return !MirelHelper::AdMob_AdId.empty(); }

void GoogleRewardAdsService::PreloadAds() {
  // Returns silently where Load would log or call the loaded callback again for an ad already
  // held.
  if (_IsLoading || IsLoadedAds() || _IsPlaying) return;
  Load(true);
}

void GoogleRewardAdsService::Load(bool preload) {
  if (_IsLoading) {
    engine::Log::Info(kTag, "[AD][LoadAds] Already loading");
    return;
  }
  // The callback runs before Load returns in this case, so a caller must be ready for it at once.
  if (IsLoadedAds()) {
    engine::Log::Info(kTag, "[AD][LoadAds] Skip reload. Existing rewarded ad still valid. (preload:{})", preload);
    _IsLoading = false;
    _isPreloadMode = false;
    if (_OnLoadedFullscreenAdMovie) _OnLoadedFullscreenAdMovie(true);
    return;
  }
  if (_RewardedAd) {
    engine::Log::Info(kTag, "[AD][LoadAds] Previous ad invalid. Destroy and reload.");
    DestroyAds();
  }
  _IsLoading = true;
  _isPreloadMode = preload;
  engine::Log::Info(kTag, "[AD][LoadAds] Start. preload:{}", preload);
  // A timeout cancels the play with the server and reports it as failed. A preload has no play
  // behind it and so is not watched.
  if (!preload) StartLoadWatch();
  // Read again for each load, so an id set after Init is used.
  _AdUnitId = MirelHelper::AdMob_AdId;
  engine::Log::Info(kTag, "[AD][LoadAds] AD UNIT ID : {}", _AdUnitId);
  const std::weak_ptr<int> alive = alive_;
  network_.Load(_AdUnitId, [this, alive, preload](std::shared_ptr<sdk::ads::ScriptedRewardedAds::Ad> ad,
                                                  std::optional<int> errorCode) {
    // The network's thread: everything moves to the main thread.
    Post(alive, [this, ad = std::move(ad), errorCode, preload]() mutable { OnLoaded(std::move(ad), errorCode, preload); });
  });
}

// An error code is looked at first, then a missing ad, so only an ad without an error is kept. A
// failed preload shows no message to the player, but the loaded callback hears false either way.
void GoogleRewardAdsService::OnLoaded(std::shared_ptr<sdk::ads::ScriptedRewardedAds::Ad> ad,
                                      std::optional<int> errorCode, bool preload) {
  _IsLoading = false;
  if (!preload) loadWatch_ = -1;
  if (errorCode) {
    engine::Log::Info(kTag, "[AD][LoadAds] Failed : {} (preload:{})", *errorCode, preload);
    if (!preload) TopMessage(*errorCode == kNoFillError ? "dailyfree_ad_desc1" : "comn_ad_err_fail");
    ReportLoaded(false);
    return;
  }
  if (!ad) {
    engine::Log::Info(kTag, "[AD][LoadAds] Null ad & null error");
    if (!preload) TopMessage("comn_ad_err_fail");
    ReportLoaded(false);
    return;
  }
  // Stored before the events are wired and before success is reported: the event handlers compare
  // their ad with _RewardedAd, and the loaded callback may call ShowAds straight away.
  _RewardedAd = std::move(ad);
  WireEvents(_RewardedAd);
  engine::Log::Info(kTag, "[AD][LoadAds] SUCCESS (preload:{})", preload);
  ReportLoaded(true);
}

void GoogleRewardAdsService::ReportLoaded(bool result) {
  if (_OnLoadedFullscreenAdMovie) _OnLoadedFullscreenAdMovie(result);
  _isPreloadMode = false;
}

// The handlers are stored in the ad itself, so they hold it weakly; a shared pointer captured
// there would keep the ad alive through itself.
void GoogleRewardAdsService::WireEvents(const std::shared_ptr<sdk::ads::ScriptedRewardedAds::Ad>& ad) {
  const std::weak_ptr<int> alive = alive_;
  // Events of an ad the service no longer holds are dropped on the main
  // thread.
  const std::weak_ptr<sdk::ads::ScriptedRewardedAds::Ad> which = ad;
  ad->onClosed = [this, alive, which] {
    Post(alive, [this, which] {
      if (which.lock() == _RewardedAd) OnClosed();
    });
  };
  ad->onFailedToOpen = [this, alive, which](const std::string& error) {
    Post(alive, [this, which, error] {
      if (which.lock() == _RewardedAd) OnFailedToOpen(error);
    });
  };
  sdk::ads::ScriptedRewardedAds::Ad& events = *ad;
  events.onOpened = [] { engine::Log::Info(kTag, "[AD]Rewarded ad full screen content opened."); };
  events.onImpression = [] { engine::Log::Info(kTag, "[AD]Rewarded ad recorded an impression."); };
  events.onClicked = [] { engine::Log::Info(kTag, "[AD]Rewarded ad was clicked."); };
  events.onPaid = [](const std::string& code, int precision, std::int64_t value) {
    engine::Log::Info(kTag, "[AD]ON_AD_PAID - CurrencyCode:{} / Precision:{} / Value:{}", code, precision, value);
  };
}

// itemValue is only logged here. The item id in the server messages is the one that
// SendPlayAdsActioniReq stored, while the ad key is replaced by this call.
void GoogleRewardAdsService::ShowAds(int adKey, std::int64_t itemValue) {
  engine::Log::Info(kTag, "[AD][ShowAds] ad key : {} / item value : {}", adKey, itemValue);
  _adKey = adKey;
  StartLoadWatch();
  // Without a loaded ad, or while one is playing, nothing is shown and the caller hears false at
  // once. The flags of a play already running are left as they are.
  if (!IsLoadedAds() || _IsPlaying) {
    engine::Log::Info(kTag, "[AD][ShowAds] Not ready");
    loadWatch_ = -1;
    if (_OnCompletedFullscreenAdMove) _OnCompletedFullscreenAdMove(false);
    return;
  }
  // Stays set after the ad has closed, until the server's answer ends the play in
  // On_sc_ad_action_res.
  _IsPlaying = true;
  _IsGetReward = MirelHelper::_IsGetReward = false;
  MirelHelper::IsPlayingAds = true;
  engine::Log::Info(kTag, "[AD]Showing rewarded ad.");
  const std::weak_ptr<int> alive = alive_;
  network_.Show(_RewardedAd, [this, alive](int amount, const std::string& type) {
    Post(alive, [this, amount, type] { OnReward(amount, type); });
  });
  if (_OnOpenedFullscreenAdMovie) _OnOpenedFullscreenAdMovie();
}

void GoogleRewardAdsService::OnReward(int amount, const std::string& type) {
  // The network's word only: the server decides on the completed action.
  _IsGetReward = MirelHelper::_IsGetReward = true;
  engine::Log::Info(kTag, "[AD]Rewarded ad granted a reward: {} {}", amount, type);
  // The result goes out on the reward without waiting for the close; OnClosed then finds
  // _IsGetReward set and returns.
  SendCloseResult();
}

void GoogleRewardAdsService::OnClosed() {
  engine::Log::Info(kTag, "[AD]Rewarded ad full screen content closed. - _GetRewrad:{}", _IsGetReward);
  // The close can arrive before the reward. Without a reward so far, the wait starts at 0: a
  // reward within _TIMEOUT sends completed, otherwise Tick sends canceled through SendCloseResult.
  if (_IsGetReward || _isReceiveCloseResult) return;
  UIThrobber::StartIndicator(true, true, true, kIndicatorSeconds);
  engine::Log::Info(kTag, "[AD] WaitForRewardResultCallbckTimeOut Start");
  rewardWait_ = 0;
}

void GoogleRewardAdsService::OnFailedToOpen(const std::string& error) {
  engine::Log::Error(kTag, "[AD]Rewarded ad failed to open full screen content with error : {}", error);
  SendCanceledAdsActioniReq();
  _IsGetReward = MirelHelper::_IsGetReward = false;
}

void GoogleRewardAdsService::SendCloseResult() {
  // Lets one result through for each play. A reward that comes after the timeout has sent canceled
  // does not send completed as well.
  if (_isReceiveCloseResult) return;
  _isReceiveCloseResult = true;
  engine::Log::Info(kTag, "[AD]SendCloseResult - _GetRewrad:{}", _IsGetReward);
  rewardWait_ = -1;
  if (_IsGetReward) {
    SendCompletedAdsActioniReq();
  } else {
    SendCanceledAdsActioniReq();
  }
}

void GoogleRewardAdsService::StartLoadWatch() {
  // A watcher started while no load runs ends at its first look.
  engine::Log::Info(kTag, "[AD][CheckTimeOut] LoadADs TIMEOUT Start");
  loadWatch_ = 0;
}

// Both timers hold the seconds waited so far, and a negative value means that they are off.
void GoogleRewardAdsService::Tick(float deltaTime) {
  if (loadWatch_ >= 0) {
    if (!_IsLoading) {
      loadWatch_ = -1;
    } else if ((loadWatch_ += deltaTime) > _TIMEOUT) {
      engine::Log::Info(kTag, "[AD][CheckTimeOut] TIMEOUT -> Cancel");
      loadWatch_ = -1;
      _IsLoading = false;
      // The server's play is closed too, so that it does not stay open.
      SendCanceledAdsActioniReq();
      if (_OnCompletedFullscreenAdMove) _OnCompletedFullscreenAdMove(false);
    }
  }
  if (rewardWait_ >= 0 && (rewardWait_ += deltaTime) >= _TIMEOUT) {
    engine::Log::Info(kTag, "[AD] WaitForRewardResultCallbckTimeOut End");
    rewardWait_ = -1;
    SendCloseResult();
  }
}

// The key and item id are kept for the later completed and canceled messages, which take no
// arguments. A new call replaces the result callback of the one before.
void GoogleRewardAdsService::SendPlayAdsActioniReq(int adKey, std::int64_t itemId, std::function<void(int)> onResult) {
  _OnPlayAdsActionRes = std::move(onResult);
  _adKey = adKey;
  _ItemId = itemId;
  engine::Log::Info(kTag, "[AD][cs_ad_action_req] action : 1(PlayAds) / adKey : {} / itemUID : {}", adKey, itemId);
  SendAction(kPlay);
}

void GoogleRewardAdsService::SendCompletedAdsActioniReq() {
  engine::Log::Info(kTag, "[AD][cs_ad_action_req] action : 2(Completed) / adKey : {} / itemUID : {}", _adKey, _ItemId);
  SendAction(kCompleted);
}

void GoogleRewardAdsService::SendCanceledAdsActioniReq() {
  engine::Log::Info(kTag, "[AD][cs_ad_action_req] action : 3(Canceled) / adKey : {} / itemUID : {}", _adKey, _ItemId);
  SendAction(kCanceled);
}

void GoogleRewardAdsService::SendAction(int action) {
  KVNF::cs_ad_action_req req;
  req.set_action(action);
  req.set_key(_adKey);
  req.set_value(_ItemId);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Does nothing without an ad, so the destructor can call it at any time.
void GoogleRewardAdsService::DestroyAds() {
  if (!_RewardedAd) return;
  engine::Log::Info(kTag, "[AD]Destroying rewarded ad.");
  network_.Destroy(_RewardedAd);
  _RewardedAd.reset();
}

void GoogleRewardAdsService::On_sc_ad_action_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                 const KVNF::sc_ad_action_res& msg) {
  engine::Log::Info(kTag, "[AD][sc_ad_action_res] result : {}", msg.result());
  loadWatch_ = -1;
  if (msg.action() == kPlay && _OnPlayAdsActionRes) {
    // Called through a copy, since the callback may request another play and so replace the stored
    // function while it is still running.
    const std::function<void(int)> onResult = _OnPlayAdsActionRes;
    onResult(msg.result());
  }
  // The playing flags are cleared before the callback, so that it can start the next ad.
  const auto finish = [this](bool completed) {
    _IsPlaying = false;
    MirelHelper::IsPlayingAds = false;
    if (_OnCompletedFullscreenAdMove) _OnCompletedFullscreenAdMove(completed);
  };
  // A non-zero result ends the play whatever the action was. A play refused with 4 passes 4 to the
  // play callback and then reports false, while 10 reports true.
  if (msg.result() != 0) {
    engine::Log::Info(kTag, "[AD][sc_ad_action_res] error code - {}", msg.result());
    return finish(msg.result() == kCompletedElsewhere);
  }
  if (msg.action() == kCanceled) return finish(false);
  if (msg.action() == kCompleted) return finish(true);
  // A granted play is not finished yet; clearing the flag lets SendCloseResult send this play's
  // result.
  if (msg.action() == kPlay) _isReceiveCloseResult = false;
}
