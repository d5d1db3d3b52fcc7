#pragma once
// A host that records what the game asks of it, answers with a platform text of the test's
// choice, and fails every call when told to.

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Host.h"

namespace ads_test {

class FakeHost final : public engine::Host {
public:
    explicit FakeHost(std::vector<std::string>& calls, std::string platform = "oppo", bool failing = false)
        : _calls(calls), _platform(std::move(platform)), _failing(failing) {}

    void Call(std::string_view method) override { Record(std::string(method) + "()"); }
    void Call(std::string_view method, bool argument) override {
        Record(std::string(method) + (argument ? "(true)" : "(false)"));
    }
    std::string CallForText(std::string_view method) override {
        Record(std::string(method) + "()");
        return _platform;
    }
    bool keepsLog() const override { return true; }

private:
    void Record(std::string call) {
        _calls.push_back(call);
        if (_failing) throw engine::HostError("the activity has no working method " + call);
    }
    std::vector<std::string>& _calls;
    std::string _platform;
    bool _failing;
};

}  // namespace ads_test
