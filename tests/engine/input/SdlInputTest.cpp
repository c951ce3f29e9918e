/*
 * Feeds hand-built SDL events to an SdlInput and checks what it writes into an Input: pointer,
 * touch count, tilt, pressed keys and text events. The builders start from a zeroed event and fill
 * in the fields a test needs, and the fixture's Feed hands the result to Handle along with the
 * Input. Both objects keep state between events, so the order of the Feed calls is part of a test,
 * and BeginFrame ends what lasts for a single frame, such as a press. Table-driven tests make a
 * new pair of objects for each row.
 */
#include "engine/input/SdlInput.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Motion and button data live in different members of the SDL_Event union, so the position must go
// into the one that matches the type. Any type other than motion is filled in as a left button
// event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, not as points: 0.5, 0.5 on the 200 by 100
// output is pixel (100, 50).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // 200 by 100 pixels with 2 pixels to a window point, so a mouse at (10, 20) is expected at
    // pixel (20, 40).
    void SetUp() override { sdl_.SetOutput({200, 100}, {2, 2}); }
    void Feed(const SDL_Event& e) { sdl_.Handle(e, input_); }

    SdlInput sdl_;
    Input input_;
};

TEST_F(SdlInputTest, MouseDrivesThePointerInOutputPixels) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    EXPECT_TRUE(input_.Pointer().pressed);
    EXPECT_TRUE(input_.Pointer().held);
    EXPECT_EQ(input_.Pointer().position, Vec2(20, 40));

    input_.BeginFrame();
    Feed(Mouse(SDL_MOUSEMOTION, 30, 5));
    EXPECT_FALSE(input_.Pointer().pressed);
    EXPECT_EQ(input_.Pointer().position, Vec2(60, 10));

    Feed(Mouse(SDL_MOUSEBUTTONUP, 31, 6));
    EXPECT_TRUE(input_.Pointer().released);
    EXPECT_FALSE(input_.Pointer().held);
    EXPECT_EQ(input_.TouchCount(), 0);
}

TEST_F(SdlInputTest, TheFirstFingerIsThePointerAndMadeUpMouseEventsAreIgnored) {
    Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
    EXPECT_TRUE(input_.Pointer().pressed);
    // Had the copied mouse event been used, the pointer would be at (2, 2).
    EXPECT_EQ(input_.Pointer().position, Vec2(100, 50));
    EXPECT_EQ(input_.TouchCount(), 1);

    input_.BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));     // a second finger is counted, not followed
    Feed(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.75f));
    EXPECT_FALSE(input_.Pointer().pressed);
    EXPECT_EQ(input_.TouchCount(), 2);
    EXPECT_EQ(input_.Pointer().position, Vec2(50, 75));

    Feed(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    // Lifting finger 8 must not release the pointer, which still belongs to finger 7.
    EXPECT_TRUE(input_.Pointer().held);
    Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.75f));
    EXPECT_TRUE(input_.Pointer().released);
    EXPECT_FALSE(input_.Pointer().held);
    EXPECT_EQ(input_.TouchCount(), 0);
}

TEST_F(SdlInputTest, ArrowKeysTiltByOneG) {
    struct Case {
        std::vector<SDL_Keycode> held;
        Vec2 tilt;
    };
    // Right and down together make (1, -1), which is longer than 1 g; scaled back to length 1,
    // each part is about 0.707.
    const float d = 1 / std::sqrt(2.0f);
    const Case cases[] = {
        {{}, {0, 0}},
        {{SDLK_LEFT}, {-1, 0}},
        {{SDLK_UP}, {0, 1}},
        {{SDLK_RIGHT, SDLK_DOWN}, {d, -d}},
        {{SDLK_LEFT, SDLK_RIGHT}, {0, 0}},
    };
    for (const Case& c : cases) {
        // No key is released within a row, so a shared SdlInput would carry held keys into the
        // next one.
        SdlInput sdl;
        Input input;
        for (SDL_Keycode k : c.held) sdl.Handle(Key(SDL_KEYDOWN, k), input);
        EXPECT_NEAR(input.Acceleration().x, c.tilt.x, 1e-5f);
        EXPECT_NEAR(input.Acceleration().y, c.tilt.y, 1e-5f);
    }

    Feed(Key(SDL_KEYDOWN, SDLK_RIGHT));
    Feed(Key(SDL_KEYUP, SDLK_RIGHT));
    EXPECT_EQ(input_.Acceleration(), Vec2(0, 0));
    Feed(Key(SDL_KEYDOWN, SDLK_UP));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The up arrow is still down here. Its release may go to another window, so losing focus has
    // to level the tilt or it would stick.
    Feed(focus);
    EXPECT_EQ(input_.Acceleration(), Vec2(0, 0));
}

