#pragma once
// What the page tests (with ?testing=1) may ask of the running game:
// "timeIdleSteps" runs the given number of idle steps at once and shows
// their mean length as "idleStepMs"; "interfaceRun" and "openTestMenu"
// give the page interface's tests a run and a menu to click; "seededRun"
// starts a campaign from a seed.
namespace boot {

void exposeGameToPageTests();

}  // namespace boot
