/*
 * Pairs each enumeration with a table of the texts its values go by, so that
 * EnumExtensions::ToEnum can turn configuration text into a value and ParseToEnumList can do so
 * for whole lists. A new value therefore needs two entries, one in the enumeration and one in the
 * table beneath it. The texts match the enumerators letter for letter, and the lookup is
 * case-sensitive. Zero is None except in LocalizationRegionId and CharacterDirection, where zero
 * is an ordinary value; this matters wherever a default-made value stands for nothing, as in
 * RandomList::GetNextRandom on an empty list.
 */
#pragma once
// The game's identifiers. Configuration files give them by name, the saved progress stores them as
// numbers, and everything else compares them by value; the numbers are fixed for that reason.

#include <cstdint>

#include "platform/base/EnumNames.h"

namespace kelvaro {

// The order is not alphabetical, so a new character goes at the end with the next free number, 16;
// sorting the list and renumbering it would turn a saved 10 from Tim into someone else.
enum class CharacterId : std::int32_t {
    None = 0, Berta = 1, Brock = 2, Pam = 3, Parker = 4, Paul = 5, Pedro = 6, Petra = 7, Pina = 8, Polly = 9,
    Tim = 10, Gustav = 11, Guy = 12, Garry = 13, Gisela = 14, Gerd = 15
};
// The text is what configuration files contain: renaming an entry here makes ToEnum throw for
// files that still use the old name, while saved numbers stay readable.
ENGINE_ENUM_NAMES(CharacterId, {CharacterId::None, "None"}, {CharacterId::Berta, "Berta"},
                  {CharacterId::Brock, "Brock"}, {CharacterId::Pam, "Pam"}, {CharacterId::Parker, "Parker"},
                  {CharacterId::Paul, "Paul"}, {CharacterId::Pedro, "Pedro"}, {CharacterId::Petra, "Petra"},
                  {CharacterId::Pina, "Pina"}, {CharacterId::Polly, "Polly"}, {CharacterId::Tim, "Tim"},
                  {CharacterId::Gustav, "Gustav"}, {CharacterId::Guy, "Guy"}, {CharacterId::Garry, "Garry"},
                  {CharacterId::Gisela, "Gisela"}, {CharacterId::Gerd, "Gerd"})

enum class CharacterJobId : std::int32_t { None = 0, Doctor = 1, Nurse = 2, Surgeon = 3 };
ENGINE_ENUM_NAMES(CharacterJobId, {CharacterJobId::None, "None"}, {CharacterJobId::Doctor, "Doctor"},
                  {CharacterJobId::Nurse, "Nurse"}, {CharacterJobId::Surgeon, "Surgeon"})

enum class CharacterHelmetId : std::int32_t { None = 0, Default = 1, Bronze = 2, Silver = 3, Gold = 4 };
// Default is 1, not 0: a value-initialized CharacterHelmetId is None, so the default helmet has to
// be set explicitly.
ENGINE_ENUM_NAMES(CharacterHelmetId, {CharacterHelmetId::None, "None"}, {CharacterHelmetId::Default, "Default"},
                  {CharacterHelmetId::Bronze, "Bronze"}, {CharacterHelmetId::Silver, "Silver"},
                  {CharacterHelmetId::Gold, "Gold"})

enum class CharacterUniformId : std::int32_t { None = 0, Uniform1 = 1, Uniform2 = 2, Uniform3 = 3 };
ENGINE_ENUM_NAMES(CharacterUniformId, {CharacterUniformId::None, "None"},
                  {CharacterUniformId::Uniform1, "Uniform1"}, {CharacterUniformId::Uniform2, "Uniform2"},
                  {CharacterUniformId::Uniform3, "Uniform3"})

enum class LocalizationRegionId : std::int32_t { World = 0, Asia = 1 };
// There is no None here: a value-initialized region is World, and code cannot use zero to mean
// that no region was chosen.
ENGINE_ENUM_NAMES(LocalizationRegionId, {LocalizationRegionId::World, "World"}, {LocalizationRegionId::Asia, "Asia"})

enum class LootTypeId : std::int32_t { None = 0, Dollars = 1, Donuts = 2, Goldbars = 3, Paintings = 4 };
ENGINE_ENUM_NAMES(LootTypeId, {LootTypeId::None, "None"}, {LootTypeId::Dollars, "Dollars"},
                  {LootTypeId::Donuts, "Donuts"}, {LootTypeId::Goldbars, "Goldbars"},
                  {LootTypeId::Paintings, "Paintings"})

// Ordered by size, so sizes compare with < and >.
enum class HiddenObjectSizeId : std::int32_t { None = 0, Small = 1, Medium = 2, Large = 3 };
// None sorts below Small, so a test such as size <= Medium also accepts None; exclude it
// separately where an object must have a size.
ENGINE_ENUM_NAMES(HiddenObjectSizeId, {HiddenObjectSizeId::None, "None"}, {HiddenObjectSizeId::Small, "Small"},
                  {HiddenObjectSizeId::Medium, "Medium"}, {HiddenObjectSizeId::Large, "Large"})

enum class MissionVehicleId : std::int32_t { None = 0, Truck = 1, Helicopter = 2, Boat = 3, Car = 4 };
// Truck is 1 here but 4 in GangsterCarId, so a stored number or a name means something only
// together with its enumeration.
ENGINE_ENUM_NAMES(MissionVehicleId, {MissionVehicleId::None, "None"}, {MissionVehicleId::Truck, "Truck"},
                  {MissionVehicleId::Helicopter, "Helicopter"}, {MissionVehicleId::Boat, "Boat"},
                  {MissionVehicleId::Car, "Car"})

enum class SceneryId : std::int32_t {
    None = 0, Countryside = 1, Forest = 2, City = 3, Florida = 4, Night = 5, NYC = 6, Desert = 7
};
// NYC is written in capitals in the text too; "Nyc" matches no entry, and ToEnum throws for it.
ENGINE_ENUM_NAMES(SceneryId, {SceneryId::None, "None"}, {SceneryId::Countryside, "Countryside"},
                  {SceneryId::Forest, "Forest"}, {SceneryId::City, "City"}, {SceneryId::Florida, "Florida"},
                  {SceneryId::Night, "Night"}, {SceneryId::NYC, "NYC"}, {SceneryId::Desert, "Desert"})

enum class PoliceCarId : std::int32_t {
    None = 0, Beetle = 1, Cruiser = 2, CompactBus = 3, SUV = 4, Bus = 5, Jeep = 6, Bicycle = 7, Segway = 8, Bike = 9
};
// Bus and CompactBus, like Bike and Bicycle, are separate values with their own numbers: "Bus"
// gives 5 and "CompactBus" gives 3, since whole names are matched.
ENGINE_ENUM_NAMES(PoliceCarId, {PoliceCarId::None, "None"}, {PoliceCarId::Beetle, "Beetle"},
                  {PoliceCarId::Cruiser, "Cruiser"}, {PoliceCarId::CompactBus, "CompactBus"},
                  {PoliceCarId::SUV, "SUV"}, {PoliceCarId::Bus, "Bus"}, {PoliceCarId::Jeep, "Jeep"},
                  {PoliceCarId::Bicycle, "Bicycle"}, {PoliceCarId::Segway, "Segway"}, {PoliceCarId::Bike, "Bike"})

enum class GangsterCarId : std::int32_t { None = 0, Buick = 1, Chevy = 2, Van = 3, Truck = 4 };
ENGINE_ENUM_NAMES(GangsterCarId, {GangsterCarId::None, "None"}, {GangsterCarId::Buick, "Buick"},
                  {GangsterCarId::Chevy, "Chevy"}, {GangsterCarId::Van, "Van"}, {GangsterCarId::Truck, "Truck"})

enum class SkyBackgroundId : std::int32_t { None = 0, Blue = 1, Yellow = 2, Pink = 3 };
ENGINE_ENUM_NAMES(SkyBackgroundId, {SkyBackgroundId::None, "None"}, {SkyBackgroundId::Blue, "Blue"},
                  {SkyBackgroundId::Yellow, "Yellow"}, {SkyBackgroundId::Pink, "Pink"})

// Which way a figure faces; the character controller names it as its own Direction.
enum class CharacterDirection : std::int32_t { Left = 0, Right = 1 };
// Zero is Left, so a direction left at its zero value faces left, whereas
// AnimationUtils::GetDirection answers Right for a figure that does not move.
ENGINE_ENUM_NAMES(CharacterDirection, {CharacterDirection::Left, "Left"}, {CharacterDirection::Right, "Right"})

}  // namespace kelvaro
