#pragma once
// Conversions between the engine's value types and Box2D's; included by the physics sources only,
// so that the rest of the game never sees Box2D's headers.

#include <box2d/box2d.h>

#include "platform/base/Math.h"

namespace engine {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace engine
