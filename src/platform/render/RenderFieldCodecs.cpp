/*
 * Turns field values from data into the types the renderers use: sprites, textures, sorting
 * layers, particle ranges, curves and gradients. Each codec checks the forms it accepts, reads
 * into locals and assigns its output only after the checks that can refuse the value, so a refused
 * value leaves the old one in place. Problems are reported through the context, whose path is
 * pushed and popped around nested reads. Some problems are only reported and the read goes on: an
 * unknown key, art that fails to load, a region or border that does not fit.
 */
#include "platform/render/RenderFieldCodecs.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/TextureCache.h"

namespace engine {
namespace {

// Reads `key` of an object value with `read`, naming the key in messages; true when absent.
template <class T, class Read>
bool ReadMember(const FieldValue& value, std::string_view key, T& out, FieldReadContext& ctx, Read read) {
    // An absent key leaves the output at the default the caller put there.
    const std::optional<FieldValue> member = value.Find(key);
    if (!member) return true;
    // The key is on the path only during the read. The result is held until after Pop, so that a
    // failed read takes the key off too and later messages name the right place.
    ctx.PushField(key);
    const bool ok = read(*member, out);
    ctx.Pop();
    return ok;
}

bool ReadPositive(const FieldValue& value, float& out, FieldReadContext& ctx) {
    double d = 0.0;
    if (!field_detail::ReadNumber(value, d, ctx)) return false;
    // Written this way round, the test turns away not-a-number as well as 0 and negatives.
    if (!(d > 0.0)) return ctx.Fail("expected a number above 0, not " + LogArg::FormatFloat(d));
    out = static_cast<float>(d);
    return true;
}

// Reports each key outside the list. The callers here ignore the result, so a misspelt key gives a
// message but does not refuse the value.
bool UnknownKeys(const FieldValue& value, std::initializer_list<std::string_view> known, FieldReadContext& ctx) {
    bool clean = true;
    value.ForEachMember([&](const std::string& key, FieldValue) {
        for (std::string_view k : known) {
            if (k == key) return;
        }
        clean = false;
        ctx.Fail("unknown key \"" + key + "\"");
    });
    return clean;
}

// The path and pixels per unit shared by sprites and textures.
bool ReadArtSource(const FieldValue& value, std::string& path, float& pixelsPerUnit, FieldReadContext& ctx) {
    // A plain text leaves pixelsPerUnit at the caller's default; only the object form can change
    // it.
    if (value.IsString()) {
        path = value.AsString();
    } else if (value.IsObject()) {
        const std::optional<FieldValue> p = value.Find("path");
        if (!p || !p->IsString()) return ctx.Fail("expected \"path\": an art file such as \"art/items/badge.svg\"");
        path = p->AsString();
        if (!ReadMember(value, "pixelsPerUnit", pixelsPerUnit, ctx,
                        [&](const FieldValue& v, float& out) { return ReadPositive(v, out, ctx); })) {
            return false;
        }
    } else {
        return ctx.Fail("expected an art path such as \"art/items/badge.svg\" or {\"path\": ...}, not " +
                        value.Describe());
    }
    if (path.empty()) return ctx.Fail("expected an art path, not an empty text");
    return true;
}

// Trouble comes back as text in `failure`, not as a missing texture: the message is reported and
// the returned handle is used all the same, so a missing art file does not refuse the field.
TextureHandle LoadArt(const std::string& path, float pixelsPerUnit, FieldReadContext& ctx) {
    std::string failure;
    TextureHandle texture = TextureCache::Get().Load(path, pixelsPerUnit, failure);
    if (!failure.empty()) ctx.Fail("cannot load art file \"" + path + "\": " + failure + "; drawing a placeholder");
    return texture;
}

}  // namespace

bool FieldCodec<SpriteHandle>::Read(const FieldValue& value, SpriteHandle& out, FieldReadContext& ctx) {
    if (value.IsNull()) {
        out = nullptr;
        return true;
    }
    std::string path;
    float pixelsPerUnit = TextureCache::DEFAULT_PIXELS_PER_UNIT;
    Vector2 pivot = Sprite::CENTER;
    // Stays empty when the key is absent, because the size of the whole art is known only after
    // the load.
    std::optional<Rect> region;
    SpriteBorder border;
    if (!ReadArtSource(value, path, pixelsPerUnit, ctx)) return false;
    if (value.IsObject()) {
        UnknownKeys(value, {"path", "region", "pivot", "pixelsPerUnit", "border"}, ctx);
        // The numbers come in the order left, top, right, bottom, and 0 is allowed for an edge
        // without a border.
        const bool borderOk = ReadMember(value, "border", border, ctx, [&](const FieldValue& v, SpriteBorder& o) {
            if (!v.IsArray() || v.Size() != 4) return ctx.Fail("expected [left, top, right, bottom], not " + v.Describe());
            double n[4] = {};
            for (std::size_t i = 0; i < 4; ++i) {
                if (!field_detail::ReadNumber(v[i], n[i], ctx)) return false;
                if (!(n[i] >= 0.0)) return ctx.Fail("expected borders of 0 or more art units");
            }
            o = {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]), static_cast<float>(n[3])};
            return true;
        });
        if (!borderOk) return false;
        if (!ReadMember(value, "pivot", pivot, ctx,
                        [&](const FieldValue& v, Vector2& o) { return FieldCodec<Vector2>::Read(v, o, ctx); })) {
            return false;
        }
        const bool regionOk = ReadMember(value, "region", region, ctx, [&](const FieldValue& v, std::optional<Rect>& o) {
            if (!v.IsArray() || v.Size() != 4) return ctx.Fail("expected [x, y, width, height], not " + v.Describe());
            double n[4] = {};
            for (std::size_t i = 0; i < 4; ++i) {
                if (!field_detail::ReadNumber(v[i], n[i], ctx)) return false;
            }
            // Only the size is checked here; whether the region lies inside the art has to wait
            // for the texture.
            if (!(n[2] > 0.0) || !(n[3] > 0.0)) return ctx.Fail("expected a width and height above 0");
            o = Rect{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]), static_cast<float>(n[3])};
            return true;
        });
        if (!regionOk) return false;
    }
    // The members have been read by now, so a bad border, pivot or region ends the read before
    // anything is loaded.
    TextureHandle texture = LoadArt(path, pixelsPerUnit, ctx);
    const Vector2 art = texture->artSize();
    Rect used = region.value_or(Rect{0.0f, 0.0f, art.x, art.y});
    // A placeholder is left out because its size is not that of the art the region was written
    // for. With art of 100 x 50, the region [80, 10, 40, 20] reaches x 120 and is cut to 20 x 20.
    if (region && !texture->isPlaceholder() &&
        (used.xMin() < 0.0f || used.yMin() < 0.0f || used.xMax() > art.x || used.yMax() > art.y)) {
        ctx.Fail("region reaches outside the art of \"" + path + "\" (" + LogArg::FormatFloat(art.x) + " x " +
                 LogArg::FormatFloat(art.y) + "); clipped");
        used = Rect::FromMinMax({std::max(used.xMin(), 0.0f), std::max(used.yMin(), 0.0f)},
                                {std::min(used.xMax(), art.x), std::min(used.yMax(), art.y)});
        // A region wholly outside comes out of the clipping with no size: [120, 0, 10, 10] on art
        // 100 wide gets width -20. The whole art is used then.
        if (used.width <= 0.0f || used.height <= 0.0f) used = {0.0f, 0.0f, art.x, art.y};
    }
    out = Sprite::Create(std::move(texture), used, pivot, pixelsPerUnit);
    // The border is measured against the region after clipping, not the whole art: on a sprite 20
    // wide, left 12 and right 12 make 24 and are reported. The border is passed on even so, and
    // the bordered sprite replaces the plain one.
    if (!border.IsZero()) {
        const Vector2 size = out->region().size();
        if (border.left + border.right > size.x || border.top + border.bottom > size.y) {
            ctx.Fail("border is wider or taller than the sprite (" + LogArg::FormatFloat(size.x) + " x " +
                     LogArg::FormatFloat(size.y) + "); held inside it");
        }
        out = Sprite::WithBorder(out, border);
    }
    return true;
}

