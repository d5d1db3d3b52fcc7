#include "platform/ui/Button.h"

#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button, [](auto& type) {
    type.Base(TypeTag<Selectable>{});
    Button::DescribeFields(type);
});

void Button::Click() {
    // The document's calls first, then code; a handler may destroy the button.
    const Ref<Button> self(this);
    onClick.Invoke();
    if (self) clicked.Raise();
}

}  // namespace engine
