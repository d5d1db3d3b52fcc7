// The script language: any text is read or refused with a line naming the file and the line, and
// what is read steps through its commands without a world to act on.

#include <string>

#include "FuzzSupport.h"
#include "platform/app/ScriptDriver.h"
#include "platform/object/World.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro_fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScriptDriver driver;
    if (driver.LoadText(kelvaro_fuzz::Text(data, size), "fuzz.txt")) {
        // Frames are not run, so a screenshot command never writes its file.
        for (int frame = 0; frame < 30 && driver.Tick(1.0f / 60.0f) == engine::ScriptDriver::Status::Running; ++frame) {
        }
    }
    // Taps and keys queue input, and a screenshot a capture: both go with the reset.
    engine::World::Get().Reset();
    return 0;
}
