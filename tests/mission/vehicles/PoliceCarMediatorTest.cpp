/*
 * Checks that the choices stored in the bound Mission reach the scene without the test passing
 * them on. Waking the view is enough to load the selected car, and the figure at the wheel wears
 * the skin of the selected driver. The choices are stored before the views wake, as they are read
 * from there.
 */
#include <gtest/gtest.h>

#include "../../ui/screens/ScreenSceneFixture.h"
#include "mission/Mission.h"
#include "mission/vehicles/PoliceCarDriverMediator.h"
#include "mission/vehicles/PoliceCarMediator.h"
#include "mission/vehicles/VehicleData.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/Skin.h"
#include "station/vehicles/TruckSpineController.h"

using namespace kelvaro;

namespace {

class PoliceCarMediatorTest : public screens_test::ScreenSceneFixture {
protected:
    // Makes the component on an inactive object, so that its fields can be filled in before it
    // wakes.
    template <class V>
    V* Off(const std::string& name) {
        auto* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<V>();
    }
    static std::string SkinOf(engine::SkeletonAnimation* figure) {
        // A missing figure, skeleton or skin gives an empty name, so the comparison fails instead
        // of reading through null.
        const engine::Skin* skin = figure && figure->skeleton() ? figure->skeleton()->skin().get() : nullptr;
        return skin ? skin->name() : "";
    }
};

TEST_F(PoliceCarMediatorTest, TheSelectedCarIsLoadedWithTheDrawnDriverAtTheWheel) {
    auto* mission = Bound<Mission>();
    mission->selectedPoliceCar = PoliceCarId::Jeep;
    mission->selectedPoliceCarDriver = CharacterId::Parker;
    auto* view = Off<PoliceCarView>("PoliceCar");
    view->carIdToAssetIdMap = {{PoliceCarId::Cruiser, "PoliceCarCruiser"}, {PoliceCarId::Jeep, "PoliceCarJeep"}};
    view->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_TRUE(view->currentVehicleData);
    EXPECT_EQ(view->currentVehicleData->gameObject()->name(), "PoliceCarJeep");
    engine::SkeletonAnimation* figure = view->currentVehicleData->spineController->skeletonAnimation.Get();
    EXPECT_EQ(SkinOf(figure), "charPARKERy");

    // Another car later (the car chase swaps cars) is dressed the same way.
    mission->selectedPoliceCarDriver = CharacterId::Pina;
    // No frame is run before the skin is read, so the driver must be dressed during the load
    // itself.
    view->Setup(PoliceCarId::Cruiser);
    EXPECT_EQ(SkinOf(view->currentVehicleData->spineController->skeletonAnimation.Get()), "charPINAx");
}

TEST_F(PoliceCarMediatorTest, NoSelectedCarLoadsNothingAndTheDriverFigureWearsTheDriversSkin) {
    Bound<Mission>()->selectedPoliceCar = PoliceCarId::None;
    Bound<Mission>()->selectedPoliceCarDriver = CharacterId::Polly;
    auto* view = Off<PoliceCarView>("PoliceCar");
    view->gameObject()->SetActive(true);

    auto* driver = Off<PoliceCarDriverView>("Driver");
    auto* figure = driver->gameObject()->AddComponent<engine::SkeletonAnimation>();
    figure->dataPath = "skeletons/RegularCop";
    driver->skeletonAnimation = figure;
    driver->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(view->currentVehicleData);
    // The map is empty, so looking up any id would log this line. Its absence shows that None is
    // not looked up at all.
    EXPECT_FALSE(log.Contains("Failed to find matching asset"));
    EXPECT_EQ(SkinOf(figure), "charPOLLYx");
}

}  // namespace
