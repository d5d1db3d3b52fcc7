/*
 * Lays a fixed set of pieces once and then reuses them, so nothing is created after Start.
 * `_currentXOffset` is the distance from the spawner's origin to the far edge of the row; Start
 * and Update both place a piece at that edge and push it outwards, and Signed turns the distance
 * into an x for the chosen direction. FinishWith ends this by clearing `_shouldSpawn`.
 */
#include "mission/scenery/SceneryElementSpawner.h"

#include <algorithm>

#include "core/utils/ListExtensions.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SceneryElementSpawner"};

}  // namespace

void SceneryElementSpawner::Start() {
    if (deactivatePrefabsOnAwake) {
        for (const auto& prefab : prefabs) {
            if (prefab) prefab->SetActive(false);
        }
    }
    for (std::size_t i = 0; i < prefabs.size(); ++i) {
        const engine::GameObject* prefab = prefabs[i].Get();
        if (!prefab) LOG("Start").Error("{0}: prefabs[{1}] is missing", gameObject()->Path(), i);
        else if (!prefab->GetComponent<SceneryElement>())
            LOG("Start").Error("{0}: prefabs[{1}] ({2}) has no SceneryElement; it is left out", gameObject()->Path(), i,
                               prefab->name());
    }
    for (int i = 0; i < amountElements; ++i) {
        engine::GameObject* prefab = NextTemplate();
        if (!prefab) {
            LOG("Start").Error("{0} has no template piece to lay", gameObject()->Path());
            break;
        }
        engine::GameObject* piece = engine::Instantiate(prefab, transform());
        if (!piece) continue;
        engine::Transform* t = piece->transform();
        t->SetLocalScale(engine::Vector3::One());
        t->SetLocalPosition({0.0f, 0.0f, 0.0f});
        // The template may have been switched off above, so the copy is switched on explicitly.
        piece->SetActive(true);
        // NextTemplate hands out only templates with a SceneryElement, so the copy's is used
        // without a check.
        auto* element = piece->GetComponent<SceneryElement>();
        const float half = element->width * 0.5f;
        // The first piece is centred on the origin, the others start at the far edge. Widths 10
        // and 20 give centres 0 and 15 and leave the offset at 25.
        if (!_sceneryElements.empty()) _currentXOffset += half;
        t->SetLocalPosition({Signed(_currentXOffset), 0.0f, 0.0f});
        _currentXOffset += half;
        _sceneryElements.emplace_back(element);
    }
    _shouldSpawn = true;
}

// Draws from a shuffled bag, so every usable template has its turn before the bag is refilled. The
// same one can still come twice in a row across a refill.
engine::GameObject* SceneryElementSpawner::NextTemplate() {
    // Checked when the bag is filled and again when a piece is drawn, since a template may be
    // destroyed in between.
    const auto usable = [](const engine::Ref<engine::GameObject>& prefab) {
        return prefab && prefab->GetComponent<SceneryElement>() != nullptr;
    };
    while (!_bag.empty() && !usable(_bag.back())) _bag.pop_back();
    if (_bag.empty()) {
        for (const auto& prefab : prefabs) {
            if (usable(prefab)) _bag.push_back(prefab);
        }
        ListExtensions::Shuffle(_bag);
    }
    if (_bag.empty()) return nullptr;
    engine::GameObject* next = _bag.back().Get();
    _bag.pop_back();
    return next;
}

bool SceneryElementSpawner::ShouldShift(const SceneryElement& element, float x) const {
    const float elementX = element.transform()->position().x;
    // To the right with a distance of 60 and the anchor at 100, a piece at 39 is due (61 > 60) and
    // one at 40 is not.
    return direction == Direction::Right ? x - elementX > shiftDistance : elementX - x > shiftDistance;
}

void SceneryElementSpawner::Update() {
    if (!_shouldSpawn) return;
    if (!positionAnchor) {
        // Warned about once; the row resumes as soon as an anchor is set.
        if (!_anchorReported) LOG("Update").Warning("{0} has no positionAnchor; the road does not go on", gameObject()->Path());
        _anchorReported = true;
        return;
    }
    const float x = positionAnchor->position().x;
    for (const auto& ref : _sceneryElements) {
        SceneryElement* element = ref.Get();
        if (!element || !ShouldShift(*element, x)) continue;
        const float half = element->width * 0.5f;
        engine::Transform* t = element->transform();
        engine::Vector3 p = t->localPosition();
        // Half the width before and half after puts the centre between the old and new edge: an
        // offset of 25 and a width of 10 give a centre at 30 and a new offset of 35.
        _currentXOffset += half;
        p.x = Signed(_currentXOffset);
        t->SetLocalPosition(p);
        _currentXOffset += half;
    }
}

void SceneryElementSpawner::FinishWith(SceneryElement* element) {
    // Cleared before the anchor check, so Update stops moving pieces even when nothing else can be
    // done.
    _shouldSpawn = false;
    if (!positionAnchor) {
        LOG("FinishWith").Warning("{0} has no positionAnchor; the road is left as it is", gameObject()->Path());
        return;
    }
    const float x = positionAnchor->position().x;
    std::vector<SceneryElement*> pieces;
    for (const auto& ref : _sceneryElements) {
        if (SceneryElement* piece = ref.Get()) pieces.push_back(piece);
    }
    const bool right = direction == Direction::Right;
    // Update moves pieces without reordering their list, so they are sorted along the road here;
    // the first one far enough ahead marks the place for the element.
    std::stable_sort(pieces.begin(), pieces.end(), [right](const SceneryElement* a, const SceneryElement* b) {
        const float ax = a->transform()->position().x;
        const float bx = b->transform()->position().x;
        return right ? ax < bx : ax > bx;
    });
    bool placed = false;
    for (SceneryElement* piece : pieces) {
        const float pieceX = piece->transform()->position().x;
        // Pieces behind the anchor or nearer than shiftDistance ahead of it stay. If none is
        // further, the element is neither moved nor shown.
        const bool ahead = right ? pieceX >= x + shiftDistance : pieceX <= x - shiftDistance;
        if (!ahead) continue;
        if (!placed && element) {
            engine::Transform* t = element->transform();
            engine::Vector3 p = t->position();
            // The element's near edge meets the piece's near edge (its left edge on a road to the
            // right), so the road up to it has no gap whatever the element's width.
            const float nearEdge = right ? pieceX - piece->width * 0.5f : pieceX + piece->width * 0.5f;
            // To the right, a piece at 100 with width 20 has its near edge at 90, so an element of
            // width 40 is centred at 110.
            p.x = right ? nearEdge + element->width * 0.5f : nearEdge - element->width * 0.5f;
            t->SetPosition(p);
            element->gameObject()->SetActive(true);
        }
        // Set without an element too: Finish then merely hides the pieces ahead.
        placed = true;
        piece->gameObject()->SetActive(false);
    }
}

ENGINE_REGISTER_COMPONENT(SceneryElementSpawner, [](auto& type) {
    type.Field("amountElements", &SceneryElementSpawner::amountElements)
        .Field("shiftDistance", &SceneryElementSpawner::shiftDistance)
        .Field("direction", &SceneryElementSpawner::direction)
        .Field("positionAnchor", &SceneryElementSpawner::positionAnchor)
        .Field("deactivatePrefabsOnAwake", &SceneryElementSpawner::deactivatePrefabsOnAwake)
        .Field("prefabs", &SceneryElementSpawner::prefabs)
        .Method("Finish", &SceneryElementSpawner::Finish);
});

}  // namespace kelvaro
