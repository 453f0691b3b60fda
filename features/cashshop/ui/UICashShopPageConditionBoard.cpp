/*
 * Covers a shop page with a notice when it has nothing to offer. SetData hides the notice, looks
 * for the page's product in the manager's list and shows the notice again unless that product can
 * be presented. The confirm button asks the default shop panel to refresh. Only the inner root is
 * switched, so the board object stays active and registered as the single instance.
 */
#include "features/cashshop/ui/UICashShopPageConditionBoard.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/SingleInstance.h"
#include "util/UISoundType.h"

namespace {
constexpr int kAttendance = static_cast<int>(MirelCashShopManager::CashItemType::DAILY_ATTENDANCE);
constexpr int kBuyUnavailable = 10;
}  // namespace

UICashShopPageConditionBoard* UICashShopPageConditionBoard::Get() {
  return SingleInstance<UICashShopPageConditionBoard>::Get();
}

UICashShopPageConditionBoard* UICashShopPageConditionBoard::Build(engine::Transform* parent) {
  engine::SceneObject* holder = UiParts::Rect(parent, "ConditionBoard", {1240, 560}, {0, -40});
  auto* board = holder->AddComponent<UICashShopPageConditionBoard>();
  engine::Transform* r =
      UiParts::Panel(holder->transform(), "Root", {700, 300}, {0, 0}, UITheme::SlatePanel(0.14f))->transform();
  board->root = r->sceneObject();
  board->conditionLabel = UiParts::RichLabel(r, "Condition", {640, 160}, {0, 40}, 24);
  engine::RichTextLabel* ok = nullptr;
  board->okButton =
      UiParts::CaptionButton(r, "OkButton", {200, 56}, {0, -100}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall, &ok);
  board->okLabel = ok;
  // An Awake that ran before okButton was assigned did nothing, so the setup is run here.
  board->InitControl();
  return board;
}

void UICashShopPageConditionBoard::Awake() { InitControl(); }

void UICashShopPageConditionBoard::InitControl() {
  if (_isInit || !okButton) return;
  // Set before SetActive, which can bring Awake back into this method.
  _isInit = true;
  SingleInstance<UICashShopPageConditionBoard>::Set(this);
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
  UiParts::SetText(okLabel.Get(), StringsFace::Text("popUp_btn_confirm"));
  EngineEventExtensions::AddListener(
      okButton->onClick,
      [] {
        if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->RefreshPage();
      },
      UISoundType::ButtonClick);
  ShowConditionBaord(false);
}

void UICashShopPageConditionBoard::OnEnable() {
  // OnDisable gives up the single instance, so enabling the board again has to claim it back.
  if (_isInit) SingleInstance<UICashShopPageConditionBoard>::Set(this);
}

void UICashShopPageConditionBoard::OnDisable() { SingleInstance<UICashShopPageConditionBoard>::Release(this); }

void UICashShopPageConditionBoard::OnDestroy() { OnDisable(); }

void UICashShopPageConditionBoard::SetData(int page) {
  InitControl();
  ShowConditionBaord(false);
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (manager) {
    // The first product of the page decides. An attendance with status 0 returns and leaves the
    // board hidden; with status 10 it breaks out to the notice. Any other type needs a non-zero
    // uid to keep the board hidden.
    for (const MirelCashShopManager::CashShopItem& item : manager->GetCashShopItemList()) {
      if (item.page != page) continue;
      if (item.uid != 0 && item.itemType != kAttendance) return;
      if (item.itemType == kAttendance && item.itemStatus != kBuyUnavailable) return;
      break;
    }
  }
  // Also reached without a manager or without a product for the page.
  UiParts::SetText(conditionLabel.Get(), StringsFace::Text("cashshop_default_desc"));
  ShowConditionBaord(true);
}

void UICashShopPageConditionBoard::ShowConditionBaord(bool active) { UiParts::Show(root.Get(), active); }

bool UICashShopPageConditionBoard::IsShown() const { return root && root->activeSelf(); }
