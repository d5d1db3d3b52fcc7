#pragma once
// TruckDoorDecoration: the truck's rear door, which rolls up or down at a touch (with its sound);
// touches while it rolls are ignored.

#include <cstdint>

#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace kelvaro {

class TruckDoorDecoration : public engine::Component {
public:
    static constexpr float ROLL_DURATION = 0.5f;

    enum class State : std::int32_t { None = 0, Closing = 1, Closed = 2, Opening = 3, Open = 4 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::Closing, "Closing"}, {State::Closed, "Closed"},
                             {State::Opening, "Opening"}, {State::Open, "Open"})

    engine::Ref<engine::SkeletonAnimation> spine;

    void Start() override;
    void OnTouch();

    State state() const { return _state; }

private:
    void Play(const char* animation);

    State _state = State::None;
};

}  // namespace kelvaro
