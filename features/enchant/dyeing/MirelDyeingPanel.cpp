#include "features/enchant/dyeing/MirelDyeingPanel.h"

#include <map>

#include "actor/presentation/MirelActorAsset.h"
#include "core/MirelHelper.h"
#include "data/rows/GameDyeData.h"
#include "engine/core/Log.h"
#include "engine/math/Color32.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"

namespace {

constexpr const char* kDefault = "default";
constexpr const char* kRainbow = "rainbow";

engine::Color WithStatus(engine::Color color, int status) {
  color.a = static_cast<float>(status) / 255.0f;
  return color;
}

bool SameRgb(engine::Color a, engine::Color b) {
  const engine::Color32 x(a), y(b);
  return x.r == y.r && x.g == y.g && x.b == y.b;
}

engine::Color DefaultOf(MirelActorAsset* asset, int part) {
  return asset ? asset->GetDefaultDyeByOrder(part) : engine::Color(0, 0, 0, 1);
}

}  // namespace

bool MirelDyeingPanel::ItemDyeAttribute::HasPending() const {
  for (const ChangePartsDye& part : changePartsDyeArray) {
    if (part.colorPickIndex != -1) return true;
  }
  return false;
}

const std::vector<MirelDyeingPanel::DyeData>& MirelDyeingPanel::CachedDyeData() {
  static std::vector<DyeData> cache;
  static bool built = false;
  if (!built) {
    built = true;
    for (const auto& row : GameDyeData::FindAll()) {
      cache.push_back({row->Key, row->hex_color_code.str(), row->need_item_key, row->need_item_count});
    }
  }
  return cache;
}

void MirelDyeingPanel::Show() {
  _lstItemDyeAttribute.clear();
  _lstColorPickParam.clear();
  _selectColorPartsIndex = -1;
  if (_removeColorItemKey == -1) {
    _removeColorItemKey = 0;
    _removeColorItemCount = 0;
    for (const DyeData& d : CachedDyeData()) {
      if (d.hexColorCode != kDefault) continue;
      _removeColorItemKey = d.needItemKey;
      _removeColorItemCount = d.needItemCount;
      break;
    }
  }
}

MirelDyeingPanel::ItemDyeAttribute* MirelDyeingPanel::Current() {
  if (!_curSelectedInvenItem) return nullptr;
  for (ItemDyeAttribute& a : _lstItemDyeAttribute) {
    if (a.itemid == _curSelectedInvenItem->item().id()) return &a;
  }
  return nullptr;
}

void MirelDyeingPanel::SetDyeTarget(const KVNF::InvenItem* item, MirelActorAsset* asset, int dyePartCount) {
  _selectColorPartsIndex = -1;
  if (!item || !asset) {
    _curSelectedInvenItem.reset();
    _dyeActorAsset = nullptr;
    _lstColorPickParam.clear();
    return;
  }
  _curSelectedInvenItem = std::make_shared<KVNF::InvenItem>(*item);
  _dyeActorAsset = asset;
  _dyePartCount = dyePartCount;
  if (Current()) return;
  ItemDyeAttribute state;
  state.itemid = item->item().id();
  state.actorAsset = asset;
  for (int i = 0; i < _MAX_DYE_COUNT; ++i) {
    const int status = i < item->item().color_size() ? MirelHelper::UInt32ToAInt(item->item().color(i)) : 0;
    if (status != 0) {
      state.setOnColorArray[i] = WithStatus(MirelHelper::UInt32ToColor(item->item().color(i)), status);
      state.setOnColorStateArray[i] = status;
    } else {
      state.setOnColorArray[i] = asset->GetDefaultDyeByOrder(i);
      state.setOnColorStateArray[i] = 0;
    }
  }
  _lstItemDyeAttribute.push_back(state);
}

void MirelDyeingPanel::OnClickColorParts(int index) {
  if (index != _selectColorPartsIndex) SetColorList(index);
}

