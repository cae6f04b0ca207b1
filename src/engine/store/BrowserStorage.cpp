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

// IDBFS mounts on an existing folder only, so the folder's parents are made first.
EM_JS(void, arrowfall_mount_storage, (const char* dirText, void* pending), {
  const dir = UTF8ToString(dirText);
  let path = "";
  for (const part of dir.split("/").filter(p => p.length > 0)) {
    path += "/" + part;
    try { FS.mkdir(path); } catch (e) { /* already there */ }
  }
  FS.mount(IDBFS, {}, dir);
  Module.arrowfallStorageMounted = true;
  FS.syncfs(true, function(err) {
    if (err) console.warn("save: the browser storage could not be read: " + err);
    _arrowfall_storage_ready(pending);
  });
});

// One write back at a time; a commit during one asks for another when it ends.
EM_JS(void, arrowfall_sync_storage, (), {
  if (!Module.arrowfallStorageMounted) return;
  if (Module.arrowfallSyncing) { Module.arrowfallSyncAgain = true; return; }
  const sync = function() {
    Module.arrowfallSyncing = true;
    FS.syncfs(false, function(err) {
      if (err) console.warn("save: the browser storage could not be written: " + err);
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
