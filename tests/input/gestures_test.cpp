// Touches into gestures, gestures into actions and pad tokens, and touch
// play feeding the recogniser from the page's touch events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/gesture_actions.h"
#include "input/gestures.h"
#include "input/touch_play.h"
#include "page/sim/sim.h"
#include "page/sim/touch.h"
#include "saves/host_flags.h"
#include "support/sim_page.h"

namespace {

using input::TouchPoint;

// Two clocks run side by side here: the simulated page's own, which fires timers such as the long
// press, and the member now, which supplies the timestamps handed to the recogniser. The helpers
// move both by the same amount; a test that moves only one gets timers and measured durations that
// disagree. Results collect in heard, in the order they are reported.
class GestureTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    recognizer = std::make_unique<input::GestureRecognizer>();
    recognizer->onTouch = [this] { ++touches; };
    recognizer->onGesture = [this](const std::string& g) { heard.push_back(g); };
  }
  void TearDown() override {
    // The recogniser goes before the page, in the reverse order of SetUp, because its long-press
    // timer runs on the simulated page's clock.
    recognizer.reset();
    SimPageTest::TearDown();
  }
  // One finger from (x0, y0) through the points, lifted after ms.
  void stroke(std::vector<std::pair<double, double>> points, double ms) {
    double t0 = now;
    // Needs at least one point, since front() of an empty vector is undefined. The finger keeps
    // the identifier 1 through start, move and end, so the three calls describe one touch.
    recognizer->start({{1, points.front().first, points.front().second}}, t0);
    // Starts at 1 because point 0 already went out with start; a stroke of a single point
    // therefore sends no move at all.
    for (size_t i = 1; i < points.size(); ++i) recognizer->move({{1, points[i].first, points[i].second}});
    // All moves are sent before time passes, and the clock runs before the finger lifts, so a long
    // press that is still pending would fire here. The 900 ms case depends on this: it expects
    // silence, so the movement must have called the long press off.
    page::sim::advance(ms);
    now += ms;
    recognizer->end({{1, points.back().first, points.back().second}}, now);
  }
  void tapAt(double x, double y) { stroke({{x, y}}, 100); }
  void wait(double ms) {
    page::sim::advance(ms);
    now += ms;
  }
  std::unique_ptr<input::GestureRecognizer> recognizer;
  std::vector<std::string> heard;
  int touches = 0;
  double now = 1000;
};

TEST_F(GestureTest, StrokesOfOneFinger) {
  // Each row gives the path, the time from touch to lift and the exact list of gestures expected;
  // an empty list means the stroke must stay silent.
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> points;
    double ms;
    std::vector<std::string> gestures;
  };
  // The rows sit on either side of the limits. A finger held 400 ms is too late for a tap and too
  // early for the 600 ms long press, so nothing is heard. Page y grows downwards, so going from y
  // 300 to 200 is a swipe up.
  for (const Case& c : std::vector<Case>{
           {"a tap", {{100, 100}}, 100, {"tap"}},
           {"held too long for a tap", {{100, 100}, {105, 100}}, 400, {}},
           {"swipe right", {{100, 100}, {150, 110}}, 200, {"swipeRight"}},
           {"swipe up", {{100, 300}, {110, 200}}, 300, {"swipeUp"}},
           {"too slow for a swipe", {{100, 100}, {200, 100}}, 900, {}},
           {"down then left is back", {{200, 100}, {200, 160}, {200, 200}, {150, 200}, {100, 200}}, 600, {"back"}},
           {"down then left too slowly", {{200, 100}, {200, 200}, {100, 200}}, 1600, {}},
       }) {
    // The recogniser and its list are shared by all rows, so what the row before reported has to
    // be dropped first.
    heard.clear();
    stroke(c.points, c.ms);
    EXPECT_EQ(heard, c.gestures) << c.name;
    wait(1000);  // no double taps across cases
  }
}

TEST_F(GestureTest, ALongPressIsReportedOnceAndNoTapFollows) {
  // Calls start directly instead of stroke, because the test must look at the list while the
  // finger is still down.
  recognizer->start({{1, 50, 50}}, now);
  EXPECT_EQ(touches, 1);
  // Pins the threshold from both sides: nothing after 599 ms, the long press at exactly 600 ms,
  // without waiting for the finger to lift.
  wait(599);
  EXPECT_TRUE(heard.empty());
  wait(1);
  EXPECT_EQ(heard, std::vector<std::string>{"longPress"});
  // The lift comes 800 ms after the start, at 1800 against 1000, and must add neither a tap nor a
  // second long press.
  recognizer->end({{1, 50, 50}}, now + 200);
  EXPECT_EQ(heard, std::vector<std::string>{"longPress"});
}

