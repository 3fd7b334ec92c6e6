// The game's data folder, /data (the save and the settings), lives in the browser's
// IndexedDB: it is read from there before the game starts, and written back after each
// completed file write (Module.persistData, called by the game).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('game-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('game: cannot read the saved progress from the browser: ' + error);
    removeRunDependency('game-data');
  });
});

// One write-back at a time; a save during one is written by the next.
(function () {
  var writing = false;
  var again = false;
  Module['persistData'] = function () {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('game: cannot keep the progress in the browser: ' + error);
      writing = false;
      if (again) {
        again = false;
        Module['persistData']();
      }
    });
  };
})();
