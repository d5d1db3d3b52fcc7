/*
 * Holds the shared call log and describes the probe types to the component registry, so that scene
 * documents can name their fields and events can name their methods. The strings given here are
 * the names that the test data must use.
 */
#include "SceneTestTypes.h"

#include "platform/scene/ComponentRegistry.h"

namespace scenetest {

std::vector<std::string>& Calls() {
    // Created on first use, so it is ready whichever source file asks first. Entries stay until
    // somebody clears them.
    static std::vector<std::string> calls;
    return calls;
}

// Copies the names at this moment, so a test can tell references that were already set during
// Awake from those filled in later. An unset reference leaves "<null>".
void SceneProbe::Awake() {
    targetNameInAwake = target ? target->name() : "<null>";
    peerLabelInAwake = peer ? peer->label : "<null>";
}

ENGINE_REGISTER_RECORD(SceneProbeRecord, [](auto& type) {
    type.Field("id", &SceneProbeRecord::id).Field("count", &SceneProbeRecord::count).Field("other", &SceneProbeRecord::other);
});

// The counters and the values recorded by Awake and the Poke methods are left out: they are
// results, not data to load.
ENGINE_REGISTER_COMPONENT(SceneProbe, [](auto& type) {
    type.Field("flag", &SceneProbe::flag)
        .Field("count", &SceneProbe::count)
        .Field("small", &SceneProbe::small)
        .Field("speed", &SceneProbe::speed)
        .Field("precise", &SceneProbe::precise)
        .Field("label", &SceneProbe::label)
        .Field("offset", &SceneProbe::offset)
        .Field("point", &SceneProbe::point)
        .Field("tint", &SceneProbe::tint)
        .Field("mood", &SceneProbe::mood)
        .Field("target", &SceneProbe::target)
        .Field("peer", &SceneProbe::peer)
        .Field("anyRef", &SceneProbe::anyRef)
        .Field("numbers", &SceneProbe::numbers)
        .Field("objects", &SceneProbe::objects)
        .Field("record", &SceneProbe::record)
        .Field("records", &SceneProbe::records)
        .Field("onPoke", &SceneProbe::onPoke)
        .Field("prefab", &SceneProbe::prefab)
        .Method("Poke", &SceneProbe::Poke)
        .Method("PokeBy", &SceneProbe::PokeBy)
        .Method("PokeAt", &SceneProbe::PokeAt)
        .Method("SelfDestruct", &SceneProbe::SelfDestruct)
        .Method("Rename", &SceneProbe::Rename)
        .Method("Report", &SceneProbe::Report);
});

ENGINE_REGISTER_COMPONENT(scenetest::SceneProbeChild, [](auto& type) {
    type.Base(engine::TypeTag<SceneProbe>{}).Field("extra", &SceneProbeChild::extra);
});

ENGINE_REGISTER_COMPONENT(SceneOrderProbe, [](auto& type) { type.Field("label", &SceneOrderProbe::label); });

// The limit is stated once, on the base; the derived type below names its base and adds no limit
// of its own.
ENGINE_REGISTER_COMPONENT(SceneSoloProbe, [](auto& type) { type.Single().Field("label", &SceneSoloProbe::label); });
ENGINE_REGISTER_COMPONENT(SceneSoloProbeChild, [](auto& type) { type.Base(engine::TypeTag<SceneSoloProbe>{}); });

ENGINE_REGISTER_COMPONENT(SceneUpdater, [](auto& type) { type.Field("updates", &SceneUpdater::updates); });

}  // namespace scenetest
