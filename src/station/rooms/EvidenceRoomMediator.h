#pragma once
// Fills the evidence room with the saved loot once, when the station starts.

#include "platform/framework/Mediator.h"
#include "station/rooms/EvidenceRoomView.h"

namespace kelvaro {

class EvidenceRoomMediator : public engine::MediatorOf<EvidenceRoomView> {
public:
    UserState* userState = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;
};

}  // namespace kelvaro
