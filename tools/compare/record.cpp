// Plays one run headless, as a child who looks at the screen, and writes what it gave the game as a tape for
// compare_journal. A run is a walkthrough played in the ordinary way up to one step, that step played with a
// twist, and the rest played in the ordinary way again, so that what the twist leads to shows; or the same
// with the toddler at that step; or a sequence written by hand.
//
//   compare_record --list        the name of every run, a line each
//   compare_record RUN TAPE
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "support/walkthrough.h"
#include "support/walkthroughs/heart.h"
#include "support/walkthroughs/liver.h"
#include "toddler/toddler.h"

namespace tandoloop::test {
namespace {

// How many seeds the toddler plays each operation with, with one finger and with three.
constexpr unsigned kToddlerSeeds = 6;
// How many touches of a step go by as it was meant before a twist comes.
constexpr int kFewMoves = 4;

// A second finger beside the player's, which a twist lends a hand with.
struct Hands {
  Player& first;
  Player second{first.game, 1};
  bool second_down = false;

  HeadlessGame& game() { return first.game; }
  void press_second(Point at) {
    second.press(at);
    second_down = true;
  }
  void lift_second() {
    if (std::exchange(second_down, false)) second.lift();
  }
  void tap_second(Point at) {
    press_second(at);
    game().tick();
    lift_second();
  }
};

// What a twist sees of the first finger's touches while the step plays: it gives false for a touch that it
// holds back. It may give touches of its own, with either finger, and let time pass.
using Bend = std::function<bool(Hands&, const char* event, Point at)>;

struct Twist {
  const char* name;
  std::function<Bend()> make;
};

bool is(const char* event, const char* name) { return std::string_view(event) == name; }

// Counts the first finger's touches since its press.
struct Count {
  int moves = 0;
  bool down = false;
  bool done = false;

