#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "features/enchant/fusion/FusionCostumeControlContext.h"
#include "features/enchant/fusion/FusionCostumeUIControl.h"
#include "features/enchant/fusion/FusionServantControlContext.h"
#include "features/enchant/fusion/FusionServantUIControl.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/model/DataObserverT.h"
#include "util/Singleton.h"

class FusionWindowState;

// The controller of fusion: it opens the fusion window, switches its three
// tabs (servant, costume, legend costume), keeps each tab's state in its
// context, asks for the servant fusion information, sends the fusion
// requests (a single, mileage or batch costume fusion, a normal or mileage
// servant fusion) with the window's input off until the answer (or until
// the answer is overdue, which counts as a rejected one), checks the
// answers and hands the results to the tab screens. It also keeps the four
// mileage balances the gauges follow. One instance for the run; main
// thread only.
class FusionControl : public Singleton<FusionControl> {
 public:
  using FusionTabType = FusionCostumeControlContext::FusionTabType;
  using FusionTryType = FusionCostumeControlContext::FusionTryType;
  using Servant = FusionServantControlContext::Servant;

  // The common-item keys of the mileage balances.
  static constexpr int kServantHeroMileage = 157;
  static constexpr int kServantLegendMileage = 158;
  static constexpr int kCostumeUniqueMileage = FusionCostumeControlContext::kCostumeUniqueMileage;
  static constexpr int kCostumeHeroMileage = FusionCostumeControlContext::kCostumeHeroMileage;
  static inline DataObserver<std::int64_t> FusionServantMileageHeroObserver;
  static inline DataObserver<std::int64_t> FusionServantMileageLegendObserver;
  static inline DataObserver<std::int64_t> FusionCostumeMileageUniqueObserver;
  static inline DataObserver<std::int64_t> FusionCostumeMileageHeroObserver;

  FusionTabType FusionTabTypeValue = FusionTabType::CostumeEquip;

  // Opens the fusion window on the servant tab.
  void Open();
  void OnSetFusionTab(int tab);
  // The window closed: both contexts start anew and both screens leave.
  void OnClosed();
  void OnSkipToggleChanged(bool isOn);

  bool IsCanAddFusionItem() const;
  void OnAttachFusionItem(std::int64_t itemId);
  bool IsContainRegitedItem(std::int64_t itemId) const;
  bool IsAllRegistedItem() const;
  bool OnAttachServantItem(const Servant& servant);
  void OnDeattachServantFusionTime();
  void RefreshServantInventory();
  // The play scene is gone: the mileage balances drop their callbacks.
  static void Release();

  FusionCostumeControlContext& CosmeticContext() { return _cosmeticContext; }
  FusionServantControlContext& ServantContext() { return _servantContext; }
  FusionCostumeUIControl& CosmeticUIControl() { return _CosmeticUIControl; }
  FusionServantUIControl& ServantUIControl() { return _ServantUIControl; }

  // How long the window waits for a fusion answer.
  static constexpr float kReplySeconds = 30.0f;
  // Codes of rejected answers beside the server's own result.
  static constexpr int kNoReply = -1;
  static constexpr int kNoSingleUnit = 1002;
  static constexpr int kNoBatchUnit = 1003;

  static const MirelNetworkMethodTable<FusionControl>& NetworkMethods();
  void SendCostumeFusionActionReq();
  // The batch fusion of the normal and magic costumes: asks first, then
  // sends one fusion per chosen triple; the window's input stays on.
  void SendAutoCostumeFusionActionReq();
  void SendServantFusionActionReq();
  void On_sc_fusion_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_fusion_info_res& res);
  void On_sc_fusion_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_fusion_action_res& res);
  // 0 for an answer the screens can show, else the code it is rejected with.
  static int IsCheckResultValidation(bool costume, const KVNF::sc_fusion_action_res* res);
  // The window takes input (off while a fusion answer is awaited).
  bool CanvasInteractable() const { return interactable_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Observes what the window and its tabs report (once per state).
  void ObserveWindow(FusionWindowState& state);
  void OnServantSocketCleared();
  void OnCostumeSlotRemoved(int index);
  bool IsCostumeTab() const;
  void OnShowCostumeResult(const KVNF::sc_fusion_action_res* res);
  void OnShowServantResult(const KVNF::sc_fusion_action_res* res);
  void Reject(int code);
  void SetInteraction(bool value);
  void SendAction(const KVNF::cs_fusion_action_req& req, bool servant);
  // The fusion's finish: input on, and the failure's message.
  std::function<void()> Finish(bool success);
  void WatchMileage();

  FusionCostumeControlContext _cosmeticContext;
  FusionCostumeUIControl _CosmeticUIControl{_cosmeticContext};
  FusionServantControlContext _servantContext;
  FusionServantUIControl _ServantUIControl{_servantContext};
  bool interactable_ = true;
  // Seconds left for the awaited answer; below 0 while none is awaited.
  float replyLeft_ = -1.0f;
  // The awaited answer is a servant fusion's.
  bool awaitServant_ = false;
  int mileageHandle_ = 0;
};
