#pragma once
// A world with the game's audio service over a small library of the decorations' sounds (silent
// clips of known lengths, listed in the audio device's journal), a camera, and helpers to make
// components on switched-off objects and to press them as a finger does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioService.h"
#include "audio/AudioTestLibrary.h"
#include "platform/app/ScriptDriver.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"

namespace decorations_test {

constexpr float FRAME = audio_test::FRAME;

class DecorationFixture : public audio_test::AudioLibraryFixture {
protected:
    void SetUp() override {
        AudioLibraryFixture::SetUp();
        for (const char* clip : {"open", "close", "lockerOpen", "lockerClose", "on", "off", "flush"}) WriteClip(clip, 0.2f);
        WriteClip("siren", 0.5f);
        folder.Write("assets/Prefabs/Audio/AudioLibrary.json", Text(R"({"objects": [{
            "name": "AudioLibrary",
            "components": [{"type": "AudioLibrary", "fields": {"items": [
                {"id": "ClosetDoorOpen", "clip": "audio/open.wav"},
                {"id": "ClosetDoorClose", "clip": "audio/close.wav"},
                {"id": "LockerDoorOpen", "clip": "audio/lockerOpen.wav"},
                {"id": "LockerDoorClose", "clip": "audio/lockerClose.wav"},
                {"id": "LightOn", "clip": "audio/on.wav"},
                {"id": "LightOff", "clip": "audio/off.wav"},
                {"id": "ToiletFlushing", "clip": "audio/flush.wav"},
                {"id": "StationAlert", "clip": "audio/siren.wav"}]}}]}]})"));
        service.Setup();
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<engine::Camera>();
        engine::AudioDevice::Get().ClearJournal();
    }

    // A component on a switched-off object, so that its fields are set before it wakes.
    template <class T>
    static T* MakeOff(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    static engine::GameObject* Make(const std::string& name, bool active = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(active);
        return object;
    }
    // The clips started since the journal was last cleared, in order.
    static std::vector<std::string> Started() {
        std::vector<std::string> out;
        for (const auto& e : Journal()) {
            if (e.event == engine::AudioJournalEntry::Event::Started) out.push_back(e.clip);
        }
        return out;
    }
    static void ClearSounds() { engine::AudioDevice::Get().ClearJournal(); }
    // A finger down on the object, a frame, up, a frame.
    static void PressAndRelease(engine::GameObject* object) {
        const auto point = engine::ScriptDriver::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value());
        engine::Input::InjectPointerDown(*point);
        RunFor(FRAME);
        engine::Input::InjectPointerUp(*point);
        RunFor(FRAME);
    }

    kelvaro::AudioService service;
    engine::LogCapture log;
};

}  // namespace decorations_test