TEST_F(GestureTest, DoubleTapsAreMeasuredFromThePreviousTapsEnd) {
  tapAt(100, 100);
  wait(300);
  // The first tap runs from 1000 to 1100. After the wait this one starts at 1400 and ends at 1500,
  // so the gap is 400 ms from end to end. The second tap is reported as doubleTap alone, not as
  // tap and doubleTap.
  tapAt(150, 100);  // 400 ms after the first tap's end, 50 px away
  EXPECT_EQ(heard, (std::vector<std::string>{"tap", "doubleTap"}));
  wait(100);
  // It ends at 1700, only 200 ms after the last one, yet counts as a plain tap: a double tap uses
  // up the tap before it, so three quick taps never make two doubles.
  tapAt(150, 100);  // a third quick tap starts afresh
  EXPECT_EQ(heard.back(), "tap");
  heard.clear();
  wait(1000);
  tapAt(100, 100);
  wait(400);
  tapAt(100, 100);  // 500 ms apart: two taps
  EXPECT_EQ(heard, (std::vector<std::string>{"tap", "tap"}));
}

TEST_F(GestureTest, TwoFingersThreeFingersAndCancel) {
  // Here the times are offsets handed in by hand and the page clock stands still, so no long-press
  // timer can run out between start and end.
  recognizer->start({{1, 100, 100}, {2, 200, 100}}, now);
  recognizer->end({{1, 100, 100}, {2, 200, 100}}, now + 100);
  recognizer->start({{1, 100, 300}, {2, 200, 300}}, now + 1000);
  // Both fingers rise by 100 px together, from y 300 to 200, and the lift follows 200 ms after the
  // start.
  recognizer->move({{1, 100, 200}, {2, 200, 200}});
  recognizer->end({{1, 100, 200}, {2, 200, 200}}, now + 1200);
  EXPECT_EQ(heard, (std::vector<std::string>{"twoFingerTap", "twoFingerSwipeUp"}));
  heard.clear();
  recognizer->start({{1, 100, 100}, {2, 150, 100}, {3, 200, 100}}, now + 2000);
  recognizer->end({{1, 100, 100}, {2, 150, 100}, {3, 200, 100}}, now + 2100);
  recognizer->start({{1, 100, 100}}, now + 3000);
  recognizer->cancel();
  // Waits past the 600 ms mark, so a long-press timer that survived cancel would show up in the
  // list.
  wait(1000);
  recognizer->end({{1, 100, 100}}, now + 100);
  EXPECT_TRUE(heard.empty()) << "three fingers and a cancelled touch report nothing";
}

