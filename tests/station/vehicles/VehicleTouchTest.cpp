/*
 * Drives a vehicle's touch decoration through its states against a real audio service and a small
 * test figure. An accepted touch makes it Busy, loops the lights and starts one siren; when the
 * active time runs out it is Idle again, and a lock holds it still. The tests read the result from
 * the state, the figure's current animation, the service's count of running loops and the audio
 * journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioTestLibrary.h"
#include "station/characters/TestFigureData.h"
#include "station/vehicles/VehicleIdleTouchDecoration.h"

using namespace kelvaro;
using figure_test::Playing;
using State = VehicleIdleTouchDecoration::State;

namespace {

constexpr const char* VEHICLE = "test/vehicle";

// A parked vehicle with three sirens, each a clip of its own so the journal tells them apart.
class VehicleTouch : public audio_test::AudioLibraryFixture {
protected:
    void SetUp() override {
        AudioLibraryFixture::SetUp();
        WriteClip("sirenA", 1.0f);
        WriteClip("sirenB", 1.0f);
        WriteClip("sirenC", 1.0f);
        folder.Write("assets/Prefabs/Audio/AudioLibrary.json", Text(R"({"objects": [{
            "name": "AudioLibrary",
            "components": [{"type": "AudioLibrary", "fields": { "items": [
                {"id": "TruckAlarm", "clip": "audio/sirenA.wav"},
                {"id": "TruckAlarmEU", "clip": "audio/sirenB.wav"},
                {"id": "TruckAlarmSilly", "clip": "audio/sirenC.wav"}]}}]}]})"));
        // The clips and the library that maps ids to them are written before the service is set
        // up.
        service.Setup();
        figure_test::PutFigure(VEHICLE, {{"stand", 1.0f}, {"lights", 0.5f}});
        figure = figure_test::MakeFigure("Truck", VEHICLE);
        engine::GameObject* object = engine::GameObject::Create("Touch");
        // The object stays inactive while the fields are filled in, so the decoration first
        // becomes active with its figure, sounds and duration in place.
        object->SetActive(false);
        touch = object->AddComponent<VehicleIdleTouchDecoration>();
        touch->spine = figure;
        touch->sounds = {AudioId::TruckAlarm, AudioId::TruckAlarmEU, AudioId::TruckAlarmSilly};
        touch->spineAnimationActiveId = "lights";
        touch->spineAnimationIdleId = "stand";
        touch->activeDuration = 3.0f;
        object->SetActive(true);
        engine::AudioDevice::Get().ClearJournal();
    }
    // Gives the clip names of the looped starts in journal order, taking the text before the first
    // colon: an entry beginning "sirenA:" yields "sirenA".
    std::vector<std::string> LoopStarts() const {
        std::vector<std::string> out;
        for (const std::string& e : Events()) {
            if (e.find("Started(loop)") != std::string::npos) out.push_back(e.substr(0, e.find(':')));
        }
        return out;
    }

    AudioService service;
    engine::SkeletonAnimation* figure = nullptr;
    VehicleIdleTouchDecoration* touch = nullptr;
};

// Four touches on three sounds show the wrap back to the first. Each wait of 3.1 s just outlasts
// the 3 s reaction, so the next touch finds the vehicle Idle.
TEST_F(VehicleTouch, TouchesCycleThroughTheSoundsInOrder) {
    for (int i = 0; i < 4; ++i) {
        touch->OnTouch();
        RunFor(3.1f);
        EXPECT_EQ(touch->state(), State::Idle);
    }
    EXPECT_EQ(LoopStarts(), (std::vector<std::string>{"sirenA", "sirenB", "sirenC", "sirenA"}));
    EXPECT_EQ(service.component()->loopCount(), 0u);
    EXPECT_EQ(Playing(figure), "stand");
}

TEST_F(VehicleTouch, ATouchAnswersInTheSameFrame) {
    touch->OnTouch();
    EXPECT_EQ(touch->state(), State::Busy);
    EXPECT_EQ(Playing(figure), "lights");
    // The lights last 0.5 s and the reaction 3 s, so the animation has to repeat.
    EXPECT_TRUE(figure->animationState()->GetCurrent(0)->loop);
    EXPECT_EQ(service.component()->loopCount(), 1u);
}

TEST_F(VehicleTouch, BusyAndLockedVehiclesIgnoreTouches) {
    touch->OnTouch();
    RunFor(1.0f);
    touch->OnTouch();  // still flashing
    EXPECT_EQ(touch->currentIndex(), 0);
    // 1.0 + 2.1 = 3.1 s since the first touch: had the ignored touch restarted the 3 s, the
    // vehicle would still be Busy here.
    RunFor(2.1f);
    EXPECT_EQ(touch->state(), State::Idle);

    touch->OnTouch();
    touch->Lock();  // the vehicle is leaving: lights and siren stop at once
    EXPECT_EQ(touch->state(), State::Locked);
    EXPECT_EQ(service.component()->loopCount(), 0u);
    EXPECT_EQ(Playing(figure), "stand");
    touch->OnTouch();
    // Longer than a whole reaction, so a lock that wore off with the timer would show.
    RunFor(4.0f);
    EXPECT_EQ(touch->state(), State::Locked);
    EXPECT_EQ(LoopStarts(), (std::vector<std::string>{"sirenA", "sirenB"}));
}

TEST_F(VehicleTouch, SwitchedOffMidReactionItsSirenStops) {
    touch->OnTouch();
    touch->gameObject()->SetActive(false);
    EXPECT_EQ(service.component()->loopCount(), 0u);
    touch->gameObject()->SetActive(true);
    touch->OnTouch();
    // Index 1 shows that the touch was accepted and that the cycle went on from the interrupted
    // siren instead of starting over.
    EXPECT_EQ(touch->currentIndex(), 1);
}

TEST_F(VehicleTouch, DestroyEndsAReactionAndLeavesItTouchable) {
    touch->OnTouch();
    // This ends the reaction only; the component lives on and is touched again below.
    touch->Destroy();
    EXPECT_EQ(touch->state(), State::Idle);
    EXPECT_EQ(service.component()->loopCount(), 0u);
    RunFor(4.0f);
    touch->OnTouch();
    EXPECT_EQ(touch->currentIndex(), 1);
}

}  // namespace
