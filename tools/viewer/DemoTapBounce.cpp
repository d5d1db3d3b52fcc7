/*
 * Answers a click by counting it, logging it, restarting a scale tween and playing the object's
 * own clip if it has one.
 */
#include "DemoTapBounce.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace engine {

void DemoTapBounce::OnPointerClick(const PointerEvent&) {
    ++taps;
    Log::Info("[DemoTapBounce] {0} tapped ({1})", name(), taps);
    _bounce.Kill();
    // Back to unit scale before the new tween, or quick taps would start from a half-finished
    // bounce; an object authored at another scale ends up at 1.
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    _bounce = TweenLocalScale(transform(), squash, 0.12f).WithEase(Ease::OutQuad).WithLoops(2, LoopMode::Yoyo);
    if (auto* source = GetComponent<AudioSource>(); source && source->clip()) source->PlayOneShot(source->clip(), 1.0f);
}

ENGINE_REGISTER_COMPONENT(DemoTapBounce, [](auto& type) { type.Field("squash", &DemoTapBounce::squash); });

}  // namespace engine
