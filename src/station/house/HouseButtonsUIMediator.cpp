/*
 * Listens for the two zoom events and, on each, hides one button and shows the other, so the two
 * calls in a handler must stay opposite. Without a view an event does nothing.
 */
#include "station/house/HouseButtonsUIMediator.h"

#include "core/events/EventId.h"

namespace kelvaro {

void HouseButtonsUIMediator::OnRegister() {
    Listen<EventId::HOUSE_ZOOM_IN>(&HouseButtonsUIMediator::OnZoomIn);
    Listen<EventId::HOUSE_ZOOM_OUT>(&HouseButtonsUIMediator::OnZoomOut);
}

void HouseButtonsUIMediator::OnZoomIn() {
    HouseButtonsUIView* v = view.Get();
    if (!v) return;
    v->SetHomeButtonVisible(false);
    v->SetZoomOutButtonVisible(true);
}

void HouseButtonsUIMediator::OnZoomOut() {
    HouseButtonsUIView* v = view.Get();
    if (!v) return;
    v->SetHomeButtonVisible(true);
    v->SetZoomOutButtonVisible(false);
}

}  // namespace kelvaro
