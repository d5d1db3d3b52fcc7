/*
 * Maps a view's exact type to a function that makes its mediator. Bind in the header hands Add
 * that function and the mediator's type; CreateFor calls it for one view, CreateEveryMediator for
 * the whole map. The new mediators are not injected and have no view yet.
 */
#include "platform/framework/MediationBinder.h"

#include "platform/base/Log.h"
#include "platform/framework/TypeName.h"
#include "platform/framework/View.h"

namespace engine {

void MediationBinder::Add(const std::type_info& viewType, Entry entry) {
    const auto [it, added] = _bindings.emplace(std::type_index(viewType), entry);
    if (!added) {
        Log::Warning("[MediationBinder] {0} was bound to {1} already; {2} replaces it", ReadableTypeName(viewType),
                     ReadableTypeName(*it->second.type), ReadableTypeName(*entry.type));
        it->second = entry;
    }
}

const std::type_info* MediationBinder::MediatorTypeFor(const std::type_info& viewType) const {
    const auto it = _bindings.find(std::type_index(viewType));
    return it == _bindings.end() ? nullptr : it->second.type;
}

std::unique_ptr<Mediator> MediationBinder::CreateFor(const View& view) const {
    // typeid of a polymorphic reference gives the dynamic class, so a view passed as its base
    // finds its own binding.
    const auto it = _bindings.find(std::type_index(typeid(view)));
    return it == _bindings.end() ? nullptr : it->second.make();
}

std::vector<std::unique_ptr<Mediator>> MediationBinder::CreateEveryMediator() const {
    std::vector<std::unique_ptr<Mediator>> mediators;
    for (const auto& [view, entry] : _bindings) mediators.push_back(entry.make());
    return mediators;
}

}  // namespace engine
