#pragma once
// In the browser the data folder lives in the page's persistent storage (IndexedDB): the folder is
// mounted and filled from it before the game starts, and written back after each commit. On every
// other host both calls do nothing but call `ready` at once.
//
//   MountBrowserStorage(dataDir, [](void* game) { static_cast<Game*>(game)->Start(); }, &game);
//   ...and in Start: store.Open(); store.SetAfterCommit(SyncBrowserStorage);
#include <string>

namespace engine {

// Mounts `dataDir` on the page's storage and calls `ready` once its files are there (later, from
// the browser's event loop). The game must not open its save before.
void MountBrowserStorage(const std::string& dataDir, void (*ready)(void* context), void* context);

// Writes the mounted folder back to the page's storage, in the background. Module's
// arrowfallStorageWrites counts the writes that reached it, for a check of the page to wait on.
void SyncBrowserStorage();

}  // namespace engine
