// The texture cache's memory budget: what the realized textures take, and letting go of the ones
// nothing has drawn for a while. Kept apart from how textures are made (TextureCache.cpp).

#include <algorithm>
#include <cstdint>

#include "platform/base/Log.h"
#include "platform/base/Saturating.h"
#include "platform/render/TextureCache.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
constexpr double BYTES_PER_MB = 1024.0 * 1024.0;
}  // namespace

void TextureCache::SetMemoryBudget(std::size_t bytes) {
    _memoryBudget = bytes;
    _checkedBytes = SIZE_MAX;
}

void TextureCache::CountRealized(Texture& texture) {
    if (!texture._sdl || !texture._ownsSdl || texture._realizedBytes > 0) return;
    texture._realizedBytes = static_cast<std::size_t>(texture._pixelWidth) *
                             static_cast<std::size_t>(texture._pixelHeight) * 4;
    _realizedBytes += texture._realizedBytes;
}

void TextureCache::CountReleased(Texture& texture) {
    _realizedBytes -= std::min(_realizedBytes, texture._realizedBytes);
    texture._realizedBytes = 0;
}

void TextureCache::EndFrame() {
    const std::int64_t current = Texture::_frame;
    SaturatingIncrement(Texture::_frame);
    const float now = Time::time();
    NoteFrameTime(current, now);
    if (_memoryBudget == 0 || _realizedBytes <= _memoryBudget) return;
    const std::int64_t horizon = IdleHorizon(current, now);
    // Over the budget with nothing idle enough: looking again finds nothing new until the total
    // or the horizon moves.
    if (_realizedBytes == _checkedBytes && horizon == _checkedHorizon) return;
    ReleaseIdle(horizon, _memoryBudget);
    _checkedBytes = _realizedBytes;
    _checkedHorizon = horizon;
}

void TextureCache::ReleaseUndrawn() {
    const std::size_t before = _realizedBytes;
    // Between passes Texture::_frame is the pass to come: the last one drew at _frame - 1.
    const std::size_t count = ReleaseIdle(Texture::_frame - 2, 0);
    Log::Warning("[TextureCache] Low memory: released {0} textures, {1:0.0} MB", count,
                 static_cast<double>(before - _realizedBytes) / BYTES_PER_MB);
}

void TextureCache::NoteFrameTime(std::int64_t frame, float time) {
    if (_frameTimeCount > 0) {
        const float newest = _frameTimes[_newestFrameTime].time;
        if (time >= newest && time - newest < IDLE_SECONDS / 4.0f) return;
        if (time < newest) _frameTimeCount = 0;  // the clock started again with a new world
    }
    _newestFrameTime = _frameTimeCount == 0 ? 0 : (_newestFrameTime + 1) % FRAME_TIMES;
    _frameTimes[_newestFrameTime] = FrameTime{frame, time};
    _frameTimeCount = std::min(_frameTimeCount + 1, FRAME_TIMES);
}

std::int64_t TextureCache::IdleHorizon(std::int64_t current, float time) const {
    std::int64_t horizon = -1;
    for (std::size_t i = 0; i < _frameTimeCount; ++i) {
        const FrameTime& ended = _frameTimes[i];
        if (time - ended.time >= IDLE_SECONDS) horizon = std::max(horizon, ended.frame);
    }
    // A long frame (a hitch, a pause) must not make what the last pass drew look idle.
    return std::min(horizon, current - 2);
}

std::size_t TextureCache::ReleaseIdle(std::int64_t horizon, std::size_t target) {
    _releaseOrder.clear();
    for (Texture* texture : _live) {
        if (texture->_realizedBytes > 0 && texture->_drawnFrame <= horizon) _releaseOrder.push_back(texture);
    }
    // Oldest first; of the same age the largest, so that fewer pictures have to be made again.
    std::sort(_releaseOrder.begin(), _releaseOrder.end(), [](const Texture* a, const Texture* b) {
        if (a->_drawnFrame != b->_drawnFrame) return a->_drawnFrame < b->_drawnFrame;
        return a->_realizedBytes > b->_realizedBytes;
    });
    std::size_t count = 0;
    for (Texture* texture : _releaseOrder) {
        if (_realizedBytes <= target) break;
        texture->Release();
        ++count;
    }
    _releaseOrder.clear();
    return count;
}

}  // namespace engine
