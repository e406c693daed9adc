#pragma once

#include "engine/sdl/painter.h"

namespace engine::sdl {

// The box around a quad's corners, and a unit more on each side for what rounding and filtering reach.
Rect bounds_of(const Quad& quad);

// The box around the quads that differ from one frame's pass to the next, where they were and where they are:
// the only part of the pass that looks otherwise. None where it is the same.
std::optional<Rect> changed_between(const std::vector<Quad>& before, const std::vector<Quad>& now);

// The back of a scene that stays as it is from one frame to the next: its backdrop and the quads right over
// it, and those further up that are the same as before and touch none below them that changed, painted once
// into the scratch texture and copied from there for as long as they stay. Without a graphics card a copy
// costs a screenful of pixels, where those quads often cost two, or one that is filtered. Painting in the
// scratch texture in every frame would cost more than it saves: the processor must finish what it paints
// there before the copy can begin, where it otherwise paints the frame at its own pace.
class Underlay {
 public:
  // Paints an opaque pass over the renderer's target, as `painter` would by itself.
  void paint(const Pass& pass, Painter& painter, Scratch& scratch);
  // Forgets the last frame, as a lost context must.
  void reset() { *this = {}; }

 private:
  // Those of the quads that `candidates` marks, by their place in the pass, that are still: as in the last
  // frame, and touching none before them that isn't still. They may be painted before the others: the pixels
  // are the same.
  std::vector<bool> still_of(const Pass& pass, const std::vector<bool>& candidates) const;
  // Keeps the small quads that broke the hold, held in the last frame and not among those that `now` marks
  // still in `pass`, out of the next holds for a while.
  void keep_out_restless(const Pass& pass, const std::vector<bool>& now);
  // Those of the quads of `pass` that are still, of all: the restless ones let back in, and no longer
  // restless, where the quads over them that touch them, which can't be held either, would stay out with them
  // as much as a back worth holding.
  std::vector<bool> still_now(const Pass& pass);
  // Holds the quads that `still` marks in the next frame, where those of them that aren't held yet cover
  // enough to be worth painting in the scratch texture again: those of a scene that stop moving, over a
  // backdrop that was held by itself.
  void hold_more(const Pass& pass, const Painter& painter, const std::vector<bool>& still);
  // Paints the pass's quads that `still` marks and those that changed in turn, and keeps the still ones, to
  // be held in the next frame, if they cover enough to be worth it.
  void paint_and_measure(const Pass& pass, Painter& painter, const std::vector<bool>& still);

  // The last frame's pass, and where it was painted.
  std::vector<Quad> seen_;
  Place place_;
  // The quads of `seen_` that are worth holding, and whether the scratch texture holds them. Empty for none.
  std::vector<bool> still_;
  bool held_ = false;
  // Of the quads of `seen_`, by their place in the pass, the frames for which each is not held again: those
  // that moved while they were held. An eye that blinks or looks about now and then would else have the
  // whole back painted again in the scratch texture each time.
  std::vector<int> restless_;
};

}  // namespace engine::sdl
