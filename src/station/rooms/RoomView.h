#pragma once
// One room of the station: its furnishing, the unveil cover it may start behind, and the hint
// frame that shows a while after the child was sent to search here.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class RoomView : public engine::View {
public:
    enum class State : std::int32_t { None = 0, Unveil = 1, Unlocked = 2 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::Unveil, "Unveil"}, {State::Unlocked, "Unlocked"})

    static constexpr std::int32_t HINT_TIME = 15;  // seconds before the search hint shows

    std::vector<engine::Ref<engine::GameObject>> lockedItems;
    std::vector<engine::Ref<engine::GameObject>> unveilItems;
    // May carry a TweenAnimation that plays whenever the hint shows.
    engine::Ref<engine::GameObject> highlight;

    engine::Signal<> onUnveiled;

    // The id of the RoomId on the same object ("" without one).
    std::string id() const;
    State state() const { return _state; }

    void SetState(State state);
    void ShowHighlight();
    void HideHighlight();
    // Bound in the scene to the unveil cover's onRoomUnveiled.
    void OnUnveiled();

private:
    engine::Routine ShowHighlightAfterHintTime();

    State _state = State::None;
};

}  // namespace kelvaro
