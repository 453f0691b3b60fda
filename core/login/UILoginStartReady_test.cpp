/*
 * Tests the start-ready panel together with the dimension manager, feeding server answers straight
 * into the manager and replacing the text lookup with a double. SetUp builds a complete panel for
 * each test. The tests then set account types, supply dimension lists or press buttons, and read
 * the outcome from the panel's texts, its objects and the number of dimension requests.
 */
#include "core/login/UILoginStartReady.h"

#include "core/MirelDimensionManager.h"
#include "core/login/testing/LoginTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connector/records/movement.pb.h"
#include "services/testing/RecordingStrings.h"

namespace logintest {
namespace {

class StartReadyTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>("Panel");
    // Kept inactive until all parts are set, because Awake and Start read them: on an active
    // object Awake would find no labels to fill.
    o->SetActive(false);
    panel = o->AddComponent<UILoginStartReady>();
    panel->_selectedServerText = Child<engine::Text>("Server");
    panel->_selectedServerBtnTitleText = Child<engine::Text>("ServerTitle");
    panel->_changeSocialBtnTitleText = Child<engine::Text>("SocialTitle");
    // This button and the start button begin hidden, so a test can tell that the arriving
    // dimension is what shows them.
    panel->_changeServerBtn = Child<engine::Button>("ServerButton", false);
    panel->_changeSocialBtn = Child<engine::Button>("SocialButton");
    panel->_startButton = Child<engine::Button>("StartButton", false);
    panel->loginedGoogleIcon = Child<engine::Image>("Google");
    panel->loginedAppleIcon = Child<engine::Image>("Apple");
    panel->loginedSteamIcon = Child<engine::Image>("Steam");
    panel->loginedPlayGamesIcon = Child<engine::Image>("PlayGames");
    panel->loginedGameCenterIcon = Child<engine::Image>("GameCenter");
    // The order matters: OneAccountMarkByType picks its expected icon by position, from 0 for
    // Google to 4 for Game Center.
    icons = {panel->loginedGoogleIcon, panel->loginedAppleIcon, panel->loginedSteamIcon, panel->loginedPlayGamesIcon,
             panel->loginedGameCenterIcon};
    o->SetActive(true);
    // One frame lets Start run and bind the buttons; without it the presses in the tests would
    // reach no listener.
    frames.Step();
  }
  template <class T>
  T* Child(const std::string& name, bool active = true) {
    engine::SceneObject* c = engine::SceneObject::CreateWith<engine::RectTransform>(name, panel->sceneObject()->transform());
    c->SetActive(active);
    return c->AddComponent<T>();
  }
  // Builds a dimension answer from pairs of key and title. All entries get the same status, so
  // they differ by key and title alone.
  static KVNF::sc_dimension_info_res Answer(std::initializer_list<std::pair<int, const char*>> dimensions) {
    KVNF::sc_dimension_info_res res;
    for (const auto& [key, title] : dimensions) {
      KVNF::DimensionInfo* info = res.add_dimension_info();
      info->set_key(key);
      info->set_status(2);
      info->mutable_title()->set_context(title);
    }
    return res;
  }
  std::vector<engine::Image*> ShownIcons() const {
    std::vector<engine::Image*> out;
    for (engine::Image* i : icons) {
      if (i->sceneObject()->activeSelf()) out.push_back(i);
    }
    return out;
  }

  UILoginStartReady* panel = nullptr;
  std::vector<engine::Image*> icons;
  // Declared before the scoped face that points to it: members are destroyed in reverse order, so
  // the face goes first and never outlives its double.
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(StartReadyTest, LabelsComeFromTheirKeys) {
  // The expected texts contain the keys themselves, so a label filled from the wrong key fails
  // here.
  EXPECT_EQ(panel->_selectedServerBtnTitleText->text(), "W!comn_server");
  EXPECT_EQ(panel->_changeSocialBtnTitleText->text(), "W!comn_account");
}

TEST_F(StartReadyTest, OneAccountMarkByType) {
  struct Case {
    SOCIAL_LOGIN_TYPE type;
    int icon;  // index into icons, -1 for none
  };
  // All cases run on the same panel, so each one also checks that the mark before it went off.
  // FACEBOOK follows GAMECENTER and must clear its mark, not merely show none of its own.
  for (const Case& c : {Case{SOCIAL_LOGIN_TYPE::GOOGLE, 0}, Case{SOCIAL_LOGIN_TYPE::APPLE, 1},
                        Case{SOCIAL_LOGIN_TYPE::STEAM, 2}, Case{SOCIAL_LOGIN_TYPE::PLAYGAMES, 3},
                        Case{SOCIAL_LOGIN_TYPE::GAMECENTER, 4}, Case{SOCIAL_LOGIN_TYPE::FACEBOOK, -1},
                        Case{SOCIAL_LOGIN_TYPE::NONE, -1}}) {
    panel->SetSocialLoginedType(c.type);
    const auto shown = ShownIcons();
    if (c.icon < 0) {
      EXPECT_TRUE(shown.empty()) << static_cast<int>(c.type);
    } else {
      // Must stop the test on failure, since the next line reads the first element.
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0], icons[static_cast<std::size_t>(c.icon)]);
    }
  }
}

