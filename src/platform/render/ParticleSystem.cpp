/*
 * Runs a particle effect from birth to drawing. Update hands the frame's time to Simulate, which
 * first moves, ages and removes the particles there are, then walks the emission cycle, where
 * EmitOver turns stretches of time into Spawn calls, and last refreshes the bounds. Draw reads the
 * same list and adds one quad for each visible particle. Positions and velocities are kept in the
 * simulation space, so spawning, gravity, bounds and drawing each check it to decide whether the
 * object's transform applies.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"
#include "platform/object/Transform.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace engine {

[[maybe_unused]] static const bool g_particleBurstRegistered =
    ComponentRegistry::RegisterRecord<ParticleSystem::Burst>("ParticleBurst", [](auto& type) {
        type.Field("time", &ParticleSystem::Burst::time)
            .Field("count", &ParticleSystem::Burst::count)
            .Field("cycles", &ParticleSystem::Burst::cycles)
            .Field("interval", &ParticleSystem::Burst::interval);
    });

ENGINE_REGISTER_COMPONENT(ParticleSystem, [](auto& type) {
    type.Base(TypeTag<Renderer>{})
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularVelocity", &ParticleSystem::angularVelocity)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sprite", &ParticleSystem::sprite)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Pause", &ParticleSystem::Pause)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Rewind", &ParticleSystem::Rewind)
        .Method("Emit", &ParticleSystem::Emit);
});
namespace {

// Floor for the cycle length: with a cycle of 0, the step in Simulate would be 0, the remaining
// time would never shrink and a looping system would hang there.
constexpr float MIN_DURATION = 0.01f;

SeededGenerator& Generator() {
    static SeededGenerator generator("particles");
    return generator;
}

// A constant range takes no draw from the shared random stream. The ends are put in order first,
// so {3, 1} draws between 1 and 3.
float Pick(const ParticleSystem::Range& range) {
    return range.min == range.max ? range.min : Generator().Range(std::min(range.min, range.max), std::max(range.min, range.max));
}

}  // namespace

void ParticleSystem::Start() {
    _startedOnce = true;
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The first time, Start plays (so that fields set right after creation count).
    if (_startedOnce && playOnAwake) Play();
}

// A stopped system still runs while it has particles, so that those from Emit move and die. The
// pause counts only here: a direct Simulate advances a paused system too.
void ParticleSystem::Update() {
    if (_paused || (!_playing && _particles.empty())) return;
    Simulate(Time::deltaTime());
}

// While the system is emitting, this only lifts a pause and keeps the cycle time. Once emission
// has ended, the cycle starts again from 0 and live particles stay.
void ParticleSystem::Play() {
    _paused = false;
    if (_playing && _emitting) return;
    _playing = true;
    _emitting = true;
    _time = 0.0f;
    _emitCarry = 0.0f;
}

// With StopEmitting, _playing stays set until Simulate finds the list empty.
void ParticleSystem::Stop(StopBehavior behavior) {
    _emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) {
        _particles.clear();
        _playing = false;
    }
}

void ParticleSystem::Rewind() {
    _particles.clear();
    _time = 0.0f;
    _emitCarry = 0.0f;
    if (_playing) _emitting = true;
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
    UpdateBounds();
}

void ParticleSystem::Spawn(int count) {
    // Particles over the limit are dropped, not kept for later: with a limit of 1000 and 995
    // alive, a count of 10 spawns 5.
    const int room = std::max(0, maxParticles - static_cast<int>(_particles.size()));
    count = std::min(count, room);
    if (count <= 0) return;
    const bool world = simulationSpace == SimulationSpace::World;
    const Matrix2D& toWorld = transform()->localToWorld();
    const float halfAngle = std::clamp(shapeAngle, 0.0f, 180.0f) * DEG_TO_RAD;
    for (int i = 0; i < count; ++i) {
        Particle p{};
        // The square root spreads the starts evenly over the circle's area: a draw of 0.25 gives
        // half the radius, and that inner circle holds a quarter of the area.
        const float r = shapeRadius > 0.0f ? shapeRadius * std::sqrt(Generator().Value()) : 0.0f;
        const float at = Generator().Range(0.0f, 2.0f * PI);
        Vector2 position{r * std::cos(at), r * std::sin(at)};
        // Around local up: the angle is measured from +y.
        const float angle = halfAngle > 0.0f ? Generator().Range(-halfAngle, halfAngle) : 0.0f;
        Vector2 direction{-std::sin(angle), std::cos(angle)};
        const float speed = Pick(startSpeed);
        // World particles take the object's place and turn once, at birth, and do not follow it
        // later. Bringing the direction back to length 1 keeps the object's scale out of the
        // speed.
        if (world) {
            position = toWorld.Apply(position);
            direction = toWorld.ApplyVector(direction);
            const float length = direction.Length();
            if (length > 0.0f) direction = direction / length;
        }
        p.position = position;
        p.velocity = direction * speed;
        p.age = 0.0f;
        p.lifetime = std::max(Pick(startLifetime), 1e-3f);
        p.size = std::max(Pick(startSize), 0.0f);
        p.rotation = Pick(startRotation);
        p.angularVelocity = Pick(angularVelocity);
        _particles.push_back(p);
    }
}

void ParticleSystem::EmitOver(float from, float to) {
    if (!emissionEnabled) return;
    if (rateOverTime > 0.0f) {
        // The fraction is carried over, so short steps do not lose particles: at 10 per second, a
        // step of 0.25 makes 2.5, spawns 2 and keeps 0.5; the next makes 3 and spawns 3.
        _emitCarry += rateOverTime * (to - from);
        const auto n = static_cast<int>(std::floor(_emitCarry));
        _emitCarry -= static_cast<float>(n);
        Spawn(n);
    }
    for (const Burst& burst : bursts) {
        for (int c = 0; c < std::max(1, burst.cycles); ++c) {
            const float at = burst.time + static_cast<float>(c) * std::max(burst.interval, 0.0f);
            // The start counts and the end does not, so a burst on the border of two steps fires
            // once. Time 1, cycles 3 and interval 0.5 give bursts at 1, 1.5 and 2.
            if (at >= from && at < to) Spawn(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!(deltaTime > 0.0f)) return;
    // Move and age what is there first; what is born in this step starts at age zero.
    Vector2 g = gravity;
    if (simulationSpace == SimulationSpace::Local) g = transform()->worldToLocal().ApplyVector(gravity);
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so the order changes. The index stays put because
            // the moved particle has not been aged yet.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity += g * deltaTime;
        p.position += p.velocity * deltaTime;
        p.rotation += p.angularVelocity * deltaTime;
        ++i;
    }
    if (_playing && _emitting) {
        const float cycle = std::max(duration, MIN_DURATION);
        float remaining = deltaTime;
        // What is left after a cycle ends exactly on the step is rounding, not time.
        while (remaining > 1e-6f && _emitting) {
            // A step stops at the end of the cycle. With duration 5, _time 4.9 and 0.3 seconds to
            // go, a looping system emits over 4.9 to 5, then over 0 to 0.2.
            const float step = std::min(remaining, cycle - _time);
            EmitOver(_time, _time + step);
            _time += step;
            remaining -= step;
            if (_time >= cycle - 1e-6f) {
                if (loop) {
                    _time = 0.0f;
                } else {
                    _time = cycle;
                    _emitting = false;
                }
            }
        }
    }
    if (_playing && !_emitting && _particles.empty()) _playing = false;
    UpdateBounds();
}

void ParticleSystem::UpdateBounds() {
    if (_particles.empty()) {
        _bounds = {};
        return;
    }
    float largest = 0.0f;
    _bounds = Rect::FromMinMax(_particles.front().position, _particles.front().position);
    for (const Particle& p : _particles) {
        _bounds.Encapsulate(p.position);
        largest = std::max(largest, p.size);
    }
    // A rotated, stretched picture reaches at most this far from its centre.
    float factor = 1.0f;
    for (const auto& key : sizeOverLifetime.keys()) factor = std::max(factor, key.value);
    float aspect = 1.0f;
    if (sprite && sprite->size().y > 0.0f) aspect = std::max(1.0f, sprite->size().x / sprite->size().y);
    // Half the diagonal of a square is about 0.71 of its side, so 0.75 covers every rotation. For
    // size 1 and aspect 2 the reach is 1.5, the true half diagonal about 1.12.
    const float reach = largest * factor * aspect * 0.75f;
    _bounds = {_bounds.x - reach, _bounds.y - reach, _bounds.width + 2.0f * reach, _bounds.height + 2.0f * reach};
}

// Clear and Rewind leave _bounds as it was, so the empty list is answered first. Local bounds are
// transformed on request and so follow the object between steps.
bool ParticleSystem::GetWorldBounds(Rect& out) const {
    if (_particles.empty()) return false;
    out = simulationSpace == SimulationSpace::World ? _bounds : _bounds.Transformed(transform()->localToWorld());
    return true;
}

void ParticleSystem::Draw(DrawContext& context) {
    const Matrix2D m = simulationSpace == SimulationSpace::World
                           ? context.worldToPixels
                           : context.worldToPixels * transform()->localToWorld();
    SDL_Texture* texture = nullptr;
    Vector2 uv0{0.0f, 0.0f}, uv1{0.0f, 0.0f};
    float aspect = 1.0f;
    if (sprite) {
        texture = sprite->texture()->Get();
        uv0 = sprite->uvMin();
        uv1 = sprite->uvMax();
        if (sprite->size().y > 0.0f) aspect = sprite->size().x / sprite->size().y;
    }
    for (const Particle& p : _particles) {
        const float life = p.age / p.lifetime;
        const float size = p.size * sizeOverLifetime.Evaluate(life);
        const Color over = colorOverLifetime.Evaluate(life);
        const Color c{startColor.r * over.r, startColor.g * over.g, startColor.b * over.b, startColor.a * over.a};
        if (size <= 0.0f || c.a <= 0.0f) continue;
        // The size is the height, and the width follows the sprite's shape: size 2 with a 200 x
        // 100 sprite gives hx 2 and hy 1.
        const float hx = 0.5f * size * aspect;
        const float hy = 0.5f * size;
        const float cs = std::cos(p.rotation * DEG_TO_RAD);
        const float sn = std::sin(p.rotation * DEG_TO_RAD);
        const SDL_Color sc = ToSDLColor(c);
        const auto corner = [&](float x, float y, float u, float v) {
            const Vector2 q = m.Apply({p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs});
            return SDL_Vertex{{q.x, q.y}, sc, {u, v}};
        };
        const SDL_Vertex quad[4] = {corner(-hx, hy, uv0.x, uv0.y), corner(hx, hy, uv1.x, uv0.y),
                                    corner(hx, -hy, uv1.x, uv1.y), corner(-hx, -hy, uv0.x, uv1.y)};
        context.batch.AddQuad(texture, quad);
    }
}

}  // namespace engine
