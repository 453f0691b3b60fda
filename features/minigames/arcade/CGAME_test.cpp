/*
 * Drives the arcade game core step by step and checks the pixels, counters and callbacks that
 * result. The fixture fills a test pack with two solid pictures, a font sheet and five actions and
 * hands it to the core; a test then turns the core on, adds objects and advances it with Steps. An
 * object enters its requested view during one step's drawing pass and is painted from the next
 * step on, so many checks need two steps. The last two tests build a bare CGAME instead, to check
 * text drawn with a font.
 */
#include "features/minigames/arcade/CGAME.h"

#include <gtest/gtest.h>

#include "features/minigames/arcade/testing/ArcadeTestPack.h"

namespace {

constexpr ArcadeColor32 kRed{255, 0, 0, 255};
constexpr ArcadeColor32 kGreen{0, 255, 0, 255};
constexpr ArcadeColor32 kBlack{0, 0, 0, 255};

class GameCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pack.AddPicture(0, 4, 4, kRed);
    pack.AddPicture(1, 4, 4, kGreen);
    pack.AddFontSheet();
    // Image takes slot, x, y and picture number, so Image(1, 4, 0, 1) puts the green picture in
    // slot 1, 4 pixels to the right. The last number of Frame matches the slots listed after it:
    // action 1 has two in its first frame and one in its second.
    pack.SetActions(ArcadeActionFileBytes(3, 4)
                        .Action(0, 1).Frame(0, 0, 1).Image(0, 0, 0, 0)
                        .Action(1, 2).Frame(0, 0, 2).Image(0, 0, 0, 0).Image(1, 4, 0, 1)
                        .Frame(1, 0, 1).Image(0, 2, 0, 0)
                        .Action(2, 1).Frame(0, 0, 2).Shape(0, 0, 0, false, 192, 255, 4, 3).Text(1, 0, 8, 7, "HI")
                        .Action(3, 1).Frame(0, 255, 1).Image(0, 0, 0, 1)
                        .Action(4, 1).Frame(0, 0, 1).Image(0, 0, 0, 0).Shape(0, 1, 1, true, 0, 255, 3, 3));
    core.SetGamePack(&pack.resources, ArcadeTestPack::kPackId);
  }
  // Runs onInitGame on the way, so a test that uses the hook must set it before calling this.
  void Start() { core.OnTurnON(); }
  // Composes into a new texture on each call, so a change to the game's layers shows without
  // another step. Coordinates count from the top left corner.
  ArcadeColor32 ScreenAt(int x, int y) {
    ArcadeTexture screen(CGAME::kScreenWidth, CGAME::kScreenHeight);
    core.game().Compose(screen);
    return screen.GetPixelTop(x, y);
  }

  // Declared before the core, which is given a pointer to its resources: members are destroyed in
  // reverse order, so the pack outlives the core.
  ArcadeTestPack pack;
  ArcadeTestGame core;
};

TEST_F(GameCoreTest, ObjectMadeInInitGameIsDrawnFromTheSecondStep) {
  CSPR_OBJECT_BASE* obj = nullptr;
  core.onInitGame = [&](ArcadeTestGame& g) {
    obj = g.game().AddObj(7, 2, false, {0}, 1);
    obj->SetXY(10, 20);
  };
  Start();
  EXPECT_EQ(obj->name(), "SprObj_7");
  // 255 stands until the first step moves the object into the view it asked for.
  EXPECT_EQ(obj->m_bView(), 255);
  core.Steps(1);
  EXPECT_EQ(obj->m_bView(), 2);
  // Entering the view does not fill the picture slots yet, so the screen stays black for this
  // step.
  EXPECT_EQ(obj->sprImageLayer[0]->sprite, nullptr);
  EXPECT_EQ(ScreenAt(10, 20), kBlack);
  core.Steps(1);
  EXPECT_EQ(ScreenAt(10, 20), kRed);
  // The 4 x 4 picture at (10, 20) covers columns 10-13 and rows 20-23, so (13, 23) is its last
  // pixel and column 14 lies beside it.
  EXPECT_EQ(ScreenAt(13, 23), kRed);
  EXPECT_EQ(ScreenAt(14, 20), kBlack);
  EXPECT_EQ(obj->sprImageLayer[0]->sortingOrder, 2000);
  EXPECT_EQ(obj->sprImageLayer[0]->name, "image_0");
}

