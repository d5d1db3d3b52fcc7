/*
 * Passes the House model's current sky id to the view once the view raises onStart; registering
 * only connects the handler, so the model is read at the view's start and not before.
 */
#include "station/sky/SkyBackgroundMediator.h"

#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "station/house/House.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SkyBackgroundMediator"};

}  // namespace

void SkyBackgroundMediator::Inject(engine::Injector& in) { in.Get(house); }

void SkyBackgroundMediator::OnRegister() {
    if (SkyBackgroundView* v = view.Get()) subscriptions += v->onStart.Connect([this] { OnStart(); });
}

void SkyBackgroundMediator::OnStart() {
    SkyBackgroundView* v = view.Get();
    if (!v || !house) return;
    LOG("OnStart").Info("Setting up sky background for id={0}", house->currentSkyBackground);
    v->SetUp(house->currentSkyBackground);
}

}  // namespace kelvaro
