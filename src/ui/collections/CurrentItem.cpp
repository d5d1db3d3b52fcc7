/*
 * Answers from the hidden-object model only where its header existed at compile time; otherwise Of
 * gives null and Inject leaves the pointer as it was.
 */
#include "ui/collections/CurrentItem.h"

#include "platform/framework/Injector.h"

namespace kelvaro {

const HiddenObjectItem* CurrentItem::Of([[maybe_unused]] const HiddenObjects* model) {
#if KELVARO_HIDDEN_OBJECTS_MODEL
    if (model && model->currentItem) return &*model->currentItem;
#endif
    return nullptr;
}

void CurrentItem::Inject([[maybe_unused]] engine::Injector& in, [[maybe_unused]] HiddenObjects*& model) {
#if KELVARO_HIDDEN_OBJECTS_MODEL
    in.Get(model);
#endif
}

}  // namespace kelvaro
