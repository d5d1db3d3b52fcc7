/*
 * Turns a scene value into a shared clip through AudioClip's cache, with null or an empty string
 * clearing the field.
 */
#include "platform/audio/AudioClipCodec.h"

#include <string>

#include "platform/scene/FieldCodec.h"

namespace engine {

bool FieldCodec<std::shared_ptr<AudioClip>>::Read(const FieldValue& value, std::shared_ptr<AudioClip>& out,
                                                  FieldReadContext& ctx) {
    if (value.IsNull() || (value.IsString() && value.AsString().empty())) {
        out = nullptr;
        return true;
    }
    if (!value.IsString()) return ctx.Fail("expected the resource path of an audio clip, not " + value.Describe());
    std::string error;
    auto clip = AudioClip::TryLoad(value.AsString(), error);
    // TryLoad logs nothing, so its reason travels in this message; `out` keeps its old value.
    if (!clip) return ctx.Fail("cannot load audio clip \"" + value.AsString() + "\": " + error);
    out = std::move(clip);
    return true;
}

}  // namespace engine
