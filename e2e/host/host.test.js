// The host tests, one file so that they run one after another: they share
// one X display, and the key test needs the keyboard to itself.
import "./startup.cases.js";
import "./scheme.cases.js";
import "./commands.cases.js";
import "./browser_keys.cases.js";
import "./concurrent_writes.cases.js";
import "./kill_during_writes.cases.js";
import "./music.cases.js";