TEST(GestureActions, TheTableOfMeanings) {
  using input::GestureResult;
  using speech::HistoryStep;
  // The contexts are filled by position, so reordering the fields of GestureContext would silently
  // change what these rows mean.
  input::GestureContext exploring{false, false, false, true, false, {}, {}};
  input::GestureContext menu{true, false, false, false, false, {}, {}};
  input::GestureContext categories{true, true, false, false, false, {}, {}};
  input::GestureContext target{true, true, true, false, false, {}, {}};
  input::GestureContext scrolling{true, false, false, false, true, {}, {}};
  // Has the same flags as categories, plus an action for each sideways swipe. That action wins:
  // swipeLeft gives explore.equipment here but menu.previousCategory there.
  input::GestureContext wearables{true, true, false, false, false, "explore.equipment", "explore.equipment"};
  // A result carries either an action or a history step, and these two helpers fill one and leave
  // the other empty. A bare {} in the table means the gesture does nothing in that context.
  auto act = [](const char* a) { return GestureResult{a, std::nullopt}; };
  auto hist = [](HistoryStep s) { return GestureResult{std::nullopt, s}; };
  struct Case {
    const char* gesture;
    input::GestureContext context;
    GestureResult result;
  };
  // Rows for the same gesture show which flag takes precedence. For example, target also has the
  // flag that makes swipes change category, but its third flag overrides it, so swipeRight is
  // move.east again.
  for (const Case& c : std::vector<Case>{
           {"swipeUp", exploring, act("move.north")},
           {"swipeDown", exploring, act("move.south")},
           {"swipeUp", scrolling, act("move.south")},
           {"twoFingerSwipeDown", scrolling, {}},
           {"swipeLeft", exploring, act("move.west")},
           {"swipeLeft", categories, act("menu.previousCategory")},
           {"swipeRight", categories, act("menu.nextCategory")},
           {"swipeRight", target, act("move.east")},
           {"swipeLeft", wearables, act("explore.equipment")},
           {"doubleTap", exploring, act("explore.contextAction")},
           {"doubleTap", menu, act("system.select")},
           {"longPress", menu, act("menu.examine")},
           {"longPress", exploring, act("menu.contextMenu")},
           {"twoFingerTap", menu, act("menu.repeatSelection")},
           {"twoFingerTap", exploring, hist(HistoryStep::Newest)},
           {"twoFingerSwipeUp", categories, act("menu.previousCategory")},
           {"twoFingerSwipeDown", categories, act("menu.nextCategory")},
           {"twoFingerSwipeUp", menu, {}},
           {"twoFingerSwipeLeft", exploring, hist(HistoryStep::Older)},
           {"twoFingerSwipeRight", exploring, hist(HistoryStep::Newer)},
           {"back", exploring, act("system.back")},
           {"tap", exploring, {}},
       })
    EXPECT_EQ(input::gestureAction(c.gesture, c.context), c.result) << c.gesture;
}

TEST(GestureActions, OrientationAndPadTokens) {
  using A = input::GestureArrows;
  struct Case {
    const char* gesture;
    A arrows;
    bool scroll;
    const char* read;
  };
  // List turns only the vertical swipes round, and only while scroll is set. Settings turns all
  // four by a quarter: up reads as left, left as down, down as right, right as up. Gestures
  // without a direction pass unchanged.
  for (const Case& c : std::vector<Case>{{"swipeUp", A::Values, true, "swipeUp"},
                                         {"swipeUp", A::List, true, "swipeDown"},
                                         {"swipeUp", A::List, false, "swipeUp"},
                                         {"swipeUp", A::Settings, false, "swipeLeft"},
                                         {"swipeDown", A::Settings, false, "swipeRight"},
                                         {"swipeLeft", A::Settings, false, "swipeDown"},
                                         {"swipeRight", A::Settings, false, "swipeUp"},
                                         {"doubleTap", A::Settings, true, "doubleTap"}})
    EXPECT_EQ(input::orientGesture(c.gesture, c.arrows, c.scroll), c.read) << c.gesture;
  EXPECT_EQ(input::gesturePadToken("back"), "Pad:East");
  EXPECT_EQ(input::gesturePadToken("longPress"), "Pad:North");
  EXPECT_EQ(input::gesturePadToken("tap"), std::nullopt);
}

TEST_F(GestureTest, TouchPlayFeedsTheRecogniserOnlyWhileOn) {
  std::vector<std::string> gestures;
  // The callback writes into gestures by reference, so the vector is declared before play and
  // outlives it.
  input::TouchPlay play([] {}, [&](const std::string& g) { gestures.push_back(g); });
  play.attach();
  auto tap = [&](double t) {
    // Both events are sent before the results are combined; putting the calls into one && would
    // skip the end after a refused start and leave the finger down.
    bool a = page::sim::touch({"start", {{7, 10, 10}}, t});
    bool b = page::sim::touch({"end", {{7, 10, 10}}, t + 50});
    return a && b;
  };
  EXPECT_FALSE(tap(0)) << "off: the page keeps its touches";
  EXPECT_TRUE(gestures.empty());
  play.setEnabled(true);
  // Switching on has two effects outside the object, the saved flag and the class on the body;
  // switching off must take the class away again.
  EXPECT_TRUE(saves::isTouchPlay());
  EXPECT_TRUE(page::documentBody().hasClass("touch-play"));
  EXPECT_TRUE(tap(1000));
  EXPECT_EQ(gestures, std::vector<std::string>{"tap"});
  play.setEnabled(false);
  EXPECT_FALSE(page::documentBody().hasClass("touch-play"));
  play.dispose();
  // The listeners belong to the page and not to the object, so the count shows that dispose really
  // took them off.
  EXPECT_EQ(page::sim::touchListeners(), 0);
}

}  // namespace
