#pragma once
// In the browser the store's folder lives in memory and is mirrored to the page's IndexedDB by
// the page itself (web/store.js); this asks for a copy after a save. Nothing on the desktop.

namespace engine::BrowserStorage {

// Starts copying the store's folder to lasting storage; returns at once. A failed copy is logged
// by the page and the game goes on.
void Persist();

}  // namespace engine::BrowserStorage