void MirelDyeingPanel::SetColorList(int index) {
  _selectColorPartsIndex = index;
  _lstColorPickParam.clear();
  if (!_curSelectedInvenItem || index < 0 || index >= _MAX_DYE_COUNT) return;
  const auto& colors = _curSelectedInvenItem->item().color();
  const std::uint32_t stored = index < colors.size() ? colors.Get(index) : 0;
  const int status = MirelHelper::UInt32ToAInt(stored);
  const engine::Color storedColor = MirelHelper::UInt32ToColor(stored);

  ColorPickItemParam first;
  first.index = 0;
  first.targetColor = DefaultOf(_dyeActorAsset, index);
  first.hexColorCode = MirelHelper::ColorToHex(engine::Color32(first.targetColor), true);
  first.itemKey = _removeColorItemKey;
  first.itemCount = _removeColorItemCount;
  first.isDefaultColor = true;
  first.isSetOnColor = status == 0;
  _lstColorPickParam.push_back(first);
  int next = 1;
  for (const DyeData& d : CachedDyeData()) {
    if (d.hexColorCode == kDefault) continue;
    ColorPickItemParam entry;
    entry.index = next++;
    entry.hexColorCode = d.hexColorCode;
    entry.itemKey = d.needItemKey;
    entry.itemCount = d.needItemCount;
    if (d.hexColorCode == kRainbow) {
      entry.isPaletteIcon = true;
      entry.isSetOnColor = status == static_cast<int>(ColorStatus::PALLETE);
    } else {
      const engine::Color32 c = MirelHelper::HexToColor(d.hexColorCode);
      entry.targetColor = engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
      entry.isSetOnColor = status == static_cast<int>(ColorStatus::COLOR_PICK) && SameRgb(storedColor, entry.targetColor);
    }
    _lstColorPickParam.push_back(std::move(entry));
  }
}

void MirelDyeingPanel::OnClickColorPick(int colorPickIndex, engine::Color targetColor, ColorStatus targetColorStatus,
                                        bool isUnSelect) {
  ItemDyeAttribute* state = Current();
  const int p = _selectColorPartsIndex;
  if (!state || p < 0 || p >= _MAX_DYE_COUNT) return;
  ChangePartsDye& change = state->changePartsDyeArray[p];
  const int applied = state->setOnColorStateArray[p];
  if (isUnSelect) {
    change = ChangePartsDye{};
    if (state->actorAsset) state->actorAsset->SetDyeByArrayIndex(p, state->setOnColorArray[p]);
    return;
  }
  const bool noChange =
      (targetColorStatus == ColorStatus::COLOR_PICK && applied != 0 && SameRgb(state->setOnColorArray[p], targetColor)) ||
      (targetColorStatus == ColorStatus::EMPTY && applied == 0);
  if (noChange) {
    change = ChangePartsDye{};
  } else {
    const ColorPickItemParam* entry = nullptr;
    for (const ColorPickItemParam& e : _lstColorPickParam) {
      if (e.index == colorPickIndex) entry = &e;
    }
    change.colorPickIndex = colorPickIndex;
    change.dyeItemKey = entry ? entry->itemKey : 0;
    change.dyeItemCount = entry ? entry->itemCount : 0;
    change.hasDyeItemCount = change.dyeItemKey > 0 ? ItemsFace::Get().GetHaveInvenItemTotalCount(change.dyeItemKey) : 0;
    change.targetColor = WithStatus(targetColor, static_cast<int>(targetColorStatus));
  }
  if (state->actorAsset) state->actorAsset->SetDyeByArrayIndex(p, targetColor);
}

bool MirelDyeingPanel::HasPendingChange() const {
  for (const ItemDyeAttribute& a : _lstItemDyeAttribute) {
    if (a.HasPending()) return true;
  }
  return false;
}

void MirelDyeingPanel::DiscardPendingChanges() {
  for (ItemDyeAttribute& a : _lstItemDyeAttribute) a.changePartsDyeArray = {};
}

