// The assembled client against the local servers, on the manual clock over
// loopback. In play the quick menu's photo line opens the photo mode: the
// HUD goes, the filter hides every player character and the monsters, and
// the capture button hands the screen's picture (written to a file) to the
// photo share view; closing the photo mode shows every actor again; a
// message box open meanwhile is left out of the captured frame. A
// fishing cast of the player's character runs its steps and catches a fish,
// which goes when the fishing ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "actor/ActorCodes.h"
#include "core/MirelMainScene.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorVisibleControl.h"
#include "data/rows/GameQuickMenuData.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextDropdown.h"
#include "features/minigames/fishing/MirelActorFishingState.h"
#include "features/minigames/fishing/MirelFishActor.h"
#include "features/minigames/photo/UIHudPhotoShoot.h"
#include "features/minigames/photo/UIHudPhotoShootSettingFilter.h"
#include "platform/share/UIPhotoShare.h"
#include "services/ActorsFace.h"
#include "services/MiniGamesFace.h"
#include "services/UIFrameworkFace.h"
#include "tests/support/LocalRoadTest.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIViewState.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"
#include "ui/hud/menu/UITopButtonTemplate.h"
#include "ui/hud/menu/UIViewQuickMenuButton.h"

namespace {

using UI::HUD::PhotoShoot::UIHudPhotoShoot;
using UI::HUD::PhotoShoot::UIHudPhotoShootSettingFilter;
using Visible = MirelActorVisibleControl;

class PhotoFishingRoadTest : public LocalRoadTest {
 protected:
  static MirelActor* Self() { return MirelActorManager::GetActor(ActorsFace::Get().ControlActorId()); }

  void EnterPlay() {
    const char* missed = road_.EnterPlay(servers_);
    ASSERT_EQ(missed, nullptr) << missed;
    const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
    ASSERT_EQ(letGo, nullptr) << letGo;
    ASSERT_NE(Self(), nullptr);
  }

  void Tap(engine::Component* c) {
    input_.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject())));
  }

  engine::testing::UiTestInput input_{frames_};
};

TEST_F(PhotoFishingRoadTest, ThePhotoModeFromTheQuickMenuTakesAFilteredCaptureForSharing) {
  ASSERT_NO_FATAL_FAILURE(EnterPlay());
  // The HUD menu's sub-menu button, then the quick menu's photo line.
  UITopButtonTemplate* subMenu = UI::HUD::Menu::UIHUDMenu::Get()->GetTopButton(ContentsButtonType::SubMenuBtn);
  ASSERT_NE(subMenu, nullptr);
  Tap(subMenu->_actionBtn.Get());
  UI::HUD::Menu::UIViewQuickMenuButton* line = nullptr;
  ASSERT_TRUE(Pump([&line] {
    if (!UI::HUD::Menu::UIHUDQuickMenu::IsOpened()) return false;
    for (auto* b : UI::HUD::Menu::UIHUDQuickMenu::Get()->sceneObject()->GetComponentsInChildren<
                   UI::HUD::Menu::UIViewQuickMenuButton>())
      if (b->data() && b->data()->key.str() == "photo_mode") line = b;
    return line != nullptr;
  })) << "the quick menu has no photo line";
  Pump([] { return false; }, 30);  // the quick menu has slid in
  Tap(line->_button.Get());
  ASSERT_TRUE(Pump([] { return UIHudPhotoShoot::IsOpened(); })) << "the photo mode did not open";
  EXPECT_TRUE(MiniGamesFace::Get().IsPhotoShootHudOpen());
  EXPECT_TRUE(UI::Util::UIViewState::IsPhotoShoot());
  UIHudPhotoShoot* hud = UIHudPhotoShoot::Get();
  ASSERT_NE(hud, nullptr);

  // The filter: no player characters, no monsters.
  hud->_buttonSettingFilter->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UIHudPhotoShootSettingFilter::IsOpened(); }));
  UIHudPhotoShootSettingFilter* filter = UIHudPhotoShootSettingFilter::Get();
  filter->_richTextDropDownCharacter->SetValue(2);
  filter->_elementToggleMonster->SetToggle(false, true);
  EXPECT_EQ(Visible::getDefault().GetEnableState(Visible::ScreenShotType::PC), Visible::ScreenShotSubType::NONE);
  EXPECT_EQ(Visible::getDefault().GetEnableState(Visible::ScreenShotType::MONSTER), Visible::ScreenShotSubType::NONE);
  EXPECT_FALSE(Self()->IsEnable(ModelEnableType::SCREEN_SHOT)) << "the player's character still shows";
  filter->_buttonClose->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return !UIHudPhotoShootSettingFilter::IsOpened(); }));

  // The capture goes to the photo share view, which writes it out.
  hud->_buttonPhotoShoot->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UI::PhotoShare::UIPhotoShare::IsOpened(); })) << "no photo share view";
  UI::PhotoShare::UIPhotoShare* share = UI::PhotoShare::UIPhotoShare::Get();
  ASSERT_NE(share, nullptr);
  ASSERT_TRUE(hud->_screenImage);
  EXPECT_GT(hud->_screenImage->width(), 0);
  EXPECT_FALSE(hud->_screenImage->rgbPixels().empty());
  ASSERT_NE(share->_imagePhoto->sprite(), nullptr);
  EXPECT_EQ(share->_imagePhoto->sprite()->width(), hud->_screenImage->width());
  EXPECT_TRUE(std::filesystem::exists(share->ImagePath())) << share->ImagePath();
  std::error_code ec;
  std::filesystem::remove(share->ImagePath(), ec);

  // Closing the photo mode shows every actor again.
  share->Close();
  MiniGamesFace::Get().ClosePhotoShootHud();
  ASSERT_TRUE(Pump([] { return !UIHudPhotoShoot::IsOpened(); }));
  EXPECT_FALSE(UI::Util::UIViewState::IsPhotoShoot());
  EXPECT_TRUE(Self()->IsEnable(ModelEnableType::SCREEN_SHOT));
}

