// Runs inside the game's module before it starts: mounts the page's data directory on IndexedDB and loads
// what an earlier visit stored there, so the game's start-up reads the saved profile as it would from a
// disk. The game copies the directory back through Module.reefbladeStore.persist().
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountStore() {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("reefblade-store");
  FS.syncfs(true, function (error) {
    if (error) console.warn("store: the saved data could not be read (" + error + "); starting afresh");
    removeRunDependency("reefblade-store");
  });
});

Module.reefbladeStore = {
  busy: false,
  again: false,
  warned: false,
  persist: function () {
    var store = Module.reefbladeStore;
    if (store.busy) {
      store.again = true;
      return;
    }
    store.busy = true;
    FS.syncfs(false, function (error) {
      store.busy = false;
      if (error && !store.warned) {
        store.warned = true;
        console.warn("store: the browser did not keep the saved data (" + error + "); the last copy stays");
      }
      if (store.again) {
        store.again = false;
        store.persist();
      }
    });
  },
};
