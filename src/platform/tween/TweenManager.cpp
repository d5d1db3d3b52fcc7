/*
 * Owns the tween nodes in numbered slots and steps them once a frame. Add puts a node in a slot
 * and lists it in `_roots`, or in `_pending` during an update; Update steps the roots, and Compact
 * then merges the lists and frees the dead. The lists hold bare pointers to nodes owned by the
 * slots, so nodes are destroyed in Compact, after the callbacks have returned. Handles are
 * resolved by Find, where a changed generation marks them stale.
 */
#include "platform/tween/TweenManager.h"

#include "platform/object/EngineSystems.h"

#include <algorithm>

#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenNode.h"

namespace engine {

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

// Slot 0 is a placeholder, so no tween gets the index that means no tween.
TweenManager::TweenManager() : _slots(1) {}

void InstallTweens(World& world) {
    world.AddPhaseHandler(FramePhase::Tweens, [] { TweenManager::Get().Update(Time::deltaTime()); });
    world.AddResetHandler([] { TweenManager::Get().Clear(); });
}

TweenId TweenManager::Add(std::unique_ptr<TweenNode> node) {
    std::uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    // Taken after emplace_back, which may move the slots.
    Slot& slot = _slots[index];
    node->id = {index, slot.generation};
    TweenNode* raw = node.get();
    slot.node = std::move(node);
    (_updating ? _pending : _roots).push_back(raw);
    return raw->id;
}

TweenNode* TweenManager::Find(TweenId id) const {
    if (id.IsNull() || id.index >= _slots.size()) return nullptr;
    const Slot& slot = _slots[id.index];
    if (slot.generation != id.generation || !slot.node || slot.node->dead()) return nullptr;
    return slot.node.get();
}

void TweenManager::Bury(TweenNode* node) { _graveyard.push_back(node); }

void TweenManager::Update(float deltaTime) {
    // A nested call from a callback would step tweens twice and compact nodes still on the stack.
    if (_updating) return;
    _updating = true;
    const std::uint32_t epoch = _epoch;
    // Tweens made during this loop wait in _pending: they start next frame.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* node = _roots[i];
        if (node->dead() || node->parent) continue;
        node->Step(deltaTime);
        // Clear has emptied `_roots`, so going on to the old `count` would read past its end.
        if (_epoch != epoch) break;  // a callback reset the world
    }
    _updating = false;
    Compact();
}

void TweenManager::Compact() {
    const auto gone = [](const TweenNode* node) { return node->dead() || node->parent != nullptr; };
    // The lists are filtered before nodes are freed, since the test reads the nodes.
    _roots.erase(std::remove_if(_roots.begin(), _roots.end(), gone), _roots.end());
    for (TweenNode* node : _pending) {
        if (!gone(node)) _roots.push_back(node);
    }
    _pending.clear();
    for (TweenNode* node : _graveyard) {
        const std::uint32_t index = node->id.index;
        Slot& slot = _slots[index];
        if (slot.node.get() != node) continue;
        slot.node.reset();
        // With id {5, 1} freed, the slot's next tween gets {5, 2} and the old handle finds
        // nothing.
        ++slot.generation;
        _freeSlots.push_back(index);
    }
    _graveyard.clear();
    _trash.clear();
}

void TweenManager::Clear() {
    ++_epoch;
    for (Slot& slot : _slots) {
        // Die changes the node's serial, so a walk that is on the stack stops once its callback
        // returns.
        if (slot.node && !slot.node->dead()) slot.node->Die(false);
    }
    // Freed at the end of the next update: a callback on the stack may belong to one of them.
    _freeSlots.clear();
    for (std::uint32_t i = 1; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (slot.node) _trash.push_back(std::move(slot.node));
        ++slot.generation;
        _freeSlots.push_back(i);
    }
    // Add takes from the back, so reversing makes it hand out slot 1 first.
    std::reverse(_freeSlots.begin(), _freeSlots.end());
    _roots.clear();
    _pending.clear();
    _graveyard.clear();
}

std::vector<TweenNode*> TweenManager::Roots() const {
    std::vector<TweenNode*> roots;
    roots.reserve(_roots.size() + _pending.size());
    for (TweenNode* node : _roots) {
        if (!node->dead() && !node->parent) roots.push_back(node);
    }
    for (TweenNode* node : _pending) {
        if (!node->dead() && !node->parent) roots.push_back(node);
    }
    return roots;
}

std::size_t TweenManager::ActiveCount() const { return Roots().size(); }

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    // Ids are gathered first, so tweens that callbacks create during the kills are spared.
    std::vector<TweenId> matches;
    for (TweenNode* node : Roots()) {
        if (node->Targets(target)) matches.push_back(node->id);
    }
    int killed = 0;
    // By id: a kill callback may already have killed a later match.
    for (TweenId id : matches) {
        TweenNode* node = Find(id);
        if (!node) continue;
        ++killed;
        if (complete) {
            // True overrides KeepAfterCompletion, so kept tweens are removed as well.
            node->CompleteNow(true);
        } else {
            node->Die(true);
        }
    }
    return killed;
}

int TweenManager::CountTweensOf(const Object* target) const {
    if (!target) return 0;
    int count = 0;
    for (TweenNode* node : Roots()) count += node->Targets(target) ? 1 : 0;
    return count;
}

int KillTweensOf(const Object* target, bool complete) { return TweenManager::Get().KillTweensOf(target, complete); }

int CountTweensOf(const Object* target) { return TweenManager::Get().CountTweensOf(target); }

}  // namespace engine
