#pragma once
// The manager owns every tween and runs them in the frame's Tweens phase (after routines, before
// LateUpdate) with that frame's Time::deltaTime(). World::Reset drops every tween without callbacks.
//
// When tweens run: a tween created before the phase (in Update, a routine, a pointer handler) makes
// its first step in the same frame, by the whole frame time. A tween created during the phase (in
// another tween's callback) makes its first step in the next frame. A callback may kill, complete
// or create any tweens, its own included.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

class Object;
class TweenNode;

class TweenManager {
public:
    static TweenManager& Get();

    // One frame's step of every running tween (the Tweens phase calls it).
    void Update(float deltaTime);
    // Drops every tween at once, without callbacks.
    void Clear();

    // Takes a new node and starts it running; its handle's id.
    TweenId Add(std::unique_ptr<TweenNode> node);
    // The live node of a handle, or null.
    TweenNode* Find(TweenId id) const;
    // Live tweens that are not inside a sequence.
    std::size_t ActiveCount() const;

    // Kills (or completes and kills) every tween and sequence that writes to `target`, or to a
    // component of `target` when it is a game object; the number killed.
    int KillTweensOf(const Object* target, bool complete);
    int CountTweensOf(const Object* target) const;

private:
    friend class TweenNode;
    TweenManager();
    // A node that died; freed at the end of the next update, when nothing of it is on the stack.
    void Bury(TweenNode* node);
    struct Slot {
        std::unique_ptr<TweenNode> node;
        std::uint32_t generation = 1;
    };
    std::vector<TweenNode*> Roots() const;
    void Compact();

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<TweenNode*> _roots;
    std::vector<TweenNode*> _pending;  // created while updating
    std::vector<TweenNode*> _graveyard;
    std::vector<std::unique_ptr<TweenNode>> _trash;  // dropped by a Clear during an update
    bool _updating = false;
    std::uint32_t _epoch = 0;
};

// Kills every tween of `target` (see TweenManager::KillTweensOf); the number killed.
int KillTweensOf(const Object* target, bool complete = false);
// Live tweens and sequences that write to `target` (sequences count once).
int CountTweensOf(const Object* target);

}  // namespace engine
