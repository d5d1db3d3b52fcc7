/*
 * Sends an address to the installed opener, or to the system's when none is installed. Open logs
 * and then makes the virtual call, so calling OpenLink directly skips that line.
 */
#include "platform/host/LinkOpener.h"

#include <utility>

#include "platform/app/Platform.h"
#include "platform/base/Log.h"

namespace engine {

namespace {

constexpr LogTag LOG{"LinkOpener"};

std::unique_ptr<LinkOpener>& Installed() {
    static std::unique_ptr<LinkOpener> opener;
    return opener;
}

}  // namespace

bool LinkOpener::Open(const std::string& url) {
    LOG("Open").Info("Opening url={0}", url);
    return Current().OpenLink(url);
}

LinkOpener& LinkOpener::Current() {
    static SystemLinkOpener system;
    LinkOpener* installed = Installed().get();
    return installed ? *installed : system;
}

// The previous opener is destroyed here, along with any list a recorder kept.
void LinkOpener::SetCurrent(std::unique_ptr<LinkOpener> opener) { Installed() = std::move(opener); }

bool SystemLinkOpener::OpenLink(const std::string& url) { return Platform::OpenUrl(url); }

bool RecordingLinkOpener::OpenLink(const std::string& url) {
    opened.push_back(url);
    LOG("OpenLink").Info("Recorded url={0} (nothing is opened in this run)", url);
    // Reports success, so callers carry on as after a real opening.
    return true;
}

}  // namespace engine
