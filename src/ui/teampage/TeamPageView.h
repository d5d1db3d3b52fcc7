#pragma once
// The page about the people who make the game: it slides in from the right over whatever is
// shown and leaves the same way.

#include "platform/base/Math.h"
#include "platform/framework/View.h"
#include "platform/object/Signal.h"

namespace kelvaro {

class TeamPageView : public engine::View {
public:
    static constexpr float SLIDE_DURATION = 0.5f;

    engine::Vector3 targetPos{};
    engine::Signal<> onClose;
    engine::Signal<> onShow;

    void Setup();
    void Show();
    void Hide();
};

}  // namespace kelvaro
