// The progression aids of MirelTutorials that are not built yet: each
// answers as without its part.
#include "features/tutorials/MirelTutorials.h"

// No content is locked: the checker knows no rows, every condition is met.
bool MirelTutorials::IsOpenContents(int /*contentsType*/) { return false; }
void MirelTutorials::ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& /*keys*/) {}
void MirelTutorials::UpdateUnlcokedContentsList(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& /*list*/) {}
void MirelTutorials::ClearContentMapChecker() {}
void MirelTutorials::AddContentMapChangeOnce(std::function<void()> /*callback*/) {}  // no change ever comes
int MirelTutorials::GetContentsType(int /*contentsButtonType*/) { return 0; }
std::shared_ptr<GameContentsMapData> MirelTutorials::FindFirstContentsMapData(int /*contentsType*/) { return nullptr; }
std::shared_ptr<GameContentsMapData> MirelTutorials::FindFirstContentMapDataByContentType(
    const std::string& /*contentsType*/) {
  return nullptr;
}
bool MirelTutorials::IsOpenContentsMapData(const GameContentsMapData* /*row*/) { return false; }
bool MirelTutorials::IsOpenContentsByName(const std::string& /*contentsType*/) { return true; }
std::string MirelTutorials::GetOpeningConditionString(const GameContentsMapData* row) {
  return row ? std::string() : std::string("contentsData is NULL");
}
bool MirelTutorials::IsOpened(int /*contentsType*/) { return true; }
int MirelTutorials::AddContentsMapConditionListener(std::function<void()> /*listener*/) { return 0; }
void MirelTutorials::RemoveContentsMapConditionListener(int /*handle*/) {}

// No AI-mode keeper: the control actor runs no AI mode.
bool MirelTutorials::HasAIModeManager() { return false; }
void MirelTutorials::ClearAIMode() {}
void MirelTutorials::SetAIModeState(const KVNF::PCAIMode& /*state*/) {}
bool MirelTutorials::IsAIModeState(int state) { return state == TutorialsFace::AI_NONE; }
void MirelTutorials::SendAutoModeSetting(bool /*on*/) {}

// No offline reward node: nothing is shown.
void MirelTutorials::OfflineRewardSet(const KVNF::PCControlOfflineReward& /*reward*/) {}
void MirelTutorials::OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& /*items*/) {}
void MirelTutorials::OfflineRewardExecute() {}

// No directing view opens (handle 0: its close callback never runs).
int MirelTutorials::ShowDirectUI(const DirectingData& /*data*/, engine::SceneObject* /*parent*/) { return 0; }
void MirelTutorials::HideDirectUI(int /*handle*/) {}
void MirelTutorials::ChangeDarkPlay(std::string_view /*text*/) {}
