#pragma once
// The search in the station: it hides the drawn set in the rooms' places (each item in the
// smallest free place that fits), has the item's officer ask for it, lets only the item's place
// answer once the child has accepted, books the find and moves on, drawing a new set when the
// set is used up. An empty set leaves it idle, and the rest of the station goes on.

#include <cstdint>
#include <map>

#include "platform/base/EnumNames.h"
#include "platform/framework/Mediator.h"
#include "search/HiddenObjectView.h"
#include "search/model/HiddenObjects.h"

namespace kelvaro {

class Configuration;
class House;
class UIState;
class UserState;

class HiddenObjectMediator : public engine::MediatorOf<HiddenObjectView> {
public:
    enum class State : std::int32_t { None = 0, AskedToSearch = 1, Searching = 2 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::AskedToSearch, "AskedToSearch"},
                             {State::Searching, "Searching"})

    House* house = nullptr;
    Configuration* configuration = nullptr;
    HiddenObjects* hiddenObjects = nullptr;
    UserState* userState = nullptr;
    UIState* uiState = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;

    State state() const { return _state; }
    bool isSearchRunning() const { return _state == State::AskedToSearch || _state == State::Searching; }
    // Place id to the item hidden there.
    const std::map<std::int32_t, HiddenObjects::ItemHandle>& itemMap() const { return _itemMap; }

protected:
    // The hidden-object tutorial overrides these.
    virtual void InitializeGame();
    virtual void StartSearchForNextItem();
    virtual void OnSearchStarted();
    virtual void CurrentItemFound();

    void OnHouseStateUpdated();
    void OnLocationTouched(std::int32_t id);
    void InitializeHiddenObjects();
    // The place where `item` is hidden, or -1.
    std::int32_t LocationOf(const HiddenObjects::ItemHandle& item) const;

    std::map<std::int32_t, HiddenObjects::ItemHandle> _itemMap;
    State _state = State::None;
};

}  // namespace kelvaro