// Axis values run from -32768 to 32767, and SDL counts up on a stick as negative.
SDL_Event Stick(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// The output is 200 pixels wide: 50 of sideways drag tilt 1 g.
TEST_F(SdlInputTest, AMouseDragTiltsSidewaysFromWhereTheButtonWentDown) {
    struct Case {
        int toX;  // window points; 2 pixels each
        float tilt;
    };
    // The press is at 40. Going to 50 is 10 points or 20 pixels, and 20 / 50 is 0.4 g; 65 is 50
    // pixels, exactly 1 g; 0 is 80 pixels, held to -1.
    const Case cases[] = {{40, 0}, {50, 0.4f}, {30, -0.4f}, {65, 1}, {0, -1}};
    for (const Case& c : cases) {
        SdlInput sdl;
        sdl.SetOutput({200, 100}, {2, 2});
        Input input;
        sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 40, 20), input);
        // The drag also goes 25 points down, a full 50 pixels, to show that vertical movement adds
        // no tilt.
        sdl.Handle(Mouse(SDL_MOUSEMOTION, c.toX, 45), input);
        EXPECT_NEAR(input.Acceleration().x, c.tilt, 1e-5f) << "to " << c.toX;
        EXPECT_EQ(input.Acceleration().y, 0) << "only sideways";
    }

    Feed(Mouse(SDL_MOUSEMOTION, 80, 20));  // moving without the button tilts nothing
    EXPECT_EQ(input_.Acceleration(), Vec2(0, 0));
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 40, 20));
    Feed(Mouse(SDL_MOUSEMOTION, 50, 20));
    Feed(Key(SDL_KEYDOWN, SDLK_RIGHT));
    EXPECT_NEAR(input_.Acceleration().x, 1, 1e-5f) << "a drag and an arrow add up to 1 g at most";
    Feed(Key(SDL_KEYUP, SDLK_RIGHT));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 50, 20));
    EXPECT_EQ(input_.Acceleration(), Vec2(0, 0)) << "letting go levels";

    Feed(Finger(SDL_FINGERDOWN, 3, 0.1f, 0.5f));
    Feed(Finger(SDL_FINGERMOTION, 3, 0.9f, 0.5f));
    EXPECT_EQ(input_.Acceleration(), Vec2(0, 0)) << "a finger drags, a phone tilts for itself";
}

TEST_F(SdlInputTest, AControllersLeftStickTiltsAsFarAsItLeans) {
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTX, 16384));
    EXPECT_NEAR(input_.Acceleration().x, 0.5f, 1e-3f);
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, -32768));
    // The x axis still leans 0.5, so the raw tilt is (0.5, 1) with length sqrt(1.25), and y is
    // scaled to about 0.894.
    EXPECT_NEAR(input_.Acceleration().y, 1 / std::sqrt(1.25f), 1e-3f) << "pushed up tilts up, held to 1 g";
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, 0));
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTX, 3000));
    EXPECT_EQ(input_.Acceleration(), Vec2(0, 0)) << "a stick near its middle is centred";
    Feed(Stick(SDL_CONTROLLER_AXIS_RIGHTX, 32767));
    EXPECT_EQ(input_.Acceleration(), Vec2(0, 0)) << "the right stick is not tilt";
}

TEST_F(SdlInputTest, LetterKeysArePressedOncePerPress) {
    Feed(Key(SDL_KEYDOWN, SDLK_k));
    EXPECT_TRUE(input_.KeyPressed('k'));
    EXPECT_FALSE(input_.KeyPressed('j'));
    input_.BeginFrame();
    SDL_Event held = Key(SDL_KEYDOWN, SDLK_k);
    // SDL sets repeat on the key-down events that a held key goes on sending.
    held.key.repeat = 1;
    Feed(held);
    Feed(Key(SDL_KEYDOWN, SDLK_LEFT));
    EXPECT_FALSE(input_.KeyPressed('k')) << "a key held down repeats, it is not pressed again";
}

TEST_F(SdlInputTest, TypingAndEditingKeysBecomeTextEventsInOrder) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The two escaped bytes are one UTF-8 letter. A hex escape takes in all hex digits after it,
    // so a letter from a to f in place of the u would change the byte.
    SDL_strlcpy(typed.text.text, "mi\xc3\xa8u", sizeof typed.text.text);
    Feed(typed);
    Feed(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    Feed(Key(SDL_KEYUP, SDLK_BACKSPACE));  // a release is no second press
    Feed(Key(SDL_KEYDOWN, SDLK_v));        // plain v arrives as text, not as a paste
    SDL_Event paste = Key(SDL_KEYDOWN, SDLK_v);
    paste.key.keysym.mod = KMOD_LCTRL;
    Feed(paste);
    Feed(Key(SDL_KEYDOWN, SDLK_RETURN));

    const auto& events = input_.TextEvents();
    // Six events go in and four come out: the key release and the plain v add nothing. The assert
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].text, "mi\xc3\xa8u");
    EXPECT_TRUE(events[1].IsKey());
    EXPECT_EQ(events[1].key, TextKey::Backspace);
    EXPECT_EQ(events[2].key, TextKey::Paste);
    EXPECT_EQ(events[3].key, TextKey::Submit);

    input_.BeginFrame();
    EXPECT_TRUE(input_.TextEvents().empty());
}

}  // namespace
}  // namespace engine
