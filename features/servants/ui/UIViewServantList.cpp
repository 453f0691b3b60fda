#include "features/servants/ui/UIViewServantList.h"

#include <algorithm>
#include <array>

#include "data/rows/GameSmStoneData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/ui/ServantUiParts.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "services/CombatFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

using Data::Servant::DataInformation;
using Data::Servant::Main;
using Data::Servant::TargetInformation;

namespace {

constexpr int kSummonSlots = 3;

// In one of the player's summon slots.
bool IsSummoned(std::int32_t actorKey) {
  for (int slot = 0; slot < kSummonSlots; ++slot) {
    const auto info = CombatFace::Get().GetSummonSlot(slot);
    if (info && info->actor_key == actorKey) return true;
  }
  return false;
}

}  // namespace

UIViewServantList* UIViewServantList::BuildTemplate(engine::SceneObject& root) {
  auto* list = root.AddComponent<UIViewServantList>();
  list->_countText = ServantUiParts::Label(root, "CountText");
  list->_emptyText = ServantUiParts::Label(root, "EmptyText");
  list->_listRoot = ServantUiParts::Part(root, "ListRoot");
  list->_summonButton = ServantUiParts::ButtonWithCaption(root, "SummonButton");
  list->_reviveButton = ServantUiParts::ButtonWithCaption(root, "ReviveButton");
  list->_reviveCostText = ServantUiParts::Label(*list->_reviveButton->sceneObject(), "CostText");
  ServantUiParts::SetText(ServantUiParts::Caption(list->_summonButton.Get()), StringsFace::Text("smUI_take"));
  ServantUiParts::SetText(ServantUiParts::Caption(list->_reviveButton.Get()), StringsFace::Text("smUI_revive_button"));
  ServantUiParts::SetText(list->_emptyText.Get(), StringsFace::Text("smUI_take_state"));
  for (int i = 0; i < kTemplateCells; ++i) list->AddCell();
  engine::Ref<UIViewServantList> self(list);
  ServantUiParts::OnClick(list->_summonButton.Get(), [self] {
    if (UIViewServantList* view = self.Get()) view->OnClickSummonButton();
  });
  ServantUiParts::OnClick(list->_reviveButton.Get(), [self] {
    if (UIViewServantList* view = self.Get()) view->OnClickReviveButton();
  });
  return list;
}

void UIViewServantList::OnEnable() {
  _owndServantList.clear();
  for (const auto& info : Main::Informations()) {
    if (info->IsOwned) _owndServantList.push_back(info);
  }
  if (_onIsEmpty) _onIsEmpty(IsEmpty());
  ServantUiParts::SetText(_countText.Get(),
                          CompositeFormat::Format(StringsFace::Text("smUI_list_havecount"),
                                                  {static_cast<int>(_owndServantList.size()), GameSmStoneData::GetCount()}));
  RefreshViewList();
  if (!_viewServantList.empty()) {
    const std::array<std::int32_t, 1> first{_viewServantList.front()->ActorKey};
    Main::SendServantDetails(nullptr, first);
  }
  engine::Ref<UIViewServantList> self(this);
  _token = TargetInformation::Subscribe(
      [self](TargetInformation& target) {
        if (UIViewServantList* view = self.Get()) view->RefreshServant(target);
      },
      false);
}

void UIViewServantList::OnDisable() {
  if (_token) TargetInformation::Unsubscribe(_token);
  _token = {};
}

std::int32_t UIViewServantList::SelectedActorKey() const {
  const TargetInformation* target = Main::Information();
  return target && target->SelectServant ? target->SelectServant->ActorKey : 0;
}

void UIViewServantList::RefreshViewList() {
  // Sort keys, taken once: summoned first, then level, rarity and rank,
  // highest first, then the actor key.
  struct Keyed {
    std::shared_ptr<DataInformation> servant;
    std::array<int, 4> keys;
  };
  std::vector<Keyed> keyed;
  for (const auto& servant : _owndServantList) {
    const bool summoned = IsSummoned(servant->ActorKey);
    keyed.push_back({servant, {summoned ? 0 : 1, -servant->Level, -servant->RarityIndex(), -servant->Rank}});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.keys != b.keys) return a.keys < b.keys;
    return a.servant->ActorKey < b.servant->ActorKey;
  });
  _viewServantList.clear();
  for (const Keyed& k : keyed) _viewServantList.push_back(k.servant);

  while (_listRoot.Get() && _cells.size() < _viewServantList.size()) AddCell();
  const std::int32_t selected = SelectedActorKey();
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    UIViewServantIcon* cell = _cells[i].Get();
    if (!cell) continue;
    cell->SetData(i < _viewServantList.size() ? _viewServantList[i] : nullptr);
    cell->SetSelect(cell->ActorKey() != 0 && cell->ActorKey() == selected);
  }
  if (engine::Text* empty = _emptyText.Get()) empty->sceneObject()->SetActive(_viewServantList.empty());
}

void UIViewServantList::AddCell() {
  engine::SceneObject* root = _listRoot.Get();
  if (!root) return;
  engine::SceneObject* object = ServantUiParts::Part(*root, "Cell" + std::to_string(_cells.size()));
  UIViewServantIcon* cell = UIViewServantIcon::BuildTemplate(*object);
  engine::Ref<UIViewServantList> self(this);
  cell->OnClickIcon = [self](std::int32_t actorKey) {
    if (UIViewServantList* view = self.Get()) view->OnClickIcon(actorKey);
  };
  cell->SetData(nullptr);
  _cells.emplace_back(cell);
}

UIViewServantIcon* UIViewServantList::Cell(int index) const {
  return index >= 0 && index < static_cast<int>(_cells.size()) ? _cells[static_cast<std::size_t>(index)].Get() : nullptr;
}

void UIViewServantList::RefreshServant(TargetInformation& target) {
  const std::shared_ptr<DataInformation>& selected = target.SelectServant;
  if (!selected) return;
  if (engine::Button* summon = _summonButton.Get()) {
    summon->sceneObject()->SetActive(!selected->IsDead() && !IsSummoned(selected->ActorKey));
  }
  if (engine::Button* revive = _reviveButton.Get()) {
    revive->sceneObject()->SetActive(selected->IsDead());
    revive->SetInteractable(ItemsFace::Get().GetHaveInvenItemCount(selected->ReviveNeedMana.Key()) >=
                            selected->ReviveNeedMana.Value());
  }
  ServantUiParts::SetText(_reviveCostText.Get(), CompositeFormat::Format("{0}", {selected->ReviveNeedMana.Value()}));
  // The list follows the model: names, levels and the selection.
  RefreshViewList();
}

void UIViewServantList::OnClickIcon(std::int32_t actorKey) {
  if (actorKey == SelectedActorKey()) return;
  const std::array<std::int32_t, 1> keys{actorKey};
  Main::SendServantDetails(nullptr, keys);
}

void UIViewServantList::OnClickSummonButton() {
  const std::int32_t selected = SelectedActorKey();
  if (selected == 0) return;
  Main::SendSummon(Data::Servant::SommonType::Equipment, selected, 0);
  if (_onSummon) _onSummon();
}

void UIViewServantList::OnClickReviveButton() {
  const std::int32_t selected = SelectedActorKey();
  if (selected == 0) return;
  const std::array<std::int32_t, 1> keys{selected};
  Main::SendRevive(1, nullptr, keys);
}
