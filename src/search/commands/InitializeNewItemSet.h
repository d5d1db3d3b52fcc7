#pragma once
// HO_INITIALIZE_NEW_ITEM_SET: draws a new set to hide from the available items, leaving out the
// items found last, each weighted by how far its room's collection has come.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/framework/Command.h"
#include "search/model/HiddenObjects.h"

namespace kelvaro {

class Configuration;
class UserState;

class InitializeNewItemSet : public engine::Command {
public:
    HiddenObjects* hiddenObjects = nullptr;
    Configuration* configuration = nullptr;
    UserState* userState = nullptr;

    void Inject(engine::Injector& in) override;
    void Execute() override;

    // Up to `count` of `candidates` without replacement, each draw picking a candidate with the
    // chance of its weight among the remaining weights; stops early when no weight above 0 is left.
    static std::vector<HiddenObjects::ItemHandle> DrawWeighted(std::vector<HiddenObjects::ItemHandle> candidates,
                                                               std::vector<std::int32_t> weights, int count,
                                                               std::mt19937& random);
};

}  // namespace kelvaro
