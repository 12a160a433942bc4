// The trampoline's JavaScript (see trampoline.cpp): functions for the page
// to call that fire a C++ callback by its id through Module.pageFire.
mergeInto(LibraryManager.library, {
  // embind checks the argument count, and the page calls callbacks with
  // none (timers) or several (events): always pass exactly the first.
  page_js_callback__deps: ['$Emval'],
  page_js_callback: function (id) {
    return Emval.toHandle(function (value) { return Module['pageFire'](id, value); });
  },

  // A function that returns a promise and fires the callback with the
  // promise's resolve function, which the C++ side calls when it is done.
  page_js_promise_callback__deps: ['$Emval'],
  page_js_promise_callback: function (id) {
    return Emval.toHandle(function () {
      return new Promise(function (resolve) { Module['pageFire'](id, resolve); });
    });
  },
});
