#pragma once
// How scene documents write the drawing types. Include this wherever a component with one of these
// fields is registered (ENGINE_REGISTER_COMPONENT), so that the field reads with these rules:
//
//   sprite         "art/items/badge.svg", or {"path": "art/sheet.svg", "region": [x, y, w, h],
//                  "pivot": [0.5, 0], "pixelsPerUnit": 100}; null for none. Region in art units,
//                  y down from the art's top-left; pivot 0..1, y up. Paths start at the assets folder.
//   texture        "art/ground.svg" or {"path": ..., "pixelsPerUnit": ...}; null for none.
//   sortingLayer   a layer's name, "Foreground".
//   range          a number, [min, max] or {"min": .., "max": ..}.
//   curve          a number, or a list of [time, value] or {"time": .., "value": ..}.
//   gradient       a colour, or a list of {"time": .., "color": ..}.
// Art that cannot be loaded is one log line naming the document, object and field; it draws as
// the magenta placeholder.

#include "platform/render/FloatCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<SpriteHandle> {
    static bool Read(const FieldValue& value, SpriteHandle& out, FieldReadContext& ctx);
};

template <>
struct FieldCodec<TextureHandle> {
    static bool Read(const FieldValue& value, TextureHandle& out, FieldReadContext& ctx);
};

template <>
struct FieldCodec<SortingLayer> {
    static bool Read(const FieldValue& value, SortingLayer& out, FieldReadContext& ctx);
};

template <>
struct FieldCodec<ParticleSystem::Range> {
    static bool Read(const FieldValue& value, ParticleSystem::Range& out, FieldReadContext& ctx);
};

template <>
struct FieldCodec<FloatCurve> {
    static bool Read(const FieldValue& value, FloatCurve& out, FieldReadContext& ctx);
};

template <>
struct FieldCodec<Gradient> {
    static bool Read(const FieldValue& value, Gradient& out, FieldReadContext& ctx);
};

}  // namespace engine
