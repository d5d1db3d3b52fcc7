/*
 * Pops a container object up and shrinks it away by tweening its local scale between 0.1 and 1 in
 * x and y, with z kept at 1. Show and Hide both go through Container, which stops the running
 * tween kept in _tween, so either may be called while the other is still playing.
 */
#include "mission/patrol/ActionCloudAnimationView.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"ActionCloudAnimationView"};
constexpr float SMALL_SCALE = 0.1f;
constexpr float SCALE_DURATION = 1.0f;

}  // namespace

// The old tween is killed even when the container turns out to be missing. Without the kill, two
// tweens would write the same scale.
engine::Transform* ActionCloudAnimationView::Container(const char* method) {
    _tween.Kill();
    if (!container) {
        LOG(method).Error("\"{0}\" has no container", gameObject()->Path());
        return nullptr;
    }
    return container->transform();
}

void ActionCloudAnimationView::Show() {
    engine::Transform* t = Container("Show");
    if (!t) return;
    // The small scale is set before the container is activated, so the cloud does not flash up at
    // its old size.
    t->SetLocalScale({SMALL_SCALE, SMALL_SCALE, 1.0f});
    container->SetActive(true);
    _tween = engine::TweenLocalScale(t, engine::Vector3{1.0f, 1.0f, 1.0f}, SCALE_DURATION).WithEase(engine::Ease::OutBack);
}

void ActionCloudAnimationView::Hide() {
    engine::Transform* t = Container("Hide");
    if (!t) return;
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    container->SetActive(true);
    // The completion holds a reference to the container instead of this component, and checks it,
    // because the shrink ends a second later and the cloud may be gone by then.
    engine::Ref<engine::GameObject> cloud = container;
    _tween = engine::TweenLocalScale(t, engine::Vector3{SMALL_SCALE, SMALL_SCALE, 1.0f}, SCALE_DURATION)
                 .WithEase(engine::Ease::InBack)
                 .WhenComplete([cloud] {
                     if (engine::GameObject* c = cloud.Get()) c->SetActive(false);
                 });
}

ENGINE_REGISTER_COMPONENT(ActionCloudAnimationView, [](auto& type) {
    type.Field("container", &ActionCloudAnimationView::container)
        .Method("Show", &ActionCloudAnimationView::Show)
        .Method("Hide", &ActionCloudAnimationView::Hide);
});

}  // namespace kelvaro
