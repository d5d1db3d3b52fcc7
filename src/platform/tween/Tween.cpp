/*
 * Carries out the calls made on tween handles and builds sequences. Calls look the handle's id up
 * in the TweenManager each time, so controlling a tween that is gone does nothing. Controls refuse
 * a tween inside a sequence, and settings read at the start also refuse one that has started.
 * Sequence calls find a sequence that can still be edited, then place tweens or callbacks on its
 * timeline.
 */
#include "platform/tween/Tween.h"

#include "platform/base/Log.h"
#include "platform/object/Object.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenNode.h"

namespace engine {
namespace {

TweenNode* Live(TweenId id) { return TweenManager::Get().Find(id); }

// A tween inside a sequence follows its sequence; on its own it takes no orders.
TweenNode* Controllable(TweenId id, const char* what) {
    // An id that finds nothing gives null without a warning; only a tween with a parent is logged.
    TweenNode* node = Live(id);
    if (node && node->parent) {
        Log::Warning("[Tween] {0} ignored: the tween is inside a sequence", what);
        return nullptr;
    }
    return node;
}

// Timing settings are read when the tween starts; later changes would leave it half-configured.
TweenNode* Configurable(TweenId id, const char* what) {
    TweenNode* node = Controllable(id, what);
    if (node && !node->fresh()) {
        Log::Warning("[Tween] {0} ignored: the tween has already started", what);
        return nullptr;
    }
    return node;
}

// Climbs to the outermost sequence, whose paused and finished state answers for whatever is nested
// in it.
const TweenNode* RootOf(const TweenNode* node) {
    while (node->parent) node = node->parent;
    return node;
}

}  // namespace

// ---- Queries and controls ---------------------------------------------------------------------

bool TweenHandle::IsActive() const { return Live(_id) != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenNode* node = Live(_id);
    if (!node) return false;
    const TweenNode* root = RootOf(node);
    return !root->paused() && !root->finished();
}

// False as well once the id no longer finds a tween, so false does not prove that it is still
// under way.
bool TweenHandle::IsComplete() const {
    const TweenNode* node = Live(_id);
    return node && RootOf(node)->finished();
}

float TweenHandle::LoopDuration() const {
    const TweenNode* node = Live(_id);
    return node ? node->duration : 0.0f;
}

float TweenHandle::TotalDuration() const {
    const TweenNode* node = Live(_id);
    return node ? node->Span() : 0.0f;
}

void TweenHandle::Kill(bool complete) const {
    TweenNode* node = Controllable(_id, "Kill");
    if (!node) return;
    if (complete) {
        node->CompleteNow(true);
    } else {
        node->Die(true);
    }
}

void TweenHandle::Complete() const {
    if (TweenNode* node = Controllable(_id, "Complete")) node->CompleteNow(false);
}

void TweenHandle::Pause() const {
    if (TweenNode* node = Controllable(_id, "Pause")) node->SetPaused(true);
}

void TweenHandle::Play() const {
    if (TweenNode* node = Controllable(_id, "Play")) node->SetPaused(false);
}

void TweenHandle::Restart() const {
    if (TweenNode* node = Controllable(_id, "Restart")) node->RestartNow();
}

void TweenHandle::Seek(float seconds) const {
    if (TweenNode* node = Controllable(_id, "Seek")) node->SeekTo(seconds);
}

// ---- Settings -----------------------------------------------------------------------------------

void TweenHandle::SetEase(Ease ease) const {
    // Checked with Controllable, not Configurable, so the curve may be swapped after the start,
    // unlike the delay or the loops.
    if (TweenNode* node = Controllable(_id, "WithEase")) node->ease = ease;
}

void TweenHandle::SetDelay(float seconds) const {
    if (TweenNode* node = Configurable(_id, "WithDelay")) node->delay = SanitizeSeconds(seconds, "Delay");
}

void TweenHandle::SetLoops(int count, LoopMode mode) const {
    TweenNode* node = Configurable(_id, "WithLoops");
    if (!node) return;
    // A count of -3 becomes ENDLESS_LOOPS, 0 becomes 1, and 4 stays 4.
    node->loops = count < 0 ? ENDLESS_LOOPS : (count == 0 ? 1 : count);
    node->loopMode = mode;
}

void TweenHandle::SetRelative(bool relative) const {
    if (TweenNode* node = Configurable(_id, "AsRelative")) node->relative = relative;
}

void TweenHandle::SetFrom(bool from) const {
    if (TweenNode* node = Configurable(_id, "AsFrom")) node->from = from;
}

void TweenHandle::SetKeepAfterCompletion(bool keep) const {
    if (TweenNode* node = Controllable(_id, "KeepAfterCompletion")) node->keepAfterCompletion = keep;
}

// Each kind has one slot, so a second callback of the same kind replaces the first.
void TweenHandle::SetCallback(CallbackKind kind, std::function<void()> callback) const {
    TweenNode* node = Controllable(_id, "A callback");
    if (!node) return;
    switch (kind) {
        case CallbackKind::Complete: node->onComplete = std::move(callback); break;
        case CallbackKind::Kill: node->onKill = std::move(callback); break;
        case CallbackKind::Update: node->onUpdate = std::move(callback); break;
    }
}

// ---- Sequences ----------------------------------------------------------------------------------

namespace {

// The sequence, while items may still be added to it.
SequenceNode* EditableSequence(TweenId id, const char* what) {
    TweenNode* node = Live(id);
    if (!node) return nullptr;
    // Plain tweens and sequences share one lookup, so the type is tested here; a plain tween gives
    // null without a warning.
    auto* sequence = dynamic_cast<SequenceNode*>(node);
    if (!sequence) return nullptr;
    if (sequence->parent || !sequence->fresh()) {
        Log::Warning("[Sequence] {0} ignored: the sequence has already started or is inside another", what);
        return nullptr;
    }
    return sequence;
}

// Puts `id` into `sequence` at `start`; false when it cannot go there.
bool Adopt(SequenceNode* sequence, TweenId id, float start, const char* what) {
    TweenNode* node = Live(id);
    if (!node) {
        Log::Warning("[Sequence] {0} ignored: the tween is not active", what);
        return false;
    }
    // EditableSequence has made sure that the sequence has no parent, so refusing the sequence
    // itself and tweens with a parent rules out cycles and shared children.
    if (node == sequence || node->parent || !node->fresh()) {
        Log::Warning("[Sequence] {0} ignored: the tween has already started or belongs to a sequence", what);
        return false;
    }
    if (node->endless()) {
        Log::Warning("[Sequence] {0}: a tween with endless loops plays once inside a sequence", what);
        node->loops = 1;
    }
    node->parent = sequence;
    sequence->Add(start, node, {});
    return true;
}

}  // namespace

Sequence Sequence::Create(Object* owner) {
    auto node = std::make_unique<SequenceNode>();
    // Must come before the move below, which hands the node to the manager.
    if (owner) node->target = owner->handle();
    return Sequence(TweenManager::Get().Add(std::move(node)));
}

Sequence Sequence::Then(const TweenHandle& tween) const {
    if (SequenceNode* sequence = EditableSequence(_id, "Then")) {
        // Read before Adopt, since adding the tween can move the end. A refused tween leaves
        // lastThenStart alone, so Alongside still lines up with the last accepted one.
        const float start = sequence->end();
        if (Adopt(sequence, tween.id(), start, "Then")) sequence->lastThenStart = start;
    }
    return *this;
}

Sequence Sequence::Alongside(const TweenHandle& tween) const {
    if (SequenceNode* sequence = EditableSequence(_id, "Alongside")) {
        // Uses the recorded start, not the current end: if the last Then began at 2 s, this tween
        // begins at 2 s too.
        Adopt(sequence, tween.id(), sequence->lastThenStart, "Alongside");
    }
    return *this;
}

Sequence Sequence::At(float time, const TweenHandle& tween) const {
    if (SequenceNode* sequence = EditableSequence(_id, "At")) {
        // This start is not recorded here for Alongside, which keeps following the last Then.
        Adopt(sequence, tween.id(), SanitizeSeconds(time, "At time"), "At");
    }
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    if (SequenceNode* sequence = EditableSequence(_id, "Wait")) sequence->Extend(SanitizeSeconds(seconds, "Wait"));
    return *this;
}

Sequence Sequence::ThenCall(std::function<void()> callback) const {
    if (SequenceNode* sequence = EditableSequence(_id, "ThenCall")) {
        // A null node marks an item that is just a callback. Its time is the end at this moment,
        // so a longer tween added afterwards with Alongside does not push it back.
        sequence->Add(sequence->end(), nullptr, std::move(callback));
    }
    return *this;
}

Sequence Sequence::CallAt(float time, std::function<void()> callback) const {
    if (SequenceNode* sequence = EditableSequence(_id, "CallAt")) {
        sequence->Add(SanitizeSeconds(time, "CallAt time"), nullptr, std::move(callback));
    }
    // A refused call returns the sequence too, so the rest of a chain still runs and is checked
    // call by call.
    return *this;
}

}  // namespace engine
