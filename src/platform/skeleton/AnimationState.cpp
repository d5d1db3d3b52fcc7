/*
 * Plays animations on numbered tracks and turns their times into one pose. Setting or adding an
 * animation makes an entry that either replaces the track's current one, keeping a link to what it
 * fades from, or waits in the track's queue. Update moves entries on, advances fades and promotes
 * queued entries. What happens on the way is only queued as events, and Drain calls the listeners
 * once the tracks are done, so a listener may change, reset or destroy the state. Apply reads the
 * entries without moving time and writes the pose track by track.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/skeleton/Skeleton.h"

namespace engine {
namespace {

// Deeper chains of unfinished cross-fades are cut; only rapid replacements build them.
constexpr int MAX_MIX_DEPTH = 4;
// A huge step past many loops reports the last ones only.
constexpr long MAX_LOOPS_PER_UPDATE = 100;
// Entries of zero length may follow each other within one update; this bounds a pathological queue.
constexpr int MAX_STARTS_PER_UPDATE = 64;

// An entry that is fading in above the one being applied, with the share of its fade already done.
struct MixLayer {
    const Animation* animation = nullptr;
    float weight = 1.0f;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TrackEntry

float TrackEntry::AnimationTime() const {
    // A looping entry wraps: track time 2.5 in an animation of length 1 gives 0.5, and a negative
    // time wraps up from the end. Without a loop the time stays within the animation, so the last
    // pose holds.
    const float dur = duration();
    if (loop && dur > 0.0f) {
        float t = std::fmod(trackTime, dur);
        if (t < 0.0f) t += dur;
        return t;
    }
    return std::clamp(trackTime, 0.0f, std::max(dur, 0.0f));
}

TrackEntry& TrackEntry::AddListener(Listener listener, const Object* owner) {
    // Only the owner's handle is kept; Deliver resolves it before each call and skips the listener
    // once the owner is gone.
    if (owner) {
        listener.owner = owner->handle();
        listener.owned = true;
    }
    // Listeners of an entry whose last event has gone out would never be called.
    if (!_disposed) _listeners.push_back(std::move(listener));
    return *this;
}

TrackEntry& TrackEntry::OnStart(Handler handler, const Object* owner) {
    return AddListener(Listener{TrackEventType::Start, {}, false, std::move(handler), {}}, owner);
}

TrackEntry& TrackEntry::OnInterrupt(Handler handler, const Object* owner) {
    return AddListener(Listener{TrackEventType::Interrupt, {}, false, std::move(handler), {}}, owner);
}

TrackEntry& TrackEntry::OnEnd(Handler handler, const Object* owner) {
    return AddListener(Listener{TrackEventType::End, {}, false, std::move(handler), {}}, owner);
}

TrackEntry& TrackEntry::OnComplete(Handler handler, const Object* owner) {
    return AddListener(Listener{TrackEventType::Complete, {}, false, std::move(handler), {}}, owner);
}

TrackEntry& TrackEntry::OnEvent(EventHandler handler, const Object* owner) {
    return AddListener(Listener{TrackEventType::Event, {}, false, {}, std::move(handler)}, owner);
}

// ---------------------------------------------------------------------------------------------
// AnimationState: tracks and queues

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    // A placeholder stands in for null data, so the other methods can use _data without a check.
    if (!_data) _data = std::make_shared<const SkeletonData>("<none>");
    label = _data->name();
}

// Clearing the shared flag tells a Drain that is still on the call stack, when a listener
// destroyed the state, to return without touching members.
AnimationState::~AnimationState() {
    *_alive = false;
    DropAllListeners();
}

void AnimationState::DropAllListeners() {
    // Listeners may hold their own entry; clearing them breaks such cycles.
    const auto drop = [](TrackEntry& e) {
        e._listeners.clear();
        e._disposed = true;
    };
    // Covers current entries with their fade chains, queued entries, and entries that live on only
    // in undelivered events.
    for (Track& t : _tracks) {
        for (TrackEntry* e = t.current.get(); e; e = e->_mixingFrom.get()) drop(*e);
        for (auto& q : t.queue) drop(*q);
    }
    for (QueuedEvent& ev : _events) drop(*ev.entry);
}

void AnimationState::Reset(std::shared_ptr<const SkeletonData> data) {
    DropAllListeners();
    _tracks.clear();
    _events.clear();
    // Only a running Drain needs to know that its index no longer fits the event list; outside one
    // the flag stays false.
    _eventsDropped = _draining;
    _warnedForeignSkeleton = false;
    // The mix table is keyed by pointers to animations of the data in use, so it must not outlive
    // a change of data. It is cleared even when `data` is null and the old data stays.
    _mixes.clear();
    if (data) _data = std::move(data);
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float duration) {
    const Animation* a = _data->FindAnimation(from);
    const Animation* b = _data->FindAnimation(to);
    if (!a || !b) {
        Log::Warning("[AnimationState::SetMix] Figure {0} has no animation named \"{1}\"", label, a ? to : from);
        return;
    }
    // One direction only: a mix from walk to run says nothing about run to walk. Entries already
    // made keep the duration they were given.
    _mixes[{a, b}] = duration;
}

float AnimationState::GetMix(const Animation& from, const Animation& to) const {
    const auto it = _mixes.find({&from, &to});
    return it == _mixes.end() ? defaultMix : it->second;
}

bool AnimationState::CheckTrack(int track, std::string_view operation) const {
    if (track >= 0 && track < MAX_TRACKS) return true;
    Log::Warning("[AnimationState::{0}] Figure {1} has no track {2}", operation, label, track);
    return false;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    // The track must have passed CheckTrack, since a negative one would become a huge size.
    // Growing may move the tracks, so a reference from an earlier call does not survive it.
    if (static_cast<std::size_t>(track) >= _tracks.size()) _tracks.resize(static_cast<std::size_t>(track) + 1);
    return _tracks[static_cast<std::size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<std::size_t>(track)].current;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation& animation, bool loop,
                                                     const TrackEntry* before) {
    auto e = std::make_shared<TrackEntry>();
    e->_data = _data;
    // Only a pointer is stored, so `animation` has to come from _data or be the static empty one.
    e->_animation = &animation;
    e->_track = track;
    e->loop = loop;
    // `before` is the entry this one will follow, which for a queued entry may itself still be
    // waiting. With nothing before it there is nothing to fade from.
    e->mixDuration = before ? GetMix(before->animation(), animation) : 0.0f;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (!CheckTrack(track, "SetAnimation")) return nullptr;
    const Animation* a = _data->FindAnimation(name);
    if (!a) {
        Log::Warning("[AnimationState::SetAnimation] Figure {0} has no animation named \"{1}\"", label, name);
        return nullptr;
    }
    // Naming the animation that already plays starts it again from the beginning.
    return Set(track, *a, loop, nullptr);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (!CheckTrack(track, "AddAnimation")) return nullptr;
    const Animation* a = _data->FindAnimation(name);
    if (!a) {
        Log::Warning("[AnimationState::AddAnimation] Figure {0} has no animation named \"{1}\"", label, name);
        return nullptr;
    }
    return Add(track, *a, loop, delay, nullptr);
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!CheckTrack(track, "SetEmptyAnimation")) return nullptr;
    return Set(track, Animation::Empty(), false, &mixDuration);
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (!CheckTrack(track, "AddEmptyAnimation")) return nullptr;
    return Add(track, Animation::Empty(), false, delay, &mixDuration);
}

std::shared_ptr<TrackEntry> AnimationState::Set(int track, const Animation& animation, bool loop, const float* mix) {
    Track& t = TrackAt(track);
    DropQueue(t);
    auto e = NewEntry(track, animation, loop, t.current.get());
    if (mix) e->mixDuration = *mix;
    Replace(t, e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::Add(int track, const Animation& animation, bool loop, float delay,
                                                const float* mix) {
    Track& t = TrackAt(track);
    // The new entry follows the last queued one, or the current one if none is queued; this
    // decides its mix duration.
    const TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    auto e = NewEntry(track, animation, loop, last);
    if (mix) e->mixDuration = *mix;
    e->_delay = delay;
    // With nothing to follow, the delay counts from now: none starts the entry at once, otherwise
    // _wait is run down by UpdateTrack.
    if (!last) {
        if (delay <= 0.0f) {
            Replace(t, e);
            return e;
        }
        e->_wait = delay;
    } else if (last == t.current.get()) {
        // Remembers where the current entry stood, so that a looping one is left at the end of the
        // loop it is in now and not at the end of its first.
        e->_queuedAt = t.current->trackTime;
    }
    t.queue.push_back(e);
    return e;
}

void AnimationState::Replace(Track& track, std::shared_ptr<TrackEntry> next) {
    // Events go out in the order Interrupt, End, Start. The old entry ends here even if it goes on
    // fading out, and a fading entry reports no more timed events.
    if (std::shared_ptr<TrackEntry> old = track.current) {
        Queue(TrackEventType::Interrupt, old);
        EndEntry(old);
        // Fade from what the figure showed: an entry that never played is skipped over.
        std::shared_ptr<TrackEntry> from = old->_updated ? old : old->_mixingFrom;
        if (!old->_updated) old->_mixingFrom.reset();
        // Linked even without a mix, so that mixDuration can still be raised before the next update.
        if (from) {
            next->_mixingFrom = std::move(from);
            int depth = 0;
            // Counts the chain from the new entry down and cuts it below the fourth, the same
            // limit that ApplyEntry's layer array is sized for.
            for (TrackEntry* e = next.get(); e; e = e->_mixingFrom.get()) {
                if (++depth >= MAX_MIX_DEPTH) {
                    e->_mixingFrom.reset();
                    break;
                }
            }
        }
    }
    next->_mixTime = 0.0f;
    track.current = next;
    Queue(TrackEventType::Start, next);
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    entry->_ended = true;
    // The entry counts as ended at once, but its listeners stay until Drain has delivered this
    // event.
    Queue(TrackEventType::End, entry);
}

void AnimationState::DropQueue(Track& track) {
    // Queued entries never started, so they end without events.
    for (auto& q : track.queue) {
        q->_ended = true;
        q->_disposed = true;
        q->_listeners.clear();
    }
    track.queue.clear();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return;
    Track& t = _tracks[static_cast<std::size_t>(track)];
    DropQueue(t);
    // No fade and no Interrupt: the track stops adding to the pose from the next Apply. The
    // emptied track stays in the list, so the other track numbers keep their meaning.
    if (t.current) {
        EndEntry(t.current);
        t.current.reset();
    }
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(_tracks.size()); ++i) ClearTrack(i);
}

// ---------------------------------------------------------------------------------------------
// Time

void AnimationState::Update(float delta) {
    delta *= timeScale;
    // Nothing in this loop calls a listener, so the tracks cannot be replaced while they are
    // walked.
    for (Track& t : _tracks) UpdateTrack(t, delta);
    Drain();
}

void AnimationState::UpdateTrack(Track& track, float delta) {
    if (!track.current) {
        if (track.queue.empty()) return;
        TrackEntry& head = *track.queue.front();
        head._wait -= delta;
        if (head._wait > 0.0f) return;
        // The time left after the wait goes to the new entry. With 0.2 to wait and a step of 0.5,
        // _wait becomes -0.3 and the entry starts with 0.3.
        delta = std::min(-head._wait, delta);
        std::shared_ptr<TrackEntry> next = track.queue.front();
        track.queue.erase(track.queue.begin());
        Replace(track, std::move(next));
    }
    for (int starts = 0; starts < MAX_STARTS_PER_UPDATE; ++starts) {
        const std::shared_ptr<TrackEntry> entry = track.current;
        const float before = entry->trackTime;
        const float step = delta * entry->timeScale;
        const float after = before + step;
        // Must come before the next two assignments: it reads _updated to tell an entry's first
        // update from later ones.
        FireTimedEvents(entry, before, after);
        entry->trackTime = after;
        entry->_updated = true;
        // Fades run on the state's time and not on the entry's, so an entry's timeScale does not
        // change how long its fade takes.
        AdvanceMix(*entry, delta);

        if (!track.queue.empty()) {
            const TrackEntry& next = *track.queue.front();
            const float dur = entry->duration();
            float startAt = dur;
            if (next._delay > 0.0f) {
                startAt = next._delay;
            } else if (entry->loop && dur > 0.0f) {
                // The end of the loop in which the entry was queued: queued at 2.5 over a length
                // of 1, it starts at 3.
                startAt = (std::floor(next._queuedAt / dur) + 1.0f) * dur;
            }
            if (after >= startAt) {
                // What went past the start is handed on, turned back from the entry's time into
                // the state's. Reaching 3.2 with a start at 3 and a timeScale of 2 leaves 0.1. The
                // limit of `step` matters when the start was already past before this update, as
                // with a short delay added late.
                const float leftover = std::max(0.0f, std::min(after - startAt, step));
                delta = entry->timeScale > 0.0f ? leftover / entry->timeScale : 0.0f;
                std::shared_ptr<TrackEntry> promoted = track.queue.front();
                track.queue.erase(track.queue.begin());
                Replace(track, std::move(promoted));
                continue;
            }
        }
        // An empty animation that has faded the track out leaves it empty.
        if (entry->IsEmptyAnimation() && !entry->_mixingFrom && track.queue.empty()) {
            EndEntry(entry);
            track.current.reset();
        }
        return;
    }
}

void AnimationState::AdvanceMix(TrackEntry& entry, float delta) {
    if (!entry._mixingFrom) return;
    entry._mixTime += delta;
    // Dropping the link releases the whole chain below, since older fades no longer show. A
    // mixDuration of 0 ends the fade on the first update.
    if (entry._mixTime >= entry.mixDuration) {
        entry._mixingFrom.reset();
        return;
    }
    // The entry fading out keeps playing under the new one.
    TrackEntry& from = *entry._mixingFrom;
    from.trackTime += delta * from.timeScale;
    AdvanceMix(from, delta);
}

void AnimationState::FireTimedEvents(const std::shared_ptr<TrackEntry>& entry, float before, float after) {
    // Time running backwards reports nothing.
    if (after < before) return;
    const Animation& a = entry->animation();
    const float dur = a.duration;
    // Something at time T happens in the update that moves past it: before < T <= after; the
    // first update of an entry also takes T == before, so a key at the start is not lost.
    const bool first = !entry->_updated;
    const auto reached = [&](float t) { return (t > before || (first && t == before)) && t <= after; };

    if (!entry->loop || dur <= 0.0f) {
        for (const AnimationEvent& ev : a.events) {
            if (ev.time <= dur && reached(ev.time)) Queue(TrackEventType::Event, entry, &ev);
        }
        // Comes after the animation's own events, so a marker at the very end is delivered before
        // Complete. An entry of length 0 completes in its first update.
        if (reached(dur)) Queue(TrackEventType::Complete, entry);
        return;
    }
    // A value that is not finite would make the conversion to long below undefined.
    if (!std::isfinite(before) || !std::isfinite(after)) return;
    // Loop numbers in floating point: a track played long or fast counts more loops than a long holds.
    const double lastLoop = std::floor(static_cast<double>(after) / dur);
    const double firstLoop = std::max(std::floor(static_cast<double>(before) / dur),
                                      lastLoop - static_cast<double>(MAX_LOOPS_PER_UPDATE));
    const long loops = static_cast<long>(lastLoop - firstLoop);
    // Goes through the loops in time order. With length 1, going from 0.9 to 2.1 visits loops 0, 1
    // and 2: a marker at 0.5 fires once, at 1.5, and Complete fires at 1 and at 2.
    for (long i = 0; i <= loops; ++i) {
        const float start = static_cast<float>((firstLoop + static_cast<double>(i)) * dur);
        for (const AnimationEvent& ev : a.events) {
            if (ev.time <= dur && reached(start + ev.time)) Queue(TrackEventType::Event, entry, &ev);
        }
        if (reached(start + dur)) Queue(TrackEventType::Complete, entry);
    }
}

// ---------------------------------------------------------------------------------------------
// Events

void AnimationState::Queue(TrackEventType type, const std::shared_ptr<TrackEntry>& entry, const AnimationEvent* event) {
    _events.push_back(QueuedEvent{type, entry, event});
}

void AnimationState::Drain() {
    // An Update called by a listener ends here; the outer loop picks up the events it added,
    // because it checks the size anew each time.
    if (_draining) return;
    _draining = true;
    const std::shared_ptr<bool> alive = _alive;
    std::size_t i = 0;
    while (i < _events.size()) {
        // A copy, because a listener may queue more events and move the storage, or clear it
        // through Reset; the copy also keeps the entry alive.
        const QueuedEvent ev = _events[i++];
        Deliver(ev, alive);
        if (!*alive) return;  // a listener destroyed the state: touch nothing of it
        if (_eventsDropped) {
            // Reset ran inside the listener; whatever is queued now is new.
            _eventsDropped = false;
            i = 0;
            continue;
        }
        // End is the last event of an entry, so its listeners are released here and later ones are
        // refused.
        if (ev.type == TrackEventType::End) {
            ev.entry->_listeners.clear();
            ev.entry->_disposed = true;
        }
    }
    _events.clear();
    _draining = false;
}

void AnimationState::Deliver(const QueuedEvent& ev, const std::shared_ptr<bool>& alive) {
    TrackEntry& entry = *ev.entry;
    if (!entry._listeners.empty()) {
        // A copy, because a listener may add listeners, or reset the state and so clear these.
        const std::vector<TrackEntry::Listener> listeners = entry._listeners;
        for (const TrackEntry::Listener& l : listeners) {
            if (l.type != ev.type) continue;
            // Checked right before each call, since an earlier listener in this list may have
            // destroyed the owner.
            if (l.owned && ObjectTable::Resolve(l.owner) == nullptr) continue;
            if (ev.type == TrackEventType::Event) {
                if (l.onEvent) l.onEvent(entry, *ev.event);
            } else if (l.onEntry) {
                l.onEntry(entry);
            }
            if (!*alive) return;
        }
    }
    // The entry's own listeners come first, then those of the whole state. The extra reference
    // keeps the signals alive if one of their listeners destroys the state.
    const std::shared_ptr<Signals> signals = _signals;
    switch (ev.type) {
        case TrackEventType::Start: signals->start.Raise(entry); break;
        case TrackEventType::Interrupt: signals->interrupt.Raise(entry); break;
        case TrackEventType::End: signals->end.Raise(entry); break;
        case TrackEventType::Complete: signals->complete.Raise(entry); break;
        case TrackEventType::Event: signals->event.Raise(entry, *ev.event); break;
    }
}

// ---------------------------------------------------------------------------------------------
// Pose

namespace {

void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha, MixLayer* above, int depth) {
    float own = 1.0f;
    const TrackEntry* from = entry.mixingFrom();
    if (from && entry.mixDuration > 0.0f && depth + 1 < MAX_MIX_DEPTH) {
        // The share of the fade done so far. Once it reaches 1 the older entry is not applied at
        // all, even if it is still linked.
        const float w = std::min(1.0f, entry.mixTime() / entry.mixDuration);
        if (w < 1.0f) {
            // The older entry is applied first and this one blends over it. It gets the same
            // `alpha`, which Apply takes from the track's current entry, and not its own.
            above[depth] = MixLayer{&entry.animation(), w};
            ApplyEntry(*from, skeleton, alpha, above, depth + 1);
            own = w;
        }
    }
    // A property that an entry above does not drive fades out with that entry's weight; one that it
    // drives is taken over by it.
    const float base = alpha * own;
    // Say B is a quarter into its fade over A, at alpha 1. A property both drive gets A in full,
    // then B at 0.25 on top, a mix of 0.75 A and 0.25 B. One that only A drives gets A at 0.75 and
    // sinks towards what lies beneath. The empty animation drives nothing, so a fade to it lets go
    // of everything.
    entry.animation().Apply(skeleton, entry.AnimationTime(), [base, above, depth](int property) {
        float a = base;
        for (int i = 0; i < depth; ++i) {
            if (!above[i].animation->Drives(property)) a *= 1.0f - above[i].weight;
        }
        return a;
    });
}

}  // namespace

bool AnimationState::Apply(Skeleton& skeleton) {
    // Timelines address bones and slots by index, which only fits a skeleton made from the very
    // same data object. A mismatch leaves the skeleton untouched and is logged once until Reset.
    if (&skeleton.data() != _data.get()) {
        if (!_warnedForeignSkeleton) {
            Log::Error("[AnimationState::Apply] Figure {0} cannot pose skeleton {1}: it belongs to other data", label,
                       skeleton.label);
            _warnedForeignSkeleton = true;
        }
        return false;
    }
    skeleton.BeginPose();
    MixLayer layers[MAX_MIX_DEPTH];
    // Tracks go from low to high, so a higher one blends over what the lower ones have posed.
    for (const Track& t : _tracks) {
        if (t.current) ApplyEntry(*t.current, skeleton, t.current->alpha, layers, 0);
    }
    skeleton.EndPose();
    return true;
}

}  // namespace engine
