#pragma once
// Drives the game from a script, one command per line, for end-to-end tests and for checking a
// change by eye (see the README for the commands). A wait that times out or an expectation that
// fails prints the line and the reason, and the game ends with exit code 3.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace engine {

class GameObject;

class ScriptDriver {
public:
    static constexpr int FAILURE_EXIT_CODE = 3;
    static constexpr float DEFAULT_TIMEOUT = 10.0f;

    enum class Status { Running, Finished, Failed };

    // Reads the script; false (with a log line naming the file and line) when it cannot be used.
    bool Load(const std::string& path);
    bool LoadText(const std::string& text, const std::string& name);

    // Called once per frame before the world's frame; `deltaTime` is the frame's game time.
    Status Tick(float deltaTime);
    Status status() const { return _status; }

    // The object at "Scene/Object/Path" (the first path element names a loaded scene), or null.
    static GameObject* FindObject(const std::string& scenePath);
    // Where a tap on the object lands, in drawable pixels: the middle of its interface rectangle,
    // or of its collider or renderer as the main camera sees it.
    static std::optional<Vector2> ScreenPointOf(GameObject* object);

private:
    struct Command {
        int line = 0;
        std::string text;
        std::vector<std::string> words;
    };

    // True when the command is done; false to be called again next frame.
    bool Step(const Command& command, float deltaTime);
    bool Fail(const Command& command, const std::string& reason);
    float ArgFloat(const Command& command, std::size_t index, float fallback, bool* ok) const;
    std::string Rest(const Command& command, std::size_t from) const;
    bool TapTarget(const Command& command, Vector2& point);

    std::string _name;
    std::vector<Command> _commands;
    std::size_t _next = 0;
    float _elapsed = 0.0f;  // in the current command
    int _phase = 0;         // progress inside the current command (taps, swipes)
    Vector2 _from{}, _to{};
    Status _status = Status::Running;
    std::unique_ptr<LogCapture> _log = std::make_unique<LogCapture>();
    std::size_t _logMark = 0;  // wait-log looks at lines written since its command began
};

}  // namespace engine
