#pragma once
// Asks the host to show its privacy policy.

#include "platform/object/Component.h"

namespace kelvaro {

class PrivacyButton : public engine::Component {
public:
    void ShowPrivacy();
};

}  // namespace kelvaro
