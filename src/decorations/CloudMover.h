#pragma once
// CloudMover: a cloud that crosses the sky slowly to the right, over and over, each crossing
// from a random point of its `start` box.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/tween/Tween.h"

namespace kelvaro {

class CloudMover : public engine::Component {
public:
    static constexpr float TRAVEL = 40.0f;  // world units of a crossing
    static constexpr int DURATION_MIN = 60;  // seconds, inclusive
    static constexpr int DURATION_MAX = 80;  // seconds, exclusive

    engine::Ref<engine::BoxCollider2D> start;

    void Start() override;
    void ResetPosition();

    int crossings() const { return _crossings; }

private:
    engine::Tween _crossing;
    int _crossings = 0;
    bool _reported = false;
};

}  // namespace kelvaro
