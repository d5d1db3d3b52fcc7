/*
 * Switches a holder to one body type by activating a single figure and deactivating the rest of
 * the same kind. Both public methods share one helper and differ only in the member they pass, so
 * world figures and interface figures are switched independently.
 */
#include "station/characters/CharacterSpineSkeletonController.h"

#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

ENGINE_REGISTER_RECORD(GenderSkeletonData, [](auto& type) {
    type.Field("type", &GenderSkeletonData::type)
        .Field("skeletonAnimation", &GenderSkeletonData::skeletonAnimation)
        .Field("skeletonAnimationUI", &GenderSkeletonData::skeletonAnimationUI);
});

ENGINE_REGISTER_COMPONENT(CharacterSpineSkeletonController,
                          [](auto& type) { type.Field("skeletons", &CharacterSpineSkeletonController::skeletons); });

namespace {

// The member pointer chooses which reference of an entry is looked at; entries where it is empty
// are passed over.
template <class Figure>
Figure* Show(const std::vector<GenderSkeletonData>& skeletons, AtlasTypeId type,
             engine::Ref<Figure> GenderSkeletonData::*member) {
    Figure* shown = nullptr;
    for (const GenderSkeletonData& entry : skeletons) {
        Figure* figure = (entry.*member).Get();
        if (!figure) continue;
        // Once a figure is shown, later entries of the same type are switched off. Two entries
        // must not share a figure, or the second would turn off what the first turned on.
        const bool match = !shown && entry.type == type;
        figure->gameObject()->SetActive(match);
        if (match) shown = figure;
    }
    return shown;
}

}  // namespace

engine::SkeletonAnimation* CharacterSpineSkeletonController::SetSkeleton(AtlasTypeId type) {
    return Show(skeletons, type, &GenderSkeletonData::skeletonAnimation);
}

engine::SkeletonGraphic* CharacterSpineSkeletonController::SetSkeletonUI(AtlasTypeId type) {
    return Show(skeletons, type, &GenderSkeletonData::skeletonAnimationUI);
}

}  // namespace kelvaro