// The pack's set-up decides what objects and slots are made from: here an
// object template saved inactive and a slot template drawn at twice the size.
TEST_F(GameCoreTest, ObjectsAndSlotsAreMadeFromThePacksTemplates) {
  CSPR_OBJECT_BASE* obj = nullptr;
  core.onInitGame = [&](ArcadeTestGame& g) {
    // The templates must be changed before AddObj, since the object and its slots take their state
    // from them when they are made.
    g.game().SpriteTemplate.active = false;
    g.game().LayerTemplate.scaleX = 2.0f;
    g.game().LayerTemplate.scaleY = 2.0f;
    obj = g.game().AddObj(7, 2, false, {0}, 1);
    obj->SetXY(10, 20);
  };
  Start();
  EXPECT_FALSE(obj->activeSelf()) << "made from the inactive template";
  EXPECT_EQ(obj->layer, core.game()._targetLayer);
  ASSERT_NE(obj->sprImageLayer[0], nullptr);
  EXPECT_EQ(obj->sprImageLayer[0]->name, "image_0");
  EXPECT_EQ(obj->sprImageLayer[0]->layer, core.game()._targetLayer);
  EXPECT_EQ(obj->sprImageLayer[0]->scaleX, 2.0f);
  core.Steps(1);
  EXPECT_TRUE(obj->activeSelf()) << "entering its view shows it";
  core.Steps(1);
  EXPECT_EQ(ScreenAt(10, 20), kRed);
  EXPECT_EQ(ScreenAt(17, 27), kRed) << "the template's scale draws the 4-pixel picture over 8";
  EXPECT_EQ(ScreenAt(18, 20), kBlack);
}

// A view request waits until the next step, and the last one wins: asking for 3 and then for the
// current view 2 leaves nothing to do, so the object never joins the list of view 3.
TEST_F(GameCoreTest, RequestingTheCurrentViewCancelsThePendingOne) {
  Start();
  auto* obj = core.game().AddObj(1, 2, false, {0}, 1);
  core.Steps(1);
  obj->SetView(3);
  obj->SetView(2);
  core.Steps(1);
  EXPECT_EQ(obj->m_bView(), 2);
  EXPECT_EQ(core.game().ViewHead(3), nullptr);
}

TEST_F(GameCoreTest, ObjectRemovedInItsAfterStepStaysForOneMoreDrawingPass) {
  int firstCalls = 0;
  Start();
  auto* obj = core.game().AddObj(5, 1, false, {0}, 1);
  core.Steps(1);
  obj->m_Func = [&](CMainCore*, CSPR_OBJECT_BASE*, TFUNC_CALLBACK&) { ++firstCalls; };
  // Clearing the slot keeps this function from running again in the next step, when the object
  // still exists and its first function is called once more.
  obj->m_FuncMainProcessAfter = [&](CMainCore*, CSPR_OBJECT_BASE* self, TFUNC_CALLBACK& slot) {
    slot.Clear();
    core.game().RemoveObj(self);
  };
  core.Steps(1);
  EXPECT_EQ(firstCalls, 1);
  // The removal is only marked here. The next step still calls m_Func, which makes the count 2,
  // and then takes the object out of the lookup, its view list and the object count.
  EXPECT_NE(core.game().FindObj(5), nullptr);
  core.Steps(1);
  EXPECT_EQ(firstCalls, 2);
  EXPECT_EQ(core.game().FindObj(5), nullptr);
  EXPECT_EQ(core.game().ViewHead(1), nullptr);
  EXPECT_EQ(core.game().ObjectCount(), 0);
}

