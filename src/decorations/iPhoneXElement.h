#pragma once
// iPhoneXElement: an element meant only for phones with a notch; this build has none, so it
// switches its object off as soon as it is made.

#include "platform/object/Component.h"

namespace kelvaro {

class iPhoneXElement : public engine::Component {
public:
    void Awake() override;
};

}  // namespace kelvaro
