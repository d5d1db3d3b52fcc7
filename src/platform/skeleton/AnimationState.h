#pragma once
// AnimationState: plays a figure's animations on numbered tracks. Each track has a current entry
// and a queue; a new entry cross-fades from the one it replaces (DEFAULT_MIX seconds unless set per
// pair or per entry). Higher tracks are laid over lower ones. Update advances time; Apply poses a
// skeleton of the same data.
//
// Listeners (per entry and per state) hear start, interrupt (replaced by another entry), end
// (replaced or cleared), complete (the end of every loop, or the end of a one-shot) and timed
// events. They are queued while the state works and delivered at the end of Update, so a listener
// may set or clear animations, reset the state or destroy its figure. An entry fading out under
// its replacement fires no more events. A one-shot that has finished holds its last pose and stays
// current until something replaces or clears it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/object/Object.h"
#include "platform/object/Signal.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {

class Skeleton;

enum class TrackEventType { Start = 0, Interrupt = 1, End = 2, Complete = 3, Event = 4 };
ENGINE_ENUM_NAMES(TrackEventType, {TrackEventType::Start, "Start"}, {TrackEventType::Interrupt, "Interrupt"},
                  {TrackEventType::End, "End"}, {TrackEventType::Complete, "Complete"},
                  {TrackEventType::Event, "Event"})

class TrackEntry {
public:
    using Handler = std::function<void(TrackEntry&)>;
    using EventHandler = std::function<void(TrackEntry&, const AnimationEvent&)>;

    const Animation& animation() const { return *_animation; }
    const std::string& animationName() const { return _animation->name; }
    bool IsEmptyAnimation() const { return _animation->IsEmpty(); }
    float duration() const { return _animation->duration; }
    int trackIndex() const { return _track; }

    bool loop = false;
    // Seconds played (scaled by timeScale). Set it to start elsewhere in the animation.
    float trackTime = 0.0f;
    float timeScale = 1.0f;
    // Length of the cross-fade from the entry this one replaces. Change it on a queued entry before
    // it starts, or on a set one before the next update.
    float mixDuration = 0.0f;
    // Strength of this entry over the tracks below it.
    float alpha = 1.0f;

    // The delay it was queued with (<= 0: when the entry before it ends or ends its loop).
    float delay() const { return _delay; }
    // Seconds into the cross-fade from the entry before it.
    float mixTime() const { return _mixTime; }
    // The entry this one is still fading in over, or null.
    const TrackEntry* mixingFrom() const { return _mixingFrom.get(); }
    // The time within the animation: trackTime wrapped into the loop, or held at the end.
    float AnimationTime() const;
    // At least one loop, or the one-shot, has played to its end.
    bool IsComplete() const { return trackTime >= duration(); }
    // Replaced or cleared; no more events will come.
    bool HasEnded() const { return _ended; }

    // Each listener is called only while `owner` (when given) lives.
    TrackEntry& OnStart(Handler handler, const Object* owner = nullptr);
    TrackEntry& OnInterrupt(Handler handler, const Object* owner = nullptr);
    TrackEntry& OnEnd(Handler handler, const Object* owner = nullptr);
    TrackEntry& OnComplete(Handler handler, const Object* owner = nullptr);
    TrackEntry& OnEvent(EventHandler handler, const Object* owner = nullptr);

private:
    friend class AnimationState;

    struct Listener {
        TrackEventType type = TrackEventType::Start;
        Handle owner;
        bool owned = false;
        Handler onEntry;
        EventHandler onEvent;
    };
    TrackEntry& AddListener(Listener listener, const Object* owner);

    std::shared_ptr<const SkeletonData> _data;  // keeps the animation alive
    const Animation* _animation = &Animation::Empty();
    int _track = 0;
    float _delay = 0.0f;
    float _queuedAt = 0.0f;  // track time of the entry before it when it was queued
    float _wait = 0.0f;      // seconds left before it starts on an empty track
    float _mixTime = 0.0f;
    bool _updated = false;
    bool _ended = false;
    bool _disposed = false;  // its last event has been delivered
    std::shared_ptr<TrackEntry> _mixingFrom;
    std::vector<Listener> _listeners;
};

