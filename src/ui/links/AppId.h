#pragma once
// The maker's other apps, as the cross-promotion and the links file name them. None is no app;
// the others are 1 to 25, in the order of their store pages.

#include "platform/base/EnumNames.h"

namespace kelvaro {

enum class AppId {
    None = 0,
    FireBrigade = 1,
    Hospital = 2,
    Farm = 3,
    Airport = 4,
    Harbour = 5,
    Bakery = 6,
    Zoo = 7,
    Garage = 8,
    Railway = 9,
    Builders = 10,
    Pirates = 11,
    Space = 12,
    Dinosaurs = 13,
    Circus = 14,
    Aquarium = 15,
    School = 16,
    Kitchen = 17,
    Garden = 18,
    Camping = 19,
    Museum = 20,
    Supermarket = 21,
    PostOffice = 22,
    Weather = 23,
    Music = 24,
    Dentist = 25,
};
ENGINE_ENUM_NAMES(AppId, {AppId::None, "None"}, {AppId::FireBrigade, "FireBrigade"}, {AppId::Hospital, "Hospital"},
                  {AppId::Farm, "Farm"}, {AppId::Airport, "Airport"}, {AppId::Harbour, "Harbour"},
                  {AppId::Bakery, "Bakery"}, {AppId::Zoo, "Zoo"}, {AppId::Garage, "Garage"},
                  {AppId::Railway, "Railway"}, {AppId::Builders, "Builders"}, {AppId::Pirates, "Pirates"},
                  {AppId::Space, "Space"}, {AppId::Dinosaurs, "Dinosaurs"}, {AppId::Circus, "Circus"},
                  {AppId::Aquarium, "Aquarium"}, {AppId::School, "School"}, {AppId::Kitchen, "Kitchen"},
                  {AppId::Garden, "Garden"}, {AppId::Camping, "Camping"}, {AppId::Museum, "Museum"},
                  {AppId::Supermarket, "Supermarket"}, {AppId::PostOffice, "PostOffice"},
                  {AppId::Weather, "Weather"}, {AppId::Music, "Music"}, {AppId::Dentist, "Dentist"})

inline constexpr int APP_ID_COUNT = 25;

}  // namespace kelvaro
