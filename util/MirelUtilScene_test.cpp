/*
 * Checks the scene searches, layer changes, popup placement, keyword lists, click throttle, exit
 * popup and PNG loading of MirelUtil, and the value conversion of ExtensionObject. Tests that
 * build scene objects use the SceneHelpers fixture, while those that need the client core, popups
 * or strings put recorders behind a ScopedFace for the length of the test. Time is driven by hand:
 * a test sets the recorder's realtime and, where timers matter, calls MirelTimerEvent::Update. The
 * last click time lives as long as the process and timers can outlast a test, so the tests
 * concerned advance their clock or clear the timers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

using engine::SceneObject;

class SceneHelpers : public engine::testing::EngineTest {};

TEST_F(SceneHelpers, RepositionInsideScreenPushesBackPerAxis) {
  struct Case {
    // moved is the expected change of the anchored position, not the place where the rect ends up.
    engine::Vector2 at;
    engine::Vector2 moved;
  };
  // A 100 x 50 rect pivoted at its centre on an 800 x 600 screen.
  const Case cases[] = {
      {{400, 300}, {0, 0}},     // inside
      {{780, 300}, {-30, 0}},   // past the right edge
      {{20, 590}, {30, -15}},   // past the left and the top edge
      {{400, 10}, {0, 15}},     // past the bottom edge
  };
  // For the case at 20, 590 the left edge is at 20 - 50 = -30, so x moves by 30, and the top is at
  // 590 + 25 - 600 = 15 past the screen, so y moves by -15.
  for (const Case& c : cases) {
    auto* obj = SceneObject::CreateWith<engine::RectTransform>("popup");
    // The cast holds because CreateWith gave the object a RectTransform as its transform.
    auto* frame = static_cast<engine::RectTransform*>(obj->transform());
    frame->SetSizeDelta({100, 50});
    frame->SetPosition({c.at.x, c.at.y, 0});
    const engine::Vector2 before = frame->anchoredPosition();
    MirelUtil::RepositionInsdeScreen({800, 600}, frame);
    EXPECT_EQ(frame->anchoredPosition() - before, c.moved) << c.at.x << "," << c.at.y;
  }
  MirelUtil::RepositionInsdeScreen({800, 600}, nullptr);  // nothing to move
}

TEST_F(SceneHelpers, RendererAndAnimatorSearchTakesOwnThenDepthFirst) {
  auto* root = SceneObject::Create("model");
  auto* a = SceneObject::Create("a", root->transform());
  auto* deepUnderA = SceneObject::Create("a1", a->transform());
  auto* b = SceneObject::Create("b", root->transform());
  // This renderer is two levels below the root and the one on b only one level, so the expected
  // result rules out a search level by level.
  auto* deepSkin = deepUnderA->AddComponent<engine::SkinnedMeshRenderer>();
  b->AddComponent<engine::SkinnedMeshRenderer>();
  auto* bAnimator = b->AddComponent<engine::Animator>();
  // The first child's subtree is searched before the second child.
  EXPECT_EQ(MirelUtil::FindSkinnedMeshRenderer(root->transform()), deepSkin);
  EXPECT_EQ(MirelUtil::FindAnimator(root->transform()), bAnimator);
  auto* ownAnimator = root->AddComponent<engine::Animator>();
  EXPECT_EQ(MirelUtil::FindAnimator(root->transform()), ownAnimator);
  EXPECT_EQ(MirelUtil::FindSkinnedMeshRenderer(a->transform()), deepSkin);
  // The animators are on the root and on b, a parent and a sibling of a, and a search from a must
  // reach neither.
  EXPECT_EQ(MirelUtil::FindAnimator(a->transform()), nullptr);
  EXPECT_EQ(MirelUtil::FindSkinnedMeshRenderer(nullptr), nullptr);
}

TEST_F(SceneHelpers, IsDestroyedOnlyForASetReferenceWhoseObjectWent) {
  auto* obj = SceneObject::Create("gone");
  engine::Ref<SceneObject> ref(obj);
  EXPECT_FALSE(MirelUtil::IsDestroyed(ref));
  EXPECT_FALSE(MirelUtil::IsDestroyed(engine::Ref<SceneObject>()));
  // Destroyed at once, since the next line checks the reference without a frame in between.
  engine::Object::DestroyImmediate(obj);
  EXPECT_TRUE(MirelUtil::IsDestroyed(ref));
}

TEST_F(SceneHelpers, SubtreeSearches) {
  auto* root = SceneObject::Create("item");
  auto* a = SceneObject::Create("a", root->transform());
  auto* b = SceneObject::Create("item", a->transform());
  auto* c = SceneObject::Create("b_icon", b->transform());
  // The searches by name, path and tag below still have to find this inactive object.
  c->SetActive(false);
  EXPECT_EQ(MirelUtil::FindChildSceneObjectByName(root->transform(), "item"), root);  // itself first
  EXPECT_EQ(MirelUtil::FindChildSceneObjectByContainName(root->transform(), "icon"), c);
  std::vector<SceneObject*> found;
  MirelUtil::FindChildSceneObjectsByContainName(root->transform(), "i", found);
  // Both objects called item and b_icon contain an i, while a does not, which makes three.
  EXPECT_EQ(found.size(), 3u);
  EXPECT_EQ(MirelUtil::FindSceneObjectByPath(root, "a/b_icon"), c);  // the whole subtree of a
  EXPECT_EQ(MirelUtil::FindSceneObjectByPath(root, "a/ nothing"), nullptr);
  EXPECT_EQ(MirelUtil::FindChildSceneObjectByContainTransform(root->transform(), c->transform()), c);
  EXPECT_EQ(MirelUtil::FindChildSceneObjectByContainTransform(a->transform(), root->transform()), nullptr);
  c->SetTag("Pick");
  EXPECT_EQ(MirelUtil::FindChildSceneObjectByTag(root->transform(), "Pick"), c);
  EXPECT_EQ(MirelUtil::FindChildSceneObjectByTag(nullptr, "Pick"), nullptr);
  // Only b is moved to layer 4, so the list must hold one object.
  b->SetLayer(4);
  auto onLayer = MirelUtil::FindChildSceneObjectsByLayer(root, 4);
  ASSERT_TRUE(onLayer);
  EXPECT_EQ(onLayer->size(), 1u);
  // A null root gives no list at all, which differs from a list without entries.
  EXPECT_FALSE(MirelUtil::FindChildSceneObjectsByLayer(nullptr, 4));
}

TEST_F(SceneHelpers, LayersWalkChildrenFirst) {
  auto* root = SceneObject::Create("r");
  auto* child = SceneObject::Create("c", root->transform());
  child->SetLayer(3);
  // Layer 3 is both the one to change and the one to ignore, so the child stays on it; the next
  // call, without an ignored layer, moves it to 5.
  MirelUtil::SetCheckLayerRecursively(root, 5, 3, 3);
  EXPECT_EQ(child->layer(), 3);
  MirelUtil::SetCheckLayerRecursively(root, 5, 3);
  EXPECT_EQ(child->layer(), 5);
  EXPECT_EQ(root->layer(), 0);
  // The child is on layer 5 from the step before and is now the ignored one, so only the root
  // changes.
  MirelUtil::SetLayerRecursively(root, 7, 5);
  EXPECT_EQ(root->layer(), 7);
  EXPECT_EQ(child->layer(), 5);
  MirelUtil::SetActiveChilds(root, false);
  EXPECT_FALSE(child->activeSelf());
}

TEST(ShaderKeywords, SameArrayWhenNothingChanges) {
  auto keys = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"A", "B", "A"});
  // Comparing shared pointers compares addresses, so this shows that no copy was made, not merely
  // that the contents match.
  EXPECT_EQ(MirelUtil::EnableShaderKeyword(keys, "A"), keys);
  auto more = MirelUtil::EnableShaderKeyword(keys, "C");
  EXPECT_EQ(more->back(), "C");
  // A is in the list twice, and both must go.
  auto less = MirelUtil::DisableShaderKeyword(keys, "A");
  EXPECT_EQ(*less, std::vector<std::string>{"B"});
  EXPECT_EQ(MirelUtil::DisableShaderKeyword(keys, "Z"), keys);
}

TEST(ClickTerm, ThrottlesWithinThreeTenths) {
  static float base = 10;  // the last accepted click stays for the process
  // Keeps the clock ahead of the stored click when the test is repeated in one process. With an
  // unchanged base the first call would come before the last accepted time and be throttled.
  base += 100;
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace(&core);
  core.realtime = base;
  EXPECT_FALSE(MirelUtil::IsCheckClickTerm());
  core.realtime = base + 0.2f;
  EXPECT_TRUE(MirelUtil::IsCheckClickTerm());
  // The wait counts from the accepted click at base, because the one turned down at base + 0.2
  // stored nothing.
  core.realtime = base + 0.5f;
  EXPECT_FALSE(MirelUtil::IsCheckClickTerm());
  EXPECT_FLOAT_EQ(MirelUtil::RubberDelta(0, 100), 0);
  // 100 x 0.55 / 100 + 1 = 1.55, which gives about -35.5; the negative stretch only turns the
  // sign.
  EXPECT_NEAR(MirelUtil::RubberDelta(-100, 100), -(1 - 1 / 1.55f) * 100, 1e-4);
}

TEST(ExitPopup, ShowsThenHidesAndQuitsWhenTheServerDoesNotAnswer) {
  RecordingClientCore core;
  core.mainScene = true;
  core.gameMode = MirelGameMode::Play;
  RecordingUIFramework ui;
  RecordingStrings strings;
  ScopedFace<ClientCoreFace> coreProvided(&core);
  ScopedFace<UIFrameworkFace> provided(&ui);
  ScopedFace<StringsFace> stringsProvided(&strings);
  // Timers left by another test would otherwise run in the Update call below.
  MirelTimerEvent::ClearVariables();
  MirelUtil::ShowExitPopup();
  ASSERT_EQ(ui.boxes.size(), 1u);
  // A copy, because the second press empties ui.boxes while the box's handlers are still needed
  // afterwards.
  const UIFrameworkFace::MessageBox box = ui.boxes[0];
  EXPECT_EQ(box.guid, MirelUtil::exit_popup_guid());
  EXPECT_EQ(box.text, "W!popUp_AppExit");
  EXPECT_TRUE(box.onConfirm && box.onCancel);  // the blue and the red button
  EXPECT_FALSE(box.closeButton);
  MirelUtil::ShowExitPopup();  // second press closes it
  EXPECT_TRUE(ui.boxes.empty());
  box.onConfirm();
  EXPECT_TRUE(core.Has("SendExitApp(10)"));
  // Confirming only sends the request and starts the timer; the app must not close yet.
  EXPECT_EQ(core.Count("CloseApp"), 0);
  // Moves the clock past the wait that confirming started, so the next Update runs the timer's
  // finish event.
  core.realtime = 6;
  MirelTimerEvent::Update();
  EXPECT_EQ(core.Count("CloseApp"), 1);
  core.loadingScreenShowing = true;
  MirelUtil::ShowExitPopup();
  EXPECT_TRUE(ui.boxes.empty());  // only hides during the loading screen
  core.gameMode = MirelGameMode::Loading;
  // Counted beforehand, because in Loading mode both calls must return before they reach Hide.
  const int hides = ui.Count("HidePopup");
  MirelUtil::ShowExitPopup();
  MirelUtil::UpdateAndroidBackBtn();
  EXPECT_EQ(ui.Count("HidePopup"), hides);
  // Leaves no timer behind that could run after this test's recorders are gone.
  MirelTimerEvent::ClearVariables();
}

}  // namespace

#include <fstream>

#include "engine/assets/Texture2D.h"
#include "engine/io/Paths.h"
#include "engine/testing/LogCapture.h"
#include "util/ExtensionObject.h"

namespace {

TEST(LoadPNG, MissingFilesAndOtherBytes) {
  auto dir = engine::Paths::TempDir();
  EXPECT_EQ(MirelUtil::LoadPNG(dir / "none.png"), nullptr);
  // The unnamed stream closes at the end of the statement, so the bytes are on disk before LoadPNG
  // reads them.
  std::ofstream(dir / "bad.png") << "not a png";
  auto tex = MirelUtil::LoadPNG(dir / "bad.png");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 2);
}

TEST(LoadPNG, DecodesTheImageBottomRowFirst) {
  // A 1 x 2 image: red over blue.
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x16, 0xe3, 0x21, 0x70, 0x00, 0x00, 0x00,
      0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0x00, 0x02, 0xff, 0x01, 0x08, 0x00, 0x01, 0xff,
      0xd9, 0x90, 0xbb, 0x35, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  const auto path = engine::Paths::TempDir() / "red_over_blue.png";
  // Binary mode keeps the 0x0a bytes from being turned into line ends on platforms that do so.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
  auto tex = MirelUtil::LoadPNG(path);
  // Removed before the checks, since a failing ASSERT leaves the test at once and the file would
  // stay behind.
  std::filesystem::remove(path);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 1);
  EXPECT_EQ(tex->height(), 2);
  // The blue pixel comes first because the texture starts with the image's bottom row; each pixel
  // takes three bytes, without alpha.
  EXPECT_EQ(tex->rgbPixels(), (std::vector<std::uint8_t>{0, 0, 255, 255, 0, 0}));
}

// Text is parsed, an integer widens to a double, and true becomes "True" with a capital. A member
// without a value converts to 0.
TEST(ConvertTo, ValuesAndFailures) {
  EXPECT_EQ(Core::ExtensionObject::ConvertTo<int>(MemberValue(std::string("42"))), 42);
  EXPECT_EQ(Core::ExtensionObject::ConvertTo<double>(MemberValue(std::int64_t{3})), 3.0);
  EXPECT_EQ(Core::ExtensionObject::ConvertTo<std::string>(MemberValue(true)), "True");
  EXPECT_EQ(Core::ExtensionObject::ConvertTo<int>(MemberValue()), 0);
  engine::testing::LogCapture log;
  // A failed conversion also returns 0, so the single error entry is what tells it apart from a
  // real zero.
  EXPECT_EQ(Core::ExtensionObject::ConvertTo<int>(MemberValue(std::string("x"))), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "ExtensionConvert.ConvertTo()"), 1);
}

}  // namespace
