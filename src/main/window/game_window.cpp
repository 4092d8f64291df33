/*
 * Feeds SDL's events to the game and shows its frames, one world frame for each pass of the loop
 * in Run. Handle sorts the events: mouse and fingers both become touches in screen pixels with y
 * pointing up, while keys go to text editing, to the game or to the window itself. The Host of the
 * game's world is the shared state: the loop writes the screen size to it and reads back requests
 * to quit, to go full screen or to keep the screen awake. Each pass ends by sleeping until the
 * next frame is due.
 */
#include "main/window/game_window.h"

#include <SDL.h>

#include <thread>

#include "engine/render/assets.h"

namespace strivix {

using namespace engine;

namespace {

constexpr int kMouseFinger = 0;
// Real fingers get the ids 1 to 900, which keeps them apart from the mouse's 0.
constexpr int kRealFingerIds = 900;
constexpr int kIconPixels = 128;

// Keys that edit text without producing any. Typed characters arrive separately, as SDL_TEXTINPUT.
std::optional<TextEdit::Kind> EditingKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return TextEdit::Kind::Backspace;
        case SDLK_DELETE: return TextEdit::Kind::Delete;
        case SDLK_LEFT: return TextEdit::Kind::Left;
        case SDLK_RIGHT: return TextEdit::Kind::Right;
        case SDLK_HOME: return TextEdit::Kind::Home;
        case SDLK_END: return TextEdit::Kind::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return TextEdit::Kind::Submit;
        default: return std::nullopt;
    }
}

// A picture that is missing or cannot be decoded just leaves the window without this icon.
void ShowIcon(Display& display) {
    const auto picture = LoadPicture("brand/app_icon");
    if (!picture) return;
    if (const auto icon = Bitmap::Decode(picture->bytes, kIconPixels, kIconPixels)) display.SetIcon(*icon);
}

}  // namespace

GameWindow::GameWindow(Display& display, RunningGame& game)
    : display_(display), game_(game), host_(game.GetWorld().host) {
    // Each press is one finger: neither device may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window to the front count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    ShowIcon(display);
}

void GameWindow::Run() {
    game_.GetWorld().onDraw.Add([] { DrawFrame(); });
    while (!host_.quitRequested) {
        // Empties the whole queue first, so that the coming frame sees all input up to now.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
        // Read anew on each pass, since the window can change size at any time.
        host_.screenSize = Vec2(display_.Width(), display_.Height());
        game_.GetWorld().RunFrame();
        display_.Present();
        // Follows the frame, in which the game may have begun or ended a text entry.
        FollowTextEntry();
        host_.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        // The exchange clears the request as it reads it, so each one is carried out once.
        if (const auto size = std::exchange(host_.requestedFullScreenSize, {})) display_.EnterFullScreen(*size);
        WaitForNextFrame();
    }
    game_.SetFocus(false);  // As on a phone, leaving is when reminders are scheduled.
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: host_.quitRequested = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game_.SetFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game_.SetFocus(true);
            break;
        case SDL_FINGERDOWN: HandleFinger(event.tfinger, TouchPhase::Began); break;
        case SDL_FINGERMOTION: HandleFinger(event.tfinger, TouchPhase::Moved); break;
        case SDL_FINGERUP: HandleFinger(event.tfinger, TouchPhase::Ended); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::Get().FeedText({TextEdit::Kind::Insert, event.text.text}); break;
        default: HandleMouse(event); break;
    }
}

// Only the left button acts as a finger. Motion without it is dropped, because a touch has no
// hovering.
void GameWindow::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        Input::Get().FeedWheel(event.wheel.preciseY, MouseToScreen(event.wheel.mouseX, event.wheel.mouseY));
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
        FeedMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        FeedMouse(TouchPhase::Began, event.button.x, event.button.y);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        FeedMouse(TouchPhase::Ended, event.button.x, event.button.y);
    }
}

void GameWindow::FeedMouse(TouchPhase phase, int x, int y) {
    Input::Get().FeedTouch(kMouseFinger, phase, MouseToScreen(x, y));
}

// Scales window units to pixels and turns y upwards. At 2 pixels per unit on a screen 1440 high,
// (100, 50) becomes (200, 1340).
Vec2 GameWindow::MouseToScreen(int x, int y) const {
    const Vec2 fromTop = Vec2(x, y) * display_.PixelsPerWindowUnit();
    return {fromTop.x, host_.screenSize.y - fromTop.y};
}

void GameWindow::HandleFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // The unsigned cast keeps the remainder from going negative. Finger 1805 gives 1805 % 900 = 5
    // and so id 6.
    const int id = kMouseFinger + 1 + static_cast<int>(static_cast<uint64_t>(finger.fingerId) % kRealFingerIds);
    // SDL gives finger positions as shares of the window from its top left, hence the flip and the
    // scaling.
    Input::Get().FeedTouch(id, phase, Vec2(finger.x, 1 - finger.y) * host_.screenSize);
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    // Stands before the test for repeats, so that holding Backspace goes on deleting.
    if (const auto edit = EditingKey(key.keysym.sym); edit && down && Input::Get().WantsText()) {
        Input::Get().FeedText({*edit});
    }
    if (key.repeat != 0) return;
    // F11 belongs to the window, so the game is told of neither its press nor its release.
    if (key.keysym.sym != SDLK_F11) return RunningGame::SetKey(SDL_GetKeyName(key.keysym.sym), down);
    if (down) display_.ToggleFullScreen();
}

void GameWindow::FollowTextEntry() {
    const bool wanted = Input::Get().WantsText();
    // Compares with SDL's own state, so that starting and stopping happen only on a change.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void GameWindow::WaitForNextFrame() {
    // A rate below 1 counts as 1, which avoids a division by zero.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(host_.targetFrameRate, 1);
    // Deadlines follow each other by one period, so small delays do not add up. At 60 frames a
    // second, a deadline of 100 ms leads to 116.7 ms; if it is already 130 ms, the count restarts
    // from there and no burst of frames makes up the loss.
    nextFrame_ = std::max(nextFrame_ + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace strivix
