/*
 * Keeps idle copies on a stack of references: Return pushes, Get pops from the back and
 * instantiates only when no usable copy is left. With A, B and a destroyed C parked in that order,
 * Get drops C, hands out B and leaves A idle.
 */
#include "core/pool/TemplateInstancePool.h"

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Instantiate.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"TemplateInstancePool"};

}  // namespace

engine::GameObject* TemplateInstancePool::Get() {
    engine::GameObject* instance = nullptr;
    // Copies destroyed while they were parked are skipped.
    while (!instance && !_pool.empty()) {
        instance = _pool.back().Get();
        _pool.pop_back();
        if (instance && instance->IsBeingDestroyed()) instance = nullptr;
    }
    if (!instance) {
        if (!sourceTemplate) {
            LOG("Get").Error("{0} has no template", gameObject()->Path());
            return nullptr;
        }
        instance = engine::Instantiate(sourceTemplate);
        // Raised for new copies only, so one-time setup belongs in its listeners; reused copies
        // skip it.
        if (instance) onInstantiate.Raise(instance);
    }
    UpdateName();
    return instance;
}

// A copy must come back once per Get: a second Return would store it twice, and two callers could
// then receive the same object.
void TemplateInstancePool::Return(engine::GameObject* instance) {
    if (!instance) return;
    instance->transform()->SetParent(transform(), true);
    instance->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    instance->SetActive(false);
    // Listeners run before the copy is stored, so a Get called from one of them cannot hand out
    // this copy.
    onReturn.Raise(instance);
    _pool.emplace_back(instance);
    UpdateName();
}

void TemplateInstancePool::UpdateName() {
    if (!shouldUpdateName) return;
    gameObject()->SetName(engine::Log::Format("TemplateInstancePool (Pooled:{0})", {_pool.size()}));
}

ENGINE_REGISTER_COMPONENT(TemplateInstancePool, [](auto& type) {
    type.Field("template", &TemplateInstancePool::sourceTemplate)
        .Field("shouldUpdateName", &TemplateInstancePool::shouldUpdateName);
});

}  // namespace kelvaro
