/*
 * Puts SDL events into the queue by hand and checks how the window turns them into touches, pauses
 * and a quit. Each send pushes one event, lets the window pass it on to the app and runs frames,
 * so its effect can be read right after the call.
 */
#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/window/Window.h"
#include "support/AppTest.h"
#include "support/ScopedVariable.h"

namespace quillory {
namespace {

/// Events that no virtual display can send, put straight into the window's queue.
class WindowEventsTest : public AppTest {
 protected:
  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    window.TellEvents(TheApp());
    Frames();
  }
  void SendChange(Uint8 change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
  // SDL gives finger positions as fractions of the window, measured from the top left.
  void SendFinger(Uint32 type, SDL_FingerID id, Vec2 at) {
    Send({.tfinger = {.type = type, .fingerId = id, .x = at.x, .y = at.y}});
  }

  // Must come before the window, which needs the driver chosen when it opens.
  ScopedVariable driver{"SDL_VIDEODRIVER", "offscreen"};
  Window window{{.title = "Test", .size = {800, 400}}};
};

TEST_F(WindowEventsTest, TouchesBecomeFingersOfTheirOwnInPixelsFromTheBottomLeft) {
  // These ids need more than 32 bits; cut to 32, both would be 0 and the two fingers would become
  // one. At 800 x 400, (0.25, 0.25) from the top left is (200, 300) from the bottom left.
  SendFinger(SDL_FINGERDOWN, 1LL << 40, {0.25f, 0.25f});
  SendFinger(SDL_FINGERDOWN, 1LL << 41, {0.5f, 1});
  SendFinger(SDL_FINGERUP, 1LL << 40, {0.25f, 0.25f});
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(200, 300));
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  // The lifted finger was still listed as ended after its own event, and is gone after this one.
  SendFinger(SDL_FINGERMOTION, 1LL << 41, {0.75f, 1});
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(200, 0));
}

TEST_F(WindowEventsTest, MinimisingPausesRestoringResumesAndClosingQuits) {
  SendChange(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(TheApp().IsPaused());
  SendChange(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(TheApp().IsPaused());
  Send({.type = SDL_QUIT});
  EXPECT_TRUE(TheApp().IsQuitting());
}

}  // namespace
}  // namespace quillory
