#pragma once
// Process-wide registry of one instance per class, for the services and models that plain
// components reach without injection. The bindings hand the very same instances to injection.

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace kelvaro {

class Singleton {
public:
    template <class T>
    static T& Get() {
        auto& map = instances();
        auto it = map.find(typeid(T));
        if (it == map.end()) it = map.emplace(typeid(T), std::make_shared<T>()).first;
        return *static_cast<T*>(it->second.get());
    }

    // The shared owner of the instance, for bindings that keep it alive beside the registry.
    template <class T>
    static std::shared_ptr<T> GetShared() {
        Get<T>();
        return std::static_pointer_cast<T>(instances().at(typeid(T)));
    }

    template <class T>
    static void Reset() {
        instances().erase(typeid(T));
    }

    static void ResetAll() { instances().clear(); }

private:
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& instances() {
        static std::unordered_map<std::type_index, std::shared_ptr<void>> map;
        return map;
    }
};

}  // namespace kelvaro
