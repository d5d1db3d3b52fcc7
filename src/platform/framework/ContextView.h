#pragma once
// The component whose creation builds the application context; the context lives as long as it.
// A game derives it and says which context to build.

#include <memory>

#include "platform/object/Component.h"

namespace engine {

class Context;

class ContextView : public Component {
public:
    ~ContextView() override;

    void Awake() override;
    void OnDestroy() override;

    Context* context() const { return _context.get(); }

protected:
    virtual std::unique_ptr<Context> CreateContext() = 0;

private:
    std::unique_ptr<Context> _context;
};

}  // namespace engine
