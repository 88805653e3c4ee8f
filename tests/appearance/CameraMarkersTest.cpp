// The player rig's cameras: the head camera that hangs on the head bone once the avatar is built,
// and the camera markers with the main camera's glide to them.
#include <gtest/gtest.h>

#include "appearance/CameraToHead.h"
#include "appearance/SetCamPos.h"
#include "hub/HubFixture.h"
#include "platform/avatar/Avatar.h"
#include "platform/media/Animator.h"
#include "platform/media/OrbitCamera.h"
#include "platform/media/VirtualCamera.h"

using platform::GameObject;

namespace torvaline {

namespace {

class CameraMarkersTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    StoreRecord(0);
    EnterHub();
  }
  SetCamPos& Markers() { return *hub().setCamPos; }
  GameObject& MainCamera() { return *Markers().MainCameraGO; }
  float AnimationSpeed() { return save().avatar->GetComponent<platform::Animator>()->GetFloat("Speed"); }
  bool Orbiting() { return MainCamera().GetComponent<platform::OrbitCamera>()->enabled(); }
};

TEST_F(CameraMarkersTest, TheHeadCameraHangsOnTheHeadBoneWithItsMarkersPose) {
  CameraToHead* head = hub().PlayerDCA->GetComponent<CameraToHead>();
  ASSERT_TRUE(head);
  GameObject* bone = save().avatar->FindBone("head");
  ASSERT_TRUE(bone);
  EXPECT_EQ(head->HeadCamera->Parent(), bone);
  EXPECT_NEAR((head->HeadCamera->localPosition - head->HeadCameraTransform->localPosition).Length(), 0, 1e-6);
  EXPECT_EQ(platform::Log::CountCaptured("Camera Parent is the head"), 1);

  // Without a "head" bone the camera stays where it is.
  GameObject* bare = engine().CreateObject("NoAvatar");
  CameraToHead* other = bare->AddComponent<CameraToHead>();
  GameObject* cam = bare->CreateChild("Cam");
  other->HeadCamera = cam;
  other->SetCameraToHead();
  EXPECT_EQ(cam->Parent(), bare);
}

TEST_F(CameraMarkersTest, AGlideOrbitsOnlyAtTheFullBodyMarkerAndTheLaterGlideWins) {
  ASSERT_EQ(Markers().MuscleCameraPositions.size(), static_cast<size_t>(kMuscleCount));
  GameObject* fullBody = hub().PlayerDCA->FindDeep(SetCamPos::kFullBodyMarker);
  ASSERT_TRUE(fullBody);
  GameObject* abs = Markers().MuscleMarker(0);
  GameObject* calf = Markers().MuscleMarker(9);
  EXPECT_FALSE(Markers().MuscleMarker(kMuscleCount)) << "no marker past the eleventh";

  // The glide moves the main camera itself: no shot of the hub may hold it meanwhile.
  for (platform::VirtualCamera* shot : engine().FindComponents<platform::VirtualCamera>()) shot->SetEnabled(false);
  Markers().SetCameraPostionTo(abs);
  EXPECT_FALSE(Orbiting());
  engine().Advance(0.02);
  EXPECT_FLOAT_EQ(AnimationSpeed(), SetCamPos::kFramedSpeed);
  engine().Advance(0.2);
  Markers().SetCameraPostionTo(calf);  // before the first glide ends
  engine().Advance(Markers().animTime + 0.05);
  EXPECT_NEAR((MainCamera().Position() - calf->Position()).Length(), 0, 1e-3);

  Markers().SetCameraPostionTo(fullBody);
  EXPECT_TRUE(Orbiting());
  engine().Advance(0.02);
  EXPECT_FLOAT_EQ(AnimationSpeed(), SetCamPos::kOrbitSpeed);
}

}  // namespace

}  // namespace torvaline
