#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "app/design.h"

namespace tandoloop {

// A tray's opacity tells the player whether its tool is due.
inline constexpr int kLit = 255;
inline constexpr int kDimmed = 150;
// Some rooms light a due tool slightly less than opaque, and dim one that waits for its turn far more than
// one that is used.
inline constexpr int kNearlyLit = 250;
inline constexpr int kWaiting = 100;

// What a value of type T can be given as, other than a function that gives one.
template <class V, class T>
concept GivenAs = std::constructible_from<T, V> && !std::invocable<V>;

// A value that a tool's declaration states once, or asks of the room each time it is needed, where it moves
// on with the room's work: `.ring = Point{360, 760}`, or `.ring = [this] { return ring_of(stitch_); }`.
template <class T>
class Stated {
 public:
  Stated() = default;
  template <GivenAs<T> V>
  Stated(V value) : value_(std::move(value)) {}
  // A point, as in `{tray, {0, 40}}`.
  Stated(float x, float y) : value_{x, y} {}
  template <std::invocable F>
  Stated(F ask) : ask_(std::move(ask)) {}

  T operator()() const { return ask_ ? ask_() : value_; }

 private:
  T value_{};
  std::function<T()> ask_;
};

// Something that goes where the finger goes.
struct Follower {
  Node* node = nullptr;
  Stated<Point> offset;
  // It stays behind while the finger is outside this area.
  Rect reach{-1e4, -1e4, 2e4, 2e4};
};

// The reach of a follower that stays behind while the finger is higher than `y`.
constexpr Rect up_to(float y) { return {-1e4, -1e4, 2e4, 1e4f + y}; }
// Reaches that end just short of a line.
constexpr Rect below(float y) { return up_to(y - 0.01f); }
constexpr Rect left_of(float x) { return {-1e4, -1e4, 1e4f + x - 0.01f, 2e4}; }
constexpr Rect right_of(float x) { return {x + 0.01f, -1e4, 2e4, 2e4}; }

// How a tool gets back to its place.
struct WayHome {
  enum class Goes {
    // The tray goes, and what is in the hand is hidden.
    kTray,
    // The same, but the tray travels unseen, while the tool's work still shows where it was dropped.
    kUnseenTray,
    // What is in the hand goes as it is, and the tray shows at home when it arrives.
    kInHand,
  };

  Point to;
  // With none, it is there at once.
  Seconds time = 0;
  Curve curve = linear;
  Goes goes = Goes::kTray;
  // While the tray goes, what is in the hand may go on a way of its own: to there, in this time, by the same
  // curve.
  std::optional<std::pair<Point, Seconds>> in_hand_aside;
};

// What a release off the target does, as the tool decides at that release.
struct Release {
  enum class Then {
    // The tool is let go.
    kLetGo,
    // It is let go, and the next drag of any finger takes it up again where it is, without a pick, until its
    // hit; each release after that is decided again.
    kFollowsNextDrag,
    // It stays where it is and is not let go: the settings buttons stay hidden, and the next drag of any
    // finger moves it on, as above. Nothing is sent home and the release habit doesn't run.
    kStaysHeld,
  };

  // The way that the tray goes; with none, it stays where it was let go.
  std::optional<WayHome> way;
  // Otherwise the release puts the card and the ring away.
  bool keeps_card = false;
  bool keeps_ring = false;
  Then then = Then::kLetGo;
};

// One tool that the player can drag, as ToolDrag reads it. ToolDrag does for every tool what the comments on
// its methods say; what a tool does differently is said here, as data or as a habit that adds to the shared
// steps. A declaration is not changed once the tool is added: where the ring, the target or a follower's
// offset moves on with the work, the declaration says so by asking the room, and what a release does, the
// tool decides in `release`. Steps offer and withdraw the tool, and start its pulse.
struct Tool {
  enum class PulseEnds { kAtPick, kAtMove, kNever };

  // What the finger picks up.
  Sprite* tray = nullptr;
  // Says where the tool is picked up, if that is not simply in the tray's box.
  std::function<bool(Point)> picked_at;
  // A hidden tray can't be picked up, unless the tool says so.
  bool picked_unseen = false;
  // Shown in the tray's stead while the tool is in the hand, if given.
  Sprite* in_hand = nullptr;
  // What is in the hand shows in the tray's stead from the first move, or with this from the pick.
  bool in_hand_shows_at_pick = false;
  // What the hint bubble shows, and where the ring pulses, while the tool is held. Either may be left out.
  std::string card;
  Stated<std::optional<Point>> ring;
  // When the pulse stops. Whatever moves the tool's pictures stops when the tool is taken up: at its pick, or
  // with the pulse at its first move for a tool that says so.
  PulseEnds pulse_ends = PulseEnds::kAtPick;
  // The tray's scale from the moment its pulse stops, if the tool says; otherwise it keeps the scale that the
  // pulse had reached.
  std::optional<Scale> held_scale;

