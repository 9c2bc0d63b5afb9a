/*
 * Compares three build ids with one remote version code, each on a panel of its own.
 */
#include "services/update/BuidRuntimeInfo.h"
#include "services/update/UpdateOnRemoteCode.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class UpdateTest : public AppTest {};

TEST_F(UpdateTest, OnlyABuildOlderThanTheAskedVersionShowsThePanelAndStopsPlay) {
  ASSERT_TRUE(BuidRuntimeInfo::Instance());
  EXPECT_EQ(BuidRuntimeInfo::Instance()->Version, "1.0.0");
  struct Case {
    int buildId, remoteVersionCode;
    bool isShown;
  };
  for (const Case& each : {Case{41, 42, true}, Case{42, 42, false}, Case{43, 42, false}}) {
    // Names the build id in a failure, since the cases share their assertions.
    SCOPED_TRACE(each.buildId);
    // A case that shows the panel leaves the time scale at 0, which would make the next one fail.
    Time::SetScale(1);
    BuidRuntimeInfo::Instance()->BuildId = each.buildId;
    UpdateOnRemoteCode* check = nullptr;
    SceneObject& top = Build([&](SceneObject& root) {
      check = &root.Add<UpdateOnRemoteCode>();
      SceneObject& panel = root.AddChild("UpdatePanel");
      panel.SetActive(false);
      check->UpdatePanel = panel;
      check->RemoteVersionCode = each.remoteVersionCode;
    });
    check->UPdatepanelCheck();
    EXPECT_EQ(top.FindChild("UpdatePanel")->IsActive(), each.isShown);
    EXPECT_EQ(Time::Scale(), each.isShown ? 0 : 1);
    // The old panel goes, and a frame passes, before the next case builds another of the same
    // name.
    top.Destroy();
    Frames();
  }
}

}  // namespace
}  // namespace quillory
