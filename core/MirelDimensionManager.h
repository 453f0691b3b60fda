#pragma once

#include <functional>
#include <vector>

#include "core/DimensionData.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "util/Singleton.h"

namespace KVNF {
class LoginResult;
class cs_dimension_info_req;
class sc_dimension_info_res;
}  // namespace KVNF

// The client's view of the dimensions: the list of the last list answer,
// the dimension chosen by hand, the one of the most recently used
// character, and the dimensions with characters; slot conversion within
// the current dimension. Answers are matched to their requests: a detail
// answer goes to its caller and leaves the list as it is. The slot blocks
// and the display rule come from the GameDimensionData rows; requests go on
// the field agent.
class MirelDimensionManager : public Singleton<MirelDimensionManager> {
 public:
  static constexpr int MAX_CHARACTER_SLOT = 3;
  std::vector<DimensionData> lstDimensionData;

  bool IsLoaded() const { return !lstDimensionData.empty(); }
  int DimensionCount() const { return static_cast<int>(lstDimensionData.size()); }
  int SelectedDimensionKey() const { return _selectedDimensionKey; }
  void SetSelectedDimensionKey(int key) { _selectedDimensionKey = key; }
  int LastLoginDimensionKeyByServer() const { return _lastLoginDimensionKeyByServer; }
  void SetLastLoginDimensionKeyByServer(int key) { _lastLoginDimensionKeyByServer = key; }
  bool IsSelectedDimensionChanged() const {
    return _selectedDimensionKey != 0 && _selectedDimensionKey != _lastLoginDimensionKeyByServer;
  }

  void Reset();
  void SetManualSelectedDimensionKey(int key) { _selectedDimensionKey = key; }
  bool IsLoginedDimension(int dimensionKey) const;
  const DimensionData* GetDimensionByKey(int key) const;
  // None outside the list.
  const DimensionData* GetDimensionByIndex(int index) const;
  // None when the list is empty.
  const DimensionData* GetSelectedDimensionData() const;
  // 0 when nothing is known.
  int GetSelectedDimensionKey() const;
  // The absolute slot of a slot within the current dimension; -1 when no
  // dimension (or no slot block) is known.
  int GetAbsoluteSlotIndex(int slotIndex) const;
  // -1 for a dimension that is not listed or has no slot block, so that no
  // request targets another dimension's slot.
  int GetSlotIndexByDimensionKey(int dimensionKey, int slotIndex) const;

  void SetLastLoginDimensionByServer(const KVNF::LoginResult* loginResult);
  void SendRefreshDimensionData(bool bPvP, std::function<void()> onCompletedRefreshDimensions);
  void SendDimensionDetailData(int season, int key, std::function<void(const KVNF::sc_dimension_info_res&)> onCompleted,
                               bool reqUnionInfo, bool reqPvpInfo, bool reqPopulationInfo);
  void SetOrderSort();
  void On_sc_dimension_info_res(const KVNF::sc_dimension_info_res& res);
  // The dimension answers on the field agent; registered at the manager's
  // first frame, removed at its destruction.
  static const MirelNetworkMethodTable<MirelDimensionManager>& NetworkMethods();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int _selectedDimensionKey = 0;
  int _lastLoginDimensionKeyByServer = 0;
  std::vector<int> _loginedDimensions;
  ReplySlot<> OnCompletedRefreshDimensions;
  ReplySlot<const KVNF::sc_dimension_info_res&> OnCompletedDetailDimension;
};
