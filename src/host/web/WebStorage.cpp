/*
 * Fills a folder from the browser's storage and writes it back on request, both asynchronously
 * through IDBFS. The caller's callback waits in `g_ready` until the load reports back through the
 * exported C function. A sync before the mount does nothing, and one write runs at a time.
 */
#include "host/web/WebStorage.h"

#include <emscripten.h>

namespace host::web {
namespace {

void (*g_ready)() = nullptr;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void arrowfall_data_folder_ready() {
  if (auto ready = g_ready) {
    // Cleared before the call, so that a mount started from inside `ready` keeps its own callback.
    g_ready = nullptr;
    ready();
  }
}

EM_JS(void, arrowfall_mount_data_folder, (const char* folderText), {
  const folder = UTF8ToString(folderText);
  try { FS.mkdir(folder); } catch (e) { /* already there */ }
  FS.mount(IDBFS, {}, folder);
  Module.dataFolderMounted = true;
  FS.syncfs(true, function(error) {
    if (error) console.warn("Saved data could not be read from the browser storage: " + error);
    _arrowfall_data_folder_ready();
  });
});

EM_JS(void, arrowfall_sync_data_folder, (), {
  if (!Module.dataFolderMounted) return;
  if (Module.dataFolderSyncing) { Module.dataFolderSyncAgain = true; return; }
  const sync = function() {
    Module.dataFolderSyncing = true;
    FS.syncfs(false, function(error) {
      if (error) console.warn("Saved data could not be written to the browser storage: " + error);
      Module.dataFolderSyncing = false;
      // Three calls during one write still add just one more, which starts after them and so
      // covers their changes.
      if (Module.dataFolderSyncAgain) { Module.dataFolderSyncAgain = false; sync(); }
    });
  };
  sync();
});

void MountDataFolder(const char* folder, void (*ready)()) {
  g_ready = ready;
  arrowfall_mount_data_folder(folder);
}

void SyncDataFolder() { arrowfall_sync_data_folder(); }

}  // namespace host::web
