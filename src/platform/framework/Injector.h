#pragma once
// The context's injection binder: what commands and mediators receive, keyed by type (and an
// optional name for a second binding of the same type).
//
// Singletons are made with the class's parameterless constructor on first use and shared from
// then on; values are the instances given at binding time. A command or mediator overrides
// Inject and asks for each injected member:
//     void Inject(engine::Injector& in) override { in.Get(uiState); in.Get(audioService); }

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Injector {
public:
    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    template <class T>
    void BindSingleton(std::string_view name = {}) {
        static_assert(std::is_default_constructible_v<T>, "a singleton binding makes T with T()");
        Add(typeid(T), name, nullptr, [] { return std::static_pointer_cast<void>(std::make_shared<T>()); });
    }
    // The binder shares ownership of the instance.
    template <class T>
    void BindValue(std::shared_ptr<T> instance, std::string_view name = {}) {
        Add(typeid(T), name, std::static_pointer_cast<void>(std::move(instance)), nullptr);
    }
    // An instance that someone else owns and keeps alive for as long as the binder is used.
    template <class T>
    void BindValue(T& instance, std::string_view name = {}) {
        BindValue(std::shared_ptr<T>(std::shared_ptr<T>{}, &instance), name);
    }
    template <class T>
    void Unbind(std::string_view name = {}) {
        _bindings.erase(Key{typeid(T), std::string(name)});
    }
    template <class T>
    bool HasBinding(std::string_view name = {}) const {
        return _bindings.find(Key{typeid(T), std::string(name)}) != _bindings.end();
    }

    // Sets `member` to the bound instance. The context checks every mediator's and command's
    // required bindings when it starts, so a required member is never null at run time.
    template <class T>
    bool Get(T*& member, std::string_view name = {}) {
        member = static_cast<T*>(Resolve(typeid(T), name, true).get());
        return member != nullptr;
    }
    template <class T>
    bool Get(std::shared_ptr<T>& member, std::string_view name = {}) {
        member = std::static_pointer_cast<T>(Resolve(typeid(T), name, true));
        return member != nullptr;
    }
    // As Get, for an optional member: an unbound type is not an error.
    template <class T>
    bool TryGet(T*& member, std::string_view name = {}) {
        member = static_cast<T*>(Resolve(typeid(T), name, false).get());
        return member != nullptr;
    }
    template <class T>
    T* GetInstance(std::string_view name = {}) {
        return static_cast<T*>(Resolve(typeid(T), name, true).get());
    }
    template <class T>
    std::shared_ptr<T> GetShared(std::string_view name = {}) {
        return std::static_pointer_cast<T>(Resolve(typeid(T), name, true));
    }

    // The class being injected, named by the log line of a missing binding.
    void SetInjectionTarget(const std::type_info* target) { _target = target; }

    // A dry run of Inject: while checking, Get makes nothing, logs nothing and hands out null;
    // EndCheck returns the required bindings that were missing ("UIState", "Foo \"name\"").
    void BeginCheck();
    std::vector<std::string> EndCheck();

private:
    struct Key {
        std::type_index type;
        std::string name;
        bool operator<(const Key& other) const {
            return type != other.type ? type < other.type : name < other.name;
        }
    };
    struct Binding {
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>()> make;  // set for a singleton not made yet
    };

    void Add(const std::type_info& type, std::string_view name, std::shared_ptr<void> instance,
             std::function<std::shared_ptr<void>()> make);
    std::shared_ptr<void> Resolve(const std::type_info& type, std::string_view name, bool required);

    std::map<Key, Binding> _bindings;
    const std::type_info* _target = nullptr;
    bool _checking = false;
    std::vector<std::string> _missing;
};

}  // namespace engine
