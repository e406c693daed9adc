#pragma once

#include <deque>
#include <map>

#include "operations/common/hint_bubble.h"
#include "operations/common/tool.h"
#include "overlays/hint_animation.h"
#include "overlays/setting_panel.h"

namespace tandoloop {

// The touch pattern of every step: pick a ready tool up, have it follow the finger, and either meet the
// target or go back to the tray. Each finger holds the tool that it picked up, and no other finger can take
// it or let go of it.
//
// ToolDrag alone shows and hides the settings buttons, by one rule, which show_settings_if_idle() keeps: they
// hide while a tool that has moved is in the hand, unless the tool says otherwise, and while a step runs;
// otherwise they show. The rule is applied when a held tool moves, hits or is let go, when a step begins or
// is over, and at a pick in a room where the buttons hide then. A room that takes no touches for a while
// turns its layer's touches off and is not busy by that alone: the buttons show then, unless a tool is still
// in the hand, as one that stays in it through its hit, or a step runs.
class ToolDrag {
 public:
  // What a room does for all of its tools.
  struct Habits {
    // How long a card takes to grow in when its tool is picked up. With 0 it is there at once.
    Seconds card_grows_in = 0.3;
    // A card put away by a release keeps its full size, so that the next one shows at once.
    bool card_stays_grown = false;
    // The settings buttons hide as soon as a tool is picked up, not at its first move.
    bool settings_hide_at_pick = false;
  };

  ToolDrag(SettingPanel& settings, HintAnimation& hint, HintBubble& bubble, Habits habits)
      : settings_(settings), hint_(hint), bubble_(bubble), habits_(habits) {}

  // Tools are tried in the order in which they were added. The pointer stays valid.
  Tool* add(Tool tool) { return &tools_.emplace_back(std::move(tool)); }

  // Gives the finger the first ready tool under it that no finger holds, with the tap sound, its card and its
  // ring. A hidden tray is passed over, unless its tool says otherwise. The pick takes the tool up, stopping
  // whatever moves its pictures, unless the tool is taken up at its first move; when its pulse ends, and
  // what else it does to the tray, the tool says.
  bool pick(FingerId finger, Point at);
  // Moves the finger's tool and tests its target. A finger with none drives a loose tool, one whose release
  // said that it follows the next drag or stays held, without the tap, the card or the ring of a pick, and
  // takes it up: its pulse and whatever moves its pictures stop. A hit hides the ring and lets go of the
  // tool; the bubble stays.
  void drag(FingerId finger, Point at);
  // Does what the finger's tool decides for its release: puts the bubble and the ring away, unless the tool
  // keeps them or another finger holds the tool that put them up, and sends the tool home, where its tray
  // pulses again and takes a z if the tool says. A finger that holds nothing releases a loose tool so, as
  // every touch that ends does.
  void release(FingerId finger);

  // The finger's tool, or null.
  Tool* held(FingerId finger) const;
  bool holds_any() const { return !hands_.empty(); }

  // From a tool's move habit: ends the drag as a release does, and sends the tool home by the way that its
  // release decides or by another.
  void end_drag(std::optional<WayHome> way = std::nullopt);
  // Lets go of a tool where it is, as its hit does, for a tool whose work ends otherwise. Its ring stays up.
  void let_go(const Tool& tool);

  // From a hit: the step runs its animation, and the settings buttons stay hidden until it is over, or until
  // the tool is picked up again.
  void step_runs(const Tool& tool);
  // Work of the room's own that no tool does, as the incision's cut while it is drawn, until it is over.
  void step_runs();
  void step_over();

 private:
  struct Hand {
    Tool* tool;
    // Whether it keeps the settings buttons hidden.
    bool hides_settings = false;
  };

  bool in_a_hand(const Tool& tool) const;
  void hit(Tool& tool, FingerId finger);
  // Does what the tool's release decides, on the way that the caller gives, if any.
  void carry_out_release(Hand hand, const std::optional<WayHome>& way = std::nullopt);
  void show_settings_if_idle();

  SettingPanel& settings_;
  HintAnimation& hint_;
  HintBubble& bubble_;
  const Habits habits_;
  std::deque<Tool> tools_;
  std::map<FingerId, Hand> hands_;
  // A tool that the next drag of any finger takes up, as its release decided.
  std::optional<Hand> loose_;
  // The finger whose tool's move habit is running.
  std::optional<FingerId> dragging_;
  const Tool* running_step_ = nullptr;
  bool room_works_ = false;
  // The tools whose pick put up the bubble's card and the ring last.
  const Tool* card_of_ = nullptr;
  const Tool* ring_of_ = nullptr;
};

}  // namespace tandoloop
