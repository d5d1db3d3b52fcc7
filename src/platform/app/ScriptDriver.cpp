/*
 * Turns script text into a list of commands and plays them against the running game, with input
 * injected as if from a finger. LoadText checks each verb before anything runs; Tick then calls
 * Step on the current command until it is done, fails or needs another frame. _elapsed, _phase and
 * _logMark belong to the current command, and Tick resets them when it moves on. A failure sets
 * _status, which stops Tick for good and leaves _next on the failing command.
 */
#include "platform/app/ScriptDriver.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// A tap is held for a few frames, as a finger is.
constexpr float TAP_SECONDS = 0.1f;
constexpr float DEFAULT_SWIPE_SECONDS = 0.25f;

// Splits at any run of blanks and knows no quotes; Rest joins the words again with single spaces.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

}  // namespace

bool ScriptDriver::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[ScriptDriver] Cannot read the script {0}", path);
        // Tick returns this status at once, so a caller that ignores the result still sees the
        // failure.
        _status = Status::Failed;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path);
}

bool ScriptDriver::LoadText(const std::string& text, const std::string& name) {
    // A verb needs an entry here and a branch in Step: without the entry the script is refused at
    // load, without the branch it fails when it gets there.
    static const char* const KNOWN[] = {"wait", "wait-scene", "wait-log", "tap", "tap-at", "hold", "swipe",
                                        "key", "screenshot", "expect-log", "quit"};
    _name = name;
    _commands.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        ++number;
        // The file is read in binary, so Windows line ends leave a '\r' here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        Command c{number, line.substr(first), SplitWords(line)};
        // A line of other blanks (a vertical tab, a form feed) has no command either.
        if (c.words.empty()) continue;
        bool known = false;
        for (const char* k : KNOWN) known = known || c.words[0] == k;
        if (!known) {
            Log::Error("[ScriptDriver] {0}:{1}: unknown command '{2}'", name, number, c.words[0]);
            // Reading goes on, so one run reports every unknown command in the script.
            ok = false;
            continue;
        }
        _commands.push_back(std::move(c));
    }
    if (!ok) _status = Status::Failed;
    return ok;
}

// "Game/Canvas/Play" means scene Game, root object Canvas, then Find("Play") below it. A text
// without a slash names no object.
GameObject* ScriptDriver::FindObject(const std::string& scenePath) {
    const auto slash = scenePath.find('/');
    if (slash == std::string::npos) return nullptr;
    Scene* scene = SceneManager::GetSceneByName(scenePath.substr(0, slash));
    if (!scene) return nullptr;
    const std::string path = scenePath.substr(slash + 1);
    const auto rootEnd = path.find('/');
    const std::string rootName = path.substr(0, rootEnd);
    for (GameObject* root : scene->GetRootGameObjects()) {
        if (root->name() != rootName) continue;
        if (rootEnd == std::string::npos) return root;
        // Roots may share a name; if this one lacks the path, the next one is tried.
        if (Transform* t = root->transform()->Find(path.substr(rootEnd + 1))) return t->gameObject();
    }
    return nullptr;
}

std::optional<Vector2> ScriptDriver::ScreenPointOf(GameObject* object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    if (auto* rect = object->GetComponent<RectTransform>()) {
        // An element loaded this frame has not been laid out yet; the point must be where it will be drawn.
        rect->ForceLayout();
        return rect->pixelRect().center();
    }
    // Objects outside the interface are placed by the main camera. The collider's centre is
    // preferred, then the renderer's bounds, then the bare position, since an object's origin may
    // lie away from what is seen or touched.
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    Vector2 world = object->transform()->position().XY();
    if (auto* collider = object->GetComponent<Collider2D>()) {
        world = collider->bounds().center();
    } else if (auto* renderer = object->GetComponent<Renderer>()) {
        Rect bounds;
        if (renderer->GetWorldBounds(bounds)) world = bounds.center();
    }
    return camera->WorldToScreenPoint(Vector3(world)).XY();
}

