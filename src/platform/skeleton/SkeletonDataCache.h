#pragma once
// The figure data of each figure file, loaded once and shared by every figure that names it.
// Data stays cached for the run (merged skins must persist) until the world is reset.
//
// A path names a document under the asset root: "skeletons/RegularCop" is
// "<root>/skeletons/RegularCop.json". A path ending in ".json" is taken as written; an absolute
// path ignores the root.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
public:
    using TextReader = std::function<std::optional<std::string>(const std::string& file)>;

    // The shared data of `path`, or null when it cannot be loaded (logged once per path).
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
    // Adds data made elsewhere under `path`, replacing what was cached there (tests, tools).
    static void Put(std::string_view path, std::shared_ptr<const SkeletonData> data);

    static void SetAssetRoot(std::string root);  // "assets" unless set
    static const std::string& assetRoot();
    // Where documents come from; the file system unless set (a resource layer may take over).
    static void SetTextReader(TextReader reader);
    static std::string ResolveFile(std::string_view path);

    // Forgets every cached document; the world's reset does this.
    static void Clear();
};

}  // namespace engine
