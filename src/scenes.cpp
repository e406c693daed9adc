/*
 * Gives the game's screens plain function names, so that code such as SettingPanel can open one
 * through app/scenes.h without knowing its class. Each function only forwards to the scene() or
 * create() of one class. Screens that stand alone come as scenes, while the operations come as
 * layers.
 */
#include "app/scenes.h"

#include "menus/level_screen_surgery.h"
#include "menus/main_screen_surgry.h"
#include "menus/splash_activity.h"
#include "operations/common/cutting_common.h"
#include "operations/ear/phase_3.h"
#include "operations/heart/heart_done.h"
#include "operations/heart/heart_operation_start_view.h"
#include "operations/heart/heart_operation_view.h"
#include "operations/liver/liver_surgery_phase4.h"
#include "operations/liver/phase4_done.h"
#include "operations/liver/phase4_liver_surgery.h"
#include "operations/stomach/stomach_done.h"
#include "operations/stomach/stomach_operation_key_view.h"
#include "operations/stomach/stomach_operation_view.h"

namespace tandoloop::scenes {

using LayerPtr = std::unique_ptr<Layer>;

ScenePtr splash() { return SplashActivity::scene(); }
ScenePtr title() { return Main_screen_surgry::scene(); }
ScenePtr level_screen() { return Level_screen_surgery::scene(); }

ScenePtr incision() { return Cutting_common::scene(); }

ScenePtr stomach_examination() { return Stomach_Operation_View::scene(); }
// Returns a layer rather than a scene, so the caller has to put it into a scene before it can be
// shown.
LayerPtr stomach_operation() { return StomachOperation_KeyView::create(); }
ScenePtr stomach_card() { return Stomach_Done::scene(); }

ScenePtr heart_examination() { return Heart_Operation_View::scene(); }
LayerPtr heart_operation() { return Heart_Operation_Start_View::create(); }
ScenePtr heart_card() { return Heart_Done::scene(); }

// The ear has only an examination here, while the stomach, heart and liver each have an operation
// layer and a card as well.
ScenePtr ear_examination() { return phase_3::scene(); }

ScenePtr liver_examination() { return phase4_liver_surgery::scene(); }
LayerPtr liver_operation() { return liver_surgery_phase4::create(); }
ScenePtr liver_card() { return phase4_Done::scene(); }

}  // namespace tandoloop::scenes
