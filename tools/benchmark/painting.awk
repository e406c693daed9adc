# Reads callgrind's dumps of the thread that draws, each one step's counted frames, and prints a line for each:
# "FRAMES INSTRUCTIONS STEP", without the instructions spent in LLVM's own library. Those compile the
# rasteriser's shaders, which the game does once for each way of drawing that it meets, where the frame that
# meets it first costs several times as much: they would have a count move with which frames happen to be
# counted.
#
#   awk -f painting.awk pass=1 DUMP... pass=2 DUMP...
#
# Callgrind names each library once in the dumps of a process, as "ob=(ID) NAME", and after that by its ID
# alone: the first pass finds the names, the second counts.
pass == 1 {
  if (/^c?ob=\([0-9]+\) /) {
    line = $0
    sub(/^c?ob=/, "", line)
    match(line, /^\([0-9]+\)/)
    name[substr(line, 1, RLENGTH)] = substr(line, RLENGTH + 2)
  }
  next
}
FNR == 1 { done() }
/^desc: Trigger: Client Request: / {
  sub(/^desc: Trigger: Client Request: /, "")
  frames = $1
  sub(/^[^ ]+ /, "")
  step = $0
  next
}
/^ob=/ {
  line = $0
  sub(/^ob=/, "", line)
  in_llvm = (match(line, /^\([0-9]+\)/) ? name[substr(line, 1, RLENGTH)] : line) ~ /\/libLLVM[^\/]*$/
  next
}
# The cost line after a call is what the call cost, counted where the callee's own lines are.
/^calls=/ { call = 1; next }
/^[0-9+*-]/ {
  if (!call && in_llvm) llvm += $NF
  call = 0
  next
}
/^totals: / { total = $2 }
END { done() }
function done() {
  if (step != "") printf "%d %.0f %s\n", frames, total - llvm, step
  step = ""; total = llvm = call = in_llvm = 0
}
