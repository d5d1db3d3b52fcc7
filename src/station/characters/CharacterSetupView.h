#pragma once
// CharacterSetupView: sits on a room officer and names the officer's room, so that its mediator
// can work out how the officer is dressed (character, job, uniform, the helmet its collection
// has earned).

#include <string>

#include "platform/framework/View.h"

namespace kelvaro {

class CharacterSetupView : public engine::View {
public:
    // The room's id as the configuration knows it.
    std::string roomId;
};

}  // namespace kelvaro
