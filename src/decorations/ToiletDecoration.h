#pragma once
// ToiletDecoration: a touch flushes; the fountain blasts water, now and then with a duck in it.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kelvaro {

class ToiletDecoration : public engine::Component {
public:
    static constexpr const char* BLAST = "blast";
    static constexpr const char* BLAST_DUCK = "blast-duck";

    engine::Ref<engine::SkeletonAnimation> fountainAnimation;

    // Bound to a touch.
    void OnTouch();
};

}  // namespace kelvaro
