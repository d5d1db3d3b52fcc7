/*
 * Keeps the popup counter and the back-button actions, a vector used as a stack with its top at
 * the back. An action leaves either by id, which takes out all entries with that id, or by being
 * popped, which hands its callback to the caller. Both counter methods change the number before
 * raising onPopupStatusChanged, so a listener reads the new value.
 */
#include "ui/state/UIState.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace kelvaro {

namespace {

constexpr engine::LogTag LOG{"UIState"};

}  // namespace

void UIState::AddActivePopup() {
    ++_amountActivePopups;
    onPopupStatusChanged.Raise();
    LOG("AddActivePopup").Info("Added active popup amountActivePopups={0}", _amountActivePopups);
}

void UIState::RemoveActivePopup() {
    // A removal at 0 stays at 0, so the next add gives 1 and popupActive turns true.
    _amountActivePopups = std::max(0, _amountActivePopups - 1);
    onPopupStatusChanged.Raise();
    LOG("RemoveActivePopup").Info("Removed active popup amountActivePopups={0}", _amountActivePopups);
}

void UIState::AddBackButtonAction(std::string id, std::function<void()> callback) {
    engine::Log::Warning("[UIState:AddBackButtonAction {0}", id);
    _backButtonActions.emplace_back(std::move(id), std::move(callback));
}

bool UIState::HasBackButtonAction(std::string_view id) const {
    return std::any_of(_backButtonActions.begin(), _backButtonActions.end(),
                       [id](const auto& entry) { return entry.first == id; });
}

void UIState::RemoveBackButtonAction(std::string_view id) {
    engine::Log::Warning("[UIState:RemoveBackButtonAction {0}", id);
    _backButtonActions.erase(std::remove_if(_backButtonActions.begin(), _backButtonActions.end(),
                                            [id](const auto& entry) { return entry.first == id; }),
                             _backButtonActions.end());
}

std::function<void()> UIState::PopBackButtonAction() {
    if (_backButtonActions.empty()) return [] {};
    std::function<void()> callback = std::move(_backButtonActions.back().second);
    _backButtonActions.pop_back();
    // An entry can hold an empty std::function, and calling one throws std::bad_function_call. The
    // entry is used up all the same.
    if (!callback) return [] {};
    return callback;
}

std::vector<std::string> UIState::backButtonActionIds() const {
    std::vector<std::string> ids;
    ids.reserve(_backButtonActions.size());
    for (const auto& entry : _backButtonActions) ids.push_back(entry.first);
    return ids;
}

}  // namespace kelvaro
