function love.conf(t)
  t.window.title = "peer frames"
  t.window.width = 768
  t.window.height = 1024
  -- As fast as it can, as the game's side draws.
  t.window.vsync = 0
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
  t.modules.video = false
end
