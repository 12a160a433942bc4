// The shell facility's JavaScript (see shell.cpp): a window function that
// hands its argument to C++ as JSON and answers C++'s JSON.
mergeInto(LibraryManager.library, {
  page_expose_shell_function: function (name, id) {
    window[UTF8ToString(name)] = function (value) {
      var answer = Module['pageShellCall'](id, JSON.stringify(value === undefined ? null : value));
      return JSON.parse(answer);
    };
  },
});
