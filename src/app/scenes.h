// Scenes lead to each other in loops, so they ask here for the next one instead of including it.
// src/scenes.cpp knows them all.
#pragma once

#include "engine/scene.h"

namespace tandoloop::scenes {

engine::ScenePtr splash();
engine::ScenePtr title();
engine::ScenePtr level_screen();

engine::ScenePtr stomach_examination();
engine::ScenePtr heart_examination();
engine::ScenePtr ear_examination();
engine::ScenePtr liver_examination();

engine::ScenePtr incision();

// The layers that the incision scene holds.
std::unique_ptr<engine::Layer> stomach_operation();
std::unique_ptr<engine::Layer> heart_operation();
std::unique_ptr<engine::Layer> liver_operation();

// The cards that the closing layer opens.
engine::ScenePtr stomach_card();
engine::ScenePtr heart_card();
engine::ScenePtr liver_card();

}  // namespace tandoloop::scenes
