#pragma once
// The item the officers ask for now, read from the hidden-object model for the popup and the
// item display. The model comes with the search; until it is built in, there is no current item.

#if __has_include("search/HiddenObjects.h")
#include "search/HiddenObjects.h"
#define KELVARO_HIDDEN_OBJECTS_MODEL 1
#else
#define KELVARO_HIDDEN_OBJECTS_MODEL 0
#endif

#include "config/HiddenObjectItem.h"

namespace engine {
class Injector;
}  // namespace engine

namespace kelvaro {

class HiddenObjects;

class CurrentItem {
public:
    // Null when there is no model or it names no item.
    static const HiddenObjectItem* Of(const HiddenObjects* model);
    static void Inject(engine::Injector& in, HiddenObjects*& model);
};

}  // namespace kelvaro
