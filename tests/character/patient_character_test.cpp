/*
 * Tests the patient's face by what appears on the screen: where each part stands and which
 * numbered picture it shows. A test admits a patient with one of the looks, calls an expression or
 * a touch, lets time pass, and compares the parts with their places at rest. The fixture turns
 * picture names into frame numbers, so the movement of lips or eyelids can be checked as a list of
 * integers.
 */
#include "character/patient_character.h"

#include <set>

#include "support/headless_game.h"

namespace tandoloop::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Patient = Patient_Character;
using Look = const Character_Look& (*)();

// Pairs a look with the name used in failure traces and snapshots. The look is a function pointer,
// which lets the tables below be constexpr while the look itself is fetched only on admission.
struct NamedLook {
  const char* name;
  Look look;
};

constexpr NamedLook kExaminations[] = {{"stomach", looks::stomach_examination},
                                       {"heart", looks::heart_examination},
                                       {"ear", looks::ear_examination},
                                       {"liver", looks::liver_examination}};
constexpr NamedLook kCards[] = {{"stomach_card", looks::stomach_card},
                                {"heart_card", looks::heart_card},
                                {"ear_card", looks::ear_card},
                                {"liver_card", looks::liver_card}};

// Holds the patient as a member, so that patient and scene live and die together. The Scene base
// is complete before the patient is built on it.
class Room : public Scene {
 public:
  explicit Room(Look look) : patient(*this, look()) {}
  Patient patient;
};

class PatientTest : public testing::Test {
 protected:
  Patient& admit(Look look) {
    auto room = std::make_unique<Room>(look);
    // The reference stays good after the move below, because moving the unique_ptr does not move
    // the Room. It lasts as long as the scene does.
    Patient& patient = room->patient;
    game.open(std::move(room));
    // Drops what was logged on admission, so that tests can count log lines from zero.
    game.log.clear();
    return patient;
  }

  // The one picture on the screen whose name contains `word`.
  Sight part(const std::string& word) {
    for (const Sight& sight : game.sights()) {
      if (sight.picture.find(word) != std::string::npos) return sight;
    }
    // GoogleTest turns the exception into a failure of the running test, so a missing part is
    // reported by name.
    throw std::runtime_error("no " + word + " on the screen");
  }

  // Takes the digits after the last underscore: phase4_eye_ani_L_1.png leaves "1.png", which stoi
  // reads as 1. A name without a number there makes stoi throw.
  int frame_of(const std::string& word) {
    const std::string picture = part(word).picture;
    return std::stoi(picture.substr(picture.rfind('_') + 1));
  }

  // The frames that a part goes through in the time to come.
  std::vector<int> frames_of(const std::string& word, Seconds time) {
    std::vector<int> frames;
    // The condition never holds, so the wait runs its full time and the lambda serves as a probe.
    // Repeats in a row are merged: 1, 1, 2, 2, 1 becomes 1, 2, 1.
    game.wait_until(
        [&] {
          if (frames.empty() || frames.back() != frame_of(word)) frames.push_back(frame_of(word));
          return false;
        },
        time);
    return frames;
  }

  // Uses up the given time. Lids at rest yield a single entry, so a second one means that they
  // moved.
  bool blinks_within(Seconds time) { return frames_of("eye_ani_L", time).size() > 1; }

  void expect_pose(const std::vector<Sight>& pose) {
    const std::vector<Sight> now = game.sights();
    // The loop indexes both lists, so their sizes must agree first. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    ASSERT_EQ(now.size(), pose.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
      // Comparing two corners instead of the centre also catches a part that was left turned or
      // scaled.
      for (int corner : {0, 2}) {
        EXPECT_THAT(now[i].quad.corners[corner], IsNear(pose[i].quad.corners[corner], 0.05))
            << now[i].picture;
      }
    }
  }

  HeadlessGame game;
};

