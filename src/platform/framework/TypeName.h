#pragma once
// Readable C++ class names ("kelvaro::HouseMediator") for the framework's log lines.

#include <string>
#include <typeinfo>

namespace engine {

std::string ReadableTypeName(const std::type_info& type);

}  // namespace engine
