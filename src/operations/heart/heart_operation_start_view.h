#pragma once

#include <array>

#include "operations/common/operation_layer.h"

namespace tandoloop {

// The heart operation: the artery is clamped twice and cut twice, a new tube is laid in, and cream is rubbed
// on its two ends.
class Heart_Operation_Start_View : public OperationLayer, public Makers<Heart_Operation_Start_View> {
 public:
  Heart_Operation_Start_View();

 private:
  // A tool in place on the artery: one half lies over it, and the other under it.
  struct Halves {
    Sprite* front;
    Sprite* back;

    std::array<Sprite*, 2> both() const { return {front, back}; }
    void set_visible(bool visible) const;
    void set_position(Point at) const;
  };

  // The scissors are dragged to each cut, and then wait there for a tap.
  enum class Cuts { kFirstDue, kFirstPlaced, kSecondDue, kSecondPlaced, kDone };
  enum class Rubs { kFirstDue, kSecondDue, kDone };

  void finger_down() override;
  void finger_moved() override;

  // The layout, in heart_operation_start_view.cpp.
  void add_chest();
  // Where a clamp waits on the shelf, and where it goes on the artery.
  struct Clamp {
    float shelf_x;
    int z;
    int held_z;
    Point ring;
    Rect target;
    Scale waits_at = kClampScale;
    int opacity = kLit;
  };
  Tool* add_clamp(const Clamp& clamp, std::function<void()> on_hit);
  Tool* add_scissors();
  Tool* add_new_tube();
  Tool* add_cream();
  void add_placed_tools();
  Halves add_halves(const std::string& front, const std::string& back, Point at, float rotation);
  void add_marks();

  // The steps, in heart_operation_start_view_steps.cpp.
  void set_first_clamp();
  void set_second_clamp();
  void close_clamp(Tool& clamp, const Halves& placed, Point burst_at);

  std::optional<Point> scissors_ring() const;
  Release release_scissors() const;
  bool cut_waits_for_tap() const { return cuts_ == Cuts::kFirstPlaced || cuts_ == Cuts::kSecondPlaced; }
  bool over_cut_spot() const;
  void move_scissors();
  void place_scissors(Point at);
  void make_first_cut();
  void make_second_cut();
  void snip(Sprite& mark, Point burst_at);
  void Tool3_Complete();

  void lay_new_tube();
  void take_clamp_off(Tool& clamp, const Halves& from);

  void rub_first_end();
  void rub_second_end();
  void rub(Point from, Point to, Seconds fade_time);
  void Set_Touch_True();
  void Tube_Particle();
  void Tube_Opactity_Less();

  void burst(Point at) { celebrate(*this, at, 500); }

  static constexpr float kScissorsScale = 0.8;
  static constexpr float kClampScale = 0.8;

  Tool* first_clamp_;
  Tool* second_clamp_;
  Tool* scissors_;
  Tool* new_tube_;
  Tool* cream_;

  Halves placed_first_clamp_;
  Halves placed_second_clamp_;
  Halves placed_scissors_;

  Sprite* artery_;
  Sprite* blockage_;
  Sprite* first_cut_mark_;
  Sprite* second_cut_mark_;
  Sprite* smear_;

  Cuts cuts_ = Cuts::kFirstDue;
  Rubs rubs_ = Rubs::kFirstDue;
  SoundId cream_sound_ = 0;
};

}  // namespace tandoloop