TEST_F(GameCoreTest, SamePictureKeepsTheFirstOffsetAndFewerLayersClearSlots) {
  Start();
  auto* obj = core.game().AddObj(1, 1, true, {1}, 1);
  core.Steps(2);
  ASSERT_NE(obj->sprImageLayer[1]->sprite, nullptr);
  // Offsets are stored in units of 100 pixels, so 4 pixels become 0.04.
  EXPECT_FLOAT_EQ(obj->sprImageLayer[1]->localX, 0.04f);
  EXPECT_EQ(obj->GetFrame(), 1);
  core.Steps(1);
  // The second frame shows the same picture in slot 0 at x 2, but a slot whose picture doesn't
  // change keeps its old offset, here 0.
  EXPECT_FLOAT_EQ(obj->sprImageLayer[0]->localX, 0.0f);
  EXPECT_EQ(obj->sprImageLayer[1]->sprite, nullptr);
  // Column 4 proves both rules: a moved red picture would cover columns 2-5, and an uncleared slot
  // 1 would still paint green over columns 4-7.
  EXPECT_EQ(ScreenAt(4, 0), kBlack);
}

TEST_F(GameCoreTest, HiddenViewRunsCallbacksButNeitherDrawsNorAnimates) {
  int first = 0, after = 0;
  Start();
  auto* obj = core.game().AddObj(1, 0, true, {1}, 1);
  obj->m_Func = [&](CMainCore*, CSPR_OBJECT_BASE*, TFUNC_CALLBACK&) { ++first; };
  obj->m_FuncMainProcessAfter = [&](CMainCore*, CSPR_OBJECT_BASE*, TFUNC_CALLBACK&) { ++after; };
  core.Steps(4);
  // It enters view 0 at the end of the first drawing pass, so its after-step
  // function already runs in the first step.
  EXPECT_EQ(first, 3);
  EXPECT_EQ(after, 4);
  EXPECT_EQ(obj->GetFrame(), 0);
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_EQ(obj->sprImageLayer[0]->sprite, nullptr);
}

// The pack's own load holds one use of each picture it found, so a picture that no object shows
// stays at 1. Entering a visible view adds one and entering view 0 gives it back, in the same step
// as the view change and before anything is painted.
TEST_F(GameCoreTest, PicturesAreCountedWhileShownAndReleasedWhenHidden) {
  Start();
  auto* obj = core.game().AddObj(1, 1, false, {0}, 1);
  core.Steps(1);
  CIMAGEITEM* item = core.m_imageMgr->Item(0);
  EXPECT_EQ(item->GetRef(), 2);
  obj->SetView(0);
  core.Steps(1);
  EXPECT_EQ(item->GetRef(), 1);
  obj->SetView(1);
  core.Steps(1);
  EXPECT_EQ(item->GetRef(), 2);
}

// Hide and Show set a flag that the next drawing pass reads, so both take one step to reach the
// screen. The object keeps its view meanwhile, so unlike a newly added one it is painted again in
// the very step that shows it.
TEST_F(GameCoreTest, HideFlagDeactivatesAtTheNextDrawAndShowReactivates) {
  Start();
  auto* obj = core.game().AddObj(1, 1, false, {0}, 1);
  obj->SetXY(0, 0);
  core.Steps(2);
  EXPECT_EQ(ScreenAt(0, 0), kRed);
  obj->Hide();
  core.Steps(1);
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_EQ(ScreenAt(0, 0), kBlack);
  obj->Show();
  core.Steps(1);
  EXPECT_TRUE(obj->activeSelf());
  EXPECT_EQ(ScreenAt(0, 0), kRed);
}