TEST_F(PhotoFishingRoadTest, AMessageBoxOpenDuringTheCaptureIsLeftOutOfTheCapturedFrame) {
  ASSERT_NO_FATAL_FAILURE(EnterPlay());
  UIFrameworkFace::MessageBox box;
  box.text = "photo-box";
  box.guid = "photo-box";
  UIFrameworkFace::Get().Show(std::move(box));
  ASSERT_TRUE(Pump([] { return UIFrameworkFace::Get().IsPopup("photo-box"); }));
  engine::SceneObject* canvases = MirelMainScene::UIMainSceneCanvasRoot();
  ASSERT_NE(canvases, nullptr);
  engine::SceneObject* boxes = UIManager::_SystemCanvasObject.Get();
  ASSERT_NE(boxes, nullptr);
  EXPECT_TRUE(boxes->transform()->IsChildOf(canvases->transform()));
  EXPECT_TRUE(boxes->activeInHierarchy());

  UIHudPhotoShoot* hud = UIHudPhotoShoot::OpenAndGet();
  ASSERT_TRUE(Pump([] { return UIHudPhotoShoot::IsOpened(); }));
  hud->_buttonPhotoShoot->onClick.Invoke();
  // Until the frame is read back the message boxes are off with the rest of
  // the main scene's canvases.
  EXPECT_FALSE(boxes->activeInHierarchy());
  ASSERT_TRUE(Pump([] { return UI::PhotoShare::UIPhotoShare::IsOpened(); })) << "no photo share view";
  EXPECT_TRUE(canvases->activeSelf());
  EXPECT_TRUE(boxes->activeInHierarchy());
  EXPECT_TRUE(UIFrameworkFace::Get().IsPopup("photo-box")) << "the box is still open after the capture";
  UI::PhotoShare::UIPhotoShare* share = UI::PhotoShare::UIPhotoShare::Get();
  std::error_code ec;
  std::filesystem::remove(share->ImagePath(), ec);
  share->Close();
  MiniGamesFace::Get().ClosePhotoShootHud();
  ASSERT_TRUE(Pump([] { return !UIHudPhotoShoot::IsOpened(); }));
}

TEST_F(PhotoFishingRoadTest, AFishingCastCatchesAFish) {
  ASSERT_NO_FATAL_FAILURE(EnterPlay());
  MirelActorFishingState fishing(MirelActorStateType::Fishing, *Self());
  fishing.EnterState();
  EXPECT_EQ(fishing.GetCurState(), FISHING_STATE::START);
  ASSERT_TRUE(Pump([&] {
    fishing.UpdateState(static_cast<float>(frames_.frameDelta()));
    return fishing.m_Fish && fishing.GetCurState() == FISHING_STATE::SKILL_FIRE;
  })) << "no fish was caught";
  engine::Ref<engine::SceneObject> fish = fishing.m_Fish;
  EXPECT_EQ(fish->name().find("fish_"), 0u) << fish->name();
  auto* fishActor = fish->GetComponent<MirelFishActor>();
  ASSERT_NE(fishActor, nullptr);
  EXPECT_NE(fishActor->GetCurState(), FISH_STATE::INVALID);
  ASSERT_TRUE(fishActor->m_Animation);
  fishing.LeaveState();
  ASSERT_TRUE(Pump([&] { return !fish; })) << "the fish stayed after the fishing";
}

}  // namespace
