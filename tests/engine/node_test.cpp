/*
 * Places nodes in a scene and checks their geometry, either directly or through the quads of the
 * composed frame. Coordinates run upwards from the lower left, while a texture window is measured
 * from the picture's top. No time has to pass, except where an action fills a progress bar.
 */
#include "bare_engine.h"
#include "engine/progress_bar.h"

namespace tandoloop::test {
namespace {

using testing::ElementsAre;

class NodeTree : public BareEngine {
 protected:
  static std::vector<Quad> quads() { return director().compose().passes.at(0).quads; }
  static std::vector<int> opacities() {
    std::vector<int> seen;
    for (const Quad& quad : quads()) seen.push_back(quad.opacity);
    return seen;
  }
};

TEST_F(NodeTree, ChildrenStartAtTheParentsCornerAndTurnClockwise) {
  Sprite* parent = add_sprite(scene(), kSquare, {.at = {300, 300}, .scale = 2});
  // The picture's 150 double to 300 about its centre, so the corner lies at 300 - 150 = 150.
  EXPECT_THAT(parent->to_window()(Point{0, 0}), IsNear({150, 150}));
  parent->set_rotation(90);
  EXPECT_THAT(parent->to_window()(Point{75, 150}), IsNear({450, 300})) << "the top edge turns to the right";
  EXPECT_THAT(*parent->from_window({450, 300}), IsNear({75, 150}));
}

TEST_F(NodeTree, BoxIsUprightAndIncludesItsEdges) {
  Sprite* sprite = add_sprite(scene(), kSquare, {.at = {300, 300}, .anchor = {0, 1}, .hidden = true});
  EXPECT_EQ(sprite->box(), (Rect{300, 150, 150, 150}));
  EXPECT_TRUE(sprite->box().contains({450, 300}));
  EXPECT_TRUE(sprite->box().intersects({450, 300, 10, 10}));
  sprite->set_rotation(45);
  EXPECT_NEAR(sprite->box().width, 212.1, 0.1);
}

TEST_F(NodeTree, LayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
  Layer* layer = add_container(scene());
  layer->set_position({-140, 250});
  layer->set_scale({1, 0.8});
  // The anchor is the middle, at height 512: 250 + 512 + (711 - 512) * 0.8 = 921.2.
  EXPECT_THAT(layer->to_window()(Point{199, 711}), IsNear({59, 921.2}));
  layer->set_scale(0);
  // A scale of zero cannot be undone, so there is no point to return, even for a child.
  EXPECT_FALSE(layer->add(std::make_unique<Layer>())->from_window({384, 512}));
}

TEST_F(NodeTree, DrawsByZThenArrivalAndKeepsOpacityToItself) {
  // The opacities serve as labels for the order of drawing, and also show that a parent's 20 does
  // not dim its children.
  Sprite* parent = add_sprite(scene(), kSquare, {.at = kCentre, .opacity = 20});
  Sprite* first = add_sprite(*parent, kSquare, {.z = 1, .opacity = 40});
  add_sprite(*parent, kSquare, {.z = 1, .opacity = 50});
  add_sprite(*parent, kSquare, {.opacity = 30});
  add_sprite(*parent, kSquare, {.z = -1, .opacity = 10});
  EXPECT_THAT(opacities(), ElementsAre(10, 20, 30, 40, 50));
  // Setting even the same z counts as a new arrival, so this one is now drawn last.
  first->set_z(1);
  EXPECT_THAT(opacities(), ElementsAre(10, 20, 30, 50, 40));
}

TEST_F(NodeTree, DrawsNothingThatCannotBeSeen) {
  add_sprite(*add_sprite(scene(), kSquare, {.at = kCentre, .hidden = true}), kSquare, {});
  add_sprite(*add_container(scene(), 0, 0), kSquare, {.at = kCentre});
  add_sprite(scene(), kSquare, {.at = kCentre, .opacity = 0});
  add_sprite(scene(), kSquare, {.at = {5000, 5000}});
  EXPECT_TRUE(quads().empty());
}

TEST_F(NodeTree, SpriteTakesTheSizeOfWhatItShows) {
  Sprite* sprite = add_sprite(scene(), kSquare, {.at = kCentre});
  sprite->set_texture_window({10, 0, 130, 30});
  sprite->set_flipped(true);
  EXPECT_EQ(sprite->size(), (Size{130, 30}));
  // Flipping mirrors the lower left corner to the right: +65 instead of -65.
  EXPECT_THAT(quads().at(0).corners[0], IsNear(kCentre + Point{65, -15}));
  sprite->set_picture("Surgery_Successfully_Done_ipad.jpg");
  EXPECT_EQ(sprite->size(), kDesignSize);
}

TEST_F(NodeTree, ProgressBarUncoversItsPictureFromTheBottom) {
  auto* bar =
      put(scene(), std::make_unique<ProgressBar>(kSquare, ProgressBar::Fills::kUpward), {.at = {75, 75}});
  EXPECT_TRUE(quads().empty());
  bar->run(progress_to(0.5, 50));
  run_for(0.5);
  // The lower half of the picture starts 75 below its top.
  EXPECT_EQ(quads().at(0).window, (Rect{0, 75, 150, 75}));
  EXPECT_THAT(quads().at(0).corners[2], IsNear({150, 75}));
}

}  // namespace
}  // namespace tandoloop::test
