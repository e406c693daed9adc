/*
 * Plays the incision from the cotton to the reveal of the operation through touches and the back
 * key, and judges it by what shows on the screen and what the mixer played. The fixture opens the
 * scene, and incision_steps() gives the walkthrough that brings a test to the stage it wants. The
 * test then makes the next touches itself, with waits that bracket the moment at which something
 * must change. Reveal runs the same scene once for each of three patients. Heights grow upwards,
 * so a downward stroke lowers y.
 */
#include "app/banner_room.h"
#include "app/scenes.h"
#include "step_test.h"

namespace tandoloop::test {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The cut as it grows: its lower edge, the y of its box, tells how far down the blade has come.
constexpr char kCutLine[] = "Opration_Cuting_common_part.png";
constexpr char kHand[] = "Indication_Hand.png";
constexpr Point kCottonHome{132, 180}, kScalpelHome{316, 204};
constexpr Point kFirstTongHome{480, 204}, kSecondTongHome{652, 204};

class Incision : public StepTest {
 protected:
  Incision() { game.open(scenes::incision()); }

  // Starts over from the first step at each call, so a second call in one test repeats the steps
  // already done before it goes on. A name that no step has plays them all.
  void play_through(const std::string& last) { StepTest::play_through(incision_steps(), last); }

  // Taps all four places for real, so a tool that is due is picked up and dropped again by the
  // question. The names come in a fixed order, which lets a test compare the whole list.
  Names tools_that_answer() {
    Names tools;
    if (picks_at(kCottonHome - Point{40, 0})) tools.push_back("cotton");
    if (picks_at(kScalpelHome)) tools.push_back("scalpel");
    if (picks_at(kFirstTongHome + Point{40, 0})) tools.push_back("first tong");
    if (picks_at(kSecondTongHome)) tools.push_back("second tong");
    return tools;
  }

  Point blade() { return box_of(kScalpelTip.picture).centre(); }
};

// While its pictures are made the screen still shows the scene before, so the cotton can't be seen yet, and
// a quick tap where it will be must not pick it up.
TEST(IncisionComingIn, TakesNoTouchBeforeItShows) {
  HeadlessGame game({.real_renderer = true});
  Player player(game);
  ASSERT_TRUE(game.wait_to_see("Splash_ipad_Potrait@Normal.png"));
  director().replace_scene(scenes::incision());
  game.tick();
  ASSERT_FALSE(game.sees("opera_Cotton.png")) << "no stand-in to test";
  player.press(kCottonHome);
  game.tick();
  player.move(kCottonHome + Point{30, 30});
  player.lift();
  ASSERT_TRUE(game.wait_to_see("opera_Cotton.png"));
  EXPECT_EQ(game.mixer.count(kPickUpSound), 0);
  EXPECT_THAT(game.sight("opera_Cotton.png")->centre(), IsNear(kCottonHome, 30));
  // The same point now picks the cotton up, so the silence before came from the scene and not from
  // a miss.
  player.tap(kCottonHome);
  EXPECT_EQ(game.mixer.count(kPickUpSound), 1);
}

TEST_F(Incision, OffersOneToolAtATime) {
  // What must answer before each step, by the step's index. The third is empty: once the scalpel
  // is on the patient, no tray gives a tool before the cut.
  const std::vector<Names> due{{"cotton"}, {"scalpel"}, {}, {"first tong"}, {"second tong"}};
  const Walkthrough steps = incision_steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(tools_that_answer(), due[i]) << "before " << steps[i].name;
    play(player, {steps[i]});
  }
  EXPECT_THAT(tools_that_answer(), IsEmpty());
  EXPECT_THAT(game.voice_lines(),
              ElementsAre("let me apply the cotton .mp3", "aww need to make a scar with the blade.mp3",
                          "let me open the scar with tongs .mp3"));
  EXPECT_EQ(game.mixer.count(kCompletionSound), 4);
}

TEST_F(Incision, ToolsDroppedElsewhereGoHomeAndStayDue) {
  const std::vector<std::tuple<std::string, std::string, Point, std::string>> tools{
      {kCottonBall.picture, "Hint_Cotton_img.png", kCottonHome, "cotton"},
      {kScalpelTip.picture, "Hint_Common_img_2.png", kScalpelHome, "cut"},
      {kTongPaddle.picture, "Hint_Common_img_3.png", kFirstTongHome, "first tong"}};
  for (const auto& [picture, card, home, step] : tools) {
    SCOPED_TRACE(picture);
    drop_beside_the_patient(home, card);
    EXPECT_THAT(box_of(picture).centre(), IsNear(home));
    // play_through would begin again at the cotton; index 3 plays the first tong's step alone.
    if (step == "first tong")
      incision_steps()[3].play(player);
    else
      play_through(step);
  }
  drop_beside_the_patient(kSecondTongHome, "Hint_Common_img_3.png");
  EXPECT_THAT(box_of(kTongPaddle.picture).centre(), IsNear(kSecondTongHome));
  EXPECT_THAT(tools_that_answer(), ElementsAre("second tong"));
}

