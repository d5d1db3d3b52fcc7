#pragma once
// The named sorting layers in drawing order (first drawn first). The order is data: the game
// may replace it at start-up; renderers keep a layer id, so a new order applies at once.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers;

// A renderer's sorting layer, kept as an id so that a new drawing order applies at once.
struct SortingLayer {
    int id = 0;  // "Default"
    const std::string& name() const;
    bool operator==(const SortingLayer&) const = default;
};

class SortingLayers {
public:
    static constexpr int DEFAULT_ID = 0;  // the layer named "Default"

    // The order used until the game sets its own.
    static const std::vector<std::string>& DefaultOrder();

    // Replaces the drawing order. Names not in `order` keep their ids but draw after every
    // listed layer; "Default" is added at the front if missing. Duplicates are ignored.
    static void SetOrder(const std::vector<std::string>& order);
    static const std::vector<std::string>& order() { return State().order; }

    // The id of a listed layer, or -1.
    static int Find(std::string_view name);
    // The id of a listed layer; an unknown name logs a warning naming `context` and gives Default.
    static int IdOrDefault(std::string_view name, std::string_view context);
    static const std::string& Name(int id);
    // Position in the drawing order (lower draws first).
    static int Rank(int id) {
        const auto& ranks = State().rankById;
        return id >= 0 && static_cast<std::size_t>(id) < ranks.size() ? ranks[static_cast<std::size_t>(id)] : 0;
    }

    static void ResetToDefault() { SetOrder(DefaultOrder()); }
    // The listed names joined by ", ", for messages.
    static std::string ListNames();

private:
    struct Data {
        std::vector<std::string> names;  // by id; ids are never reused
        std::vector<int> rankById;
        std::vector<std::string> order;
    };
    static Data& State();
    static void Apply(Data& data, const std::vector<std::string>& order);
};

}  // namespace engine
