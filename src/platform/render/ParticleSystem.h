#pragma once
// ParticleSystem: many short-lived sprites (sparkles, dust, splashes). Particles start inside a
// circle around the object and fly out within a cone around the object's up direction; they
// age, fall with gravity, and change size and colour over their life. Emission is a rate per
// second plus bursts at set times of each cycle of `duration` seconds.

#include <cstdint>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/render/FloatCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    // A value drawn uniformly between min and max for each particle.
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
        constexpr Range() = default;
        constexpr Range(float value) : min(value), max(value) {}  // NOLINT: a constant is a range
        constexpr Range(float min_, float max_) : min(min_), max(max_) {}
    };
    struct Burst {
        float time = 0.0f;   // seconds into each cycle
        int count = 10;
        int cycles = 1;      // how often it repeats within a cycle, `interval` seconds apart
        float interval = 0.01f;
    };
    enum class SimulationSpace { Local = 0, World = 1 };
    ENGINE_NESTED_ENUM_NAMES(SimulationSpace, {SimulationSpace::Local, "Local"}, {SimulationSpace::World, "World"})
    enum class StopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };
    ENGINE_NESTED_ENUM_NAMES(StopBehavior, {StopBehavior::StopEmitting, "StopEmitting"},
                             {StopBehavior::StopEmittingAndClear, "StopEmittingAndClear"})

    // The cycle.
    float duration = 5.0f;
    bool loop = true;
    // Plays when the object starts, and again whenever it is switched on.
    bool playOnAwake = true;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // Each particle's start.
    Range startLifetime{5.0f};
    Range startSpeed{5.0f};
    Range startSize{1.0f};
    Range startRotation{0.0f};    // degrees
    Range angularVelocity{0.0f};  // degrees per second
    Color startColor = Color::White();
    // World units per second squared, in world space.
    Vector2 gravity{0.0f, 0.0f};

    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;

    // Where particles start: within `shapeRadius` of the object, flying at most `shapeAngle`
    // degrees away from its up direction (180: every direction).
    float shapeRadius = 0.0f;
    float shapeAngle = 25.0f;

    // Over each particle's life (0 at birth, 1 at death): a factor on its start size, and a
    // colour that multiplies its start colour.
    FloatCurve sizeOverLifetime;
    Gradient colorOverLifetime;

    // The picture of one particle; without one, particles are plain squares.
    SpriteHandle sprite;

    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause() { _paused = true; }
    // Removes every particle; playing and emission stay as they are.
    void Clear() { _particles.clear(); }
    // Back to the start of the cycle with no particles; a playing system goes on from there.
    void Rewind();
    // Spawns `count` particles now, playing or not.
    void Emit(int count);
    // Advances the system by `deltaTime` seconds (the frame does this while it plays).
    void Simulate(float deltaTime);

    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    bool isEmitting() const { return _playing && _emitting && !_paused; }
    std::size_t particleCount() const { return _particles.size(); }
    // Seconds into the current cycle.
    float time() const { return _time; }

    bool GetWorldBounds(Rect& bounds) const override;
    void Draw(DrawContext& context) override;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    struct Particle {
        Vector2 position;  // in the simulation space
        Vector2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float angularVelocity;
    };
    const std::vector<Particle>& particles() const { return _particles; }

private:
    void Spawn(int count);
    void EmitOver(float from, float to);
    void UpdateBounds();

    std::vector<Particle> _particles;
    float _time = 0.0f;
    float _emitCarry = 0.0f;
    bool _playing = false;
    bool _emitting = false;
    bool _paused = false;
    bool _startedOnce = false;
    Rect _bounds;  // in the simulation space
};

}  // namespace engine
