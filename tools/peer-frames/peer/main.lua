-- Draws the frames that peer_probe wrote as a program made for just these scenes would draw them: all their
-- pictures, without their clear margins, on one shared texture, the quads of a pass in one call, the back of a
-- pass that stays as it is held in a canvas, and a pass that fades painted in a canvas of its own, again only
-- where it changed. Like the game's side it draws them once to have everything ready, and then takes the
-- commands of peer_game on its input, "draw N" and "report", and one more:
--   floor N   draws N frames that only copy a screenful from a canvas, timed as a step of their own, the floor
--
--   love tools/peer-frames/peer FRAMES
--   love tools/peer-frames/peer FRAMES NUMBER PNG...    saves the screen at the frames of those numbers instead
--
-- What a frame draws is worked out as the file is read, so that the frames time only the drawing.
local ffi = require("ffi")

ffi.cdef([[
typedef struct { float x, y, u, v; uint8_t r, g, b, a; } PeerVertex;
]])

local VERTICES_PER_QUAD = 6

-- The file: pictures by number, and frames of passes of quads, each quad with its line as it was written, so
-- that two quads are the same where their lines are.
local function read(path)
  local pictures, frames = {}, {}
  local frame, pass
  for line in io.lines(path) do
    local word, rest = line:match("^(%a+) (.*)$")
    if word == "picture" then
      local number, file = rest:match("^(%S+) %S+ %S+ (.*)$")
      pictures[tonumber(number)] = { file = file }
    elseif word == "frame" then
      local width, height, name = rest:match("^(%S+) (%S+) (.*)$")
      frame = { width = tonumber(width), height = tonumber(height), name = name, passes = {} }
      frames[#frames + 1] = frame
    elseif word == "pass" then
      local numbers = {}
      for value in rest:gmatch("%S+") do numbers[#numbers + 1] = tonumber(value) end
      pass = { clip = { numbers[1], numbers[2], numbers[3], numbers[4] }, opacity = numbers[5], quads = {} }
      frame.passes[#frame.passes + 1] = pass
    elseif word == "quad" then
      local numbers = {}
      for value in rest:gmatch("%S+") do numbers[#numbers + 1] = tonumber(value) end
      pass.quads[#pass.quads + 1] = { line = rest, numbers = numbers }
    end
  end
  return pictures, frames
end

-- The box of a picture's pixels that aren't clear, and a pixel around it for what filtering reaches: x, y,
-- width and height. The whole picture where it has no alpha of eight bits.
local function trimmed(pixels)
  local width, height = pixels:getDimensions()
  if pixels:getFormat() ~= "rgba8" then return 0, 0, width, height end
  local bytes = ffi.cast("const uint8_t*", pixels:getFFIPointer())
  local left, top, right, bottom = width, height, -1, -1
  for y = 0, height - 1 do
    local row = y * width * 4
    for x = 0, width - 1 do
      if bytes[row + x * 4 + 3] ~= 0 then
        if x < left then left = x end
        if x > right then right = x end
        if y < top then top = y end
        bottom = y
      end
    end
  end
  if right < 0 then return 0, 0, 0, 0 end
  left, top = math.max(left - 1, 0), math.max(top - 1, 0)
  right, bottom = math.min(right + 1, width - 1), math.min(bottom + 1, height - 1)
  return left, top, right - left + 1, bottom - top + 1
end

-- Puts every picture, without its clear margins, and a white patch for plain fills, on one texture, in shelves
-- of the tallest first, as a sheet of sprites is packed.
local function pack(pictures)
  local GAP = 2
  local limit = love.graphics.getSystemLimits().texturesize
  local order = {}
  for number, picture in pairs(pictures) do
    local file = assert(io.open(picture.file, "rb"))
    picture.pixels = love.image.newImageData(love.filesystem.newFileData(file:read("*a"), picture.file))
    file:close()
    picture.trim = { trimmed(picture.pixels) }
    order[#order + 1] = number
  end
  table.sort(order, function(one, other)
    return pictures[one].trim[4] > pictures[other].trim[4]
  end)
  local white = { pixels = love.image.newImageData(4, 4) }
  white.pixels:mapPixel(function() return 1, 1, 1, 1 end)
  white.trim = { 0, 0, 4, 4 }
  order[#order + 1] = "white"
  pictures.white = white

  local width = math.min(4096, limit)
  local height
  while true do
    local x, y, shelf = 0, 0, 0
    for _, number in ipairs(order) do
      local picture = pictures[number]
      local w, h = picture.trim[3], picture.trim[4]
      if x + w > width then x, y, shelf = 0, y + shelf + GAP, 0 end
      picture.x, picture.y = x, y
      x, shelf = x + w + GAP, math.max(shelf, h)
    end
    height = y + shelf
    if height <= limit or width >= limit then break end
    width = math.min(width * 2, limit)
  end
  assert(height <= limit, "the pictures don't fit on one texture")

  local sheet = love.image.newImageData(width, height)
  for _, number in ipairs(order) do
    local picture = pictures[number]
    local trim = picture.trim
    sheet:paste(picture.pixels, picture.x, picture.y, trim[1], trim[2], trim[3], trim[4])
    picture.pixels = nil
  end
  return love.graphics.newImage(sheet), width, height
end

-- A quad's box on the screen, with a pixel more on each side for what rounding and filtering reach.
local function bounds_of(quad, screen_height)
  local n = quad.numbers
  local left, right, top, bottom = math.huge, -math.huge, math.huge, -math.huge
  for corner = 0, 3 do
    local x, y = n[6 + corner * 2], screen_height - n[7 + corner * 2]
    left, right = math.min(left, x), math.max(right, x)
    top, bottom = math.min(top, y), math.max(bottom, y)
  end
  return { left - 1, top - 1, right + 1, bottom + 1 }
end

local function touch(one, other)
  return one[1] < other[3] and other[1] < one[3] and one[2] < other[4] and other[2] < one[4]
end

local function join(box, other)
  if not box then return { other[1], other[2], other[3], other[4] } end
  return { math.min(box[1], other[1]), math.min(box[2], other[2]), math.max(box[3], other[3]),
    math.max(box[4], other[4]) }
end

local function area(box) return (box[3] - box[1] - 2) * (box[4] - box[2] - 2) end

-- The part of a quad that shows what is left of its picture's window on the sheet: its corners on the screen
-- and on the sheet, lower left, lower right, upper right and upper left. None where nothing is left.
local function cropped(quad, sheet, screen_height)
  local n = quad.numbers
  local function on_screen(corner) return n[4 + corner * 2], screen_height - n[5 + corner * 2] end
  if n[1] < 0 then
    -- A plain fill, all from the middle of the white patch.
    local white = sheet.pictures.white
    local u, v = (white.x + 2) / sheet.width, (white.y + 2) / sheet.height
    local corners = {}
    for corner = 1, 4 do
      local x, y = on_screen(corner)
      corners[corner] = { x, y, u, v }
    end
    return corners
  end
  local picture = sheet.pictures[n[1]]
  local trim = picture.trim
  local x, y, width, height = n[2], n[3], n[4], n[5]
  local left, top = math.max(x, trim[1]), math.max(y, trim[2])
  local right, bottom = math.min(x + width, trim[1] + trim[3]), math.min(y + height, trim[2] + trim[4])
  if left >= right or top >= bottom then return nil end
  local lower_left_x, lower_left_y = on_screen(1)
  local upper_right_x, upper_right_y = on_screen(3)
  local upper_left_x, upper_left_y = on_screen(4)
  -- A point of the picture, from the upper left corner across and down.
  local function at(picture_x, picture_y)
    local across, down = (picture_x - x) / width, (picture_y - y) / height
    return { upper_left_x + across * (upper_right_x - upper_left_x) + down * (lower_left_x - upper_left_x),
      upper_left_y + across * (upper_right_y - upper_left_y) + down * (lower_left_y - upper_left_y),
      (picture.x + picture_x - trim[1]) / sheet.width, (picture.y + picture_y - trim[2]) / sheet.height }
  end
  return { at(left, bottom), at(right, bottom), at(right, top), at(left, top) }
end

-- The vertices of the quads that `chosen` marks, two triangles each.
local function vertices_of(quads, chosen, sheet, screen_height)
  local parts = {}
  for index, quad in ipairs(quads) do
    if chosen(index) then parts[#parts + 1] = { quad, cropped(quad, sheet, screen_height) } end
  end
  local count = 0
  for _, part in ipairs(parts) do
    if part[2] then count = count + 1 end
  end
  local data = love.data.newByteData(math.max(1, count) * VERTICES_PER_QUAD * ffi.sizeof("PeerVertex"))
  local vertex = ffi.cast("PeerVertex*", data:getFFIPointer())
  local at = 0
  for _, part in ipairs(parts) do
    local n, corners = part[1].numbers, part[2]
    if corners then
      for _, corner in ipairs({ 4, 3, 2, 4, 2, 1 }) do
        local v, c = vertex[at], corners[corner]
        v.x, v.y, v.u, v.v = c[1], c[2], c[3], c[4]
        v.r, v.g, v.b, v.a = n[14], n[15], n[16], n[17]
        at = at + 1
      end
    end
  end
  return { data = data, count = count * VERTICES_PER_QUAD }
end

-- What each frame draws, worked out from it and the frames around it, which loop.
local function plan(frames, sheet)
  -- A number for each set of held quads, the same for the same quads.
  local keys, count = {}, 0
  local function key_of(lines)
    local text = table.concat(lines, "\n")
    if not keys[text] then
      count = count + 1
      keys[text] = count
    end
    return keys[text]
  end
  local function all() return true end

  for number, frame in ipairs(frames) do
    local before = frames[(number - 2) % #frames + 1]
    for index, pass in ipairs(frame.passes) do
      local seen = before.passes[index]
      local height = frame.height
      for _, quad in ipairs(pass.quads) do quad.bounds = bounds_of(quad, height) end
      local clip = pass.clip
      pass.pixels = { clip[1], height - clip[2] - clip[4], clip[3], clip[4] }
      pass.covers = clip[1] <= 0 and clip[2] <= 0 and clip[3] >= frame.width and clip[4] >= frame.height
      pass.all = vertices_of(pass.quads, all, sheet, height)
      pass.line = table.concat(clip, " ")
      if pass.opacity >= 1 then
        -- Still: the same as in the frame before, and touching none below it that isn't.
        local still, moving, lines, held_area = {}, {}, {}, 0
        for i, quad in ipairs(pass.quads) do
          local same = seen and seen.quads[i] and seen.quads[i].line == quad.line
          if same then
            for _, box in ipairs(moving) do
              if touch(box, quad.bounds) then
                same = false
                break
              end
            end
          end
          still[i] = same or false
          if same then
            lines[#lines + 1] = i .. " " .. quad.line
            held_area = held_area + area(quad.bounds)
          else
            moving[#moving + 1] = quad.bounds
          end
        end
        -- Worth holding where painting them costs more than the copy of the pass from the canvas.
        pass.worth_holding = held_area >= clip[3] * clip[4]
        pass.held_key = key_of(lines)
        pass.held = vertices_of(pass.quads, function(i) return still[i] end, sheet, height)
        pass.rest = vertices_of(pass.quads, function(i) return not still[i] end, sheet, height)
      elseif seen and seen.opacity < 1 and seen.line == pass.line then
        -- Only the box around the quads that changed is painted again in the fading pass's canvas.
        local box
        for i = 1, math.max(#pass.quads, #seen.quads) do
          local now, was = pass.quads[i], seen.quads[i]
          if not (now and was and now.line == was.line) then
            if now then box = join(box, now.bounds) end
            if was then box = join(box, was.bounds or bounds_of(was, height)) end
          end
        end
        pass.changed = box or false
      end
    end
  end
  -- A pass holds its back from the frame where it stays for three frames on, for as long as it stays.
  for number, frame in ipairs(frames) do
    for index, pass in ipairs(frame.passes) do
      if pass.held_key then
        local lasts = true
        for ahead = 1, 2 do
          local later = frames[(number - 1 + ahead) % #frames + 1].passes[index]
          lasts = lasts and later ~= nil and later.held_key == pass.held_key
        end
        pass.lasts = lasts
      end
    end
  end
end

-- Draws the frames in turn, each pass into the canvases and meshes of its place in the frame.
local function painter(frames, texture)
  local most = 1
  for _, frame in ipairs(frames) do
    for _, pass in ipairs(frame.passes) do most = math.max(most, pass.all.count) end
  end
  local width, height = love.graphics.getDimensions()
  local places = {}
  local function place(index)
    if not places[index] then
      local meshes = {}
      for _, role in ipairs({ "held", "rest", "all" }) do
        meshes[role] = love.graphics.newMesh(most, "triangles", "stream")
        meshes[role]:setTexture(texture)
      end
      -- Drawn where it was painted, pixel for pixel: filtering would find the same colours at a higher cost.
      local canvas = love.graphics.newCanvas(width, height)
      canvas:setFilter("nearest", "nearest")
      places[index] = { meshes = meshes, canvas = canvas, holds = nil }
    end
    return places[index]
  end
  local function draw(mesh, vertices)
    if vertices.count == 0 then return end
    mesh:setVertices(vertices.data)
    mesh:setDrawRange(1, vertices.count)
    love.graphics.draw(mesh)
  end

  local last
  return function(number)
    local frame = frames[number]
    local first = frame.passes[1]
    if not (first and first.covers and first.opacity >= 1) then love.graphics.clear(0, 0, 0, 1) end
    for index, pass in ipairs(frame.passes) do
      local at = place(index)
      local pixels = pass.pixels
      if pass.opacity >= 1 then
        local holds = pass.worth_holding and (at.holds == pass.held_key or pass.lasts)
        if holds and at.holds ~= pass.held_key then
          love.graphics.setCanvas(at.canvas)
          love.graphics.clear(0, 0, 0, 1)
          love.graphics.setBlendMode("alpha")
          draw(at.meshes.held, pass.held)
          love.graphics.setCanvas()
          at.holds, at.faded = pass.held_key, nil
        end
        love.graphics.setScissor(pixels[1], pixels[2], pixels[3], pixels[4])
        if holds then
          love.graphics.setBlendMode("replace")
          love.graphics.draw(at.canvas)
          love.graphics.setBlendMode("alpha")
          draw(at.meshes.rest, pass.rest)
        else
          love.graphics.clear(0, 0, 0, 1)
          love.graphics.setBlendMode("alpha")
          draw(at.meshes.all, pass.all)
        end
      else
        -- The canvas holds the frame before's pass where it was drawn last, and else is painted whole.
        local box = pixels
        local kept = at.faded == last and last ~= nil
        if kept and pass.changed ~= nil then
          local changed = pass.changed
          box = changed and { changed[1], changed[2], changed[3] - changed[1], changed[4] - changed[2] }
        end
        if box then
          love.graphics.setCanvas(at.canvas)
          love.graphics.setScissor(box[1], box[2], box[3], box[4])
          love.graphics.intersectScissor(pixels[1], pixels[2], pixels[3], pixels[4])
          love.graphics.clear(0, 0, 0, 1)
          love.graphics.setBlendMode("alpha")
          draw(at.meshes.all, pass.all)
          love.graphics.setCanvas()
        end
        at.faded = number
        at.holds = nil
        love.graphics.setScissor(pixels[1], pixels[2], pixels[3], pixels[4])
        love.graphics.setBlendMode("alpha")
        love.graphics.setColor(1, 1, 1, pass.opacity)
        love.graphics.draw(at.canvas)
        love.graphics.setColor(1, 1, 1, 1)
      end
      love.graphics.setScissor()
    end
    last = number
  end
end

-- The median of each list of times, a line each, in the order of their names.
local function report(times)
  local names = {}
  for name in pairs(times) do names[#names + 1] = name end
  table.sort(names)
  for _, name in ipairs(names) do
    local step = times[name]
    table.sort(step)
    io.write(string.format("%.6g %d %s\n", step[math.floor(#step / 2) + 1], #step, name))
  end
end

function love.run()
  local words = love.arg.parseGameArguments(arg)
  local pictures, frames = read(words[1])
  local texture, sheet_width, sheet_height = pack(pictures)
  plan(frames, { pictures = pictures, width = sheet_width, height = sheet_height })
  local draw = painter(frames, texture)
  local function show(number)
    love.event.pump()
    draw(number)
    love.graphics.present()
  end
  for number = 1, #frames do show(number) end
  if words[2] then
    local shots, last = {}, 0
    for word = 2, #words - 1, 2 do
      shots[tonumber(words[word])] = words[word + 1]
      last = math.max(last, tonumber(words[word]))
    end
    for number = 1, last do
      if shots[number] then
        love.graphics.captureScreenshot(function(pixels)
          local file = assert(io.open(shots[number], "wb"))
          file:write(pixels:encode("png"):getString())
          file:close()
        end)
      end
      show(number)
    end
    return function() return 0 end
  end

  local floor = love.graphics.newCanvas(love.graphics.getDimensions())
  floor:setFilter("nearest", "nearest")
  local floor_name = "floor: a screenful copied, and the present"
  local times, next = {}, 1
  local function timed(name, work)
    local start = love.timer.getTime()
    work()
    times[name] = times[name] or {}
    table.insert(times[name], (love.timer.getTime() - start) * 1000)
  end
  for line in io.lines() do
    local command, count = line:match("^(%a+) ?(%d*)$")
    count = tonumber(count)
    if command == "draw" then
      for _ = 1, count do
        timed(frames[next].name, function() show(next) end)
        next = next % #frames + 1
      end
    elseif command == "floor" then
      love.graphics.setBlendMode("replace")
      for _ = 1, count do
        timed(floor_name, function()
          love.event.pump()
          love.graphics.draw(floor)
          love.graphics.present()
        end)
      end
    elseif command == "report" then
      report(times)
      times = {}
    end
    io.write("done\n")
    io.stdout:flush()
  end
  return function() return 0 end
end
