// Runs inside the game's module (--pre-js): the preference store's folder lives in memory and is
// mirrored to the page's IndexedDB. The first copy back is read before the game starts, so the
// game finds its saved store; every save and leaving the page copy it out again.
var KELVARO_STORE_FOLDER = '/store';
var kelvaroStore = { lasting: false, busy: false, again: false, waiting: [], failures: 0 };

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir(KELVARO_STORE_FOLDER);
  // Without IndexedDB (some private windows) the folder stays in memory; the game plays on.
  var lasting = false;
  try {
    lasting = typeof indexedDB !== 'undefined' && !!indexedDB;
    if (lasting) FS.mount(IDBFS, {}, KELVARO_STORE_FOLDER);
  } catch (e) {
    lasting = false;
  }
  kelvaroStore.lasting = lasting;
  if (!lasting) {
    err('[BrowserStorage] This browser keeps nothing; progress lasts only while the page is open');
    return;
  }
  // main() waits for every run dependency: the store is read only after this first copy.
  addRunDependency('kelvaro-store');
  FS.syncfs(true, function (failure) {
    if (failure) err('[BrowserStorage] The saved store could not be read (' + failure + '); the game starts afresh');
    removeRunDependency('kelvaro-store');
  });
});

function kelvaroStoreSettled() {
  var waiting = kelvaroStore.waiting;
  kelvaroStore.waiting = [];
  waiting.forEach(function (resolve) { resolve(); });
}

// After a save (PreferenceStore::Flush); saves that come while a copy runs are taken by one more.
Module['kelvaroPersist'] = function () {
  if (!kelvaroStore.lasting) return;
  if (kelvaroStore.busy) { kelvaroStore.again = true; return; }
  kelvaroStore.busy = true;
  FS.syncfs(false, function (failure) {
    if (failure) {
      kelvaroStore.failures++;
      err('[BrowserStorage] Could not keep the store (' + failure + '); it is kept again at the next save');
    }
    kelvaroStore.busy = false;
    if (kelvaroStore.again) {
      kelvaroStore.again = false;
      Module['kelvaroPersist']();
    } else {
      kelvaroStoreSettled();
    }
  });
};

// Resolves once no copy is running (the tests wait for it before they reload the page).
Module['kelvaroStoreIdle'] = function () {
  if (!kelvaroStore.busy) return Promise.resolve();
  return new Promise(function (resolve) { kelvaroStore.waiting.push(resolve); });
};