// Each tap sends the scalpel home again; the drag that comes next takes it from there at once.
TEST_F(Incision, AScalpelTappedTwiceFollowsTheNextDragFromItsFirstMove) {
  play_through("cotton");
  for (int tap = 0; tap < 2; ++tap) {
    player.tap(kScalpelHome);
    game.tick();
  }
  player.press(kScalpelHome);
  // A tick before each move and one after it give a way home that still runs the chance to pull
  // the scalpel off the finger. The blade keeps 60 to the right and 40 above: a finger at (300,
  // 260) puts it at (360, 300).
  for (const Point to : {Point{300, 260}, Point{280, 320}, Point{250, 380}, Point{220, 440}}) {
    game.tick();
    player.move(to);
    game.tick();
    EXPECT_THAT(blade(), IsNear(to + Point{60, 40}, 1));
  }
}

TEST_F(Incision, CottonRubsForThreeSecondsWhileNothingCanBePicked) {
  player.press(kCottonHome);
  player.move({350, 790});
  player.lift();
  game.wait(0.8);
  EXPECT_THAT(box_of(kCottonBall.picture).centre(), IsNear({385, 426}, 10));
  EXPECT_FALSE(picks_at({385, 426}));
  EXPECT_FALSE(picks_at(kScalpelHome));

  // With the 0.8 s before, this comes to 2.9 s, when the sound and the card must still be on. The
  // next 0.2 s pass the three seconds.
  game.wait(2.1);
  EXPECT_THAT(game.mixer.loops(), ElementsAre("cotton rub.mp3"));
  EXPECT_TRUE(game.sees("Hint_Cotton_img.png"));
  game.wait(0.2);
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
  EXPECT_FALSE(game.sees("Hint_Cotton_img.png"));
  EXPECT_TRUE(game.sees(kStartMark));

  game.wait(0.7);
  EXPECT_THAT(box_of(kCottonBall.picture).centre(), IsNear(kCottonHome));
}

TEST_F(Incision, CutGrowsOnlyWhileTheFingerGoesDownOnTheBlade) {
  play_through("scalpel");
  EXPECT_TRUE(game.sees(kHand));
  player.press({380, 800});
  player.slide({400, 650}, 10);
  game.wait(0.2);
  EXPECT_FALSE(game.sees(kHand));
  EXPECT_TRUE(game.mixer.sounds("cutter.mp3"));
  const Point reached = blade();
  // The blade keeps to x 480 though the finger is at 400; only its height follows the finger.
  EXPECT_THAT(reached, IsNear({480, 650}, 10));
  // 840 - 0.45 * 355 is 680.25. The same height is asked again after the strokes below, so neither
  // going up nor coming down beside the blade may add to the cut.
  EXPECT_NEAR(box_of(kCutLine).y, 840 - 0.45 * 355, 1);

  player.slide({400, 700});
  player.move({200, 700});
  player.slide({200, 400});
  player.lift();
  game.wait(0.2);
  EXPECT_THAT(blade(), IsNear(reached));
  EXPECT_NEAR(box_of(kCutLine).y, 840 - 0.45 * 355, 1);
  EXPECT_FALSE(game.mixer.sounds("cutter.mp3"));

  player.press({380, 650});
  player.slide({380, 445});
  EXPECT_FALSE(game.sees(kWound));
  player.move({380, 435});
  game.wait(0.6);
  EXPECT_TRUE(game.sees(kWound));
  EXPECT_FALSE(game.sees(kCutLine));
  EXPECT_THAT(blade(), IsNear(kScalpelHome));
}

TEST_F(Incision, ScalpelKeepsItsBladeUpFromTheTrayToTheCut) {
  play_through("cotton");
  // Measured before the scalpel step, which takes the scalpel off its tray.
  const Point lying = blade_pointing(kScalpelTip.picture);
  play_through("scalpel");
  expect_blade_up_both_ways(lying, blade_pointing(kScalpelTip.picture));
}

TEST_F(Incision, FlickFromHighUpLeavesTheBladeWithinReach) {
  play_through("scalpel");
  player.press({380, 1010});
  player.move({380, 770});
  player.lift();
  EXPECT_THAT(blade(), IsNear({480, 765}));
  play_through("cut");
  EXPECT_TRUE(game.sees(kWound));
}

TEST_F(Incision, SwipeTooFastForTheStagesStillOpensTheWound) {
  play_through("scalpel");
  player.press({380, 800});
  player.slide({380, 400}, 50);
  player.lift();
  game.wait(0.6);
  EXPECT_FALSE(game.mixer.sounds("cutter.mp3"));
  EXPECT_THAT(tools_that_answer(), ElementsAre("first tong"));
}

TEST_F(Incision, TongsGripTheEdgesOfTheWound) {
  play_through("second tong");
  const Rect wound = box_of(kWound);
  const std::vector<Sight> tongs = game.sights(kTongPaddle.picture);
  ASSERT_THAT(tongs, ElementsAre(_, _));
  EXPECT_NEAR(tongs[0].where(kTongPaddle.pixel).x, wound.x, 25);
  EXPECT_NEAR(tongs[1].where(kTongPaddle.pixel).x, wound.right(), 25);
}

