#pragma once
// Recycles copies of a template: Get hands out the most recently returned copy (or makes a new
// one), Return parks a copy under the pool, switched off.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"
#include "platform/scene/Resources.h"

namespace kelvaro {

class TemplateInstancePool : public engine::Component {
public:
    // What Get copies ("template" in scene documents).
    engine::TemplateHandle sourceTemplate;
    // Whether the pool's object shows the number of idle copies in its name.
    bool shouldUpdateName = true;

    engine::Signal<engine::GameObject*> onInstantiate;
    engine::Signal<engine::GameObject*> onReturn;

    // A new copy is as active as the template and placed as the template is (not under the pool);
    // a reused copy stays switched off until the caller switches it on. Null when there is no template.
    engine::GameObject* Get();
    void Return(engine::GameObject* instance);

    std::size_t idleCount() const { return _pool.size(); }

private:
    void UpdateName();

    std::vector<engine::Ref<engine::GameObject>> _pool;
};

}  // namespace kelvaro
