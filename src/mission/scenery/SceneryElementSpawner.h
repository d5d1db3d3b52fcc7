#pragma once
// SceneryElementSpawner: keeps a road (or a row of houses, hills, bushes) going without end. When it
// starts it lays `amountElements` copies of its template pieces edge to edge; from then on every
// piece that falls `shiftDistance` behind the anchor moves to the front. FinishWith ends the road
// with a piece of the caller's (the mission location's) instead of the next one ahead.

#include <cstdint>
#include <vector>

#include "mission/scenery/SceneryElement.h"
#include "platform/base/EnumNames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class SceneryElementSpawner : public engine::Component {
public:
    // The way the road extends: Right is towards +x.
    enum class Direction : std::int32_t { Left = 0, Right = 1 };
    ENGINE_NESTED_ENUM_NAMES(Direction, {Direction::Left, "Left"}, {Direction::Right, "Right"})

    int amountElements = 4;
    float shiftDistance = 60.0f;
    Direction direction = Direction::Left;
    engine::Ref<engine::Transform> positionAnchor;
    bool deactivatePrefabsOnAwake = false;
    std::vector<engine::Ref<engine::GameObject>> prefabs;

    void Start() override;
    void Update() override;

    void FinishWith(SceneryElement* element);
    void Finish() { FinishWith(nullptr); }
    bool ShouldShift(const SceneryElement& element, float x) const;

    const std::vector<engine::Ref<SceneryElement>>& sceneryElements() const { return _sceneryElements; }
    float currentXOffset() const { return _currentXOffset; }
    bool shouldSpawn() const { return _shouldSpawn; }

private:
    engine::GameObject* NextTemplate();
    float Signed(float offset) const { return direction == Direction::Right ? offset : -offset; }

    std::vector<engine::Ref<SceneryElement>> _sceneryElements;
    std::vector<engine::Ref<engine::GameObject>> _bag;
    float _currentXOffset = 0.0f;
    bool _shouldSpawn = false;
    bool _anchorReported = false;
};

}  // namespace kelvaro
