/*
 * Checks that method calls listed in scene data are bound to components at load time and run in
 * list order by Invoke. The first three tests share one path: LoadWith wraps a list of calls in a
 * scene of three objects, Probe fetches a component by root index (0 is Source, 1 is A, 2 is B),
 * and counters on the probes show which calls arrived. The last test wires calls through AddCall,
 * which checks method names and argument types too.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/SceneLoader.h"

using namespace engine;
using namespace scenetest;

namespace {

class SceneEventTest : public SceneFixture {
protected:
    // "Source" carries onPoke with the given calls; "A" and "B" are probes to call.
    std::vector<GameObject*> LoadWith(const std::string& calls) {
        // The text is spliced in as raw JSON, not quoted, so a test can also pass a value of the
        // wrong shape.
        return SceneLoader::LoadText(R"([{"name": "Source", "components": [{"type": "SceneProbe", "fields": {"onPoke": )" +
                                         calls + R"(}}]},
            {"name": "A", "components": [{"type": "SceneProbe"}]},
            {"name": "B", "components": [{"type": "SceneProbeChild"}]}])",
                                     "scenes/Events.json");
    }
    // Finds derived components as well: B carries a SceneProbeChild and is still returned as a
    // SceneProbe.
    static SceneProbe* Probe(const std::vector<GameObject*>& roots, std::size_t i) {
        return roots.at(i)->GetComponent<SceneProbe>();
    }
};

TEST_F(SceneEventTest, InvokeCallsEachWiredMethodWithItsArgument) {
    const auto roots = LoadWith(R"([
        {"target": {"path": "A", "type": "SceneProbe"}, "method": "Poke"},
        {"target": {"path": "A", "type": "SceneProbe"}, "method": "PokeBy", "argument": 2.5},
        {"target": {"path": "B", "type": "SceneProbeChild"}, "method": "PokeAt", "argument": "A"},
        {"target": {"path": "B", "type": "SceneProbe"}, "method": "PokeBy"},
        {"target": {"path": "A", "type": "SceneProbe"}, "method": "Rename", "argument": "renamed"},
        {"target": {"path": "A", "type": "SceneProbe"}, "method": "Report"}
    ])");
    ASSERT_EQ(ErrorCount(), 0u) << LogText();
    SceneProbe* a = Probe(roots, 1);
    SceneProbe* b = Probe(roots, 2);
    // Starts from a value other than zero, so the last check proves that PokeBy wrote the default
    // and did not just leave the field alone.
    b->lastAmount = 9.0f;
    Probe(roots, 0)->onPoke.Invoke();
    // Poke, PokeBy and PokeAt each add one to pokes, while Rename and Report leave it as it is.
    EXPECT_EQ(a->pokes, 2);
    EXPECT_EQ(a->lastAmount, 2.5f);
    EXPECT_EQ(a->label, "renamed");
    EXPECT_EQ(a->reports, 1);
    EXPECT_EQ(b->pokes, 2);
    EXPECT_EQ(b->lastObject, "A");
    // A call without its optional argument passes the default value.
    EXPECT_EQ(b->lastAmount, 0.0f);
}

TEST_F(SceneEventTest, DeadTargetsAreSkippedSilently) {
    const auto roots = LoadWith(R"([
        {"target": {"path": "A", "type": "SceneProbe"}, "method": "SelfDestruct"},
        {"target": {"path": "A", "type": "SceneProbe"}, "method": "Poke"},
        {"target": {"path": "B", "type": "SceneProbe"}, "method": "Poke"}
    ])");
    SceneEvent& event = Probe(roots, 0)->onPoke;
    SceneProbe* a = Probe(roots, 1);
    SceneProbe* b = Probe(roots, 2);
    // A target being destroyed by an earlier call of the same event is not called again.
    event.Invoke();
    EXPECT_EQ(a->pokes, 0);
    EXPECT_EQ(b->pokes, 1);
    // A is gone after this frame, so its pointer is not read again; B follows in the same way
    // before the second Invoke.
    Frame();
    GameObject::Destroy(roots[2]);
    Frame();
    event.Invoke();
    EXPECT_EQ(ErrorCount(), 0u) << LogText();
    // Calls to dead targets are passed over but stay in the list, so the size is still three.
    EXPECT_EQ(event.size(), 3u);
}

TEST_F(SceneEventTest, ABadCallIsReportedAndTheOthersStayWired) {
    const struct {
        const char* call;
        // The end of the logged line. The number in brackets is the position of the call in its
        // list.
        const char* error;
    } cases[] = {
        {R"({"target": {"path": "A", "type": "SceneProbe"}, "method": "Tickle"})", "onPoke[0]: SceneProbe has no method \"Tickle\""},
        {R"({"target": {"path": "A", "type": "Ghost"}, "method": "Poke"})", "onPoke[0]: unknown component type \"Ghost\""},
        {R"({"target": {"path": "Nowhere", "type": "SceneProbe"}, "method": "Poke"})", "onPoke[0]: no object at \"Nowhere\""},
        {R"({"target": {"path": "A", "type": "SceneProbeChild"}, "method": "Poke"})", "onPoke[0]: no SceneProbeChild on \"A\""},
        {R"({"target": "A", "method": "Poke"})", "onPoke[0]: expected \"target\": {\"path\""},
        {R"({"target": {"path": "A", "type": "SceneProbe"}})", "onPoke[0]: expected a method name"},
        {R"({"target": {"path": "A", "type": "SceneProbe"}, "method": "Poke", "argument": 1})",
         "onPoke[0]: SceneProbe.Poke takes no argument"},
        {R"({"target": {"path": "A", "type": "SceneProbe"}, "method": "PokeBy", "argument": "lots"})",
         "onPoke[0].argument: expected a number"},
        {R"({"target": {"path": "A", "type": "SceneProbe"}, "method": "PokeAt", "argument": "Missing"})",
         "onPoke[0].argument: no object at \"Missing\""},
        {R"(12)", "onPoke[0]: expected {\"target\", \"method\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        log.Clear();
        // The bad call comes first and a good one follows, so a loader that gave up at the first
        // fault would leave B without its poke.
        const auto roots = LoadWith(std::string("[") + c.call + R"(, {"target": {"path": "B", "type": "SceneProbe"}, "method": "Poke"}])");
        EXPECT_EQ(ErrorCount(), 1u) << LogText();
        EXPECT_TRUE(log.Contains(std::string("[SceneLoader] scenes/Events.json: \"Source\" SceneProbe.") + c.error)) << LogText();
        Probe(roots, 0)->onPoke.Invoke();
        // A rejected call is dropped whole: Poke with a surplus argument is not made without the
        // argument.
        EXPECT_EQ(Probe(roots, 1)->pokes, 0);
        EXPECT_EQ(Probe(roots, 2)->pokes, 1);
        // The next case loads objects with the same names, so this one's must be gone first.
        World::Get().Reset();
    }
    log.Clear();
    // The value itself is not a list here, so the message names the field with no index.
    LoadWith(R"({"target": "A"})");
    EXPECT_TRUE(log.Contains("SceneProbe.onPoke: expected a list of calls")) << LogText();
}

TEST_F(SceneEventTest, CallsWiredFromCodeAreCheckedAgainstTheRegistry) {
    GameObject* g = GameObject::Create("G");
    auto* probe = g->AddComponent<SceneProbe>();
    auto* stranger = g->AddComponent<SceneUnregistered>();
    SceneEvent event;
    EXPECT_TRUE(event.AddCall(probe, "PokeBy", 3.0f));
    EXPECT_TRUE(event.AddCall(probe, "Poke"));
    // The argument must fit the method's parameter: the number was accepted above, the text is
    // refused.
    EXPECT_FALSE(event.AddCall(probe, "PokeBy", std::string("three")));
    EXPECT_FALSE(event.AddCall(probe, "Nope"));
    // Poke is a valid name on the probe but not on this component, as methods are looked up by
    // component type.
    EXPECT_FALSE(event.AddCall(stranger, "Poke"));
    EXPECT_EQ(ErrorCount(), 3u) << LogText();
    // Only the two accepted calls run, giving two pokes; the three refused ones added nothing to
    // the event.
    event.Invoke();
    EXPECT_EQ(probe->pokes, 2);
    EXPECT_EQ(probe->lastAmount, 3.0f);
}

}  // namespace