  void see(const char* event) {
    if (is(event, "press")) down = true, moves = 0;
    if (is(event, "move")) ++moves;
    if (is(event, "lift") || is(event, "cancel")) down = false;
  }
  // The moment for a twist: the first time that the finger has made a few moves.
  bool due(const char* event) { return !done && down && is(event, "move") && moves == kFewMoves; }
};

// Ends the first finger's touch at the moment that `end` chooses, and holds back the rest of the step.
Bend end_early(bool at_once, std::function<void(Hands&, Point)> end) {
  return [count = Count(), at_once, end](Hands& hands, const char* event, Point at) mutable {
    if (count.done) return false;
    count.see(event);
    if (at_once && is(event, "press")) {
      hands.first.press(at);
      end(hands, at);
      count.done = true;
      return false;
    }
    if (!count.due(event)) return true;
    end(hands, at);
    count.done = true;
    return false;
  };
}

// Does something once, after a few moves, and lets the step go on.
Bend once_moving(std::function<void(Hands&, Point)> act) {
  return [count = Count(), act](Hands& hands, const char* event, Point at) mutable {
    count.see(event);
    if (!count.due(event)) return true;
    count.done = true;
    hands.first.move(at);
    act(hands, at);
    return false;
  };
}

// Picks the tool up again with the second finger, `after` ticks from `from`, drags it a little and lets go.
void pick_again(Hands& hands, Point from, int after) {
  hands.game().wait(after / 60.0);
  hands.press_second(from);
  for (int move = 1; move <= 5; ++move) {
    hands.game().tick();
    hands.second.move(from + Point{8.f * move, 6.f * move});
  }
  hands.game().tick();
  hands.lift_second();
}

// Presses at `from` every few ticks, for three seconds at most, until a press picks a tool up, as a child who
// wants the tool back at once; then drags it aside and lets go.
void catch_again(Hands& hands, Point from) {
  HeadlessGame& game = hands.game();
  for (int tries = 0; tries < 60; ++tries) {
    const long picks = game.mixer.count(kPickUpSound);
    hands.first.press(from);
    game.tick();
    if (game.mixer.count(kPickUpSound) > picks) {
      for (int move = 1; move <= 8; ++move) {
        hands.first.move(from + Point{-10.f * move, 12.f * move});
        game.tick();
      }
      hands.first.lift();
      return;
    }
    hands.first.lift();
    game.wait(2 / 60.0);
  }
}

const std::vector<Twist>& twists() {
  static const std::vector<Twist> twists = {
      {"let go at once", [] { return end_early(true, [](Hands& h, Point) { h.first.lift(); }); }},
      {"let go after a few moves", [] { return end_early(false, [](Hands& h, Point) { h.first.lift(); }); }},
      {"cancel", [] { return end_early(false, [](Hands& h, Point) { h.first.cancel(); }); }},
      {"flick off screen",
       [] {
         return end_early(false, [](Hands& h, Point at) {
           h.first.move({at.x < kDesignSize.width / 2 ? -200 : kDesignSize.width + 200, at.y - 150});
           h.game().tick();
           h.first.lift();
         });
       }},
      {"back key", [] { return once_moving([](Hands& h, Point) { h.first.press_back_key(); }); }},
      {"second finger pokes",
       [] {
         return [count = Count(), pressed = Point()](Hands& h, const char* event, Point at) mutable {
           if (is(event, "press")) pressed = at;
           count.see(event);
           if (count.due(event)) {
             count.done = true;
             h.tap_second(pressed);
           }
           return true;
         };
       }},
      {"second finger follows",
       [] {
         return [](Hands& h, const char* event, Point at) {
           const Point beside = at + Point{25, -25};
           if (is(event, "press")) {
             h.first.press(at);
             h.press_second(beside);
             return false;
           }
           if (is(event, "move") && h.second_down) {
             h.first.move(at);
             h.second.move(beside);
             return false;
           }
           if (is(event, "lift") || is(event, "cancel")) {
             is(event, "lift") ? h.first.lift() : h.first.cancel();
             h.game().tick();
             h.lift_second();
             return false;
           }
           return true;
         };
       }},
      {"second finger takes over",
       [] {
         return [count = Count(), taken = false](Hands& h, const char* event, Point at) mutable {
           if (taken) {
             if (is(event, "move")) h.second.move(at);
             if (is(event, "lift") || is(event, "cancel")) {
               h.lift_second();
               taken = false;
             }
             return false;
           }
           count.see(event);
           if (!count.due(event)) return true;
           count.done = taken = true;
           h.press_second(at);
           h.game().tick();
           h.first.lift();
           return false;
         };
       }},
      {"gear tapped",
       [] {
         return once_moving([](Hands& h, Point) {
           if (const std::optional<Sight> gear = h.game().sight(kGear)) h.tap_second(gear->centre());
         });
       }},
      {"picked again as it works",
       [] {
         return [done = false](Hands& h, const char* event, Point at) mutable {
           if (done || !is(event, "lift")) return true;
           done = true;
           h.first.lift();
           pick_again(h, at, 10);
           return false;
         };
       }},
      {"picked again on its way home",
       [] {
         return [count = Count(), pressed = Point()](Hands& h, const char* event, Point at) mutable {
           if (count.done) return false;
           if (is(event, "press")) pressed = at;
           count.see(event);
           if (!count.due(event)) return true;
           count.done = true;
           h.first.lift();
           pick_again(h, pressed, 4);
           return false;
         };
       }},
      {"tapped twice, then dragged",
       [] {
         return [done = false](Hands& h, const char* event, Point at) mutable {
           if (done || !is(event, "press")) return true;
           done = true;
           for (int tap = 0; tap < 2; ++tap) {
             h.first.tap(at);
             h.game().tick();
           }
           return true;
         };
       }},
      {"caught as its step still moves it",
       [] {
         return [done = false, pressed = Point()](Hands& h, const char* event, Point at) mutable {
           if (done) return true;
           if (is(event, "press")) pressed = at;
           if (!is(event, "lift")) return true;
           done = true;
           h.first.lift();
           catch_again(h, pressed);
           return false;
         };
       }},
      {"long wander before the lift",
       [] {
         return [done = false](Hands& h, const char* event, Point at) mutable {
           if (done || !is(event, "lift")) return true;
           done = true;
           const Point middle{kDesignSize.width / 2, kDesignSize.height / 2};
           for (int tick = 0; tick <= 120; ++tick) {
             const float angle = tick * 0.105f;
             const float reach = 150 + 2.f * tick;
             h.first.move(middle + Point{reach * std::cos(angle), reach * std::sin(angle)});
             h.game().tick();
           }
           for (int tick = 1; tick <= 20; ++tick) {
             h.first.move(h.first.finger() + (at - h.first.finger()) * (1.f / (21 - tick)));
             h.game().tick();
           }
           h.first.lift();
           return false;
         };
       }},
      {"twice at once",
       [] {
         return [](Hands& h, const char* event, Point at) {
           if (is(event, "press")) {
             h.first.press(at);
             h.press_second(at);
           } else if (is(event, "move")) {
             h.first.move(at);
             if (h.second_down) h.second.move(at);
           } else {
             is(event, "lift") ? h.first.lift() : h.first.cancel();
             h.lift_second();
           }
           return false;
         };
       }},
  };
  return twists;
}

void play_twisted(Player& player, const Step& step, const Twist& twist) {
  Hands hands{player};
  Bend bend = twist.make();
  player.intercept = [&](const char* event, Point at) { return bend(hands, event, at); };
  step.play(player);
  player.intercept = {};
  hands.lift_second();
}

// A run's name, and how it plays.
struct Run {
  std::string name;
  unsigned seed = 1;
  std::function<void(Player&)> play;
};

void start(Player& player, const Operation& operation) {
  go_to_level_screen(player);
  choose_patient(player, operation.button);
}

void play_steps(Player& player, const Walkthrough& steps, std::size_t from, std::size_t to) {
  for (std::size_t step = from; step < std::min(to, steps.size()); ++step) steps[step].play(player);
}

// What follows the twist: the rest of the walkthrough, and once more from the start in case the twist undid a
// step, and a moment for the result card.
void finish(Player& player, const Walkthrough& steps, std::size_t after) {
  play_steps(player, steps, after, steps.size());
  if (!player.game.sees(kDoneButton)) play_steps(player, steps, 0, steps.size());
  player.game.wait(3);
}

std::string padded(std::size_t number) {
  std::ostringstream out;
  out << std::setw(2) << std::setfill('0') << number;
  return out.str();
}

std::size_t index_of(const Walkthrough& steps, const std::string& name, std::size_t from = 0) {
  for (std::size_t step = from; step < steps.size(); ++step) {
    if (steps[step].name == name) return step;
  }
  std::cerr << "no step " << name << '\n';
  std::exit(1);
}

// The lamp of the liver examination, let go off its target, dragged on empty ground while it is locked, and
// then tapped; with `drag_after`, a drag and a release just after the tap too.
void lamp_after_lock(Player& player, bool drag_after) {
  const Operation& liver = kOperations[3];
  start(player, liver);
  const Walkthrough steps = liver.walkthrough();
  const std::size_t lamp = index_of(steps, "lamp");
  play_steps(player, steps, 0, lamp);
  HeadlessGame& game = player.game;
  if (!player.grab(liver::kLampHead.picture)) return;
  game.wait(0.1);
  player.slide(player.finger() + Point{120, -260});
  player.lift();
  game.wait(0.2);
  player.press(player.in_window({600, 260}));
  game.tick();
  player.slide(player.in_window({640, 300}));
  player.lift();
  game.wait(1);
  player.tap(player.in_window({300, 150}));
  if (drag_after) {
    game.wait(0.1);
    player.press(player.in_window({600, 260}));
    game.tick();
    player.slide(player.in_window({650, 320}));
    player.lift();
  }
  game.wait(2);
  finish(player, steps, lamp);
}

// In the heart operation, one hand makes the last cut and catches the scissors on their way home, while the
// other brings the new tube, and the first lets go while the second still holds it.
void two_hands_on_the_heart(Player& first) {
  const Operation& heart = kOperations[1];
  start(first, heart);
  const Walkthrough steps = heart.walkthrough();
  const std::size_t cut = index_of(steps, "second cut");
  play_steps(first, steps, 0, cut);
  HeadlessGame& game = first.game;
  Player second(game, 1);
  const std::optional<Point> ring = first.ring();
  if (!ring || !game.sees(heart::kPlacedScissors)) return;
  first.tap(*ring);
  game.wait(0.15);
  if (!first.grab(heart::kBlades.picture)) return;
  game.wait(0.1);
  first.slide(first.finger() + Point{30, -30});
  game.wait(0.6);
  if (second.grab(heart::kNewTube.picture)) {
    game.wait(0.1);
    second.slide(second.finger() + Point{-60, 80});
    game.wait(0.3);
    first.lift();
    game.wait(0.5);
    if (const std::optional<Point> goal = second.ring()) second.bring(heart::kNewTube, *goal);
    second.lift();
  } else {
    first.lift();
  }
  game.wait(2);
  finish(first, steps, cut + 1);
}

std::vector<Run> runs() {
  std::vector<Run> runs;
  for (const Operation& operation : kOperations) {
    const Walkthrough steps = operation.walkthrough();
    for (std::size_t step = 0; step < steps.size(); ++step) {
      for (const Twist& twist : twists()) {
        runs.push_back({"twist/" + std::string(operation.name) + "/" + padded(step) + " " + steps[step].name +
                            "/" + twist.name,
                        1, [&operation, step, &twist](Player& player) {
                          start(player, operation);
                          const Walkthrough steps = operation.walkthrough();
                          play_steps(player, steps, 0, step);
                          play_twisted(player, steps[step], twist);
                          finish(player, steps, step + 1);
                        }});
      }
    }
  }
  for (const int fingers : {1, 3}) {
    for (unsigned seed = 1; seed <= kToddlerSeeds; ++seed) {
      for (const Operation& operation : kOperations) {
        runs.push_back({"toddler/" + std::string(operation.name) + "/" + std::to_string(fingers) + " finger" +
                            (fingers > 1 ? "s" : "") + "/seed " + std::to_string(seed),
                        seed, [&operation, seed, fingers](Player& player) {
                          start(player, operation);
                          const Walkthrough steps = operation.walkthrough();
                          const std::size_t step = (seed * 7 + (&operation - kOperations) * 3) % steps.size();
                          play_steps(player, steps, 0, step);
                          HeadlessGame& game = player.game;
                          Toddler toddler(game, seed * 100 + step, Toddler::Exits::kOutOfReach, fingers);
                          game.each_tick = [&] { toddler.fidget(); };
                          if (seed % 2 == 0) steps[step].play(player);
                          game.wait(2 + (seed * 7 + step) % 20);
                          toddler.let_go();
                          game.each_tick = {};
                          player.cancel();
                          game.wait(5);
                          finish(player, steps, step);
                        }});
      }
    }
  }
  runs.push_back({"hand/liver/lamp: tap after the lock", 1, [](Player& p) { lamp_after_lock(p, false); }});
  runs.push_back({"hand/liver/lamp: tap, then drag", 1, [](Player& p) { lamp_after_lock(p, true); }});
  runs.push_back({"hand/heart/two hands: scissors caught, new tube", 1, two_hands_on_the_heart});
  return runs;
}

}  // namespace
}  // namespace tandoloop::test

int main(int count, char** words) {
  using namespace tandoloop::test;
  const std::vector<Run> all = runs();
  if (count == 2 && std::string(words[1]) == "--list") {
    for (const Run& run : all) std::cout << run.name << '\n';
    return 0;
  }
  if (count != 3) {
    std::cerr << "usage: compare_record --list | compare_record RUN TAPE\n";
    return 2;
  }
  const auto run = std::ranges::find(all, std::string(words[1]), &Run::name);
  if (run == all.end()) {
    std::cerr << "no run " << words[1] << '\n';
    return 2;
  }
  std::ofstream tape(words[2]);
  tape << "seed " << run->seed << '\n';
  HeadlessGame game({.seed = run->seed, .expects_warnings = true});
  game.on_input = [&](const std::string& line) { tape << line << '\n'; };
  Player player(game);
  run->play(player);
  game.on_input = {};
  tape.close();
  std::_Exit(tape ? 0 : 1);
}
