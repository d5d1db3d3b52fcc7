#pragma once
// SkyBackgroundView: the skies behind the station, one container each; SetUp shows the one of
// an id. Its mediator picks the id from the House model when the view starts.

#include <vector>

#include "core/ids/GameIdentifiers.h"
#include "platform/framework/View.h"
#include "platform/object/Ref.h"
#include "platform/object/Signal.h"

namespace engine {
class GameObject;
}

namespace kelvaro {

class SkyBackgroundView : public engine::View {
public:
    struct Background {
        SkyBackgroundId id = SkyBackgroundId::None;
        engine::Ref<engine::GameObject> container;
    };

    std::vector<Background> backgrounds;
    engine::Signal<> onStart;

    void Start() override;

    // Shows every background of `id` and hides the others; an id without one shows the first's.
    void SetUp(SkyBackgroundId id);
};

}  // namespace kelvaro
