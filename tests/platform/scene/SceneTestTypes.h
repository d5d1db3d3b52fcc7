#pragma once
// Component and record types that the scene tests load, clone and wire.

#include <string>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneEvent.h"

namespace scenetest {

enum class Mood { Calm = 0, Busy = 1, Sleepy = 5 };
ENGINE_ENUM_NAMES(Mood, {Mood::Calm, "Calm"}, {Mood::Busy, "Busy"}, {Mood::Sleepy, "Sleepy"})

struct SceneProbeRecord {
    std::string id;
    int count = 0;
    engine::Ref<engine::GameObject> other;
};

// Life-cycle calls of every SceneOrderProbe, as "label.Hook".
std::vector<std::string>& Calls();

class SceneProbe : public engine::Component {
public:
    bool flag = false;
    int count = 0;
    unsigned char small = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string label;
    engine::Vector2 offset;
    engine::Vector3 point;
    engine::Color tint;
    Mood mood = Mood::Calm;
    engine::Ref<engine::GameObject> target;
    engine::Ref<SceneProbe> peer;
    engine::Ref<engine::Component> anyRef;
    std::vector<int> numbers;
    std::vector<engine::Ref<engine::GameObject>> objects;
    SceneProbeRecord record;
    std::vector<SceneProbeRecord> records;
    engine::SceneEvent onPoke;
    engine::TemplateHandle prefab;

    // What Awake saw of the references: they are set before any Awake runs.
    std::string targetNameInAwake;
    std::string peerLabelInAwake;
    int pokes = 0;
    float lastAmount = 0.0f;
    std::string lastObject;

    void Awake() override;
    void Poke() { ++pokes; }
    void PokeBy(float amount) {
        ++pokes;
        lastAmount = amount;
    }
    void PokeAt(engine::Ref<engine::GameObject> object) {
        ++pokes;
        lastObject = object ? object->name() : "<null>";
    }
    void SelfDestruct() { engine::GameObject::Destroy(gameObject()); }
    void Rename(const std::string& name) { label = name; }
    void Report() const { ++reports; }
    mutable int reports = 0;
};

// Inherits SceneProbe's registered fields and methods.
class SceneProbeChild : public SceneProbe {
public:
    int extra = 0;
};

class SceneOrderProbe : public engine::Component {
public:
    std::string label = "?";
    void Awake() override { Calls().push_back(label + ".Awake"); }
    void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
    void Start() override { Calls().push_back(label + ".Start"); }
    void OnDisable() override { Calls().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }
};

class SceneUpdater : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// At most one on an object, as a game's root or view is; the derived one counts as one too.
class SceneSoloProbe : public engine::Component {
public:
    std::string label;
};
class SceneSoloProbeChild : public SceneSoloProbe {};

// Never registered: clones skip it.
class SceneUnregistered : public engine::Component {};

}  // namespace scenetest