// Takes the same path forms as a sprite, but region, pivot and border are unknown keys here.
bool FieldCodec<TextureHandle>::Read(const FieldValue& value, TextureHandle& out, FieldReadContext& ctx) {
    if (value.IsNull()) {
        out = nullptr;
        return true;
    }
    std::string path;
    float pixelsPerUnit = TextureCache::DEFAULT_PIXELS_PER_UNIT;
    if (!ReadArtSource(value, path, pixelsPerUnit, ctx)) return false;
    if (value.IsObject()) UnknownKeys(value, {"path", "pixelsPerUnit"}, ctx);
    out = LoadArt(path, pixelsPerUnit, ctx);
    return true;
}

// Data names the layer and the field keeps its id; a negative id from the lookup means that no
// layer has this name.
bool FieldCodec<SortingLayer>::Read(const FieldValue& value, SortingLayer& out, FieldReadContext& ctx) {
    if (!value.IsString()) return ctx.Fail("expected the name of a sorting layer, not " + value.Describe());
    const int id = SortingLayers::Find(value.AsString());
    if (id < 0) {
        return ctx.Fail("unknown sorting layer \"" + value.AsString() + "\" (the layers are " +
                        SortingLayers::ListNames() + ")");
    }
    out.id = id;
    return true;
}