TEST_F(StartReadyTest, WithoutAListTheDimensionIsAskedForThenShownInOrder) {
  panel->SetSocialLoginedType(SOCIAL_LOGIN_TYPE::GOOGLE);
  // The list is not loaded yet, so the panel's context sends one request and leaves the start
  // button hidden until the answer.
  EXPECT_EQ(DimensionRequests(), 1);
  EXPECT_FALSE(panel->_startButton->sceneObject()->activeSelf());
  MirelDimensionManager* manager = MirelDimensionManager::MakeInstance();
  // No answer yet: nothing changes. An answer shows the first of the
  // ordered list and the buttons.
  manager->On_sc_dimension_info_res(Answer({{3, "Third"}, {5, "Fifth"}}));
  EXPECT_FALSE(panel->SelectedServerText().empty());
  // The callback orders the list before showing it, which puts a recommended dimension in front.
  // The test does not fix which of the two that is, so the panel's text is compared with the title
  // at the front.
  EXPECT_TRUE(manager->lstDimensionData.front().recommandData.isRecommnaded);
  EXPECT_EQ(panel->SelectedServerText(), manager->lstDimensionData.front().title);
  EXPECT_TRUE(panel->_startButton->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->_changeServerBtn->sceneObject()->activeSelf());
}

TEST_F(StartReadyTest, ALoadedListIsUsedAsItIsAndTheManualChoiceWins) {
  MirelDimensionManager* manager = MirelDimensionManager::MakeInstance();
  manager->On_sc_dimension_info_res(Answer({{3, "Third"}, {5, "Fifth"}, {7, "Seventh"}}));
  // Key 5 is the last login and key 7 the manual choice, and neither is first in the list. The
  // panel must show "Seventh" while both are set, and "Fifth" once the manual key is back to 0.
  manager->SetLastLoginDimensionKeyByServer(5);
  manager->SetManualSelectedDimensionKey(7);
  panel->SetSocialLoginedType(SOCIAL_LOGIN_TYPE::FACEBOOK);
  EXPECT_EQ(DimensionRequests(), 0);
  // A loaded list is shown without being ordered again, so its first entry carries no
  // recommendation.
  EXPECT_FALSE(manager->lstDimensionData.front().recommandData.isRecommnaded);
  EXPECT_EQ(panel->SelectedServerText(), "Seventh");
  manager->SetManualSelectedDimensionKey(0);
  panel->SetSocialLoginedType(SOCIAL_LOGIN_TYPE::FACEBOOK);
  EXPECT_EQ(panel->SelectedServerText(), "Fifth");
}

TEST_F(StartReadyTest, ButtonsAnnounceTheirPressesToTheirObservers) {
  panel->SetActiveButton(true);
  // These presses come before any observer is added. They must pass quietly and not be delivered
  // later, which is why the counts below are 1 and not 2.
  panel->_startButton->onClick.Invoke();
  panel->_changeServerBtn->onClick.Invoke();
  int starts = 0, servers = 0, socials = 0;
  panel->StartPressed.Add([&] { ++starts; });
  panel->ChangeServerPressed.Add([&] { ++servers; });
  panel->ChangeSocialPressed.Add([&] { ++socials; });
  panel->_startButton->onClick.Invoke();
  panel->_changeServerBtn->onClick.Invoke();
  panel->_changeSocialBtn->onClick.Invoke();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(servers, 1);
  EXPECT_EQ(socials, 1);
  panel->SetButtonInteracion(false);
  EXPECT_FALSE(panel->_startButton->interactable());
  EXPECT_FALSE(panel->_changeServerBtn->interactable());
  // The account button is not part of the lock, so the player can still change the account while
  // the other two are disabled.
  EXPECT_TRUE(panel->_changeSocialBtn->interactable());
}

}  // namespace
}  // namespace logintest
