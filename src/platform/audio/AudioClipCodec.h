#pragma once
// Audio clips as fields of scene documents: a resource path ("audio/sfx/door.ogg") or null for
// none. A file that cannot be used fails the field with the loader's line (file, object, field).

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/scene/FieldCodecFwd.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static bool Read(const FieldValue& value, std::shared_ptr<AudioClip>& out, FieldReadContext& ctx);
};

}  // namespace engine