TEST_F(GameCoreTest, MoveLineWaitsThenStepsToTheEnd) {
  Start();
  auto* obj = core.game().AddObj(1, 1, false, {0}, 1);
  core.Steps(1);
  bool after = false;
  // Four moves after a wait of two steps, from (0, 0) to (10, 0).
  core.game().MoveLine(obj, 4, 2, 0, 0, 10, 0, [&](CMainCore*, CSPR_OBJECT_BASE*, TFUNC_CALLBACK&) { after = true; });
  std::vector<int> xs;
  for (int i = 0; i < 6; ++i) {
    core.Steps(1);
    xs.push_back(obj->m_X());
  }
  // Two waiting steps leave x at 0. Each move then adds 10 / 4 = 2 in whole numbers, and the last
  // one goes straight to the end, so 6 is followed by 10 and not by 8.
  EXPECT_EQ(xs, (std::vector<int>{0, 0, 2, 4, 6, 10}));
  // The callback comes one step after the object has arrived, not in the step of the last move.
  EXPECT_FALSE(after);
  core.Steps(1);
  EXPECT_TRUE(after);
  // With no moves and no wait the object is put at the end point within the call itself, before
  // another step.
  core.game().MoveLine(obj, 0, 0, 0, 0, 3, 4, nullptr);
  EXPECT_EQ(obj->m_Y(), 4);
}

TEST_F(GameCoreTest, BoxesAndTextsArePaintedInSortingOrder) {
  Start();
  auto* obj = core.game().AddObj(1, 3, false, {2}, 1);
  obj->SetXY(20, 30);
  core.Steps(2);
  EXPECT_EQ(ScreenAt(20, 30), (ArcadeColor32{255, 255, 255, 255}));
  EXPECT_EQ(ScreenAt(21, 31), (ArcadeColor32{0xFF, 0, 0, 255}));
  // The view supplies the thousands. The text in slot 1 sorts at 3012, above the box in slot 0 at
  // 3001, and both sort above a picture in slot 0 of the same view, which would be at 3000.
  EXPECT_EQ(obj->sprTextLayer[1]->sortingOrder, 3012);
  EXPECT_EQ(obj->sprShapeLayer[0]->sortingOrder, 3001);
  // "H" is glyph 40 of the sheet, tinted with palette colour 7 (pure blue).
  EXPECT_EQ(ScreenAt(20, 38), (ArcadeColor32{0, 0, 20, 255}));
  // Two glyphs of 8 pixels each.
  EXPECT_EQ(obj->sprTextLayer[1]->sprite->rectW, 16);
}

TEST_F(GameCoreTest, UnfilledBoxShowsWhatLiesUnderIt) {
  Start();
  auto* obj = core.game().AddObj(1, 1, false, {4}, 1);
  // Cut at the screen's right and bottom edges.
  obj->SetXY(253, 189);
  core.Steps(2);
  // The box sits 1 pixel inside the object and is 3 x 3, so it spans columns 254-256 and rows
  // 190-192. Its middle, (255, 191), is the last pixel on the screen and lets the red picture
  // through.
  EXPECT_EQ(ScreenAt(254, 190), (ArcadeColor32{255, 255, 255, 255}));
  EXPECT_EQ(ScreenAt(255, 190), (ArcadeColor32{255, 255, 255, 255}));
  EXPECT_EQ(ScreenAt(255, 191), kRed);
  EXPECT_EQ(ScreenAt(253, 189), kRed);
}