// A missing word gives the fallback and leaves `ok` alone; a bad one clears it. As nothing here
// sets it to true, one flag can gather the result of several calls.
float ScriptDriver::ArgFloat(const Command& command, std::size_t index, float fallback, bool* ok) const {
    if (index >= command.words.size()) return fallback;
    try {
        std::size_t used = 0;
        const float v = std::stof(command.words[index], &used);
        // "nan" and "inf" read as numbers, but no wait ends and no point lies on the screen there.
        if (used == command.words[index].size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    if (ok) *ok = false;
    return fallback;
}

std::string ScriptDriver::Rest(const Command& command, std::size_t from) const {
    std::string out;
    for (std::size_t i = from; i < command.words.size(); ++i) out += (i > from ? " " : "") + command.words[i];
    return out;
}

// Returns true so that Step can end with `return Fail(...)`; Tick looks at _status before it takes
// that as done.
bool ScriptDriver::Fail(const Command& command, const std::string& reason) {
    Log::Error("[ScriptDriver] {0}:{1}: {2} — {3}", _name, command.line, command.text, reason);
    _status = Status::Failed;
    return true;
}

bool ScriptDriver::TapTarget(const Command& command, Vector2& point) {
    // The comma drops Fail's true, because here false means that there is no point to tap.
    if (command.words.size() < 2) return Fail(command, "needs SCENE/OBJECT/PATH"), false;
    GameObject* object = FindObject(command.words[1]);
    if (!object) return Fail(command, "no such object"), false;
    auto p = ScreenPointOf(object);
    if (!p) return Fail(command, "the object is switched off or not on screen"), false;
    point = *p;
    return true;
}

ScriptDriver::Status ScriptDriver::Tick(float deltaTime) {
    // Commands that finish at once run one after another in the same frame; the loop leaves at the
    // first that must wait.
    while (_status == Status::Running) {
        if (_next >= _commands.size()) {
            _status = Status::Finished;
            break;
        }
        const Command& command = _commands[_next];
        const bool done = Step(command, deltaTime);
        // Must come before the advance below, since a failed command and quit also return true
        // from Step.
        if (_status != Status::Running) break;
        if (!done) {
            _elapsed += deltaTime;
            break;
        }
        ++_next;
        _elapsed = 0.0f;
        _phase = 0;
        // Lines written before this moment no longer count for the next wait-log.
        _logMark = _log->lines().size();
    }
    return _status;
}

bool ScriptDriver::Step(const Command& c, float deltaTime) {
    const std::string& verb = c.words[0];
    bool ok = true;
    if (verb == "wait") {
        const float seconds = ArgFloat(c, 1, 0.0f, &ok);
        if (!ok || c.words.size() < 2) return Fail(c, "needs SECONDS (a finite number)");
        // The frame about to run is counted: at 0.04 s a frame, "wait 0.1" is done on the third
        // Tick (0.12).
        return _elapsed + deltaTime >= seconds;
    }
    if (verb == "wait-scene") {
        if (c.words.size() < 2) return Fail(c, "needs a scene name");
        const float timeout = ArgFloat(c, 2, DEFAULT_TIMEOUT, &ok);
        if (!ok) return Fail(c, "the timeout is not a finite number");
        Scene* scene = SceneManager::GetSceneByName(c.words[1]);
        // The scene is checked before the timeout, so one that is ready on the last frame passes,
        // and a timeout of 0 still looks once.
        if (scene && scene->isLoaded()) return true;
        if (_elapsed >= timeout) return Fail(c, "the scene did not load in time");
        return false;
    }
    if (verb == "wait-log" || verb == "expect-log") {
        // wait-log TEXT [TIMEOUT]: a trailing number is the timeout.
        std::string text = Rest(c, 1);
        float timeout = DEFAULT_TIMEOUT;
        // "wait-log level 3 5" waits up to 5 s for "level 3". With a single word, as in "wait-log
        // 42", the number is the text. For expect-log a trailing number stays part of the text.
        if (verb == "wait-log" && c.words.size() > 2) {
            bool numeric = true;
            const float t = ArgFloat(c, c.words.size() - 1, 0.0f, &numeric);
            if (numeric) {
                timeout = t;
                Command shorter = c;
                shorter.words.pop_back();
                text = Rest(shorter, 1);
            }
        }
        if (text.empty()) return Fail(c, "needs a text");
        // Unlike wait-log this passes no mark, so lines from before this command count too, and it
        // decides at once.
        if (verb == "expect-log") return _log->Contains(text) ? true : Fail(c, "no log line holds this text");
        if (_log->IndexOf(text, _logMark) >= 0) return true;
        if (_elapsed >= timeout) return Fail(c, "no such log line in time");
        return false;
    }
    if (verb == "tap" || verb == "tap-at" || verb == "hold") {
        // The point is found once and kept in _from, so the finger goes up where it went down even
        // if the object has moved meanwhile.
        if (_phase == 0) {
            if (verb == "tap-at") {
                // Script coordinates are window points, while TapTarget already gives drawable
                // pixels.
                _from = Screen::PointsToPixels({ArgFloat(c, 1, 0.0f, &ok), ArgFloat(c, 2, 0.0f, &ok)});
                if (!ok || c.words.size() < 3) return Fail(c, "needs X Y (finite numbers)");
            } else if (!TapTarget(c, _from)) {
                return true;
            }
            Input::InjectPointerDown(_from);
            _phase = 1;
            // Ending the Tick here puts at least one frame between down and up, even for a hold of
            // 0 s.
            return false;
        }
        const float seconds = verb == "hold" ? ArgFloat(c, 2, 0.0f, &ok) : TAP_SECONDS;
        if (!ok) return Fail(c, "the time is not a finite number");
        if (_elapsed + deltaTime < seconds) return false;
        Input::InjectPointerUp(_from);
        return true;
    }
    if (verb == "swipe") {
        if (c.words.size() < 5) return Fail(c, "needs X1 Y1 X2 Y2 [SECONDS]");
        const float seconds = ArgFloat(c, 5, DEFAULT_SWIPE_SECONDS, &ok);
        if (_phase == 0) {
            _from = Screen::PointsToPixels({ArgFloat(c, 1, 0.0f, &ok), ArgFloat(c, 2, 0.0f, &ok)});
            _to = Screen::PointsToPixels({ArgFloat(c, 3, 0.0f, &ok), ArgFloat(c, 4, 0.0f, &ok)});
            // One flag covers the time and all four coordinates, so nothing is pressed unless
            // every number is good.
            if (!ok) return Fail(c, "the points and the time must be finite numbers");
            Input::InjectPointerDown(_from);
            _phase = 1;
            return false;
        }
        // The press frame has already counted: at 0.05 s a frame, a 0.25 s swipe makes its first
        // move at t = 0.4. A time of zero or less goes straight to the end instead of dividing by
        // it.
        const float t = seconds > 0.0f ? (_elapsed + deltaTime) / seconds : 1.0f;
        if (t < 1.0f) {
            Input::InjectPointerMove(Vector2::Lerp(_from, _to, t));
            return false;
        }
        // The last step rarely falls exactly on t = 1, so the finger is moved to the end before it
        // is lifted.
        Input::InjectPointerMove(_to);
        Input::InjectPointerUp(_to);
        return true;
    }
    if (verb == "key") {
        if (c.words.size() < 2 || c.words[1] != "back") return Fail(c, "only 'key back' is known");
        Input::InjectBackKey();
        return true;
    }
    if (verb == "screenshot") {
        if (c.words.size() < 2) return Fail(c, "needs FILE.png");
        // Done only on the next Tick; otherwise a quit on the following line would finish the
        // script before the frame was drawn.
        if (_phase == 0) {
            RenderSystem::Get().SaveNextFrame(c.words[1]);
            _phase = 1;
            return false;  // the frame about to run is the one written
        }
        return true;
    }
    if (verb == "quit") {
        // Commands after this one are not run, and the script counts as passed.
        _status = Status::Finished;
        return true;
    }
    return Fail(c, "unknown command");
}

}  // namespace engine
