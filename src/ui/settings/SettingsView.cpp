/*
 * Fills the language drop-down, slides the content in and out, and turns clicks into signals for a
 * listener. Awake takes its own list of the supported languages, and that list ties a drop-down
 * index to a language code for both SelectCurrentLanguage and selectedLanguage. Show and Hide move
 * the content by one SlideDistance and call the base class when the tween completes, or at once if
 * there is no content. A reset goes from AskReset through the optional question to OnReset, and
 * onReset is raised only from the gate's callback.
 */
#include "ui/settings/SettingsView.h"

#include "localization/Language.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "ui/gate/QuorvaneGateView.h"
#include "ui/settings/SimpleToggle.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"SettingsView"};

}  // namespace

void SettingsView::Awake() {
    UIScreenView::Awake();
    languages = Language::supportedLanguages;
    if (audioToggle) {
        subscriptions += audioToggle->onClicked.Connect(this, [this] { OnToggleAudio(); });
    } else {
        LOG.Warning("\"{0}\" has no audioToggle", gameObject()->name());
    }
    if (dropdown) {
        // Each language under its own name, so that a parent finds theirs whatever is set now.
        std::vector<std::string> labels;
        labels.reserve(languages.size());
        // Labels are pushed in the order of languages, so index i in the drop-down means
        // languages[i]; sorting or filtering just one of the two would pick the wrong code.
        for (const auto& code : languages) labels.push_back(Language::NativeName(code));
        dropdown->SetOptions(std::move(labels));
    } else {
        LOG.Warning("\"{0}\" has no dropdown", gameObject()->name());
    }
    if (!content) LOG.Warning("\"{0}\" has no content", gameObject()->name());
    if (resetConfirmation) resetConfirmation->SetActive(false);
    if (!parentGate) LOG.Warning("\"{0}\" has no parentGate; progress cannot be reset", gameObject()->name());
}

void SettingsView::OnDestroy() { UIScreenView::OnDestroy(); }

// The root canvas's width when there is one above zero, otherwise the screen's width. A distance
// of zero would leave the content standing still instead of sliding.
float SettingsView::SlideDistance() const {
    if (content) {
        if (engine::Canvas* canvas = engine::Canvas::RootCanvasOf(content.Get()); canvas && canvas->size().x > 0.0f) {
            return canvas->size().x;
        }
    }
    return static_cast<float>(engine::Screen::width());
}

// Uses the setter that does not notify, so that opening the screen is not taken for a choice of
// language. When the current language is not in the list, the drop-down keeps the value it had.
void SettingsView::SelectCurrentLanguage() {
    if (!dropdown) return;
    const std::string& current = Language::GetCurrent();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i] == current) {
            dropdown->SetValueWithoutNotify(static_cast<int>(i));
            return;
        }
    }
}

void SettingsView::Show() {
    SelectCurrentLanguage();
    if (!content) {
        UIScreenView::Show();
        return;
    }
    content->SetActive(true);
    engine::Transform* t = content->transform();
    engine::KillTweensOf(t);
    // The content's own position is where the slide ends: with x at 0 and a distance of 1920 it
    // jumps to -1920 and moves back to 0. OutBack runs a little past the end before it settles.
    const float x = t->localPosition().x;
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({x - SlideDistance(), p.y, p.z});
    engine::TweenLocalPositionX(t, x, UI_TRANSITION_DURATION)
        .WithEase(engine::Ease::OutBack)
        .WhenComplete([this] { UIScreenView::Show(); });
}

void SettingsView::Hide() {
    // The question and an open gate go first, so that neither stays up over a screen that is
    // leaving.
    if (resetConfirmation) resetConfirmation->SetActive(false);
    if (parentGate && parentGate->isShown()) parentGate->OnCloseClick();
    if (!content) {
        UIScreenView::Hide();
        return;
    }
    engine::Transform* t = content->transform();
    engine::KillTweensOf(t);
    const engine::Vector3 rest = t->localPosition();
    engine::TweenLocalPositionX(t, rest.x - SlideDistance(), UI_TRANSITION_DURATION)
        .WithEase(engine::Ease::InBack)
        .WhenComplete([this, rest] {
            if (content) {
                // Show reads its end position from the content, so the resting place must be
                // restored after the slide. Left at -1920, the content would next slide from -3840
                // to -1920 and stay out of sight.
                content->transform()->SetLocalPosition(rest);
                content->SetActive(false);
            }
            UIScreenView::Hide();
        });
}

std::string SettingsView::selectedLanguage() const {
    if (!dropdown) return {};
    const int index = dropdown->value();
    // With three languages, 0 to 2 give a code, while -1 and 3 give an empty string.
    if (index < 0 || static_cast<std::size_t>(index) >= languages.size()) return {};
    return languages[static_cast<std::size_t>(index)];
}

void SettingsView::OnReset() {
    if (resetConfirmation) resetConfirmation->SetActive(false);
    if (!parentGate) {
        LOG("OnReset").Warning("\"{0}\" has no parentGate; the progress stays", gameObject()->name());
        return;
    }
    // The answer may come long after this call, so the callback holds a Ref and checks it before
    // raising the signal.
    engine::Ref<SettingsView> self(this);
    parentGate->Show(
        [self] {
            if (SettingsView* v = self.Get()) v->onReset.Raise();
        },
        nullptr, nullptr);
}

// Without a question object the request goes straight to OnReset, so the gate still stands before
// the reset.
void SettingsView::AskReset() {
    if (resetConfirmation) {
        resetConfirmation->SetActive(true);
    } else {
        OnReset();
    }
}

void SettingsView::CancelReset() {
    if (resetConfirmation) resetConfirmation->SetActive(false);
}

void SettingsView::SetAudioToggle(bool active) {
    if (audioToggle) audioToggle->Set(active);
}

// The names are plain strings, so renaming a member in C++ does not change the name it is
// registered under.
ENGINE_REGISTER_COMPONENT(SettingsView, [](auto& type) {
    type.Field("content", &SettingsView::content)
        .Field("dropdown", &SettingsView::dropdown)
        .Field("audioToggle", &SettingsView::audioToggle)
        .Field("resetConfirmation", &SettingsView::resetConfirmation)
        .Field("parentGate", &SettingsView::parentGate)
        .Method("OnLanguageClick", &SettingsView::OnLanguageClick)
        .Method("Close", &SettingsView::Close)
        .Method("OnToggleAudio", &SettingsView::OnToggleAudio)
        .Method("OnReset", &SettingsView::OnReset)
        .Method("AskReset", &SettingsView::AskReset)
        .Method("CancelReset", &SettingsView::CancelReset);
});

}  // namespace kelvaro
