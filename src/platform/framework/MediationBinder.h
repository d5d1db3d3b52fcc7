#pragma once
// The context's mediation binder: exact view class → mediator class. A view whose class is
// derived from a bound one gets only its own class's binding, never its parent's.
//     mediationBinder->Bind<HouseView, HouseMediator>();

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/framework/Mediator.h"

namespace engine {

class View;

class MediationBinder {
public:
    MediationBinder() = default;
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;

    template <class V, class M>
    void Bind() {
        static_assert(std::is_base_of_v<View, V>, "the bound class must be a View");
        static_assert(std::is_base_of_v<Mediator, M> && std::is_default_constructible_v<M>,
                      "the mediator must be a Mediator made with M()");
        static_assert(std::is_base_of_v<typename M::ViewType, V>,
                      "the mediator's view type must be the view class or one of its bases");
        Add(typeid(V), Entry{[]() -> std::unique_ptr<Mediator> { return std::make_unique<M>(); }, &typeid(M)});
    }
    template <class V>
    void Unbind() {
        _bindings.erase(typeid(V));
    }
    template <class V>
    bool HasBinding() const {
        return _bindings.find(typeid(V)) != _bindings.end();
    }
    std::size_t bindingCount() const { return _bindings.size(); }

    // The mediator class bound to exactly this view class, or null.
    const std::type_info* MediatorTypeFor(const std::type_info& viewType) const;
    // A new mediator for the view's own (dynamic) class, or null when that class is not bound.
    std::unique_ptr<Mediator> CreateFor(const View& view) const;
    // One new mediator of every bound class, for the context's check of its bindings.
    std::vector<std::unique_ptr<Mediator>> CreateEveryMediator() const;

private:
    struct Entry {
        std::unique_ptr<Mediator> (*make)();
        const std::type_info* type;
    };
    void Add(const std::type_info& viewType, Entry entry);

    std::unordered_map<std::type_index, Entry> _bindings;
};

}  // namespace engine
