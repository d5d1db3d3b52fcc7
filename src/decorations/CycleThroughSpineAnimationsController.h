#pragma once
// CycleThroughSpineAnimationsController: each call of NextState loops the figure's next
// animation of `animationIds`, after the last the first.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

class CycleThroughSpineAnimationsController : public engine::Component {
public:
    static constexpr int SPINE_DEFAULT_TRACK = 0;

    // The figure; the one on this object when unset.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<std::string> animationIds;

    void NextState();
    int currentIndex() const { return _currentIndex; }

    int _currentIndex = 0;
};

}  // namespace kelvaro
