#pragma once
// What the page tests (with ?testing=1) may ask of the running game:
// "timeIdleSteps" runs the given number of idle steps at once and shows
// their mean length as "idleStepMs".
namespace boot {

void exposeGameToPageTests();

}  // namespace boot