// In window coordinates the finger's previous place would seem higher, and an upward stroke would cut.
TEST_F(Incision, CutFollowsTheFingerUnderABanner) {
  make_room_for_banner(79);
  game.wait(0.6);
  play_through("scalpel");
  player.press(player.in_window({380, 790}));
  player.slide(player.in_window({380, 600}), 4);
  const Point reached = blade();
  EXPECT_THAT(reached, IsNear(player.in_window({480, 595}), 5));
  player.slide(player.in_window({380, 650}), 4);
  player.lift();
  EXPECT_THAT(blade(), IsNear(reached));

  play_through("second tong");
  EXPECT_EQ(game.mixer.count("scissor pick.mp3"), 2);
}

TEST_F(Incision, WaitingLayersIgnoreEveryTouch) {
  play_through("scalpel");
  const Names heard = game.mixer.effects;
  game.log.clear();
  int moves = 0;
  // 13 columns from 30 to 750 and 7 rows from 30 to 390 make 91 drags, each up to 1000, so that
  // none is a downward stroke.
  for (float x = 30; x < 768; x += 60) {
    for (float y = 30; y < 400; y += 60, ++moves) {
      player.press({x, y});
      player.move({x, 1000});
      player.lift();
      game.tick();
    }
  }
  EXPECT_EQ(game.mixer.effects, heard);
  EXPECT_THAT(game.log, Contains(testing::HasSubstr("POSX")).Times(moves));

  player.tap(kGear);
  game.wait(1.2);
  EXPECT_EQ(game.mixer.count(kButtonSound), 1);
  EXPECT_THAT(game.sights(kGear), ElementsAre(_));
}

TEST_F(Incision, BackKeySilencesTheCottonAndLeavesForTheLevelScreen) {
  player.use(kCottonBall.picture, kCottonBall);
  ASSERT_THAT(game.mixer.loops(), ElementsAre("cotton rub.mp3"));
  player.press_back_key();
  // Longer than the three seconds of the rub, so a cotton step that outlived the scene would have
  // played its completion sound by now.
  game.wait(4);
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
  EXPECT_EQ(game.mixer.count(kCompletionSound), 0);
  EXPECT_TRUE(game.sees("QX_FIRST_LEVELS01.png"));
}

struct Operation {
  PatientNumber patient;
  std::string organ;
  std::string line;

  friend std::ostream& operator<<(std::ostream& out, const Operation& it) { return out << it.organ; }
};

const std::vector<Operation> kOperations{
    {kStomachPatient, "StomachOperation_keyView_Stomach_01.png", "it's time for the surgery .mp3"},
    {kHeartPatient, "Heart_View_Start_Heart.png", "let me put on the tongs properly .mp3"},
    {kLiverPatient, "phase4_Liver.png", "aww i know this patient needs a lever surgery.mp3"}};

// Incision already is a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Reveal : public Incision, public testing::WithParamInterface<Operation> {};

TEST_P(Reveal, GrowsThePatientsOwnOperationInPlaceOfTheTable) {
  Which_Character_Is_Select = GetParam().patient;
  play_through("first tong");
  ASSERT_TRUE(picks_at(kSecondTongHome));
  player.press(kSecondTongHome);
  player.move({400, 600});
  player.lift();

  // Counted from the lift: at 0.9 s the table is wider than 2.4 * 768 = 1843, at 1.15 s it is
  // gone, at 1.4 s the shelf is near 1.25 * 820 = 1025 wide, and at 1.9 s it has settled at 820.
  game.wait(0.9);
  player.snapshot("zooming");
  EXPECT_GT(box_of("bg_02.png").width, 2.4 * 768);
  EXPECT_FALSE(game.sees(GetParam().organ));
  game.wait(0.15);
  player.snapshot("growing");
  game.wait(0.1);
  player.snapshot("growing");
  EXPECT_FALSE(game.sees("bg_02.png"));
  game.wait(0.25);
  EXPECT_NEAR(box_of("Heart_View_Shalf.png").width, 1.25 * 820, 20);
  game.wait(0.5);
  player.snapshot("revealed");
  EXPECT_NEAR(box_of("Heart_View_Shalf.png").width, 820, 0.5);

  for (const Operation& each : kOperations) {
    EXPECT_EQ(game.sees(each.organ), each.patient == GetParam().patient) << each;
    // The bool counts as 0 or 1: the patient's own line is heard once, the other two not at all.
    EXPECT_EQ(game.mixer.count(each.line), each.patient == GetParam().patient) << each;
  }
  player.tap(kGear);
  EXPECT_EQ(game.mixer.count(kButtonSound), 1);
}

INSTANTIATE_TEST_SUITE_P(Patients, Reveal, testing::ValuesIn(kOperations));

}  // namespace
}  // namespace tandoloop::test
