/*
 * Pins down what the choice of renderer rests on: which OpenGL driver names mean drawing on the
 * processor, whether the option or the variable decides, and which entries in a device folder
 * count as a graphics card. The first two are tables of inputs and answers. The last builds small
 * folder trees on disk and is built for desktop Linux only.
 */
#include <gtest/gtest.h>

#if defined(__linux__)
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/RendererChoice.h"

using namespace engine;

namespace {

// The match ignores case, and the letters LLVM alone are not enough: the Radeon driver mentions
// LLVM 15.0.6 too and is still a card.
TEST(RendererChoice, ProcessorOpenGlDriversAreToldFromCards) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"GDI Generic", true},
        {"Google SwiftShader", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"Apple M1", false},
        {"", false},  // no OpenGL, or no name: the accelerated renderer stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glRenderer);
        EXPECT_EQ(IsSoftwareOpenGl(c.glRenderer), c.software);
    }
}

// The variable's name and value are passed in, so no row depends on the environment the tests run
// in. Values match in exact case: "Software" is a bad value, which gives Auto and a problem text.
TEST(RendererChoice, TheOptionWinsOverTheVariableAndABadVariableMeansAuto) {
    const std::optional<RendererMode> none;
    const struct {
        std::optional<RendererMode> option;
        const char* variable;
        RendererMode mode;
        bool problem;
    } cases[] = {
        {none, nullptr, RendererMode::Auto, false},
        {none, "", RendererMode::Auto, false},
        {none, "software", RendererMode::Software, false},
        {none, "accelerated", RendererMode::Accelerated, false},
        {none, "auto", RendererMode::Auto, false},
        {RendererMode::Accelerated, "software", RendererMode::Accelerated, false},
        {RendererMode::Auto, "software", RendererMode::Auto, false},
        {RendererMode::Software, nullptr, RendererMode::Software, false},
        {RendererMode::Software, "fast", RendererMode::Software, false},  // not read when the option is given
        {none, "fast", RendererMode::Auto, true},
        {none, "Software", RendererMode::Auto, true},
    };
    for (const auto& c : cases) {
        // The variable may be null, and a null C string must not be streamed, so a word takes its
        // place.
        SCOPED_TRACE(testing::Message() << (c.option ? RendererModeName(*c.option) : "no option") << ", variable "
                                        << (c.variable ? c.variable : "unset"));
        const RendererChoice choice = ChooseRendererMode(c.option, "GAME_RENDERER", c.variable);
        EXPECT_EQ(choice.mode, c.mode);
        EXPECT_EQ(!choice.problem.empty(), c.problem) << choice.problem;
        // The text must quote both the name and the value, as in GAME_RENDERER=fast. Rows that
        // expect a problem have a variable that is not null, so it can be joined to a string.
        if (c.problem) {
            EXPECT_NE(choice.problem.find(std::string("GAME_RENDERER=") + c.variable), std::string::npos);
        }
    }
    // Each mode's name must parse back to the same mode, so the two functions cannot drift apart.
    for (RendererMode mode : {RendererMode::Auto, RendererMode::Software, RendererMode::Accelerated}) {
        EXPECT_EQ(ParseRendererMode(RendererModeName(mode)), mode);
    }
}



#if defined(__linux__) && !defined(__ANDROID__)
TEST(RendererChoice, AGraphicsCardIsOneOfTheKernelsRenderOrCardDevices) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path root = fs::temp_directory_path() / ("kelvaro-dev-" + std::to_string(::getpid()));
    const struct {
        const char* name;
        std::vector<const char*> files;
        bool card;
    } cases[] = {
        {"no dri folder", {}, false},
        {"an empty dri folder", {"dri/"}, false},
        {"only a control node", {"dri/by-path/"}, false},
        {"a render node", {"dri/renderD128"}, true},
        {"a card", {"dri/card0"}, true},
        {"the vendor's own device", {"nvidia0"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty tree; otherwise renderD128 from one case would make the
        // next one pass without its own file.
        fs::remove_all(root);
        fs::create_directories(root);
        for (const char* f : c.files) {
            const fs::path p = root / f;
            // A trailing slash asks for a folder, anything else for a file.
            if (std::string(f).back() == '/') fs::create_directories(p);
            else {
                fs::create_directories(p.parent_path());
                // An ordinary file passes for a device here, so the answer cannot depend on the
                // entry being a real device node.
                std::ofstream(p.string()).put('\n');
            }
        }
        EXPECT_EQ(MayHaveGraphicsCard(root.string()), c.card);
    }
    fs::remove_all(root);
}
#endif

}  // namespace