// A background picture drawn 5 pixels past the screen's left edge: columns
// 0-9 clear, 10-39 opaque red, 40-49 half-clear green, 50-69 opaque blue.
TEST_F(GameCoreTest, PicturePixelsAreSkippedCopiedOrBlendedByTheirAlphaAndTint) {
  Start();
  auto texture = std::make_shared<ArcadeTexture>(70, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 10; x < 40; ++x) texture->SetPixel(x, y, kRed);
    for (int x = 40; x < 50; ++x) texture->SetPixel(x, y, {0, 255, 0, 128});
    for (int x = 50; x < 70; ++x) texture->SetPixel(x, y, {0, 0, 255, 255});
  }
  texture->Apply();
  CGAME& game = core.game();
  game.backScreen.sprite = ArcadeSprite::WholeTopLeft(texture);
  // Minus 5 pixels: screen column x shows picture column x + 5, so column 4 reads the clear column
  // 9 and column 64 reads the last one, 69.
  game.backScreen.localX = -0.05f;
  const struct {
    ArcadeColorF tint;
    int x;
    ArcadeColor32 expected;
  } cases[] = {
      {{}, 4, kBlack},                                   // clear: left as it was
      {{}, 5, kRed},                                     // opaque: copied
      {{}, 34, kRed},
      {{}, 35, {0, 128, 0, 255}},                        // half clear: blended
      {{}, 45, {0, 0, 255, 255}},
      {{}, 64, {0, 0, 255, 255}},                        // the picture's last column
      {{}, 65, kBlack},                                  // beside the picture
      {{0.5f, 1.0f, 1.0f, 1.0f}, 5, {128, 0, 0, 255}},   // tinted: blended
      {{1.0f, 1.0f, 1.0f, 0.0f}, 5, kBlack},             // no alpha: nothing drawn
  };
  for (const auto& c : cases) {
    game.backScreen.color = c.tint;
    EXPECT_EQ(ScreenAt(c.x, 0), c.expected) << "column " << c.x << ", tint red " << c.tint.r << " alpha " << c.tint.a;
    EXPECT_EQ(ScreenAt(c.x, 1), c.expected) << "column " << c.x;
  }
}

// 80 x 16 pixels: large enough for the applied copy to be placed apart.
TEST_F(GameCoreTest, PictureDrawsWhatItsLastApplyHeld) {
  Start();
  auto texture = std::make_shared<ArcadeTexture>(80, 16);
  texture->Fill(kRed);
  texture->Apply();
  CGAME& game = core.game();
  game.backScreen.sprite = ArcadeSprite::WholeTopLeft(texture);
  EXPECT_EQ(ScreenAt(30, 0), kRed);
  // A change shows only once applied.
  for (int x = 20; x < 40; ++x) texture->SetPixel(x, 15, {0, 0, 0, 0});
  texture->SetPixel(50, 15, kGreen);
  texture->SetPixel(79, 0, kGreen);
  // The new pixels are already written, but drawing reads the copy made by the last Apply, which
  // is still all red.
  EXPECT_EQ(ScreenAt(30, 0), kRed);
  EXPECT_EQ(ScreenAt(50, 0), kRed);
  texture->Apply();
  EXPECT_EQ(ScreenAt(30, 0), kBlack);
  EXPECT_EQ(ScreenAt(50, 0), kGreen);
  EXPECT_EQ(ScreenAt(19, 0), kRed);
  EXPECT_EQ(ScreenAt(79, 15), kGreen);
  EXPECT_EQ(ScreenAt(30, 1), kRed);
  EXPECT_EQ(texture->GetAppliedPixel(50, 15), kGreen);
  EXPECT_EQ(texture->GetAppliedPixel(30, 15), (ArcadeColor32{}));
  EXPECT_EQ(texture->GetAppliedPixelTop(79, 15), kGreen);
}

TEST_F(GameCoreTest, TwoObjectsOfOneViewAndHigherViewsPaintAbove) {
  Start();
  auto* low = core.game().AddObj(1, 1, false, {0}, 1);
  auto* high = core.game().AddObj(2, 2, false, {3}, 1);
  low->SetXY(0, 0);
  high->SetXY(2, 2);
  core.Steps(2);
  EXPECT_EQ(ScreenAt(1, 1), kRed);
  // Both pictures cover this pixel, and the one in view 2 wins over the one in view 1.
  EXPECT_EQ(ScreenAt(2, 2), kGreen);
  EXPECT_EQ(ScreenAt(5, 5), kGreen);
}

// Slots of one view are painted by their order, not by object: every
// picture of the view goes under every box, so the first object's box
// outline shows over the picture of the object made after it.
TEST_F(GameCoreTest, AViewsBoxesPaintAboveAllItsPictures) {
  Start();
  auto* first = core.game().AddObj(1, 1, false, {4}, 1);
  auto* second = core.game().AddObj(2, 1, false, {4}, 1);
  first->SetXY(0, 0);
  second->SetXY(2, 2);
  core.Steps(2);
  // The first box spans columns and rows 1-3, so (3, 2) is on its right edge. The second picture
  // starts at (2, 2), and its own box only at (3, 3).
  EXPECT_EQ(ScreenAt(3, 2), (ArcadeColor32{255, 255, 255, 255}));  // the first box's edge over the second picture
  EXPECT_EQ(ScreenAt(4, 2), kRed);                                 // the second picture beside it
  EXPECT_EQ(ScreenAt(0, 0), kRed);                                 // the first picture outside its box
}

