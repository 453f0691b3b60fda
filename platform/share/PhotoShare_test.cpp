/*
 * Covers a photo's way from texture to file, view and share. The file tests write real PNGs into a
 * temporary folder and read them back; the view tests set a static device description first, then
 * build a view and give it a texture; the upload tests run the share chain against a scripted SDK
 * whose answers they change between calls. Frames have to be stepped for callbacks and layout to
 * take effect. A second fixture puts the view on the view manager's canvas to measure the photo's
 * frame.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "engine/assets/ImageHeader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/soft/PngFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "platform/share/ImageShareFacebook.h"
#include "platform/share/PhotoFile.h"
#include "platform/share/UIPhotoShare.h"
#include "sdk/facebook/FacebookSdk.h"
#include "sdk/keystore/ProtectedStore.h"
#include "sdk/share/ShareSheet.h"
#include "sdk/webview/ExternalBrowser.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

namespace fs = std::filesystem;
using UI::PhotoShare::ImageShareFacebook;
using UI::PhotoShare::UIPhotoShare;

// As a template makes it: built inactive, then shown.
UIPhotoShare* MakeViewUnder(engine::Transform* parent) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIPhotoShare", parent);
  // The root stays inactive until the template has filled it in, so that activation meets a
  // complete tree.
  root->SetActive(false);
  UIPhotoShare::BuildTemplate(*root);
  root->SetActive(true);
  return root->GetComponent<UIPhotoShare>();
}

class PhotoShareTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The folder carries the test's name, so tests do not see each other's photos, and it is
    // emptied first in case an earlier run was cut short.
    dir_ = engine::Paths::TempDir() /
           ("photo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    store_ = std::make_unique<sdk::keystore::ProtectedStore>(dir_ / "protected.json");
    facebook_ = std::make_unique<sdk::facebook::FacebookSdk>(*store_);
  }
  void TearDown() override {
    // The SDK object was built on a reference to the store, so it has to go first.
    facebook_.reset();
    store_.reset();
    EngineTest::TearDown();
    fs::remove_all(dir_);
  }
  // Runs one share to its end and returns what the callback reported, or nothing if it has not
  // come within the limit of 60 given to StepUntil. Comparing the result with false therefore also
  // fails for a share that never finished. The callback writes to a local variable, so it has to
  // come before this returns.
  std::optional<bool> Share(const fs::path& file) {
    std::optional<bool> done;
    ImageShareFacebook::ShareImage(*facebook_, "mirel", file.string(), [&](bool ok) { done = ok; });
    frames.StepUntil([&] { return done.has_value(); }, 60);
    return done;
  }
  static UIPhotoShare* MakeView() { return MakeViewUnder(nullptr); }
  fs::path Photo() {
    const fs::path file = dir_ / "data" / "photo.png";
    // The texture has no pixels, so the file is plain grey; the upload only needs a file that is
    // not empty.
    EXPECT_TRUE(PhotoFile::WritePng(file, engine::Texture2D("p", 8, 4)));
    return file;
  }

  fs::path dir_;
  std::unique_ptr<sdk::keystore::ProtectedStore> store_;
  std::unique_ptr<sdk::facebook::FacebookSdk> facebook_;
  RecordingPlatform sounds_;
  // Built from the address of sounds_, so it has to stay declared after it.
  ScopedFace<PlatformFace> soundsFace_{&sounds_};
};

TEST_F(PhotoShareTest, EachPlatformHasItsPhotoPathAndDesktopPhotosOfOneSecondAllStay) {
  const fs::path data = dir_ / "data";
  EXPECT_EQ(PhotoFile::SavePath(PhotoFile::Platform::Phone, data, {}, "mirel", "20261228_010203"),
            data / "photo" / "Screenshot.png");
  // The time is irrelevant here: only desktop names contain it.
  EXPECT_EQ(PhotoFile::SavePath(PhotoFile::Platform::Other, data, {}, "mirel", "x"), data / "Default_Screenshot.png");
  const fs::path pictures = dir_ / "pictures";
  const fs::path first = PhotoFile::SavePath(PhotoFile::Platform::Desktop, data, pictures, "mirel", "20261228_010203");
  EXPECT_EQ(first, pictures / "mirel" / "Screenshot_20261228_010203.png");
  // The file must really be written, because the next call finds the name taken only by looking on
  // disk.
  ASSERT_TRUE(PhotoFile::WritePng(first, engine::Texture2D("p", 640, 360)));
  const fs::path second = PhotoFile::SavePath(PhotoFile::Platform::Desktop, data, pictures, "mirel", "20261228_010203");
  EXPECT_EQ(second, pictures / "mirel" / "Screenshot_20261228_010203_1.png");
  // Without a pictures folder the data folder holds the product's folder.
  EXPECT_EQ(PhotoFile::SavePath(PhotoFile::Platform::Desktop, data, {}, "mirel", "t").parent_path(), data / "mirel");

  // Reads the size back from the PNG itself, which proves that width and height were not swapped
  // on the way.
  const auto header = engine::ImageHeader::ReadPng(*engine::Files::ReadText(first));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->width, 640);
  EXPECT_EQ(header->height, 360);
  // A width of 0 is refused before anything is encoded or written.
  EXPECT_FALSE(PhotoFile::WritePng(dir_ / "none.png", engine::Texture2D("p", 0, 10)));
}

TEST_F(PhotoShareTest, APhotoWithPixelsIsWrittenWithItsTopRowFirst) {
  engine::Texture2D picture("p", 2, 2);
  // Rows from the bottom: a red bottom row under a blue top row.
  ASSERT_TRUE(picture.SetRgbPixels({255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255}));
  const fs::path file = dir_ / "data" / "pixels.png";
  ASSERT_TRUE(PhotoFile::WritePng(file, picture));
  std::string error;
  const auto read = engine::PngFile::Read(file.string(), error);
  ASSERT_TRUE(read) << error;
  // Row 0 of the file is its top row, hence blue here, while row 1 is red.
  EXPECT_EQ(read->At(0, 0).b, 255);
  EXPECT_EQ(read->At(1, 1).r, 255);
  EXPECT_EQ(read->At(1, 1).b, 0);
}

TEST_F(PhotoShareTest, TheViewShowsThePhotosPixelsUpright) {
  // The device is static and must be set before the view is built. A phone's file name is fixed,
  // so no clock is given.
  UIPhotoShare::SetDevice(
      {.platform = PhotoFile::Platform::Phone, .dataFolder = dir_ / "data", .picturesFolder = {}, .localTime = {}});
  UIPhotoShare* view = MakeView();
  auto picture = std::make_shared<engine::Texture2D>("capture", 1, 2);
  ASSERT_TRUE(picture->SetRgbPixels({255, 0, 0, 0, 0, 255}));  // red bottom row, blue top row
  view->Set(picture);
  const engine::Sprite* shown = view->_imagePhoto->sprite();
  ASSERT_NE(shown, nullptr);
  // One by two pixels at four bytes each. Byte 2 is the blue channel of the first pixel and byte 4
  // the red channel of the second, so the sprite's rows start at the top.
  ASSERT_EQ(shown->pixels().size(), 8u);
  EXPECT_EQ(shown->pixels()[2], 255) << "the top row is blue";
  EXPECT_EQ(shown->pixels()[4], 255) << "the bottom row is red";
}

TEST_F(PhotoShareTest, TheViewWritesThePhotoAndHandsItToTheShareSheetOrOpensItsFolder) {
  engine::testing::LogCapture log;
  sdk::share::ShareSheet sheet;
  UIPhotoShare::SetDevice({.platform = PhotoFile::Platform::Phone,
                           .shareSheet = &sheet,
                           .dataFolder = dir_ / "data",
                           .picturesFolder = {},
                           .localTime = {}});
  UIPhotoShare* view = MakeView();
  // The device decides which buttons show: a phone offers this share button, a desktop the folder
  // button.
  EXPECT_TRUE(view->_buttonImageShareFacebook->sceneObject()->activeSelf());
  EXPECT_FALSE(view->_buttonOpenFolder->sceneObject()->activeSelf());
  EXPECT_FALSE(view->_buttonImageShareCommon->sceneObject()->activeSelf());
  view->Set(std::make_shared<engine::Texture2D>("capture", 320, 180));
  EXPECT_EQ(fs::path(view->ImagePath()), dir_ / "data" / "photo" / "Screenshot.png");
  EXPECT_TRUE(engine::Files::IsFile(view->ImagePath()));
  ASSERT_NE(view->_imagePhoto->sprite(), nullptr);
  EXPECT_EQ(view->_imagePhoto->sprite()->width(), 320);
  // Despite the button's name, the photo goes to the device's share sheet here, not through the
  // upload chain.
  view->_buttonImageShareFacebook->onClick.Invoke();
  // The share result is looked for after a frame has passed, not straight after the click.
  frames.Step();
  EXPECT_EQ(sheet.LastFile(), view->ImagePath());
  EXPECT_TRUE(log.Contains("Share result: Shared, shared to: com.example.messenger"));

  // Replaces the device for views built from here on. The fixed clock text keeps the desktop file
  // name predictable.
  UIPhotoShare::SetDevice({.platform = PhotoFile::Platform::Desktop, .dataFolder = dir_ / "data",
                           .picturesFolder = dir_ / "pictures", .localTime = [] { return std::string("t1"); }});
  UIPhotoShare* second = MakeView();
  EXPECT_TRUE(second->_buttonOpenFolder->sceneObject()->activeSelf());
  second->Set(std::make_shared<engine::Texture2D>("capture", 32, 18));
  second->_buttonOpenFolder->onClick.Invoke();
  // The address is that of the product's folder, not of the photo in it.
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "file://" + (dir_ / "pictures" / "mirel").string());
}

// Real taps on the drawn buttons: on a phone the share button hands the
// photo to the share sheet, on a desktop the folder button opens the folder.
TEST_F(PhotoShareTest, ATapOnTheShareOrFolderButtonReachesIt) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  engine::testing::UiTestInput input{frames};
  // Keeps the order the view needs: device, view, photo, then a frame, so that the buttons are
  // laid out before their centres are asked for.
  const auto show = [&](UIPhotoShare::Device device) {
    UIPhotoShare::SetDevice(std::move(device));
    UIPhotoShare* view = MakeViewUnder(canvas->transform());
    view->Set(std::make_shared<engine::Texture2D>("capture", 32, 18));
    frames.Step();
    return view;
  };
  sdk::share::ShareSheet sheet;
  UIPhotoShare* phone = show({.platform = PhotoFile::Platform::Phone, .shareSheet = &sheet, .dataFolder = dir_ / "data",
                              .picturesFolder = {}, .localTime = {}});
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(phone->_buttonImageShareFacebook->sceneObject())));
  frames.Step();
  EXPECT_EQ(sheet.LastFile(), phone->ImagePath());
  // Both views sit on the same canvas, so the phone's has to be gone before the desktop's button
  // is tapped.
  engine::Object::DestroyImmediate(phone->sceneObject());

  UIPhotoShare* desktop = show({.platform = PhotoFile::Platform::Desktop, .dataFolder = dir_ / "data",
                                .picturesFolder = dir_ / "pictures", .localTime = [] { return std::string("t2"); }});
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(desktop->_buttonOpenFolder->sceneObject())));
  EXPECT_EQ(sdk::webview::ExternalBrowser::LastOpened(), "file://" + (dir_ / "pictures" / "mirel").string());
}

// The first share has to make the album and the second has to find it: one album stays, and its
// photos grow from one to two.
TEST_F(PhotoShareTest, TheUploadMakesTheAlbumOnceAndSharesALinkToThePhoto) {
  const fs::path photo = Photo();
  EXPECT_EQ(Share(photo), true);
  ASSERT_EQ(facebook_->script.albums.count("mirel"), 1u);
  const std::string album = facebook_->script.albums.at("mirel");
  ASSERT_EQ(facebook_->Photos().at(album).size(), 1u);
  // The link must carry the id of the photo just uploaded, which ties the last step to the one
  // before it.
  EXPECT_EQ(facebook_->LastSharedLink(),
            "https://www.facebook.com/photo.php?fbid=" + facebook_->Photos().at(album).front());
  EXPECT_EQ(Share(photo), true);  // the album is found, not made again
  EXPECT_EQ(facebook_->script.albums.size(), 1u);
  EXPECT_EQ(facebook_->Photos().at(album).size(), 2u);
}

// Moves the failure one step further along the chain each time, changing only the scripted answer
// for that step and leaving the earlier ones in order.
TEST_F(PhotoShareTest, EachFailingStepEndsTheFlowWithFalse) {
  const fs::path photo = Photo();
  // This first call also initialises the SDK, so the later shares start from an initialised one.
  EXPECT_EQ(Share(dir_ / "missing.png"), false);  // bad path, right after the initialisation

  facebook_->script.readGranted = {"public_profile"};  // the photos permission refused
  EXPECT_EQ(Share(photo), false);
  // The count is taken after the refused login, so the next share shows that an existing login is
  // not asked for its permissions again.
  const int dialogs = facebook_->LoginDialogs();
  EXPECT_EQ(Share(photo), false);  // logged in already: no new login
  EXPECT_EQ(facebook_->LoginDialogs(), dialogs);

  // Without logging out, the next share would keep the old session and stop again at the refused
  // photo permission.
  facebook_->LogOut();
  facebook_->script.readGranted = {"public_profile", "user_photos"};
  // Contains "OAuthException", so the upload step reports a missing permission and not a general
  // failure.
  facebook_->script.uploadError = "(#200) OAuthException: requires upload permission";
  // Created only now, so it captures this one share; the token and user id checks below rely on
  // the same log.
  engine::testing::LogCapture log;
  EXPECT_EQ(Share(photo), false);
  EXPECT_TRUE(log.Contains("the upload permission is missing"));
  EXPECT_FALSE(log.Contains(facebook_->CurrentAccessToken()->TokenString));
  EXPECT_FALSE(log.Contains(facebook_->script.userId));

  // The upload has to succeed again, or the chain would not reach the link share that is meant to
  // fail.
  facebook_->script.uploadError.clear();
  facebook_->script.shareError = "dialog failed";
  EXPECT_EQ(Share(photo), false);
}

// On the view manager's canvas: the photo is framed at 70% of the canvas's
// width and height, whatever the picture's own size.
class PhotoShareFrameTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // Comes after the base set-up and before a test asks for the view manager, which has to exist
    // by then.
    Pack();
    dir_ = engine::Paths::TempDir() / "photo-frame";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    UITestBed::TearDown();
    fs::remove_all(dir_);
  }
  fs::path dir_;
  RecordingPlatform sounds_;
  ScopedFace<PlatformFace> soundsFace_{&sounds_};
};

TEST_F(PhotoShareFrameTest, ThePhotoIsFramedAtSeventyPercentOfTheCanvas) {
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  frames.Step();
  engine::Canvas* canvas = Core::UI::Manager::Canvas();
  ASSERT_NE(canvas, nullptr);
  // The canvas hands out its transform as the base type, and the size is only known to the
  // rectangle type.
  auto* frame = dynamic_cast<engine::RectTransform*>(canvas->transform());
  ASSERT_NE(frame, nullptr);
  UIPhotoShare::SetDevice({.platform = PhotoFile::Platform::Phone, .dataFolder = dir_, .picturesFolder = {}, .localTime = {}});
  UIPhotoShare* view = MakeViewUnder(canvas->transform());
  view->Set(std::make_shared<engine::Texture2D>("capture", 32, 18));
  // The photo's size follows from the canvas, so layout gets two frames before it is measured.
  frames.Step(2);
  const engine::Rect photo = engine::RectTransform::Of(view->_imagePhoto->sceneObject())->rect();
  // Width and height are compared separately: a canvas of 1000 by 500 gives 700 by 350, although
  // the picture is 32 by 18. Half a unit is allowed for rounding.
  EXPECT_NEAR(photo.width, frame->rect().width * 0.7f, 0.5f);
  EXPECT_NEAR(photo.height, frame->rect().height * 0.7f, 0.5f);
  // The view goes before the test bed takes down the canvas it hangs on.
  engine::Object::DestroyImmediate(view->sceneObject());
}

}  // namespace
