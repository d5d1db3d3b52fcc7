#pragma once
// CharacterSetupView: sits on a room officer and names the officer's room, so that its mediator
// can work out how the officer is dressed (character, job, uniform, the helmet its collection
// has earned).

#include <string>

#include "platform/framework/View.h"

namespace kelvaro {

class CharacterSetupView : public engine::View {
public:
    // The room's id as the configuration knows it; when the scene leaves it empty, the id of the
    // RoomId on this object or on the nearest parent (the room the officer stands in).
    std::string roomId;

    void Awake() override;
};

}  // namespace kelvaro
