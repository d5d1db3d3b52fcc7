/*
 * Swaps the car prefab under a container and moves that container, not the car, so the swap can
 * happen while the container is lowered and the new car starts from there. Setup must succeed
 * before SetUpSkin has anything to dress, and its loaded signal marks that moment. The tweens
 * report their end through a callback, on which the caller builds the next step.
 */
#include "station/rooms/GarageView.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Resources.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/TweenShortcuts.h"
#include "station/characters/CharacterSkinUtils.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"GarageView"};

// Local height of the lowered container. TweenInCar always returns to 0, so the container has to
// rest at local height 0 in the scene.
constexpr float CAR_OUT_Y = -8.0f;
constexpr float CAR_TWEEN_DURATION = 0.5f;

}  // namespace

void GarageView::Setup(PoliceCarId carId) {
    // The old car goes before the lookup, so each early return below leaves the display empty.
    if (engine::GameObject* old = currentVehicle.Get()) engine::GameObject::Destroy(old);
    currentVehicle = nullptr;
    const PoliceCarIdAssetIdPair* match = nullptr;
    int matches = 0;
    // Goes through the whole map so that a doubled id is noticed: two matches are refused just
    // like none.
    for (const PoliceCarIdAssetIdPair& pair : carIdToAssetIdMap) {
        if (pair.carId != carId) continue;
        match = &pair;
        ++matches;
    }
    if (matches != 1) {
        LOG.Error("Failed to find matching asset for id={0}", carId);
        return;
    }
    currentCarAssetPair = *match;
    const std::string path = PathForAssetId(currentCarAssetPair.assetId);
    LOG.Info("Loading asset from path {0}", path);
    engine::GameObject* container = carContainer.Get();
    if (!container) {
        LOG("Setup").Error("\"{0}\" has no carContainer", gameObject()->name());
        return;
    }
    engine::TemplateHandle prefab = engine::Resources::LoadTemplate(path);
    if (!prefab) return;  // the loader has named the missing template
    currentVehicle = engine::Instantiate(prefab, container->transform());
    // The handle is released before the unload, so that it no longer holds the template itself.
    prefab.reset();
    engine::Resources::UnloadUnusedAssets();
    // Raised last, when currentVehicle is set, because a listener may call SetUpSkin from within
    // the signal.
    if (currentVehicle) onNewCarLoaded.Raise(currentCarAssetPair.carId);
}

void GarageView::SetUpSkin(const VehicleSkinData& data) {
    engine::GameObject* car = currentVehicle.Get();
    if (!car) return;
    auto* spine = car->GetComponentInChildren<engine::SkeletonAnimation>(true);
    // The order matters: the skeleton is asked for only after Initialize has succeeded.
    if (!spine || !spine->Initialize() || !spine->skeleton()) {
        LOG("SetUpSkin").Warning("\"{0}\" has no skeleton to dress", car->name());
        return;
    }
    CharacterSkinUtils::SetVehicleSkin(*spine->skeleton(), data);
}

void GarageView::TweenOutCar(std::function<void()> onFinished) {
    // InBack first lifts the car a little, then drops it; OutBack below overshoots 0 and settles
    // back.
    TweenCarTo(CAR_OUT_Y, engine::Ease::InBack, std::move(onFinished));
}

void GarageView::TweenInCar(std::function<void()> onFinished) {
    TweenCarTo(0.0f, engine::Ease::OutBack, std::move(onFinished));
}

void GarageView::TweenCarTo(float y, engine::Ease ease, std::function<void()> onFinished) {
    engine::GameObject* container = carContainer.Get();
    if (!container) {
        LOG("TweenCarTo").Error("\"{0}\" has no carContainer", gameObject()->name());
        // The callback still runs, at once, so that a caller waiting for the end of the tween is
        // not left hanging.
        if (onFinished) onFinished();
        return;
    }
    engine::TweenLocalPositionY(container->transform(), y, CAR_TWEEN_DURATION)
        .WithEase(ease)
        .WhenComplete([onFinished = std::move(onFinished)] {
            if (onFinished) onFinished();
        });
}

ENGINE_REGISTER_RECORD(GarageView::PoliceCarIdAssetIdPair, [](auto& type) {
    type.Field("carId", &GarageView::PoliceCarIdAssetIdPair::carId)
        .Field("assetId", &GarageView::PoliceCarIdAssetIdPair::assetId);
});

ENGINE_REGISTER_COMPONENT(GarageView, [](auto& type) {
    type.Field("carContainer", &GarageView::carContainer)
        .Field("carIdToAssetIdMap", &GarageView::carIdToAssetIdMap)
        .Method("OnCarTrigger", &GarageView::OnCarTrigger);
});

}  // namespace kelvaro
