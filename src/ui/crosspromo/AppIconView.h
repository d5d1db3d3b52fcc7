#pragma once
// The icon of one of the maker's apps; a touch reports its app.

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "ui/links/AppId.h"

namespace kelvaro {

class AppIconView : public engine::Component {
public:
    AppId id = AppId::None;
    engine::Signal<AppId> onTouch;

    void OnTouch();
};

}  // namespace kelvaro
