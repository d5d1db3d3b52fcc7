#pragma once
// TruckWheel: marks a wheel of a mission vehicle, so that what lies on the road (a puddle) knows
// a wheel rolled through it and not some other body.

#include "platform/object/Component.h"

namespace kelvaro {

class TruckWheel : public engine::Component {};

}  // namespace kelvaro
