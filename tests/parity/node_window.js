// Under node there is no window: give the program an empty one, so that the
// page's speech finds no voice and stays silent, as on a page without one.
globalThis.window = globalThis.window || {};
