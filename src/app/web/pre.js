// Runs inside the game's module before it starts. The page's data directory (the player's profile) is kept
// in IndexedDB, which every tab of the game's address shares, so only one tab at a time owns it: the page
// asks the browser for the profile's lock and a tab that does not get it (the game is already open in
// another one) says so on its loading screen and never starts, so it never writes. The owner mounts the
// directory on IndexedDB and loads what an earlier visit stored there, so the game's start-up reads the
// saved profile as it would from a disk; the game copies the directory back through
// Module.reefbladeStore.persist(). Each copy carries a generation number one above the tab's last: a tab
// that finds a newer generation stored than its own (another tab wrote since, where the browser has no
// locks) stops copying for good rather than put its older profile over the newer one.
Module.preRun = Module.preRun || [];
Module.preRun.push(function openStore() {
  var store = Module.reefbladeStore;
  addRunDependency("reefblade-store");
  store.claim(function (owned) {
    if (!owned) {
      store.refuse();  // the game never starts: its run dependency stays
      return;
    }
    FS.mkdir(store.DIRECTORY);
    FS.mount(IDBFS, {}, store.DIRECTORY);
    FS.syncfs(true, function (error) {
      if (error) console.warn("store: the saved data could not be read (" + error + "); starting afresh");
      store.generation = store.localGeneration();
      store.copied = store.localSignature();
      removeRunDependency("reefblade-store");
    });
  });
});

Module.reefbladeStore = {
  DIRECTORY: "/data",
  GENERATION_FILE: "/data/copy_generation",
  LOCK: "reefblade-profile",
  generation: 0,
  copied: null,  // the signature of the files the last copy wrote
  refused: false,
  busy: false,
  again: false,
  warned: false,

  // Calls done(true) once this tab holds the profile's lock (kept while the page lives), done(false) when
  // another tab holds it. A browser without locks (a page served over plain http to another machine)
  // leaves the generation number as the only guard.
  claim: function (done) {
    if (!navigator.locks) {
      done(true);
      return;
    }
    var answered = false;
    function answer(owned) {
      if (answered) return;
      answered = true;
      done(owned);
    }
    navigator.locks
      .request(this.LOCK, { ifAvailable: true }, function (lock) {
        answer(lock !== null);
        return lock ? new Promise(function () {}) : null;
      })
      .catch(function (error) {
        console.warn("store: the browser's locks failed (" + error + "); the copies' generation guards the profile");
        answer(true);
      });
  },

  // From now on this tab writes nothing; the page says why.
  refuse: function () {
    this.refused = true;
    if (Module.onStoreTaken) Module.onStoreTaken();
  },

  // A stored generation as a count of copies: anything but a whole number from 0 up to the largest exact
  // one (a damaged file, "1e400") reads as 0, so a broken number can neither stop every later copy nor
  // outgrow the count.
  readGeneration: function (bytes) {
    var value = Number(new TextDecoder().decode(bytes));
    return Number.isSafeInteger(value) && value >= 0 ? value : 0;
  },

  localGeneration: function () {
    try {
      return this.readGeneration(FS.readFile(this.GENERATION_FILE));
    } catch (error) {
      return 0;
    }
  },

  // Calls done(generation) with the generation of the copy in IndexedDB (0 without one), or done(null) when
  // it cannot be read (the copy then goes ahead and reports its own failure).
  storedGeneration: function (done) {
    var path = this.GENERATION_FILE;
    IDBFS.getDB(this.DIRECTORY, function (error, db) {
      if (error) return done(null);
      var request;
      try {
        request = db.transaction([IDBFS.DB_STORE_NAME], "readonly").objectStore(IDBFS.DB_STORE_NAME).get(path);
      } catch (failure) {
        return done(null);
      }
      request.onsuccess = function () {
        var entry = request.result;
        done(entry && entry.contents ? Module.reefbladeStore.readGeneration(entry.contents) : 0);
      };
      request.onerror = function () {
        done(null);
      };
    });
  },

  // The files of the directory with their times of change, the generation left out: what a copy would
  // write if it differs from the last one copied.
  localSignature: function () {
    var generationFile = this.GENERATION_FILE, signature = null;
    IDBFS.getLocalSet(FS.lookupPath(this.DIRECTORY).node.mount, function (error, local) {
      if (error) return;
      signature = Object.keys(local.entries).sort().filter(function (path) {
        return path !== generationFile;
      }).map(function (path) {
        return path + "@" + local.entries[path].timestamp.getTime();
      }).join("|");
    });
    return signature;
  },

  persist: function () {
    var store = Module.reefbladeStore;
    if (store.refused) return;
    if (store.busy) {
      store.again = true;
      return;
    }
    store.busy = true;
    store.storedGeneration(function (stored) {
      if (stored !== null && stored > store.generation) {
        store.busy = false;
        console.warn("store: another tab saved newer data (copy " + stored + ", this tab's " + store.generation + "); this tab stops saving");
        store.refuse();
        return;
      }
      var signature = store.localSignature();
      if (signature !== null && signature === store.copied) return store.settle();
      store.generation += 1;
      FS.writeFile(store.GENERATION_FILE, String(store.generation));
      FS.syncfs(false, function (error) {
        if (!error) store.copied = signature;
        if (error && !store.warned) {
          store.warned = true;
          console.warn("store: the browser did not keep the saved data (" + error + "); the last copy stays");
        }
        store.settle();
      });
    });
  },

  // A copy has ended: the one asked for meanwhile runs now.
  settle: function () {
    this.busy = false;
    if (this.again) {
      this.again = false;
      this.persist();
    }
  },
};
