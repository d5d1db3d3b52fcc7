#include "core/context/BindMediators.h"

#include "core/context/InitMediator.h"
#include "core/context/InitView.h"
#include "core/intro/QuorvaneIntroMediator.h"
#include "mission/end/FinishedMissionMediator.h"
#include "mission/patrol/MissionMediator.h"
#include "mission/scenery/SceneryMediator.h"
#include "mission/vehicles/PoliceCarDriverMediator.h"
#include "mission/vehicles/PoliceCarMediator.h"
#include "platform/base/Log.h"
#include "platform/framework/Injector.h"
#include "platform/framework/MediationBinder.h"
#include "search/HiddenObjectMediator.h"
#include "station/alert/GangsterStationMediator.h"
#include "station/alert/StationMediator.h"
#include "station/camera/CameraControllerHouseMediator.h"
#include "station/characters/CharacterSetupMediator.h"
#include "station/house/HouseButtonsUIMediator.h"
#include "station/house/HouseMediator.h"
#include "station/rooms/DynamicFloorsMediator.h"
#include "station/rooms/EvidenceRoomMediator.h"
#include "station/rooms/GarageMediator.h"
#include "station/rooms/RoomMediator.h"
#include "station/sky/SkyBackgroundMediator.h"
#include "ui/collections/CollectionsPopupMediator.h"
#include "ui/collections/ItemUIMediator.h"
#include "ui/home/HomeMediator.h"
#include "ui/parentarea/ParentAreaMediator.h"
#include "ui/rateus/RateUsMediator.h"
#include "ui/screens/UITransitionMediator.h"
#include "ui/settings/SettingsMediator.h"
#include "ui/teampage/TeamPageMediator.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"BindMediators"};

}  // namespace

void BindMediators::Inject(engine::Injector& in) { in.Get(mediationBinder); }

void BindMediators::Execute() {
    LOG("Execute").Info("Binding mediators");
    if (!mediationBinder) return;
    engine::MediationBinder& m = *mediationBinder;
    // The table, in its order. A row stays commented until its classes exist; then it is
    // uncommented in its place (and its headers included above). A derived view needs its own
    // row: bindings are by exact class.
    m.Bind<InitView, InitMediator>();
    m.Bind<QuorvaneIntroView, QuorvaneIntroMediator>();
    m.Bind<HomeView, HomeMediator>();
    m.Bind<SettingsView, SettingsMediator>();
    m.Bind<UITransitionView, UITransitionMediator>();
    m.Bind<HouseView, HouseMediator>();
    m.Bind<StationView, StationMediator>();
    m.Bind<GarageView, GarageMediator>();
    m.Bind<HiddenObjectView, HiddenObjectMediator>();
    m.Bind<CameraControllerHouseView, CameraControllerHouseMediator>();
    m.Bind<HouseButtonsUIView, HouseButtonsUIMediator>();
    m.Bind<ItemUIView, ItemUIMediator>();
    m.Bind<DynamicFloorsView, DynamicFloorsMediator>();
    m.Bind<RoomView, RoomMediator>();
    m.Bind<EvidenceRoomView, EvidenceRoomMediator>();
    m.Bind<CharacterSetupView, CharacterSetupMediator>();
    m.Bind<SkyBackgroundView, SkyBackgroundMediator>();
    m.Bind<CollectionsPopupView, CollectionsPopupMediator>();
    m.Bind<MissionView, MissionMediator>();
    m.Bind<FinishedMissionView, FinishedMissionMediator>();
    // 21 m.Bind<ChaseOnFootView, ChaseOnFootMediator>();
    // 22 m.Bind<SpotTheBurglarView, SpotTheBurglarMediator>();
    // 23 m.Bind<WantedView, WantedMediator>();
    m.Bind<PoliceCarView, PoliceCarMediator>();
    m.Bind<PoliceCarDriverView, PoliceCarDriverMediator>();
    // 26 m.Bind<GangsterCarView, GangsterCarMediator>();
    // 27 m.Bind<GangsterMissionView, GangsterMissionMediator>();
    m.Bind<GangsterStationView, GangsterStationMediator>();
    m.Bind<SceneryView, SceneryMediator>();
    // 30 m.Bind<TutorialHouseView, TutorialHouseMediator>();
    // 31 m.Bind<TutorialStationView, TutorialStationMediator>();
    // 32 m.Bind<TutorialHiddenObjectView, TutorialHiddenObjectMediator>();
    // 33 m.Bind<TutorialZoomOutButtonView, TutorialZoomOutMediator>();
    // 34 m.Bind<TutorialHideHouseButtonView, TutorialHideHouseButtonMediator>();
    // 35 m.Bind<MinigameLoaderView, MinigameLoaderMediator>();
    // 36 m.Bind<MiniGameView, MiniGameMediator>();
    m.Bind<TeamPageView, TeamPageMediator>();
    m.Bind<RateUsView, RateUsMediator>();
    // The parent area's screen needs one to be shown at all; it comes after the table's own rows.
    m.Bind<ParentAreaView, ParentAreaMediator>();
    // UIScreenView (by itself) and DebugView have no mediator.
}

}  // namespace kelvaro
