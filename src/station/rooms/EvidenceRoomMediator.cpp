/*
 * Hands the user state over at registration and subscribes to nothing, so later changes to the
 * counts are not followed.
 */
#include "station/rooms/EvidenceRoomMediator.h"

#include "platform/framework/Injector.h"
#include "state/UserState.h"

namespace kelvaro {

void EvidenceRoomMediator::Inject(engine::Injector& in) { in.Get(userState); }

void EvidenceRoomMediator::OnRegister() {
    if (EvidenceRoomView* v = view.Get()) v->Setup(*userState);
}

}  // namespace kelvaro
