#pragma once
// ScreensDecoration: a screen that flickers through its pictures in its active phases (see
// PhasedDecoration).

#include <vector>

#include "decorations/PhasedDecoration.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace kelvaro {

class ScreensDecoration : public PhasedDecoration {
public:
    engine::Ref<engine::SpriteRenderer> image;
    std::vector<engine::SpriteHandle> sprites;

protected:
    void ShowRandom() override;
};

}  // namespace kelvaro
