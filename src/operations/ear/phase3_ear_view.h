#pragma once

#include <array>
#include <span>

#include "operations/common/step_layer.h"
#include "operations/ear/particle_setup.h"

namespace tandoloop {

// The ear in close-up: suction for the fluid, the laser for two pimples, cream for three cuts, the plucker
// for two germs and the spray for three specks of dust, and then on to the result card.
class phase3_EarView : public StepLayer, public Makers<phase3_EarView> {
 public:
  phase3_EarView();

 private:
  // What the next prompt asks for. The suction is ready from the start, and has none.
  enum class Step { kSuction, kLaser, kCream, kPlucker, kSpray, kHandOver };

  // A pimple, a cut or a speck of dust. It stays treated when the tool is let go.
  struct Spot {
    Sprite* sprite;
    bool treated = false;
  };

  // One germ, with a picture for each place where it can be.
  struct Germ {
    enum Place { kOnEar, kCarried, kInTray };

    void move(Place to);

    std::array<Sprite*, 3> shown;
    Sprite* marker;
    Place place = kOnEar;
  };

  void finger_up() override;

  // The layout, in phase3_ear_view.cpp.
  void add_overlays();
  void add_dust_and_cuts();
  void add_pimples();
  void add_germs();
  Tool* add_tool(Tool tool);
  Tool* add_suction();
  Tool* add_laser();
  Tool* add_cream();
  Tool* add_plucker();
  Tool* add_spray();

  // What all steps share, in phase3_ear_view_steps.cpp.
  void tool_hintAction();
  void prompt(Tool& tool, const std::string& line);
  void laser_vocal();
  void ring_untreated(std::span<const Spot> spots);
  bool probe_touches(const Spot& spot) const;
  void mark_treated(std::span<Spot> spots, std::size_t index);
  void finish(Tool& tool, Step next, Seconds prompt_after, Seconds burst_after);
  void phase_complete();

  // The five treatments, in phase3_ear_view_treatments.cpp.
  void suck_fluid();
  void Watertool_action();
  void switch_laser_on();
  void move_laser();
  void burn_pimple(std::size_t index);
  void move_cream();
  void soothe_cut(std::size_t index);
  void mark_germs();
  void move_plucker();
  void pluck(Germ& germ);
  void drop_in_tray(Germ& germ);
  void event_complete();
  void let_germs_go();
  void move_spray();
  void spray_dust(std::size_t index);

  static ActionPtr tool_pulse() { return pulse(0.5, 1.1, 1); }

  // From this height on the laser only follows sideways, so that its cord never ends in mid-air.
  static constexpr float kLaserCeiling = 690;
  static constexpr Point kGermTrayAway{-200, 273};

  Published<ParticleSystem> last_pop_{event_particle};
  Published<ParticleSystem> last_spray_cloud_{spray_particle};

  // A ring and a pop for each of a tool's targets, so that none has to wait for another.
  std::array<HintAnimation*, 3> rings_;
  std::array<ParticleSetup*, 3> pops_;
  ParticleSetup* completion_;

  // Never shown; only its box counts.
  Sprite* probe_;
  Sprite* fluid_;
  std::vector<Spot> pimples_;
  std::vector<Spot> cuts_;
  std::vector<Sprite*> smears_;
  std::vector<Spot> dust_;
  std::vector<Germ> germs_;
  Sprite* germ_tray_;

  Tool* suction_;
  Tool* laser_;
  Tool* cream_;
  Tool* plucker_;
  Tool* spray_;

  Step step_ = Step::kSuction;
  SoundId laser_sound_ = 0;
};

}  // namespace tandoloop