TEST_F(GameCoreTest, LockedObjectFollowsItsLeader) {
  Start();
  auto* leader = core.game().AddObj(1, 1, false, {0}, 1);
  auto* follower = core.game().AddObj(2, 1, false, {0}, 1);
  follower->SetLockSprite(leader);
  // An offset from the leader: (30 + 5, 40 - 2) gives (35, 38).
  follower->SetLockXY(5, -2);
  leader->SetXY(30, 40);
  core.Steps(2);
  EXPECT_EQ(follower->m_X(), 35);
  EXPECT_EQ(follower->m_Y(), 38);
  core.game().EndGameEngine();
  // The cast picks the overload that takes an object number. After EndGameEngine no further step
  // is needed: the removal has already released the follower's lock, so it keeps no pointer to an
  // object that is gone.
  core.game().RemoveObj(static_cast<std::int16_t>(1));
  EXPECT_EQ(follower->GetLockSprite(), nullptr);
}

TEST_F(GameCoreTest, EngineTickCountsAndMissingActionsDrawNothing) {
  Start();
  EXPECT_TRUE(core.game().m_bIsBegin);
  const auto before = core.game().GetNeedUpdateCnt();
  core.Steps(3);
  EXPECT_EQ(core.game().GetNeedUpdateCnt(), before);
  // The pack has no action 200. Its place in the list stays, as a null, so the second action keeps
  // index 1.
  auto* obj = core.game().AddObj(1, 1, false, {200, 0}, 2);
  core.Steps(2);
  EXPECT_EQ(obj->ActionAt(0), nullptr);
  EXPECT_NE(obj->ActionAt(1), nullptr);
  // A view number that is out of range leaves the object where it was.
  obj->SetView(9);
  core.Steps(1);
  EXPECT_EQ(obj->m_bView(), 1);
}

TEST_F(GameCoreTest, RenderedTextPathMakesAPictureOnEveryCall) {
  pack.resources.AddAsset(CGAME::kRichTextFontAsset);
  CGAME game;
  game.resources = &pack.resources;
  // Chosen before Init, which then takes hold of the font asset once.
  game.use8BitFont = false;
  game.Init();
  EXPECT_EQ(pack.resources.heldAssetCount(CGAME::kRichTextFontAsset), 1);
  auto a = game.CreateTextSprite("AB");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->rectW, 16);
  EXPECT_EQ(a->rectH, 12);
  EXPECT_EQ(a->PixelTop(1, 2), (ArcadeColor32{255, 255, 255, 255}));
  auto again = game.CreateTextSprite("AB");
  ASSERT_NE(again, nullptr);
  // Equal text is not shared: each call makes a new picture and adds its texture to
  // _createdTextures, which therefore holds two after two calls.
  EXPECT_NE(again, a);
  EXPECT_EQ(again->PixelTop(1, 2), a->PixelTop(1, 2));
  EXPECT_EQ(game._createdTextures.size(), 2u);
  EXPECT_EQ(game.CreateTextSprite(""), nullptr);
  EXPECT_FALSE(game.createText_Camera.active);
}

TEST_F(GameCoreTest, RenderedTextWithoutItsFontGivesNoPictures) {
  CGAME game;
  game.resources = &pack.resources;
  game.use8BitFont = false;
  // This test adds no font asset to the pack, so the set-up reports failure and later requests
  // give null.
  EXPECT_FALSE(game.InitFontRichText());
  EXPECT_EQ(game.CreateTextSprite("AB"), nullptr);
}

}  // namespace
