#include "features/cashshop/PilotCashShopStep.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "features/cashshop/ui/UICashShopPageContents.h"
#include "features/cashshop/ui/UICashShopPageGridPack.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "services/ActorsFace.h"
#include "services/CashShopFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kWaitFrames = 180;

constexpr int kTagWaitFrames = 60;

UICashShopPageGridPack* ShownGrid() {
  UICashShopPanel* panel = UICashShopPanel::GetDefault();
  if (!panel || !panel->IsShow() || !panel->pageContents) return nullptr;
  return dynamic_cast<UICashShopPageGridPack*>(panel->pageContents->CurContents());
}

// The products the shown grid page lists; 0 before it shows any.
int ShownProducts() {
  UICashShopPageGridPack* grid = ShownGrid();
  return grid && grid->List() ? grid->List()->GetItemTotalCount() : 0;
}

// Whether a shown slot of a tagged product still waits for its tag.
bool TagsPending() {
  UICashShopPageGridPack* grid = ShownGrid();
  if (!grid || !grid->List()) return false;
  for (UICashShopPageItem* slot : grid->List()->GetPhysicsArray()) {
    if (slot && slot->sceneObject()->activeSelf() && slot->CurItem().tagType != 0 && slot->tagGroup &&
        !slot->tagGroup->activeSelf()) {
      return true;
    }
  }
  return false;
}
}  // namespace

PilotCashShopStep::PilotCashShopStep() : PilotStep("cashshop") {}

PilotStep::Progress PilotCashShopStep::Advance() {
  if (framesWaited_ < 0) {
    if (!ActorsFace::Get().HasControlActor()) return Progress::Going;
    CashShopFace::Get().OpenCashShopPanel();
    framesWaited_ = 0;
  }
  // A frame more once the slots are bound, so that the capture shows them,
  // and their tags once those have loaded (or a second has gone).
  if (const int products = ShownProducts();
      products > 0 && framesWaited_ > 0 && (!TagsPending() || ++tagFramesWaited_ > kTagWaitFrames)) {
    engine::Log::Info(kTag, "the cash shop shows {} products", products);
    return Progress::Done;
  }
  if (++framesWaited_ <= kWaitFrames) return Progress::Going;
  engine::Log::Info(kTag, "the cash shop showed no page");
  return Progress::Passed;
}

void PilotCashShopStep::Leave() {
  if (UICashShopPanel::GetDefault()) UIContentsTopbar::PopContent<UICashShopPanel>();
}
