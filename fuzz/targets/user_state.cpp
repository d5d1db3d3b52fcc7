// The saved user record: any text either is refused as a whole (std::runtime_error) or gives a
// record, and a record written and read again is the same record.

#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "state/UserState.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro_fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvaro::UserState state;
    std::vector<std::string> repairs;
    try {
        state = kelvaro::UserState::FromJson(kelvaro_fuzz::Text(data, size), &repairs);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string written = state.ToJson();
    std::vector<std::string> secondRepairs;
    kelvaro::UserState read;
    try {
        read = kelvaro::UserState::FromJson(written, &secondRepairs);
    } catch (const std::runtime_error& e) {
        kelvaro_fuzz::Broken("a written record cannot be read", written + "\n" + e.what());
    }
    if (!secondRepairs.empty()) kelvaro_fuzz::Broken("a written record needs mending", written + "\n" + secondRepairs[0]);
    if (read.ToJson() != written) kelvaro_fuzz::Broken("a record changes when written and read", written + "\n" + read.ToJson());
    return 0;
}
