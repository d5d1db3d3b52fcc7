#pragma once
// The cover in front of a room that starts hidden: a touch plays it away once, then the room is
// told that it has been unveiled.

#include <cstdint>

#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/SceneEvent.h"
#include "platform/time/Routine.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace kelvaro {

class RoomUnveilController : public engine::Component {
public:
    enum class State : std::int32_t { None = 0, Unveiling = 1, Unveiled = 2 };
    ENGINE_NESTED_ENUM_NAMES(State, {State::None, "None"}, {State::Unveiling, "Unveiling"},
                             {State::Unveiled, "Unveiled"})

    engine::SceneEvent onRoomUnveiled;
    engine::Ref<engine::SpriteRenderer> backgroundImage;
    engine::Ref<engine::SkeletonAnimation> spineAnimation;

    State state() const { return _state; }

    // Bound in the scene to the cover's touch trigger.
    void OnTouch();

private:
    engine::Routine Unveil();

    State _state = State::None;
};

}  // namespace kelvaro
