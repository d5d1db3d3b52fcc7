#pragma once
// Reads a figure document (JSON, see docs/figure-format.md) into SkeletonData. Every problem is
// logged with the document's name and the field's path; a bad field falls back to its default or
// is skipped, and only a document that cannot make a figure at all gives null.

#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

namespace engine {

class SkeletonLoader {
public:
    // `source` names the document in log lines and becomes the data's name.
    static std::shared_ptr<SkeletonData> LoadFromText(std::string_view text, const std::string& source);
};

}  // namespace engine