std::vector<std::pair<int, std::int64_t>> MirelDyeingPanel::CostList() const {
  std::map<int, std::int64_t> sums;
  for (const ItemDyeAttribute& a : _lstItemDyeAttribute) {
    for (const ChangePartsDye& c : a.changePartsDyeArray) {
      if (c.colorPickIndex != -1 && c.dyeItemKey > 0) sums[c.dyeItemKey] += c.dyeItemCount;
    }
  }
  return {sums.begin(), sums.end()};
}

void MirelDyeingPanel::OnClickCancelBtn() {
  for (ItemDyeAttribute& a : _lstItemDyeAttribute) {
    for (int i = 0; i < _MAX_DYE_COUNT; ++i) {
      if (a.changePartsDyeArray[i].colorPickIndex == -1) continue;
      if (a.actorAsset) a.actorAsset->SetDyeByArrayIndex(i, a.setOnColorArray[i]);
      a.changePartsDyeArray[i] = ChangePartsDye{};
    }
  }
}

std::vector<std::uint32_t> MirelDyeingPanel::Colors(const ReqChangeColorItemData& data) const {
  std::vector<std::uint32_t> colors(data.targetColorArray.begin(), data.targetColorArray.end());
  while (!colors.empty() && colors.back() == 0) colors.pop_back();
  return colors;
}

bool MirelDyeingPanel::OnClickDyeBtn() {
  _lstReqData.clear();
  for (const ItemDyeAttribute& a : _lstItemDyeAttribute) {
    if (!a.HasPending()) continue;
    ReqChangeColorItemData data;
    data.itemId = a.itemid;
    for (int i = 0; i < _MAX_DYE_COUNT; ++i) {
      const ChangePartsDye& c = a.changePartsDyeArray[i];
      if (c.colorPickIndex != -1) {
        data.targetColorArray[i] = MirelHelper::ColorToUInt32(c.targetColor);
      } else if (a.setOnColorStateArray[i] != 0) {
        data.targetColorArray[i] = MirelHelper::ColorToUInt32(a.setOnColorArray[i]);
      }
    }
    _lstReqData.push_back(data);
  }
  if (_lstReqData.empty()) return false;
  KVNF::cs_management_item_change_req req;
  req.set_action(kDyeAction);
  ItemsFace& items = ItemsFace::Get();
  int inven = 0;
  for (const ReqChangeColorItemData& data : _lstReqData) {
    inven = items.GetInvenTypeByItemId(data.itemId);
    if (inven != 0) break;
  }
  req.set_inven_type(inven);
  for (const ReqChangeColorItemData& data : _lstReqData) {
    KVNF::DyeParam& param = *req.add_dye_info();
    param.set_item_id(data.itemId);
    for (std::uint32_t c : Colors(data)) param.add_color(c);
  }
  std::weak_ptr<MirelDyeingPanel*> alive = alive_;
  items.SendInvenItemChange(
      req,
      [alive](const KVNF::sc_management_item_change_res& res) {
        if (std::shared_ptr<MirelDyeingPanel*> self = alive.lock()) (*self)->OnResponseChangeDyeColor(res);
      },
      true);
  return true;
}

void MirelDyeingPanel::OnResponseChangeDyeColor(const KVNF::sc_management_item_change_res& res) {
  engine::Log::Info("Dyeing", "OnResponseChangeDyeColor - result : {}", res.result());
  if (res.result() != 0) return;
  _lstItemDyeAttribute.clear();
  const int part = _selectColorPartsIndex;
  if (_curSelectedInvenItem && _dyeActorAsset) {
    std::shared_ptr<KVNF::InvenItem> fresh =
        ItemsFace::Get().GetItem(ItemsFace::Get().GetInvenTypeByItemId(_curSelectedInvenItem->item().id()),
                                 _curSelectedInvenItem->item().id());
    const KVNF::InvenItem picked = fresh ? *fresh : *_curSelectedInvenItem;
    SetDyeTarget(&picked, _dyeActorAsset, _dyePartCount);
  }
  if (part >= 0) SetColorList(part);
  HudFace::Get().OpenTopMessageByKey("dye_finish");
}