TEST_F(PatientTest, EveryExpressionMovesTheFaceAndLeavesEachPartWhereItWas) {
  const std::pair<const char*, Patient::Operation> expressions[] = {
      {"blink", &Patient::Eye_Animation},
      {"breath", &Patient::Breath_Animation},
      {"neutral", &Patient::Normal_Expression},
      {"happy", &Patient::Ease_Happy},
      {"sad", &Patient::Sad_Expression},
      {"cry", &Patient::Cry_Expression},
      {"hurt", &Patient::Hurt_Expression},
      {"left_brow", &Patient::Yad_Exp_Left},
      {"right_brow", &Patient::Yad_Exp_Right},
      {"right_tilt", &Patient::Right_Eye_Expression},
      {"left_tilt", &Patient::Left_Side_Animation},
  };
  for (const auto& [patient_name, look] : kExaminations) {
    Patient& patient = admit(look);
    const std::vector<Sight> rest = game.sights();
    const Point brow = part("eyebrow_L").centre();

    for (const auto& [name, expression] : expressions) {
      const std::string title = std::string(patient_name) + "_" + name;
      SCOPED_TRACE(title);
      (patient.*expression)();
      game.wait(0.6);
      // A change of picture need not move the brow's centre, so showing frame 3 counts as movement
      // too.
      const bool brow_moved = part("eyebrow_L").centre() != brow;
      EXPECT_TRUE(brow_moved || frame_of("eyebrow_L") == 3);
      game.snapshot(title);
      // Every expression has 5.1 seconds in all to return to rest. The next one starts on the same
      // patient, so whatever stayed behind would spoil it.
      game.wait(4.5);
      expect_pose(rest);
    }
  }
}

TEST_F(PatientTest, ExpressionsReachTheirPeaksAndSpeakTheirLips) {
  // On the screen, where the head shows at 0.8 of its height.
  const struct {
    Patient::Operation expression;
    // Only y is shortened: a shift of 9 in the head's own units shows as 7.2 and one of -2 as
    // -1.6.
    Point left_eye_shift;
    Point right_eye_shift;
    std::vector<int> lips;
  } cases[] = {
      {&Patient::Sad_Expression, {5, -1.6}, {-8, -1.6}, {13, 9, 10, 5, 9}},
      {&Patient::Cry_Expression, {0, 7.2}, {0, 7.2}, {13, 9, 10, 5, 9}},
      {&Patient::Hurt_Expression, {0, -2.4}, {0, -2.4}, {13, 9, 10, 5}},
      {&Patient::Yad_Exp_Left, {0, 2.4}, {0, 2.4}, {13, 9, 10, 5, 9}},
      {&Patient::Yad_Exp_Right, {0, 0}, {0, 0}, {13, 9, 10, 5, 9}},
  };
  for (const auto& [expression, left_eye_shift, right_eye_shift, lips] : cases) {
    Patient& patient = admit(looks::stomach_examination);
    const Point left_eye = part("eyeball_L").centre();
    const Point right_eye = part("eyeball_R").centre();

    (patient.*expression)();
    game.wait(1);
    EXPECT_THAT(part("eyeball_L").centre() - left_eye, IsNear(left_eye_shift, 0.05));
    EXPECT_THAT(part("eyeball_R").centre() - right_eye, IsNear(right_eye_shift, 0.05));
    // Watching starts a second into the expression, so the list opens with the frame shown at that
    // moment, 13, and earlier lip frames are not checked.
    EXPECT_EQ(frames_of("lips", 3), lips);
  }
}

TEST_F(PatientTest, TheNeutralFaceComesAtTheEarlierExpressionsTimeAndOnlyOnce) {
  const auto neutral_faces = [&] { return std::ranges::count(game.log, " ==== Normal Expression ===="); };
  Patient& patient = admit(looks::liver_examination);

  patient.Cry_Expression();
  game.wait(2);
  patient.Sad_Expression();
  // The cry is now 2.45 seconds old and the sad face 0.45. The neutral face comes within the next
  // 0.1, about 2.5 after the cry, so the second expression has not pushed it back.
  game.wait(0.45);
  EXPECT_EQ(neutral_faces(), 0);
  game.wait(0.1);
  EXPECT_EQ(neutral_faces(), 1);
  game.wait(5);

  patient.Hurt_Expression();
  // Calling it directly must also do away with the neutral face that Hurt_Expression would have
  // brought. The total rises from 1 to 2; a leftover from either expression would make it 3.
  patient.Normal_Expression();
  game.wait(5);
  EXPECT_EQ(neutral_faces(), 2);
}

