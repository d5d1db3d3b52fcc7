/*
 * Passes gravity and layer settings on to PhysicsWorld2D and answers which colliders lie under a
 * point. The point queries all rest on one OverlapPointAll, which syncs moved transforms, lets
 * Box2D's broad phase name candidates, keeps those that contain the point and sorts them topmost
 * first. OverlapPoint then takes the first, or searches the list by the caller's order.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/physics/Box2DTypes.h"
#include "platform/physics/Collider2D.h"

namespace engine {
namespace {

// Writes into the caller's vector through a reference, so that vector must outlive the query.
class PointQuery final : public b2QueryCallback {
public:
    PointQuery(Vector2 point, std::uint32_t layerMask, std::vector<Collider2D*>& results)
        : _point(ToB2(point)), _layerMask(layerMask), _results(results) {}

    bool ReportFixture(b2Fixture* fixture) override {
        auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
        // The exact shape test comes last, after the cheaper ones. Layer 3 is bit 1 << 3, so a
        // mask of 8 accepts that layer alone. Returning true even for a rejected fixture keeps the
        // query going; false would end it.
        if (!collider || (_layerMask & (1u << collider->layer())) == 0 || !fixture->TestPoint(_point)) return true;
        // A collider of several pieces is listed once.
        if (std::find(_results.begin(), _results.end(), collider) == _results.end()) _results.push_back(collider);
        return true;
    }

private:
    b2Vec2 _point;
    std::uint32_t _layerMask;
    std::vector<Collider2D*>& _results;
};

}  // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld2D::Get().gravity(); }
void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld2D::Get().SetGravity(gravity); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld2D::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsWorld2D::Get().GetIgnoreLayerCollision(layerA, layerB);
}

bool Physics2D::IsAboveByDefault(const Collider2D& a, const Collider2D& b) {
    const float za = a.transform()->position().z;
    const float zb = b.transform()->position().z;
    // A collider at z -1 is above one at z 0; at equal z, sequence 7 is above sequence 4. Neither
    // is above itself, as std::sort requires.
    if (za != zb) return za < zb;
    return a.sequence() > b.sequence();
}

void Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, std::uint32_t layerMask) {
    results.clear();
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    // Objects moved since the last step would otherwise be tested at their old places.
    world.SyncTransforms();
    PointQuery query(point, layerMask, results);
    // The slack widens only the search for candidates; TestPoint still uses the exact point, so
    // colliders do not grow by it.
    constexpr float SLACK = 1e-4f;
    b2AABB box;
    box.lowerBound = b2Vec2(point.x - SLACK, point.y - SLACK);
    box.upperBound = b2Vec2(point.x + SLACK, point.y + SLACK);
    world.box2dWorld().QueryAABB(&query, box);
    // The broad phase reports in no useful order; the default order makes results repeatable.
    std::sort(results.begin(), results.end(),
              [](const Collider2D* a, const Collider2D* b) { return IsAboveByDefault(*a, *b); });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask) {
    std::vector<Collider2D*> results;
    OverlapPointAll(point, results, layerMask);
    return results;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    // Static to keep its capacity between calls. All callers share it, so calls must not overlap
    // on different threads.
    static std::vector<Collider2D*> results;
    OverlapPointAll(point, results, layerMask);
    return results.empty() ? nullptr : results.front();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, const DrawOrder& isAbove, std::uint32_t layerMask) {
    // A local list, because isAbove is caller code and may run another query while the loop below
    // is reading.
    std::vector<Collider2D*> results;
    OverlapPointAll(point, results, layerMask);
    // Calling an empty std::function would throw, so without an order the default one decides.
    if (!isAbove) return results.empty() ? nullptr : results.front();
    Collider2D* top = nullptr;
    // Results come in default order, so on a tie under the caller's order the first one stays.
    for (Collider2D* c : results) {
        if (!top || isAbove(*c, *top)) top = c;
    }
    return top;
}

}  // namespace engine