  // The box of the last follower is what must meet the target, so a hidden probe comes last.
  std::vector<Follower> follow;
  // The z of what is in the hand, or of the tray without it, at each move, and before that from the pick, if
  // the tool says. It stays after a release, unless the tray takes a z at home.
  std::optional<int> held_z;
  std::optional<int> picked_z;
  // The tray's z from any press in its box, whether that picks the tool up or not, if the tool says.
  std::optional<int> pressed_z;
  // A rectangle, a node's box, or a test of the tool's own, asked after its move habit. A tool with several
  // targets leaves this out and tests them in on_move.
  std::variant<std::monostate, Rect, const Node*, std::function<bool()>> target;
  std::string hit_sound;
  // Where the tray goes when the tool is let go off its target, unless its release says otherwise.
  std::optional<WayHome> home;
  // What the tray does as a release sends it home, by whichever way, if the tool says: it pulses again, the
  // pulse before stopped first, and takes a z.
  std::function<ActionPtr()> pulse_at_home;
  std::optional<int> home_z;
  // Asked at each release off the target, and at a move habit's end_drag(). Without it, the tool goes home
  // and is let go, and the card and the ring are put away.
  std::function<Release()> release;

  // The tool stays in the hand after its hit, and hits again at every move that meets the target.
  bool held_after_hit = false;
  // A hit leaves the tool ready, so that it can be picked up again.
  bool stays_ready = false;
  // While this holds, the settings buttons show although the tool is held.
  std::function<bool()> shows_settings;

  // The tool's own habits. Each runs after what ToolDrag does for all tools, and adds to it.
  std::function<void()> on_pick;
  // Runs when the followers have moved, before the target is tested.
  std::function<void()> on_move;
  std::function<void()> on_hit;
  // Runs when a release has let go of the tool, after its way home has begun.
  std::function<void()> on_release;

  // Only a ready tool can be picked up. A hit clears this, unless the tool stays ready.
  bool ready = false;

  // Makes the tool ready, and its tray lit and pulsing; without a pulse, one that already runs goes on. What
  // shows in the hand is decoded meanwhile.
  void offer(ActionPtr pulse, int opacity = kLit) {
    ready = true;
    tray->set_opacity(opacity);
    if (pulse) start_pulse(std::move(pulse));
    if (in_hand) director().foresee(*in_hand);
  }
  // The counterpart of offer(), for a tool that is used or not due: it can't be picked up, and its tray is
  // dimmed. A pulse that still runs runs on.
  void withdraw(int opacity = kDimmed) {
    ready = false;
    tray->set_opacity(opacity);
  }
  // Starts the tray pulsing, as the pulse that a pick stops, in place of the one before, and from the given
  // scale if there is one.
  void start_pulse(ActionPtr pulse, std::optional<Scale> from = std::nullopt) {
    tray->stop(pulse_);
    if (from) tray->set_scale(*from);
    pulse_ = tray->run(std::move(pulse));
  }

  // Starts the tool on its way home from where it stands: whatever moved its pictures before stops. The tray
  // shows in place of what was in the hand, or what is in the hand goes in its stead.
  void start_way_home(const WayHome& way) {
    stop_moving();
    if (way.goes == WayHome::Goes::kInHand) {
      const auto arrive = [tray = tray, to = way.to] {
        tray->set_position(to);
        tray->show();
      };
      move(*in_hand, sequence(ease(way.curve, move_to(way.time, way.to)), vanish(), call(arrive)));
      return;
    }
    if (way.goes == WayHome::Goes::kTray) tray->show();
    if (in_hand) in_hand->hide();
    go(*tray, way.to, way.time, way.curve);
    if (const auto& aside = way.in_hand_aside) go(*in_hand, aside->first, aside->second, way.curve);
  }

  // Runs an action that moves one of the tool's pictures, the tray, what is in the hand or a follower, as a
  // step's own sequence does after a hit. Everything that moves them goes through here, ways home included,
  // so that taking the tool up stops all of it, whoever started it. A change that leaves a picture where it
  // is, as a fade, runs on the picture itself.
  void move(Node& picture, ActionPtr action) {
    moving_.push_back({&picture, picture.run(std::move(action))});
  }
  // Stops whatever moves the tool's pictures, where it has got to.
  void stop_moving() {
    for (const auto& [picture, id] : std::exchange(moving_, {})) picture->stop(id);
  }
  void stop_pulse() { tray->stop(std::exchange(pulse_, 0)); }

  // Moves the node there in that time, or at once.
  void go(Node& node, Point to, Seconds time, Curve curve) {
    if (time > 0) {
      move(node, ease(curve, move_to(time, to)));
    } else {
      node.set_position(to);
    }
  }

  // What start_pulse() and move() started, for stop_pulse() and stop_moving(). No tool sets these.
  Node::RunId pulse_ = 0;
  std::vector<std::pair<Node*, Node::RunId>> moving_;
};

}  // namespace tandoloop