class AnimationState {
public:
    static constexpr float DEFAULT_MIX = 0.15f;
    static constexpr int MAX_TRACKS = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return _data; }

    float defaultMix = DEFAULT_MIX;
    float timeScale = 1.0f;
    // Names the figure in log lines; the data's name by default.
    std::string label;

    // Cross-fade length between two animations, overriding defaultMix.
    void SetMix(std::string_view from, std::string_view to, float duration);
    float GetMix(const Animation& from, const Animation& to) const;

    // Replaces what the track plays (its queue too). An unknown name logs a warning, changes nothing
    // and gives null.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues behind the last entry of the track. delay > 0: that many seconds after the entry before
    // it starts; delay <= 0: when it ends (a looping one at the end of its current loop). On an empty
    // track it starts at once, or after `delay` seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    // Fades the track back to the set-up pose over mixDuration, then the track is empty.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay = 0.0f);
    // Stops the track at once, without a fade; its queue is dropped.
    void ClearTrack(int track);
    void ClearTracks();
    // The entry the track plays, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(_tracks.size()); }

    // Length in seconds of the named animation of this state's data; 0 when there is none.
    float AnimationDuration(std::string_view name) const { return _data->AnimationDuration(name); }

    // Advances every track by delta seconds (times timeScale), then delivers the queued events.
    void Update(float delta);
    // Poses `skeleton` from its set-up pose with what the tracks play. False (logged once) when the
    // skeleton belongs to other data.
    bool Apply(Skeleton& skeleton);

    // Drops every track and queued event silently and starts over with `data`; the state's own
    // listeners stay subscribed.
    void Reset(std::shared_ptr<const SkeletonData> data);

private:
    // Held apart, so that a listener may destroy the state while one of them is being raised.
    struct Signals {
        Signal<TrackEntry&> start;
        Signal<TrackEntry&> interrupt;
        Signal<TrackEntry&> end;
        Signal<TrackEntry&> complete;
        Signal<TrackEntry&, const AnimationEvent&> event;
    };
    std::shared_ptr<Signals> _signals = std::make_shared<Signals>();

public:
    // The state's own listeners, told after the entry's listeners.
    Signal<TrackEntry&>& onStart = _signals->start;
    Signal<TrackEntry&>& onInterrupt = _signals->interrupt;
    Signal<TrackEntry&>& onEnd = _signals->end;
    Signal<TrackEntry&>& onComplete = _signals->complete;
    Signal<TrackEntry&, const AnimationEvent&>& onEvent = _signals->event;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    struct QueuedEvent {
        TrackEventType type = TrackEventType::Start;
        std::shared_ptr<TrackEntry> entry;
        const AnimationEvent* event = nullptr;
    };

    bool CheckTrack(int track, std::string_view operation) const;
    Track& TrackAt(int track);
    std::shared_ptr<TrackEntry> NewEntry(int track, const Animation& animation, bool loop, const TrackEntry* before);
    std::shared_ptr<TrackEntry> Set(int track, const Animation& animation, bool loop, const float* mix);
    std::shared_ptr<TrackEntry> Add(int track, const Animation& animation, bool loop, float delay, const float* mix);
    void Replace(Track& track, std::shared_ptr<TrackEntry> next);
    void DropQueue(Track& track);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void UpdateTrack(Track& track, float delta);
    void FireTimedEvents(const std::shared_ptr<TrackEntry>& entry, float before, float after);
    static void AdvanceMix(TrackEntry& entry, float delta);
    void Queue(TrackEventType type, const std::shared_ptr<TrackEntry>& entry, const AnimationEvent* event = nullptr);
    void Drain();
    void Deliver(const QueuedEvent& event, const std::shared_ptr<bool>& alive);
    void DropAllListeners();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    std::map<std::pair<const Animation*, const Animation*>, float> _mixes;
    std::vector<QueuedEvent> _events;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _draining = false;
    bool _eventsDropped = false;
    bool _warnedForeignSkeleton = false;
};

}  // namespace engine
