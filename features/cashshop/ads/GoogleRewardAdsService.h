#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "sdk/ads/ScriptedRewardedAds.h"

// The rewarded ads of the client over the ad network: loads (or preloads)
// one ad at a time, shows it, and reports each step to the field server,
// which grants the reward: play (1) before the ad, then completed (2) once
// the network granted the reward, or canceled (3). Nothing is granted on
// the client's side. The network answers on its own threads; every answer
// is moved to the main thread before it touches anything. A load that
// takes more than 20 seconds is given up (and the server told the play is
// canceled); a closed ad without its reward waits 20 seconds for it.
// Main thread only, except the network's callbacks.
class GoogleRewardAdsService : public MirelNetworkLifetime {
 public:
  static constexpr float _TIMEOUT = 20.0f;
  enum Action : int { kPlay = 1, kCompleted = 2, kCanceled = 3 };

  explicit GoogleRewardAdsService(sdk::ads::ScriptedRewardedAds& network);
  ~GoogleRewardAdsService();
  GoogleRewardAdsService(const GoogleRewardAdsService&) = delete;
  GoogleRewardAdsService& operator=(const GoogleRewardAdsService&) = delete;

  static const MirelNetworkMethodTable<GoogleRewardAdsService>& NetworkMethods();

  void Init(std::function<void(bool)> onLoaded, std::function<void()> onOpened, std::function<void(bool)> onCompleted);
  void LoadAds() { Load(false); }
  void PreloadAds();
  bool IsLoadedAds() const { return _RewardedAd && _RewardedAd->CanShowAd(); }
  bool IsLoading() const { return _IsLoading; }
  bool IsPreloading() const { return _IsLoading && _isPreloadMode; }
  bool IsPlaying() const { return _IsPlaying; }
  bool IsHaveAdUnitID() const;
  void ShowAds(int adKey, std::int64_t itemValue);
  void SendPlayAdsActioniReq(int adKey, std::int64_t itemId, std::function<void(int)> onResult);
  void SendCompletedAdsActioniReq();
  void SendCanceledAdsActioniReq();
  void DestroyAds();
  // The frame's scaled time, for the two waits.
  void Tick(float deltaTime);

  void On_sc_ad_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_ad_action_res& msg);

 private:
  void Load(bool preload);
  void OnLoaded(std::shared_ptr<sdk::ads::ScriptedRewardedAds::Ad> ad, std::optional<int> errorCode, bool preload);
  void ReportLoaded(bool result);
  void WireEvents(const std::shared_ptr<sdk::ads::ScriptedRewardedAds::Ad>& ad);
  void OnReward(int amount, const std::string& type);
  void OnClosed();
  void OnFailedToOpen(const std::string& error);
  void SendCloseResult();
  // Starts the load time-out watcher again from 0 (replacing one that runs).
  void StartLoadWatch();
  void SendAction(int action);
  static void Post(std::weak_ptr<int> alive, std::function<void()> work);

  sdk::ads::ScriptedRewardedAds& network_;
  std::shared_ptr<sdk::ads::ScriptedRewardedAds::Ad> _RewardedAd;
  bool _IsLoading = false;
  bool _isPreloadMode = false;
  bool _IsPlaying = false;
  bool _IsGetReward = false;
  bool _isReceiveCloseResult = false;
  int _adKey = 0;
  std::int64_t _ItemId = 0;
  std::string _AdUnitId;
  std::function<void(bool)> _OnLoadedFullscreenAdMovie;
  std::function<void()> _OnOpenedFullscreenAdMovie;
  std::function<void(bool)> _OnCompletedFullscreenAdMove;
  std::function<void(int)> _OnPlayAdsActionRes;
  // The load time-out watcher and the reward wait: seconds waited, or
  // below 0 when not running.
  float loadWatch_ = -1;
  float rewardWait_ = -1;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
