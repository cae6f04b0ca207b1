#pragma once
// The player's data folder in the browser: a folder of the page's file system kept in IndexedDB.
// It is filled from there before the game starts and written back after each save commit.
namespace host::web {

// Mounts `folder` on the page's storage and calls `ready` once its files are there, later, from the
// browser's event loop. Storage that cannot be read (private browsing, say) is reported and the game
// starts with an empty folder.
void MountDataFolder(const char* folder, void (*ready)());

// Writes the folder back in the background. A call during a write asks for one more after it.
void SyncDataFolder();

}  // namespace host::web
