/*
 * Draws one cell of the book's collection grid as an item, a servant or a monster. Each SetBy
 * method drops the old click handler and switches between the item icon and the servant slot, so
 * SetOnClick has to follow it, and SetMonsterGaugeAndRpPoint has to follow SetByMonster, which
 * hides the gauge. Entries not yet registered or active are drawn grey with a material loaded on
 * first need. The cell keeps grey_ and the last look, so it can redraw itself when that material
 * arrives.
 */
#include "features/collections/book/UIPictorialItem.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiMaterial.h"
#include "features/collections/book/PictorialBookParts.h"
#include "services/AssetsFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/ServantsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

namespace {
}  // namespace

engine::SceneObject* UIPictorialItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "PanelCollectionItem", {160, 200}, {0, 0});
  auto* cell = root->AddComponent<UIPictorialItem>();
  engine::Transform* t = root->transform();
  UiParts::Panel(t, "Back", {160, 200}, {0, 0}, UITheme::BlueGreyPanel(0.15f));
  cell->Button =
      UiParts::CaptionButton(t, "Button", {160, 200}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  cell->_uiViewItemIcon = UiParts::Rect(t, "ItemIcon", {110, 110}, {0, 20});
  engine::SceneObject* rarities = UiParts::Rect(t, "RarityRoot", {150, 24}, {0, -70});
  cell->_sceneObjectRarityRoot = rarities;
  for (int i = 0; i < kRarityCount; ++i) {
    // Marks stand 30 apart starting at -60, so the third one, i = 2, sits at 0.
    const float x = -60.0f + 30.0f * static_cast<float>(i);
    engine::Image* mark =
        UiParts::Panel(rarities->transform(), "Rarity", {24, 24}, {x, 0}, UITheme::BlueGreyPanel(0.6f));
    // Index i stands for rarity i + 1 here, in SetByItem and in SetRaritySlot; the three must keep
    // the same offset.
    mark->SetColor(MirelUtil::GetGradeColor(i + 1));
    cell->_sceneObjectRarity.emplace_back(mark->sceneObject());
    cell->_imageRarity.emplace_back(mark);
    // The cover is a child of its mark, so hiding a mark hides its cover too.
    engine::Image* cover = UiParts::Panel(mark->sceneObject()->transform(), "RarityDisable", {24, 24}, {0, 0},
                                          UITheme::BlueGreyPanel(0.1f));
    cell->_sceneObjectRarityDisable.emplace_back(cover->sceneObject());
  }
  engine::SceneObject* servant = UiParts::Rect(t, "UIServantItem", {120, 120}, {0, 30});
  cell->_servantView = servant;
  // The slot stays an empty, hidden object until ShowServantView fills it, so cells that only show
  // items never build one.
  servant->SetActive(false);
  cell->ImageQuestion =
      UiParts::Panel(t, "ImageQuestion", {60, 60}, {0, 30}, UITheme::BlueGreyPanel(0.4f))->sceneObject();
  cell->ImageQuestion->SetActive(false);
  engine::SceneObject* rank = UiParts::Rect(t, "RankObject", {150, 30}, {0, -55});
  cell->RankObject = rank;
  cell->CurRankText = UiParts::RichLabel(rank->transform(), "CurRankText", {150, 30}, {0, 0}, 18);
  auto* gauge = UiParts::Rect(t, "KillCountGauge", {140, 12}, {0, -75})->AddComponent<engine::Slider>();
  cell->KillCountGauge = gauge;
  cell->KillCountText = UiParts::RichLabel(t, "KillCountText", {150, 24}, {0, -90}, 16);
  cell->ImageRedDot = PictorialBookParts::RedDot(t, "ImageRedDot", {22, 22}, {68, 88});
  // The cell's button is its only touch target: the icons (which take
  // touches of their own), the marks, the gauge and the texts drawn over it
  // let touches through to it.
  for (engine::SceneObject* over : {cell->_uiViewItemIcon.Get(), rarities, servant, cell->ImageQuestion.Get(), rank,
                                    gauge->sceneObject(), cell->KillCountText->sceneObject(), cell->ImageRedDot.Get()}) {
    over->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  engine::Ref<UIPictorialItem> self(cell);
  cell->Button->onClick.Add([self] {
    if (UIPictorialItem* c = self.Get()) c->OnClick();
  });
  return root;
}

void UIPictorialItem::SetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

// `registered` is a bit mask in which bit n stands for rarity n. A value of 10 has bits 1 and 3
// set: rarities 1 and 3 lose their cover, and the icon is drawn with rarity 3, the highest found.
// A mask of 0 covers every mark, leaves the shown rarity at 0 and turns the icon grey.
void UIPictorialItem::SetByItem(int itemKey, int tier, int registered) {
  _onClickListener = nullptr;
  SetActive(_servantView, false);
  SetActive(_uiViewItemIcon, true);
  SetQuestionImage(false);
  shownRarity_ = 0;
  for (int i = 0; i < static_cast<int>(_sceneObjectRarityDisable.size()); ++i) {
    const int rarity = i + 1;
    const bool isRegistered = (registered & (1 << rarity)) != 0;
    SetActive(_sceneObjectRarityDisable[static_cast<std::size_t>(i)], !isRegistered);
    if (isRegistered) shownRarity_ = rarity;
  }
  grey_ = registered == 0;
  if (engine::SceneObject* icon = _uiViewItemIcon.Get()) {
    ItemsFace::Get().SetInvenItemByKey(*icon, itemKey, tier, shownRarity_, 0, 0);
  }
  DrawItemMaterial();
}

// While the grey material is still loading the icon gets a null material; the finished load calls
// this method again. A null material is also what takes the grey off a reused cell.
void UIPictorialItem::DrawItemMaterial() {
  engine::SceneObject* icon = _uiViewItemIcon.Get();
  if (!icon) return;
  if (grey_ && !_grayScale) LoadGrayScale();
  ItemsFace::Get().SetInvenItemIconMaterial(*icon, grey_ ? _grayScale.get() : nullptr);
}

void UIPictorialItem::ShowServantView() {
  engine::SceneObject* view = _servantView.Get();
  if (!view) return;
  view->SetActive(true);
  // Reused cells come through here many times, but the slot's parts are built just once; later
  // calls only show the view.
  if (_servantSlotBuilt) return;
  _servantSlotBuilt = true;
  ServantsFace::Get().BuildServantSlot(*view);
}

// Draws from the stored _look and grey_ instead of arguments, so the material's arrival can repeat
// the drawing without the caller.
void UIPictorialItem::DrawActor() {
  engine::SceneObject* view = _servantView.Get();
  if (!view) return;
  if (grey_ && !_grayScale) LoadGrayScale();
  ServantsFace::ServantSlotLook look;
  look.actorKey = _look.actorKey;
  look.useAttribute = _look.useAttribute;
  look.useOutLine = _look.useOutLine;
  look.useRarityBackImage = _look.useRarityBackImage;
  look.tierText = _look.tierText;
  look.levelText = _look.levelText;
  look.labelShown = _look.labelShown;
  look.portraitMaterial = grey_ ? _grayScale.get() : nullptr;
  ServantsFace::Get().ShowServantSlotLook(*view, look);
}

void UIPictorialItem::OnDestroy() {
  // Gives back the asset this cell holds. A load still running finds the cell gone and releases
  // its own result.
  if (_grayScaleAsset) AssetsFace::Get().ReleaseAsset(_grayScaleAsset);
  _grayScaleAsset = nullptr;
  engine::Behaviour::OnDestroy();
}

void UIPictorialItem::LoadGrayScale() {
  // Rebinding a grey cell while the load is running would otherwise start a second request for the
  // same material.
  if (_grayScaleLoading) return;
  _grayScaleLoading = true;
  engine::Ref<UIPictorialItem> self(this);
  AssetsFace::Get().LoadAssetAsync(GetInstanceID(), kGrayScaleMaterial, [self](engine::Object* asset) {
    UIPictorialItem* cell = self.Get();
    // The cell can be destroyed before the load ends; nobody else would then release the asset.
    if (!cell) {
      if (asset) AssetsFace::Get().ReleaseAsset(asset);
      return;
    }
    // Cleared before the null check, so after a failed load the next grey drawing tries again.
    cell->_grayScaleLoading = false;
    if (!asset) return;
    // Releasing the earlier asset before storing the new one keeps the cell to one held asset.
    if (cell->_grayScaleAsset) AssetsFace::Get().ReleaseAsset(cell->_grayScaleAsset);
    cell->_grayScaleAsset = asset;
    cell->_grayScale = engine::UiMaterial::Create(kGrayScaleMaterial);
    // The portrait or icon shown now takes it when it is still drawn grey.
    if (!cell->grey_) return;
    // The cell may have been rebound to another kind during the load, so the view that is active
    // now decides what is redrawn. If neither is active, nothing is.
    if (cell->_servantView && cell->_servantView->activeSelf()) {
      cell->DrawActor();
    } else if (cell->_uiViewItemIcon && cell->_uiViewItemIcon->activeSelf()) {
      cell->DrawItemMaterial();
    }
  });
}

void UIPictorialItem::SetByServant(int actorKey, const std::string& tierText, const std::string& levelText,
                                   bool active) {
  _onClickListener = nullptr;
  SetActive(_uiViewItemIcon, false);
  // The slot must exist before DrawActor sends it a look, so this comes first.
  ShowServantView();
  SetQuestionImage(false);
  SetViewRarity(false);
  // Look is filled by position, so its field order matters here and in SetByMonster. The last
  // value is `active` here, whereas a monster passes whether it has a tier or level text.
  _look = Look{actorKey, true, false, true, tierText, levelText, active};
  grey_ = !active;
  DrawActor();
}

void UIPictorialItem::SetByMonster(int actorKey, const std::string& tierText, const std::string& levelText,
                                   bool active) {
  _onClickListener = nullptr;
  SetActive(_uiViewItemIcon, false);
  // Gauge, rank and kill count start hidden for every monster and come back only through
  // SetMonsterGaugeAndRpPoint.
  if (engine::Slider* gauge = KillCountGauge.Get()) gauge->sceneObject()->SetActive(false);
  SetActive(RankObject, false);
  if (engine::RichTextLabel* kills = KillCountText.Get()) kills->sceneObject()->SetActive(false);
  SetActive(_servantView, true);
  SetViewRarity(false);
  // This key shows no portrait. _look and grey_ keep their earlier values, but with both the slot
  // and the item icon hidden a late material load redraws neither.
  if (actorKey == eUniqueActorKey) {
    SetActive(_servantView, false);
    return;
  }
  ShowServantView();
  _look = Look{actorKey, true, true, false, tierText, levelText, !tierText.empty() || !levelText.empty()};
  grey_ = !active;
  DrawActor();
}

// Brings back what SetByMonster hid and fills it. The gauge runs from 0 to 1, so 30 kills of 120
// set it to 0.25. At the top rank the text is "MAX" and the gauge is full, whatever the counts
// are.
void UIPictorialItem::SetMonsterGaugeAndRpPoint(int lastRewardRank, int nextkillCount, int maxRank,
                                                int curRankKillCount, bool isMaxRank) {
  engine::Slider* gauge = KillCountGauge.Get();
  if (gauge) {
    gauge->sceneObject()->SetActive(true);
    gauge->SetMinValue(0.0f);
    gauge->SetMaxValue(1.0f);
  }
  SetActive(RankObject, true);
  if (engine::RichTextLabel* kills = KillCountText.Get()) kills->sceneObject()->SetActive(true);
  if (isMaxRank) {
    UiParts::SetText(KillCountText.Get(), "MAX");
    if (gauge) gauge->SetValue(1.0f);
  } else {
    int shown = curRankKillCount;
    // Only on the step to the last rank is the text held at the goal. With maxRank 5,
    // lastRewardRank 4 and 120 kills of 100 it reads "100/100"; with lastRewardRank 3 it reads
    // "120/100". The gauge ratio uses the unheld count.
    if (maxRank == lastRewardRank + 1 && nextkillCount > 0) shown = std::min(curRankKillCount, nextkillCount);
    UiParts::SetText(KillCountText.Get(), CompositeFormat::Format("{0}/{1}", {shown, nextkillCount}));
    if (gauge) {
      // No next kill count to divide by: full once there is a kill.
      const float ratio = nextkillCount > 0 ? static_cast<float>(curRankKillCount) / static_cast<float>(nextkillCount)
                                            : (curRankKillCount > 0 ? 1.0f : 0.0f);
      gauge->SetValue(ratio);
    }
  }
  UiParts::SetText(CurRankText.Get(), CompositeFormat::Format("{0}/{1}", {lastRewardRank, maxRank}));
}

void UIPictorialItem::SetViewRarity(bool show) { SetActive(_sceneObjectRarityRoot, show); }

// A null or empty list shows every mark. A list of 1 and 3 leaves the marks at index 0 and 2 on
// and hides the rest; the covers keep their own state.
void UIPictorialItem::SetRaritySlot(const std::vector<int>* rarities) {
  for (int i = 0; i < static_cast<int>(_sceneObjectRarity.size()); ++i) {
    bool on = true;
    if (rarities && !rarities->empty()) on = std::find(rarities->begin(), rarities->end(), i + 1) != rarities->end();
    SetActive(_sceneObjectRarity[static_cast<std::size_t>(i)], on);
  }
}

void UIPictorialItem::SetRedDot(bool on) { SetActive(ImageRedDot, on); }

void UIPictorialItem::SetQuestionImage(bool on) { SetActive(ImageQuestion, on); }

void UIPictorialItem::SetOnClick(Click callback, const std::string& sound_path) {
  // No handler: the entry takes no tap, and a tap plays nothing.
  if (!callback) {
    _onClickListener = nullptr;
    return;
  }
  // The sound is settled when the handler is set, and an empty path falls back to the plain button
  // click.
  const std::string sound = sound_path.empty() ? std::string(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick)) : sound_path;
  // Callback and path are stored inside the listener, so they outlive this call's arguments. The
  // callback runs before the sound.
  _onClickListener = [callback = std::move(callback), sound] {
    callback();
    PlatformFace::PlayIfPresent(sound);
  };
}

void UIPictorialItem::OnClick() {
  // Calling an empty std::function throws, so a cell without a handler must be caught here.
  if (_onClickListener) _onClickListener();
}
