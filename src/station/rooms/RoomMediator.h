#pragma once
// Starts a room unlocked or behind its cover, and shows and hides its search hint.

#include <string>

#include "platform/framework/Mediator.h"
#include "station/rooms/RoomView.h"

namespace kelvaro {

class Configuration;
class House;

class RoomMediator : public engine::MediatorOf<RoomView> {
public:
    House* house = nullptr;
    Configuration* configuration = nullptr;

    void Inject(engine::Injector& in) override;
    void OnRegister() override;

private:
    void ShowHighlight(const std::string& roomId);
    void HideHighlight();
    void OnUnveiled();
};

}  // namespace kelvaro
