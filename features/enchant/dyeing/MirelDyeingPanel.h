#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "net/connector/records/items.pb.h"

class MirelActorAsset;

// The dye state of the dyeing screen: for each equipped item touched since
// the screen opened, the colour each of its three dye parts shows (its
// default, a colour of the dye table or a free palette colour) and the
// pending change of each part with its cost in dye items; the colour list
// of the selected part; the preview on the model's part; and the one item
// change request that sends every pending change. The server applies them.
// Main thread only.
class MirelDyeingPanel {
 public:
  MirelDyeingPanel() = default;
  MirelDyeingPanel(const MirelDyeingPanel&) = delete;
  MirelDyeingPanel& operator=(const MirelDyeingPanel&) = delete;

  enum class ColorStatus { EMPTY = 0, COLOR_PICK = 1, PALLETE = 2 };
  static constexpr int _MAX_DYE_COUNT = 3;
  static constexpr int kDyeAction = 17;

  struct DyeData {
    int key = 0;
    std::string hexColorCode;
    int needItemKey = 0;
    int needItemCount = 0;
  };
  struct ColorPickItemParam {
    int index = 0;
    std::string hexColorCode;
    engine::Color targetColor;
    int itemKey = 0;
    int itemCount = 0;
    bool isSetOnColor = false;
    bool isDefaultColor = false;
    bool isPaletteIcon = false;
  };
  struct ChangePartsDye {
    int colorPickIndex = -1;
    int dyeItemKey = 0;
    int dyeItemCount = 0;
    std::int64_t hasDyeItemCount = 0;
    engine::Color targetColor;
  };
  struct ItemDyeAttribute {
    std::int64_t itemid = 0;
    std::array<ChangePartsDye, _MAX_DYE_COUNT> changePartsDyeArray{};
    MirelActorAsset* actorAsset = nullptr;
    std::array<engine::Color, _MAX_DYE_COUNT> setOnColorArray{};
    std::array<int, _MAX_DYE_COUNT> setOnColorStateArray{};
    bool HasPending() const;
  };
  // One item's colours as the request sends them.
  struct ReqChangeColorItemData {
    std::int64_t itemId = 0;
    std::array<std::uint32_t, _MAX_DYE_COUNT> targetColorArray{};
  };

  // The screen opens: every dye state is dropped.
  void Show();
  // The item picked on the model, shown by `asset` (null to drop the pick);
  // its dye state is found or made from the item's stored colours.
  void SetDyeTarget(const KVNF::InvenItem* item, MirelActorAsset* asset, int dyePartCount);
  void OnClickColorParts(int index);
  void OnClickColorPick(int colorPickIndex, engine::Color targetColor, ColorStatus targetColorStatus, bool isUnSelect);
  void OnClickCancelBtn();
  // Sends every pending change; false when there is none.
  bool OnClickDyeBtn();
  void OnResponseChangeDyeColor(const KVNF::sc_management_item_change_res& res);

  const std::vector<ColorPickItemParam>& ColorList() const { return _lstColorPickParam; }
  const std::vector<ItemDyeAttribute>& DyeAttributes() const { return _lstItemDyeAttribute; }
  const std::vector<ReqChangeColorItemData>& RequestData() const { return _lstReqData; }
  int SelectedPartIndex() const { return _selectColorPartsIndex; }
  int DyePartCount() const { return _dyePartCount; }
  // The dye items every pending change costs, summed by item key.
  std::vector<std::pair<int, std::int64_t>> CostList() const;
  bool HasPendingChange() const;
  // The pending changes are dropped (previews stay) before a view switch.
  void DiscardPendingChanges();

 private:
  static const std::vector<DyeData>& CachedDyeData();
  ItemDyeAttribute* Current();
  void SetColorList(int index);
  std::vector<std::uint32_t> Colors(const ReqChangeColorItemData& data) const;

  std::shared_ptr<KVNF::InvenItem> _curSelectedInvenItem;
  MirelActorAsset* _dyeActorAsset = nullptr;
  int _dyePartCount = 0;
  int _selectColorPartsIndex = -1;
  int _removeColorItemKey = -1;
  int _removeColorItemCount = -1;
  std::vector<ColorPickItemParam> _lstColorPickParam;
  std::vector<ItemDyeAttribute> _lstItemDyeAttribute;
  std::vector<ReqChangeColorItemData> _lstReqData;
  // Held by the pending answer's callback only weakly: an answer after the
  // panel is gone is dropped.
  std::shared_ptr<MirelDyeingPanel*> alive_ = std::make_shared<MirelDyeingPanel*>(this);
};
