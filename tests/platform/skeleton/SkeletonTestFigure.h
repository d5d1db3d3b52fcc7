#pragma once
// The test officer of the skeleton tests (data/cop.json) and a recorder of animation events.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonDataCache.h"

namespace skeleton_test {

inline std::string CopPath() {
    return (std::filesystem::path(__FILE__).parent_path() / "data" / "cop.json").string();
}

inline std::shared_ptr<const engine::SkeletonData> LoadCop() { return engine::SkeletonDataCache::Load(CopPath()); }

// Records every event of a state as "type:animation" (timed events as "event:name").
class EventLog {
public:
    explicit EventLog(engine::AnimationState& state) {
        state.onStart.Subscribe([this](engine::TrackEntry& e) { lines.push_back("start:" + e.animationName()); });
        state.onInterrupt.Subscribe(
            [this](engine::TrackEntry& e) { lines.push_back("interrupt:" + e.animationName()); });
        state.onEnd.Subscribe([this](engine::TrackEntry& e) { lines.push_back("end:" + e.animationName()); });
        state.onComplete.Subscribe([this](engine::TrackEntry& e) { lines.push_back("complete:" + e.animationName()); });
        state.onEvent.Subscribe(
            [this](engine::TrackEntry&, const engine::AnimationEvent& ev) { lines.push_back("event:" + ev.name); });
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    std::vector<std::string> lines;
};

}  // namespace skeleton_test
