/*
 * Keeps bindings in one map keyed by type and name, and looks them up for the header's typed
 * templates. Add stores either a ready instance or a maker; Resolve runs a maker at the first real
 * lookup and keeps what it made. Between BeginCheck and EndCheck the same Resolve path only
 * collects the missing required keys.
 */
#include "platform/framework/Injector.h"

#include "platform/base/Log.h"
#include "platform/framework/TypeName.h"

namespace engine {

namespace {
std::string Describe(const std::type_info& type, std::string_view name) {
    std::string text = ReadableTypeName(type);
    if (!name.empty()) text += " \"" + std::string(name) + "\"";
    return text;
}
}  // namespace

void Injector::Add(const std::type_info& type, std::string_view name, std::shared_ptr<void> instance,
                   std::function<std::shared_ptr<void>()> make) {
    Key key{type, std::string(name)};
    const auto it = _bindings.find(key);
    // Looked up before inserting, because emplace may consume the moved arguments even when the
    // key is taken.
    if (it != _bindings.end()) {
        Log::Warning("[Injector] {0} was bound already; the new binding replaces it", Describe(type, name));
        it->second = Binding{std::move(instance), std::move(make)};
        return;
    }
    _bindings.emplace(std::move(key), Binding{std::move(instance), std::move(make)});
}

void Injector::BeginCheck() {
    _checking = true;
    _missing.clear();
}

std::vector<std::string> Injector::EndCheck() {
    _checking = false;
    return std::move(_missing);
}

std::shared_ptr<void> Injector::Resolve(const std::type_info& type, std::string_view name, bool required) {
    const auto it = _bindings.find(Key{type, std::string(name)});
    if (_checking) {
        if (it == _bindings.end() && required) _missing.push_back(Describe(type, name));
        return nullptr;
    }
    if (it == _bindings.end()) {
        if (required) {
            if (_target) {
                Log::Error("[Injector] No binding for {0}, asked for by {1}", Describe(type, name),
                           ReadableTypeName(*_target));
            } else {
                Log::Error("[Injector] No binding for {0}", Describe(type, name));
            }
        }
        return nullptr;
    }
    Binding& binding = it->second;
    // The instance is stored before the maker is dropped, so a constructor that throws leaves the
    // maker in place and the next lookup tries again. A binding with neither gives null without a
    // log line.
    if (!binding.instance && binding.make) {
        binding.instance = binding.make();
        binding.make = nullptr;
    }
    return binding.instance;
}

}  // namespace engine
