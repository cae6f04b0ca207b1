#include "engine/store/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace engine {
namespace {

struct PendingMount {
  void (*ready)(void*);
  void* context;
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void arrowfall_storage_ready(PendingMount* pending) {
  const PendingMount mount = *pending;
  delete pending;
  mount.ready(mount.context);
}

// IDBFS mounts on an existing folder only, so the folder's parents are made first. Storage the
// browser refuses (private browsing, storage switched off, a full disk) costs the player only the
// keeping: the folder stays in memory and the game goes on, saying so once on the console.
EM_JS(void, arrowfall_mount_storage, (const char* dirText, void* pending), {
  const dir = UTF8ToString(dirText);
  const inMemory = function(why) {
    Module.arrowfallStorageMounted = false;
    console.warn("save: the browser's storage cannot be used (" + why + "): this visit's progress stays in memory " +
                 "and is lost when the page closes");
  };
  let path = "";
  for (const part of dir.split("/").filter(p => p.length > 0)) {
    path += "/" + part;
    try { FS.mkdir(path); } catch (e) { /* already there */ }
  }
  try {
    FS.mount(IDBFS, {}, dir);
  } catch (e) {
    inMemory(e);
    _arrowfall_storage_ready(pending);
    return;
  }
  Module.arrowfallStorageMounted = true;
  Module.arrowfallStorageWrites = 0;
  FS.syncfs(true, function(err) {
    if (err) inMemory(err);
    _arrowfall_storage_ready(pending);
  });
});

// One write back at a time; a commit during one asks for another when it ends. A failed write (the
// quota, say) is told once; the next commit tries again, since room may have been made.
EM_JS(void, arrowfall_sync_storage, (), {
  if (!Module.arrowfallStorageMounted) return;
  if (Module.arrowfallSyncing) { Module.arrowfallSyncAgain = true; return; }
  const sync = function() {
    Module.arrowfallSyncing = true;
    FS.syncfs(false, function(err) {
      if (err && !Module.arrowfallStorageWriteFailed) {
        console.warn("save: the browser's storage refused the save (" + err + "): progress since is kept in memory only");
      }
      Module.arrowfallStorageWriteFailed = !!err;
      if (!err) Module.arrowfallStorageWrites++;
      Module.arrowfallSyncing = false;
      if (Module.arrowfallSyncAgain) { Module.arrowfallSyncAgain = false; sync(); }
    });
  };
  sync();
});

void MountBrowserStorage(const std::string& dataDir, void (*ready)(void*), void* context) {
  arrowfall_mount_storage(dataDir.c_str(), new PendingMount{ready, context});
}

void SyncBrowserStorage() { arrowfall_sync_storage(); }

}  // namespace engine

#else

namespace engine {

void MountBrowserStorage(const std::string&, void (*ready)(void*), void* context) { ready(context); }
void SyncBrowserStorage() {}

}  // namespace engine

#endif
