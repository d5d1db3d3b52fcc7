#pragma once
// Easing curves: how a tween's progress (0 to 1 in time) maps to progress in value.
// Scene documents name them through the name table; DEFAULT_EASE serves every tween that sets none.

#include "platform/base/EnumNames.h"

namespace engine {

enum class Ease {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InOutSine = 7,
    InBack = 8,
    OutBack = 9,
};

ENGINE_ENUM_NAMES(Ease, {Ease::Linear, "Linear"}, {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"},
                  {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
                  {Ease::InOutCubic, "InOutCubic"}, {Ease::InOutSine, "InOutSine"}, {Ease::InBack, "InBack"},
                  {Ease::OutBack, "OutBack"})

// Starts fast and settles: reads well for the short moves and pops of a children's game.
constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// Eased progress for time progress `t`, clamped to [0, 1] first. Every curve maps 0 to 0 and 1 to 1;
// the Back curves overshoot in between.
float ApplyEase(Ease ease, float t);

}  // namespace engine
