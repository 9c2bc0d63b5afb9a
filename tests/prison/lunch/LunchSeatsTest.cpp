/*
 * Checks that the hall hands out each seat once until it is reset. The seats are drawn at random,
 * so the tests look only at whether a seat was given and whether it was given before, never at
 * which one it was.
 */
#include <set>

#include "prison/lunch/LunchSitPos.h"
#include "prison/lunch/LunchSitPosManager.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class LunchSeatsTest : public AppTest {
 public:
  // Builds a hall with any number of seats, none included. They stand one unit apart along x, so
  // the x in a failure message is also the seat's index.
  LunchSitPosManager& Hall(int seats) {
    return Build([seats](SceneObject& top) {
             auto& hall = top.Add<LunchSitPosManager>();
             for (int i = 0; i < seats; ++i) {
               auto& seat = top.AddChild("Seat", {float(i), 0, 0}).Add<LunchSitPos>();
               seat.posIndex = i;
               seat.sitPos = seat.transform;
               hall.allLunchSitPositions.push_back(seat);
             }
           })
        .Get<LunchSitPosManager>();
  }
};

TEST_F(LunchSeatsTest, EachOfSixInmatesGetsASeatOfHisOwnAndASeventhNone) {
  LunchSitPosManager& hall = Hall(6);
  std::set<const Transform*> taken;
  for (int i = 0; i < 6; ++i) {
    const Ref<Transform> seat = hall.GetRandomFreeSeat();
    ASSERT_TRUE(seat) << i;
    // The set refuses a seat it already holds, so `second` is false when a seat is given twice.
    EXPECT_TRUE(taken.insert(seat.Get()).second) << "seat " << seat->Position().x << " twice";
  }
  // With all six taken the result is an empty reference, not a seat shared by two.
  EXPECT_FALSE(hall.GetRandomFreeSeat());
  hall.ResetAllSeats();
  EXPECT_TRUE(hall.GetRandomFreeSeat()) << "free again for the next lunch";
}

TEST_F(LunchSeatsTest, AHallWithoutSeatsHasNoneToGive) { EXPECT_FALSE(Hall(0).GetRandomFreeSeat()); }

}  // namespace
}  // namespace quillory
