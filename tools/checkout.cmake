# For the programs of a tool that are built on their own against another checkout's game, with
# -DCHECKOUT=FOLDER: that checkout's targets, built as the game's own build has them.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_BUILD_TYPE Release)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
add_subdirectory(${CHECKOUT} checkout)