TEST_F(PatientTest, TheHeadTiltsToTheSideThatIsNamed) {
  Patient& patient = admit(looks::ear_examination);
  const float upright = part("face").centre().x;

  patient.Right_Eye_Expression();
  game.wait(1.5);
  EXPECT_NEAR(part("face").centre().x - upright, 16.7, 0.2);
  EXPECT_THAT(frames_of("lips", 2.5), ElementsAre(5, 10, 9, 12, 13, 9));

  // Measured against the same upright position, so this also fails if the first tilt has left the
  // head off centre.
  patient.Left_Side_Animation();
  game.wait(1.5);
  EXPECT_NEAR(part("face").centre().x - upright, -16.7, 0.2);
  EXPECT_THAT(frames_of("lips", 2.5), ElementsAre(10, 5, 10, 9, 12, 13, 9));
}

TEST_F(PatientTest, ABlinkShutsBothEyesAndOpensThemAgain) {
  admit(looks::heart_examination).Eye_Animation();
  EXPECT_THAT(frames_of("eye_ani_R", 0.25), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1));

  // This patient has a longer blink, listed in playing order: after 10 come 13, 15, 14 and 16, so
  // the numbers do not simply rise.
  admit(looks::stomach_examination).Eye_Animation();
  EXPECT_THAT(frames_of("eye_ani_L", 0.35), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 14, 16, 1));
  EXPECT_TRUE(game.sees("phase4_eye_ani_L_1.png"));
}

TEST_F(PatientTest, AtLeastEveryOtherBreathComesWithABlinkButNotEachOne) {
  Patient& patient = admit(looks::heart_card);
  std::string breaths;
  for (int i = 0; i < 40; ++i) {
    patient.Breath_Animation();
    // Waits out the breath while watching the lids, and notes B for a breath with a blink and a
    // dash for one without.
    breaths += blinks_within(2) ? 'B' : '-';
  }
  // The search starts at index 1, so the first two breaths may both pass without a blink. The next
  // two checks show that some breaths lack one and that the two kinds do not strictly alternate.
  EXPECT_EQ(breaths.find("--", 1), std::string::npos) << breaths;
  EXPECT_NE(breaths.find("B-B"), std::string::npos) << breaths;
  EXPECT_NE(breaths.find("BB"), std::string::npos) << breaths;
}

TEST_F(PatientTest, TheFaceLeansTowardTheFingerWithoutAddingUpAndGlidesBack) {
  Patient& patient = admit(looks::heart_examination);
  const std::vector<Sight> rest = game.sights();

  // The first lean must leave no trace: the places expected below belong to the second point
  // alone, so added offsets would fail.
  patient.Move_Animation({0, 0});
  patient.Move_Animation({608, 890});
  // The head's origin shows at {15, 375} and its height at 0.8, which puts the left eye at {327.5,
  // 697}.
  EXPECT_THAT(part("eyeball_L").centre(), IsNear({15 + 312.5, 375 + 402.5 * 0.8}, 0.05));
  EXPECT_THAT(part("face").centre(), IsNear({15 + 370.43, 375 + 415.86 * 0.8}, 0.05));

  patient.Stop_Animation();
  game.wait(0.35);
  expect_pose(rest);
}

