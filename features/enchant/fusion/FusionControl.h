#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "features/enchant/fusion/FusionCostumeControlContext.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "util/Singleton.h"

// The controller of fusion as the other screens reach it: the current tab
// of the fusion window and the costume tabs' state, whether the window
// takes another item and the registration of a costume into the next free
// slot; the costume fusion request, with the window's input off until its
// answer (or until the answer is overdue, which counts as a rejected one),
// the check of the answer and its result. One instance for the run; main
// thread only.
class FusionControl : public Singleton<FusionControl> {
 public:
  enum class FusionTabType { Servant = 0, CostumeEquip = 1, CostumeEquip_Legend = 2 };
  using FusionTryType = FusionCostumeControlContext::FusionTryType;

  FusionTabType FusionTabTypeValue = FusionTabType::CostumeEquip;

  // Switches the tab; the costume slots start empty on every switch.
  void OnSetFusionTab(int tab);
  // The window closed: the costume slots are emptied.
  void OnClosed();

  bool IsCanAddFusionItem() const;
  void OnAttachFusionItem(std::int64_t itemId);
  bool IsContainRegitedItem(std::int64_t itemId) const;
  bool IsAllRegistedItem() const;

  FusionCostumeControlContext& CosmeticContext() { return _cosmeticContext; }

  // How long the window waits for a fusion answer.
  static constexpr float kReplySeconds = 30.0f;
  // Codes of rejected answers beside the server's own result.
  static constexpr int kNoReply = -1;
  static constexpr int kNoResultList = 1001;
  static constexpr int kNoSingleUnit = 1002;
  static constexpr int kNoBatchUnit = 1003;

  static const MirelNetworkMethodTable<FusionControl>& NetworkMethods();
  void SendCostumeFusionActionReq();
  // The batch fusion of the normal and magic costumes: asks first, then
  // sends one fusion per chosen triple; the window's input stays on.
  void SendAutoCostumeFusionActionReq();
  void On_sc_fusion_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_fusion_action_res& res);
  // 0 for an answer the screens can show, else the code it is rejected with.
  static int IsCheckResultValidation(bool costume, const KVNF::sc_fusion_action_res* res);
  // The window takes input (off while a fusion answer is awaited).
  bool CanvasInteractable() const { return interactable_; }
  // The costume screen's result directing: the new costume (or none),
  // whether the fusion succeeded, and what runs when the directing ends.
  // Without one the result ends at once.
  std::function<void(std::shared_ptr<KVNF::InvenItem>, bool, std::function<void()>)> onCostumeResult;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsCostumeTab() const;
  void OnShowCostumeResult(const KVNF::sc_fusion_action_res* res);
  void Reject(int code);

  FusionCostumeControlContext _cosmeticContext;
  bool interactable_ = true;
  // Seconds left for the awaited answer; below 0 while none is awaited.
  float replyLeft_ = -1.0f;
};
