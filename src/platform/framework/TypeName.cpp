/*
 * Turns type_info names into readable C++ where the ABI header exists: N6engine4ViewE becomes
 * engine::View. Otherwise, or on failure, the raw name is returned.
 */
#include "platform/framework/TypeName.h"

#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define ENGINE_HAS_CXXABI 1
#endif

namespace engine {

std::string ReadableTypeName(const std::type_info& type) {
#ifdef ENGINE_HAS_CXXABI
    int status = 0;
    // The demangler allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    if (status == 0 && name) return name.get();
#endif
    return type.name();
}

}  // namespace engine
