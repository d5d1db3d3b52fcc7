/*
 * Turns the set-up records of a component into live tweens and steers them by id. A record in
 * `animations` and its handle in `_tweens` share an index, so reordering or erasing records while
 * tweens exist would make an id reach another record's tween. Calls by id go through IndexOf to
 * Slot, then either act on the handle or, when it is no longer active, let Launch build and
 * configure a new tween. Launched tweens are kept at their end, so a completed one still counts as
 * active here.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/OpacityTarget.h"
#include "platform/tween/TweenShortcuts.h"

namespace engine {

// A linear search in which the first record wins when two share an id.
int TweenAnimation::IndexOf(std::string_view id) const {
    for (std::size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].id == id) return static_cast<int>(i);
    }
    Log::Warning("[TweenAnimation] No animation with id={0} on {1}", id, gameObject() ? gameObject()->Path() : "");
    return -1;
}

// Grows the handles to the full number of records in one go, so records added at run time get a
// null handle. `index` must be below animations.size(). The reference holds until `_tweens` next
// grows.
Tween& TweenAnimation::Slot(std::size_t index) {
    if (_tweens.size() < animations.size()) _tweens.resize(animations.size());
    return _tweens[index];
}

Tween TweenAnimation::Build(const TweenSetup& setup) {
    Transform* t = transform();
    const Vector3 v = setup.endValue;
    // Single-number kinds read x whatever the axis: axis Y with an end value of (3, 0, 0) moves y
    // to 3.
    const float single = v.x;
    switch (setup.kind) {
        case TweenSetup::Kind::Move:
        case TweenSetup::Kind::LocalMove: {
            const bool world = setup.kind == TweenSetup::Kind::Move;
            switch (setup.axis) {
                case TweenSetup::Axis::All:
                    return world ? TweenPosition(t, v, setup.duration) : TweenLocalPosition(t, v, setup.duration);
                case TweenSetup::Axis::X:
                    return world ? TweenPositionX(t, single, setup.duration)
                                 : TweenLocalPositionX(t, single, setup.duration);
                case TweenSetup::Axis::Y:
                    return world ? TweenPositionY(t, single, setup.duration)
                                 : TweenLocalPositionY(t, single, setup.duration);
                case TweenSetup::Axis::Z:
                    return world ? TweenPositionZ(t, single, setup.duration)
                                 : TweenLocalPositionZ(t, single, setup.duration);
            }
            break;
        }
        case TweenSetup::Kind::Scale: {
            if (setup.axis == TweenSetup::Axis::All) return TweenLocalScale(t, v, setup.duration);
            // One axis of the scale: the matching member of the vector.
            float Vector3::*member = setup.axis == TweenSetup::Axis::X   ? &Vector3::x
                                     : setup.axis == TweenSetup::Axis::Y ? &Vector3::y
                                                                         : &Vector3::z;
            return TweenFloat(
                t, [t, member] { return t->localScale().*member; },
                [t, member](float value) {
                    // The scale is read afresh and one member replaced, so tweens on two different
                    // axes of the same object do not undo each other.
                    Vector3 s = t->localScale();
                    s.*member = value;
                    t->SetLocalScale(s);
                },
                single, setup.duration);
        }
        case TweenSetup::Kind::Rotate: return TweenLocalRotation(t, single, setup.duration);
        case TweenSetup::Kind::Fade: {
            auto* target = gameObject()->GetComponent<OpacityTarget>();
            if (!target) {
                Log::Error("[TweenAnimation] Animation id={0} on {1} fades, but the object has nothing with an opacity",
                           setup.id, gameObject()->Path());
                // Launch's settings do nothing on this null handle and the slot stays inactive, so
                // the next Play or Restart tries to build again.
                return {};
            }
            return TweenOpacity(target, single, setup.duration);
        }
    }
    return {};
}

void TweenAnimation::Launch(std::size_t index) {
    Tween& slot = Slot(index);
    // Without this, a tween still running or kept at its end would lose its handle here and could
    // no longer be controlled by id.
    slot.Kill();
    const TweenSetup& setup = animations[index];
    slot = Build(setup)
               .WithEase(setup.ease)
               .WithDelay(setup.delay)
               .WithLoops(setup.loops, setup.loopType)
               .AsRelative(setup.relative)
               .AsFrom(setup.from)
               .KeepAfterCompletion();
}

void TweenAnimation::Restart(std::string_view id) {
    const int index = IndexOf(id);
    if (index < 0) return;
    Tween& slot = Slot(static_cast<std::size_t>(index));
    // A completed tween also takes this branch and replays from its captured start; after a kill,
    // Launch makes a tween that starts from the current value.
    if (slot.IsActive()) {
        slot.Restart();
    } else {
        Launch(static_cast<std::size_t>(index));
    }
}

void TweenAnimation::Pause(std::string_view id) {
    const int index = IndexOf(id);
    if (index >= 0) Slot(static_cast<std::size_t>(index)).Pause();
}

void TweenAnimation::Play(std::string_view id) {
    const int index = IndexOf(id);
    if (index < 0) return;
    Tween& slot = Slot(static_cast<std::size_t>(index));
    if (!slot.IsActive()) {
        Launch(static_cast<std::size_t>(index));
        return;
    }
    slot.Play();
    if (!slot.IsPlaying()) slot.Restart();  // completed, and kept at its end
}

void TweenAnimation::Kill(std::string_view id) {
    const int index = IndexOf(id);
    if (index >= 0) Slot(static_cast<std::size_t>(index)).Kill();
}

void TweenAnimation::RestartAll() {
    for (std::size_t i = 0; i < animations.size(); ++i) {
        Tween& slot = Slot(i);
        if (slot.IsActive()) {
            slot.Restart();
        } else {
            Launch(i);
        }
    }
}

void TweenAnimation::PauseAll() {
    for (Tween& tween : _tweens) tween.Pause();
}

void TweenAnimation::KillAll() {
    for (Tween& tween : _tweens) tween.Kill();
}

// Stops at the shorter of the two lists, because a const call cannot grow `_tweens`; an unknown id
// gives a null handle without a warning.
Tween TweenAnimation::GetTween(std::string_view id) const {
    for (std::size_t i = 0; i < animations.size() && i < _tweens.size(); ++i) {
        if (animations[i].id == id) return _tweens[i];
    }
    return {};
}

// OnDisable killed the earlier tweens, so those launched here read the object's values anew, even
// where the kill left it halfway.
void TweenAnimation::OnEnable() {
    for (std::size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].autoplay) Launch(i);
    }
}

void TweenAnimation::OnDisable() { KillAll(); }

}  // namespace engine

namespace engine {

ENGINE_REGISTER_RECORD(TweenSetup, [](auto& type) {
    type.Field("id", &TweenSetup::id)
        .Field("kind", &TweenSetup::kind)
        .Field("axis", &TweenSetup::axis)
        .Field("endValue", &TweenSetup::endValue)
        .Field("duration", &TweenSetup::duration)
        .Field("delay", &TweenSetup::delay)
        .Field("ease", &TweenSetup::ease)
        .Field("loops", &TweenSetup::loops)
        .Field("loopType", &TweenSetup::loopType)
        .Field("relative", &TweenSetup::relative)
        .Field("from", &TweenSetup::from)
        .Field("autoplay", &TweenSetup::autoplay);
});

// Of the playback controls, the three that need no id are registered by name.
ENGINE_REGISTER_COMPONENT(TweenAnimation, [](auto& type) {
    type.Field("animations", &TweenAnimation::animations)
        .Method("RestartAll", &TweenAnimation::RestartAll)
        .Method("PauseAll", &TweenAnimation::PauseAll)
        .Method("KillAll", &TweenAnimation::KillAll);
});

}  // namespace engine
