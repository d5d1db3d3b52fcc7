#pragma once
// The one way out of the game to an address: the system's browser or store on the desktop, a
// recorder in headless runs and tests. Everything the game opens goes through LinkOpener::Open,
// which logs the address first.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False (with a log line) when the address cannot be opened.
    virtual bool OpenLink(const std::string& url) = 0;

    // Logs "[LinkOpener::Open] Opening url=..." and hands the address to the opener of this run.
    static bool Open(const std::string& url);
    // The opener of this run: the system's unless another was installed.
    static LinkOpener& Current();
    // Null goes back to the system's opener.
    static void SetCurrent(std::unique_ptr<LinkOpener> opener);
};

// Opens with the system (SDL_OpenURL).
class SystemLinkOpener final : public LinkOpener {
public:
    bool OpenLink(const std::string& url) override;
};

// Opens nothing and keeps every address, in order: headless runs never leave the machine.
class RecordingLinkOpener final : public LinkOpener {
public:
    std::vector<std::string> opened;
    bool OpenLink(const std::string& url) override;
};

}  // namespace engine
