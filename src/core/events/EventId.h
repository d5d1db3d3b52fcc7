#pragma once
// The game's event ids and the payload each carries. Mediators and commands meet only through
// these: a sender dispatches an id with its payload, the commands bound to it run and its
// listeners are called. The numbers are fixed; the gaps are ids no longer in use.

#include <cstdint>
#include <string>

#include "core/ids/UIScreenId.h"
#include "platform/base/EnumNames.h"
#include "platform/framework/EventPayload.h"

namespace kelvaro {

enum class EventId : std::int32_t {
    INIT_USER = 0,
    SAVE_USER_STATE = 1,
    RESET_USER = 2,
    INIT_CONFIG = 3,
    INIT_LANGUAGES = 4,
    HO_SET_UP_AVAILABLE_ITEMS = 6,
    HO_INITIALIZE_NEW_ITEM_SET = 7,
    HO_SET_NEW_CURRENT_ITEM = 8,
    HO_COLLECT_CURRENT_ITEM = 9,
    HO_SEARCH_STARTED = 10,
    HO_ITEM_FOUND = 11,
    HOUSE_STATE_UPDATED = 12,  // listeners read the House model
    HOUSE_ZOOM_IN = 13,
    HOUSE_ZOOM_OUT = 14,
    HOUSE_UPDATE_STAFF_SKIN = 15,
    ROOM_HIGHLIGHT = 16,
    ALERT_START_ALERT = 17,
    OPEN_COLLECTION_POPUP = 18,
    UI_POPUP_STATUS_CHANGED = 20,  // listeners read UIState
    UI_TRANSITION_SHOW = 21,       // the follow-up is in UIState.continueAction before the dispatch
    UI_TRANSITION_HIDE = 22,
    MISSION_FINISHED = 24,
    BACK_BUTTON_PRESSED = 28,
    UI_SCREENS_SHOW = 29,  // a list even for one screen
    UI_SCREENS_HIDE = 30,
    CHANGE_LANGUAGE = 31,
    LANGUAGE_CHANGED = 32,
};
ENGINE_ENUM_NAMES(EventId, {EventId::INIT_USER, "INIT_USER"}, {EventId::SAVE_USER_STATE, "SAVE_USER_STATE"},
                  {EventId::RESET_USER, "RESET_USER"}, {EventId::INIT_CONFIG, "INIT_CONFIG"},
                  {EventId::INIT_LANGUAGES, "INIT_LANGUAGES"},
                  {EventId::HO_SET_UP_AVAILABLE_ITEMS, "HO_SET_UP_AVAILABLE_ITEMS"},
                  {EventId::HO_INITIALIZE_NEW_ITEM_SET, "HO_INITIALIZE_NEW_ITEM_SET"},
                  {EventId::HO_SET_NEW_CURRENT_ITEM, "HO_SET_NEW_CURRENT_ITEM"},
                  {EventId::HO_COLLECT_CURRENT_ITEM, "HO_COLLECT_CURRENT_ITEM"},
                  {EventId::HO_SEARCH_STARTED, "HO_SEARCH_STARTED"}, {EventId::HO_ITEM_FOUND, "HO_ITEM_FOUND"},
                  {EventId::HOUSE_STATE_UPDATED, "HOUSE_STATE_UPDATED"}, {EventId::HOUSE_ZOOM_IN, "HOUSE_ZOOM_IN"},
                  {EventId::HOUSE_ZOOM_OUT, "HOUSE_ZOOM_OUT"},
                  {EventId::HOUSE_UPDATE_STAFF_SKIN, "HOUSE_UPDATE_STAFF_SKIN"},
                  {EventId::ROOM_HIGHLIGHT, "ROOM_HIGHLIGHT"}, {EventId::ALERT_START_ALERT, "ALERT_START_ALERT"},
                  {EventId::OPEN_COLLECTION_POPUP, "OPEN_COLLECTION_POPUP"},
                  {EventId::UI_POPUP_STATUS_CHANGED, "UI_POPUP_STATUS_CHANGED"},
                  {EventId::UI_TRANSITION_SHOW, "UI_TRANSITION_SHOW"},
                  {EventId::UI_TRANSITION_HIDE, "UI_TRANSITION_HIDE"},
                  {EventId::MISSION_FINISHED, "MISSION_FINISHED"},
                  {EventId::BACK_BUTTON_PRESSED, "BACK_BUTTON_PRESSED"},
                  {EventId::UI_SCREENS_SHOW, "UI_SCREENS_SHOW"}, {EventId::UI_SCREENS_HIDE, "UI_SCREENS_HIDE"},
                  {EventId::CHANGE_LANGUAGE, "CHANGE_LANGUAGE"}, {EventId::LANGUAGE_CHANGED, "LANGUAGE_CHANGED"})

}  // namespace kelvaro

// The payloads, one row per id.
ENGINE_EVENT(kelvaro::EventId::INIT_USER, void)
ENGINE_EVENT(kelvaro::EventId::SAVE_USER_STATE, void)
ENGINE_EVENT(kelvaro::EventId::RESET_USER, void)
ENGINE_EVENT(kelvaro::EventId::INIT_CONFIG, void)
ENGINE_EVENT(kelvaro::EventId::INIT_LANGUAGES, void)
ENGINE_EVENT(kelvaro::EventId::HO_SET_UP_AVAILABLE_ITEMS, void)
ENGINE_EVENT(kelvaro::EventId::HO_INITIALIZE_NEW_ITEM_SET, void)
ENGINE_EVENT(kelvaro::EventId::HO_SET_NEW_CURRENT_ITEM, void)
ENGINE_EVENT(kelvaro::EventId::HO_COLLECT_CURRENT_ITEM, void)
ENGINE_EVENT(kelvaro::EventId::HO_SEARCH_STARTED, void)
ENGINE_EVENT(kelvaro::EventId::HO_ITEM_FOUND, void)
ENGINE_EVENT(kelvaro::EventId::HOUSE_STATE_UPDATED, void)
ENGINE_EVENT(kelvaro::EventId::HOUSE_ZOOM_IN, void)
ENGINE_EVENT(kelvaro::EventId::HOUSE_ZOOM_OUT, void)
ENGINE_EVENT(kelvaro::EventId::HOUSE_UPDATE_STAFF_SKIN, void)
ENGINE_EVENT(kelvaro::EventId::ROOM_HIGHLIGHT, std::string)  // the id of the room to highlight
ENGINE_EVENT(kelvaro::EventId::ALERT_START_ALERT, void)
ENGINE_EVENT(kelvaro::EventId::OPEN_COLLECTION_POPUP, void)
ENGINE_EVENT(kelvaro::EventId::UI_POPUP_STATUS_CHANGED, void)
ENGINE_EVENT(kelvaro::EventId::UI_TRANSITION_SHOW, void)
ENGINE_EVENT(kelvaro::EventId::UI_TRANSITION_HIDE, void)
ENGINE_EVENT(kelvaro::EventId::MISSION_FINISHED, void)
ENGINE_EVENT(kelvaro::EventId::BACK_BUTTON_PRESSED, void)
ENGINE_EVENT(kelvaro::EventId::UI_SCREENS_SHOW, kelvaro::UIScreenIds)
ENGINE_EVENT(kelvaro::EventId::UI_SCREENS_HIDE, kelvaro::UIScreenIds)
ENGINE_EVENT(kelvaro::EventId::CHANGE_LANGUAGE, std::string)  // the language code to switch to
ENGINE_EVENT(kelvaro::EventId::LANGUAGE_CHANGED, void)
