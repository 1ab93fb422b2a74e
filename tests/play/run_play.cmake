# Runs one play script on a fresh data folder; screenshots go to OUT. A script whose header (the
# comment lines before its first command) holds the line "# fixture: stage" runs the fixture
# executable on the fixture's bundles; one with "# window: dummy" runs the game in its window on
# SDL's off-screen video and dummy audio drivers, so the SDL2 back ends run without a desktop.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA} ${OUT})
set(command ${EXE} --headless --data-dir ${DATA})
file(STRINGS ${SCRIPT} lines)
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "# fixture: stage")
    set(command ${FIXTURE_EXE} --headless --data-dir ${DATA} --assets-dir ${FIXTURE_ASSETS})
    break()
  elseif(line STREQUAL "# window: dummy")
    # The off-screen video driver's system graphics libraries, which SDL loads and unloads, leak
    # at exit; the sanitizer build uses SDL's dummy video driver, which draws in memory alone.
    set(video offscreen)
    if(SANITIZE)
      set(video dummy)
    endif()
    set(command ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      SDL_VIDEODRIVER=${video} SDL_AUDIODRIVER=dummy ${EXE} --data-dir ${DATA})
    break()
  elseif(NOT line STREQUAL "" AND NOT line MATCHES "^#")
    break()
  endif()
endforeach()
execute_process(COMMAND ${command} --play ${SCRIPT} WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "play script ${SCRIPT} failed (${rc})")
endif()
