/*
 * Logs a touch on the icon, then raises onTouch with the app id registered as a field of the
 * component.
 */
#include "ui/crosspromo/AppIconView.h"

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace kelvaro {

void AppIconView::OnTouch() {
    engine::Log::Info("id: {0}", id);
    onTouch.Raise(id);
}

ENGINE_REGISTER_COMPONENT(AppIconView, [](auto& type) {
    type.Field("id", &AppIconView::id).Method("OnTouch", &AppIconView::OnTouch);
});

}  // namespace kelvaro