// Accepts 3 as {3, 3}, or [1, 2], or an object that must have both keys. The ends are kept as
// given, even with min above max, since ParticleSystem puts them in order when it draws a value.
bool FieldCodec<ParticleSystem::Range>::Read(const FieldValue& value, ParticleSystem::Range& out,
                                             FieldReadContext& ctx) {
    double a = 0.0, b = 0.0;
    if (value.IsNumber()) {
        a = b = value.AsDouble();
    } else if (value.IsArray() && value.Size() == 2) {
        if (!field_detail::ReadNumber(value[0], a, ctx) || !field_detail::ReadNumber(value[1], b, ctx)) return false;
    } else if (value.IsObject()) {
        const auto min = value.Find("min");
        const auto max = value.Find("max");
        if (!min || !max) return ctx.Fail("expected {\"min\": .., \"max\": ..}");
        if (!field_detail::ReadNumber(*min, a, ctx) || !field_detail::ReadNumber(*max, b, ctx)) return false;
    } else {
        return ctx.Fail("expected a number, [min, max] or {\"min\": .., \"max\": ..}, not " + value.Describe());
    }
    out = {static_cast<float>(a), static_cast<float>(b)};
    return true;
}

// A single number becomes a constant curve. In a list, one bad key refuses the whole curve, and
// the keys are handed on in the order given, with no check of their times.
bool FieldCodec<FloatCurve>::Read(const FieldValue& value, FloatCurve& out, FieldReadContext& ctx) {
    if (value.IsNumber()) {
        out = FloatCurve::Constant(static_cast<float>(value.AsDouble()));
        return true;
    }
    if (!value.IsArray()) return ctx.Fail("expected a number or a list of [time, value], not " + value.Describe());
    std::vector<FloatCurve::Key> keys;
    for (std::size_t i = 0; i < value.Size(); ++i) {
        const FieldValue key = value[i];
        double t = 0.0, v = 0.0;
        // Puts the key's index on the path for messages. The result goes into `ok` so that Pop
        // runs before the early return.
        ctx.PushIndex(i);
        bool ok = false;
        if (key.IsArray() && key.Size() == 2) {
            ok = field_detail::ReadNumber(key[0], t, ctx) && field_detail::ReadNumber(key[1], v, ctx);
        } else if (key.IsObject() && key.Find("time") && key.Find("value")) {
            ok = field_detail::ReadNumber(*key.Find("time"), t, ctx) && field_detail::ReadNumber(*key.Find("value"), v, ctx);
        } else {
            ctx.Fail("expected [time, value] or {\"time\": .., \"value\": ..}, not " + key.Describe());
        }
        ctx.Pop();
        if (!ok) return false;
        keys.push_back({static_cast<float>(t), static_cast<float>(v)});
    }
    out = FloatCurve(std::move(keys));
    return true;
}

// The first entry decides the form: [{"time": 0, "color": ..}] is read as keys, while a list that
// starts with a number, or an empty one, goes to the colour codec whole.
bool FieldCodec<Gradient>::Read(const FieldValue& value, Gradient& out, FieldReadContext& ctx) {
    // A list of keys is a list of objects; anything else must be one colour.
    if (!value.IsArray() || value.Size() == 0 || !value[0].IsObject()) {
        Color color;
        if (!FieldCodec<Color>::Read(value, color, ctx)) return false;
        out = Gradient::Constant(color);
        return true;
    }
    std::vector<Gradient::Key> keys;
    for (std::size_t i = 0; i < value.Size(); ++i) {
        const FieldValue key = value[i];
        ctx.PushIndex(i);
        // Only the first entry is known to be an object, so each one is tested again before its
        // keys are looked up; any other kind ends in the message below.
        const auto time = key.IsObject() ? key.Find("time") : std::nullopt;
        const auto color = key.IsObject() ? key.Find("color") : std::nullopt;
        double t = 0.0;
        Color c;
        bool ok = false;
        if (!time || !color) ctx.Fail("expected {\"time\": .., \"color\": ..}, not " + key.Describe());
        else ok = field_detail::ReadNumber(*time, t, ctx) && FieldCodec<Color>::Read(*color, c, ctx);
        ctx.Pop();
        if (!ok) return false;
        keys.push_back({static_cast<float>(t), c});
    }
    out = Gradient(std::move(keys));
    return true;
}

}  // namespace engine
