/*
 * Exercises the render back ends and the Platform helpers. The headless tests take their back end
 * from RenderFixture and check sizes, screenshots and events; the window test opens a real
 * WindowBackend on SDL's dummy driver and cleans up after itself. Input is imitated by pushing SDL
 * events, which PollEvents turns into back end state and calls to subscribers, so the tests
 * compare the two at chosen moments.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/app/Platform.h"
#include "platform/app/WindowBackend.h"
#include "platform/base/Log.h"
#include "platform/render/RenderSystem.h"

using namespace engine;
using render_test::ColorNear;
using render_test::DataPath;
using render_test::RenderFixture;

namespace {

// SDL sends all window changes under one type and puts the actual kind in window.event, so both
// must be set.
SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}

SDL_Event OfType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class BackendHeadless : public RenderFixture {};

TEST_F(BackendHeadless, SizesReachTheScreenAndResizeIsTold) {
    EXPECT_TRUE(backend->isHeadless());
    EXPECT_NE(backend->renderer(), nullptr);
    EXPECT_EQ(RenderSystem::Get().renderer(), backend->renderer());
    EXPECT_EQ(backend->drawableSize(), (PixelSize{WIDTH, HEIGHT}));
    EXPECT_EQ(backend->windowSize(), (PixelSize{WIDTH, HEIGHT}));
    EXPECT_EQ(Screen::width(), WIDTH);
    EXPECT_EQ(Screen::height(), HEIGHT);

    // Only the drawable size is recorded; the listener's second argument is not needed here.
    std::vector<PixelSize> told;
    backend->onResized.Subscribe([&](PixelSize drawable, PixelSize) { told.push_back(drawable); });
    // Returns true for the repeated size as well: nothing to do counts as success, and only the
    // notification is left out.
    ASSERT_TRUE(backend->Resize(1280, 720));
    ASSERT_TRUE(backend->Resize(1280, 720));  // unchanged: nothing to tell
    EXPECT_EQ(told, (std::vector<PixelSize>{{1280, 720}}));
    EXPECT_EQ(Screen::width(), 1280);

    LogCapture log;
    // A refused size is logged once and changes nothing, so the drawable keeps the last good size.
    EXPECT_FALSE(backend->Resize(0, 720));
    EXPECT_EQ(log.Count("[HeadlessBackend]"), 1u);
    EXPECT_EQ(backend->drawableSize(), (PixelSize{1280, 720}));
}

TEST_F(BackendHeadless, AnUnusableSizeIsLoggedAndReplaced) {
    LogCapture log;
    // The whole size is replaced, not just the bad width: the height of 100 was usable and still
    // becomes 720.
    auto other = Backend::Create({.headless = true, .width = -5, .height = 100});
    ASSERT_TRUE(other);
    EXPECT_TRUE(log.Contains("-5x100"));
    EXPECT_EQ(other->drawableSize(), (PixelSize{1280, 720}));
}

TEST_F(BackendHeadless, ScreenshotIsThePngOfTheDrawnFrame) {
    MakeCamera(1.0f, {}, {0.0f, 0.0f, 1.0f});
    // White art multiplied by the tint gives exactly the tint, so the drawn pixels must be pure
    // red on the blue background.
    MakeSprite("Badge", Sprite::Load(DataPath("white.svg")))->color = {1.0f, 0.0f, 0.0f};
    Frame();
    const std::string path = (std::filesystem::temp_directory_path() / "kelvaro_render_shot.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, WIDTH);
    EXPECT_EQ(shot->h, HEIGHT);
    // A loaded PNG may come in various pixel layouts. Converting to 32 bits lets the lambda read
    // each pixel as one Uint32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto pixel = [&](int x, int y) {
        SDL_Color c{};
        // The pitch is the row length in bytes and may include padding, so the row step is pitch /
        // 4 rather than the width.
        const Uint32 v = static_cast<const Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
        SDL_GetRGBA(v, rgba->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    // The sprite sits at the world's origin, which the camera shows at the centre of the 400x200
    // picture; (10, 10) is background.
    EXPECT_TRUE(ColorNear(pixel(200, 100), 255, 0, 0));
    EXPECT_TRUE(ColorNear(pixel(10, 10), 0, 0, 255));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    // Removed so that the load below can only succeed if the next frame writes the picture anew.
    std::filesystem::remove(path);

    // The render pass can write the next frame itself, before it is shown (what a window needs).
    RenderSystem::Get().SaveNextFrame(path);
    // SaveNextFrame only leaves a request; the file is written while this frame is rendered.
    Frame();
    SDL_Surface* next = IMG_Load(path.c_str());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->w, WIDTH);
    SDL_FreeSurface(next);
    std::filesystem::remove(path);

    LogCapture log;
    EXPECT_FALSE(backend->SaveScreenshot("/no/such/folder/shot.png"));
    EXPECT_TRUE(log.Contains("/no/such/folder/shot.png"));
}

class BackendEvents : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // SDL's queue is shared by the whole process, so events left by earlier tests or by the
        // set-up would otherwise reach the listeners. It must come after the base set-up to catch
        // those too.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
};

// Listeners save progress when told; the pause must come after that, and resuming before.
TEST_F(BackendEvents, FocusAndBackgroundAreToldBeforeThePause) {
    // Each entry joins what was told with the paused state at that very moment, which makes the
    // order of the two visible.
    std::vector<std::string> seen;
    backend->onFocusChanged.Subscribe([&](bool gained) {
        seen.push_back(std::string(gained ? "focus" : "blur") + (backend->paused() ? " paused" : " running"));
    });
    backend->onBackgroundChanged.Subscribe([&](bool entering) {
        seen.push_back(std::string(entering ? "background" : "foreground") + (backend->paused() ? " paused" : " running"));
    });
    SDL_Event blur = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_PushEvent(&blur);
    SDL_PushEvent(&blur);  // a repeat changes nothing
    backend->PollEvents();
    EXPECT_TRUE(backend->paused());
    SDL_Event focus = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_PushEvent(&focus);
    backend->PollEvents();
    EXPECT_FALSE(backend->paused());

    // The lifecycle arrives as it is sent, before any poll: a phone may suspend the app at once.
    SDL_Event background = OfType(SDL_APP_WILLENTERBACKGROUND);
    // SDL calls event watchers inside SDL_PushEvent, before the event is polled, which is how the
    // pause can already hold on the next line.
    SDL_PushEvent(&background);
    EXPECT_TRUE(backend->paused());
    backend->PollEvents();  // its queued copy is not told twice
    SDL_Event foreground = OfType(SDL_APP_DIDENTERFOREGROUND);
    SDL_PushEvent(&foreground);
    backend->PollEvents();
    EXPECT_FALSE(backend->paused());
    // Five events give four entries: the second blur is dropped, and the background event counts
    // once although it is met both when sent and when polled.
    EXPECT_EQ(seen, (std::vector<std::string>{"blur running", "focus running", "background running",
                                              "foreground running"}));
}

TEST_F(BackendEvents, EveryEventReachesListenersAndQuitIsAskedOnce) {
    std::vector<Uint32> types;
    // This listener gets the raw events, so both quits show up here, while onQuitRequested below
    // fires for the first alone.
    backend->onEvent.Subscribe([&](const SDL_Event& e) { types.push_back(e.type); });
    int quits = 0;
    backend->onQuitRequested.Subscribe([&] { ++quits; });
    SDL_Event key = OfType(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_Event quit = OfType(SDL_QUIT);
    SDL_PushEvent(&key);
    SDL_PushEvent(&quit);
    SDL_PushEvent(&quit);
    backend->PollEvents();
    EXPECT_EQ(types, (std::vector<Uint32>{SDL_KEYDOWN, SDL_QUIT, SDL_QUIT}));
    EXPECT_TRUE(backend->quitRequested());
    EXPECT_EQ(quits, 1);
    // A request from code shares the same state as SDL_QUIT: once quitting is asked for, asking
    // again tells no one.
    backend->RequestQuit();
    EXPECT_EQ(quits, 1);
}

// The dummy video driver has no display, but it makes windows, so the window back end's own
// logic runs here too: the software fallback, sizes and F11.
TEST(BackendWindow, OpensOnTheDummyDriverAndF11TogglesFullScreen) {
    World::Get().Reset();
    // Must be set before the video system starts, as SDL picks its driver then. The 1 overwrites a
    // value already in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        LogCapture log;
        // Lives in an inner block so that its destruction can be checked afterwards.
        auto window = WindowBackend::Create({.width = 640, .height = 480, .vsync = false});
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->isHeadless());
        EXPECT_TRUE(window->isSoftware());
        EXPECT_EQ(window->windowSize(), (PixelSize{640, 480}));
        EXPECT_EQ(Screen::width(), window->drawableSize().width);
        EXPECT_FALSE(window->fullscreen());
        // Opening the window may queue events of its own; without the flush they would be polled
        // together with F11.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event f11{};
        f11.type = SDL_KEYDOWN;
        f11.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&f11);
        window->PollEvents();
        EXPECT_TRUE(window->fullscreen());
        // SDL copies an event into its queue, so the same variable can be pushed again.
        SDL_PushEvent(&f11);
        window->PollEvents();
        EXPECT_FALSE(window->fullscreen());
        World::Get().RunFrame(1.0f / 60.0f);  // draws and presents without a camera

        // A lost graphics device takes every texture with it; they are made again when next drawn.
        GameObject::Create("Camera")->AddComponent<Camera>();
        auto* sprite = GameObject::Create("Star")->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite::Load(DataPath("star.svg")));
        World::Get().RunFrame(1.0f / 60.0f);  // the first draw makes the texture it draws from
        // Holding the handle lets the same texture object be checked before the reset, after it
        // and once redrawn.
        const TextureHandle texture = sprite->shownSprite()->texture();
        EXPECT_TRUE(texture->isRealized());
        SDL_Event reset{};
        reset.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&reset);
        window->PollEvents();
        EXPECT_FALSE(texture->isRealized());
        World::Get().RunFrame(1.0f / 60.0f);
        EXPECT_TRUE(texture->isRealized());
        // The sprite and camera go while the window still exists, since destroying an SDL renderer
        // also frees the textures made from it.
        World::Get().Reset();
    }
    // The closed window must not leave RenderSystem with a pointer to its destroyed renderer.
    EXPECT_EQ(RenderSystem::Get().renderer(), nullptr);
    World::Get().Reset();
    // Screen's values outlive the window, so they are put back for the tests that follow.
    Screen::ResetToDefault();
}

TEST(BackendPlatform, LanguageFromLocale) {
    struct Case {
        const char* language;
        const char* country;
        SystemLanguage expected;
    };
    // Letter case does not matter, and the region counts only for Chinese: TW, HK and MO mean
    // Hant, others or none mean Hans. A script written in the code beats the region, so zh_Hans_HK
    // stays Hans. "C" and an empty language fall back to English.
    const Case cases[] = {
        {"en", "US", {"en", ""}},
        {"DE", "", {"de", ""}},
        {"pt_BR", "", {"pt", ""}},
        {"zh", "CN", {"zh", "Hans"}},
        {"zh", "", {"zh", "Hans"}},
        {"zh", "TW", {"zh", "Hant"}},
        {"zh", "hk", {"zh", "Hant"}},
        {"zh", "MO", {"zh", "Hant"}},
        {"zh-Hant", "", {"zh", "Hant"}},
        {"zh_Hans_HK", "", {"zh", "Hans"}},
        // A code given whole, as --lang takes it: the region inside it decides.
        {"zh-TW", "", {"zh", "Hant"}},
        {"zh-HK", "", {"zh", "Hant"}},
        {"zh_MO", "", {"zh", "Hant"}},
        {"zh-CN", "", {"zh", "Hans"}},
        {"C", "", {"en", ""}},
        {"", "", {"en", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Platform::LanguageFromLocale(c.language, c.country), c.expected) << c.language << "/" << c.country;
    }
    // The real setting depends on the machine, so only the least length of a language code can be
    // checked.
    const SystemLanguage system = Platform::Language();
    EXPECT_GE(system.language.size(), 2u);
}

TEST(BackendPlatform, VersionNameAndLinks) {
    // The version is shared by the process. The checks do not stop the test on failure, so the old
    // value is restored either way.
    const std::string before = Platform::Version();
    Platform::SetVersion("2.3.4");
    EXPECT_EQ(Platform::Version(), "2.3.4");
    Platform::SetVersion(before);
    EXPECT_FALSE(Platform::Name().empty());
    LogCapture log;
    EXPECT_FALSE(Platform::OpenUrl(""));
    EXPECT_EQ(log.Count("[Platform]"), 1u);
}

}  // namespace