TEST_F(PatientTest, EachPatientHasHabitsOfItsOwnAroundATouch) {
  const struct {
    Look look;
    bool lids_follow;
    Point brow_settles;
    bool blinks_again;
  } cases[] = {
      {looks::stomach_examination, true, {-4, 7.2}, false},
      {looks::heart_examination, true, {0, 0}, true},
      {looks::ear_examination, true, {0, 4}, true},
      {looks::liver_examination, false, {0, 0}, false},
  };
  for (const auto& [look, lids_follow, brow_settles, blinks_again] : cases) {
    Patient& patient = admit(look);
    // The cases carry no names, so the picture of the brow tells which patient failed.
    SCOPED_TRACE(part("eyebrow_L").picture);
    const Point lid = part("eye_ani_L").centre();
    const Point brow = part("eyebrow_L").centre();
    patient.start_blinking();

    patient.Move_Animation({700, 100});
    EXPECT_EQ(part("eye_ani_L").centre() != lid, lids_follow);
    // Blinking was started above, yet it has to pause for as long as the finger is down.
    EXPECT_FALSE(blinks_within(6));

    patient.Stop_Animation();
    game.wait(0.35);
    // The brow need not return to where it was: the stomach patient's settles 4 to the left and
    // 7.2 higher, the ear patient's 4 higher.
    EXPECT_THAT(part("eyebrow_L").centre() - brow, IsNear(brow_settles, 0.05));
    EXPECT_EQ(blinks_within(6), blinks_again);
  }
}

TEST_F(PatientTest, LeftAloneAPatientGoesThroughAllEightDrawsAndStaysInOnePiece) {
  for (const auto& [name, look] : kExaminations) {
    SCOPED_TRACE(name);
    Patient& patient = admit(look);
    const std::vector<Sight> rest = game.sights();

    patient.start_idling();
    patient.start_blinking();
    // Long enough for each of the eight draws to come up at least once; each logs its own case
    // line.
    game.wait(360);
    for (int draw = 1; draw <= 8; ++draw) EXPECT_THAT(game.log, Contains("case " + std::to_string(draw)));

    // Both timers stop first, then five seconds let running movements finish. Normal_Expression
    // clears what is left of the face before the pose is compared.
    patient.stop_idling();
    patient.stop_blinking();
    game.wait(5);
    patient.Normal_Expression();
    game.wait(3);
    expect_pose(rest);
  }
}

TEST_F(PatientTest, OnACardThePatientSmilesKeepsBreathingAndNeverCries) {
  for (const auto& [name, look] : kCards) {
    SCOPED_TRACE(name);
    Patient& patient = admit(look);
    patient.Breath_Animation();
    patient.Ease_Happy();
    EXPECT_THAT(frames_of("lips", 1), ElementsAre(9, 15, 16, 17));
    game.snapshot(std::string(name) + "_happy");

    // Forgets the breath made by hand above, so that only scheduled ones are counted.
    game.log.clear();
    patient.schedule(&Patient::Breath_Animation, 3.5);
    patient.start_idling();
    // At one breath every 3.5 seconds, the 40th falls at 140 and the 41st would come at 143.5, so
    // 141 seconds hold exactly 40.
    const std::vector<int> lips = frames_of("lips", 141);
    // Equal sets mean that each smiling frame was seen and that no frame of a sad mouth, such as
    // 13 or 5, slipped in.
    EXPECT_EQ(std::set(lips.begin(), lips.end()), (std::set{9, 15, 16, 17}));
    EXPECT_EQ(std::ranges::count(game.log, "====== Breath Expression ====== "), 40);
  }
}

TEST_F(PatientTest, OnlyACardChimes) {
  // The examination has to come first, because the mixer keeps a running list of effects and the
  // card adds to it.
  admit(looks::stomach_examination).Eye_Close();
  EXPECT_THAT(game.mixer.effects, IsEmpty());
  admit(looks::stomach_card).Eye_Close();
  EXPECT_THAT(game.mixer.effects, ElementsAre("tool_comlete_Particle_sound.mp3"));
}

TEST_F(PatientTest, ShavingTakesTheTuftAndNoOtherHair) {
  Patient& patient = admit(looks::ear_examination);
  EXPECT_TRUE(game.sees("hair_cut_part.png"));
  patient.shave();
  EXPECT_FALSE(game.sees("hair_cut_part.png"));
  // Guards against shave taking more than the tuft.
  EXPECT_TRUE(game.sees("phase1_Hair_1.png"));
}

}  // namespace
}  // namespace tandoloop::test
