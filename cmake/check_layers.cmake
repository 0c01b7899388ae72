# Fails the build when a file includes a layer above its own, or a library that only the engine may know.

set(game "foundation|data|match|fighters|audio|songs|ui|screens|services")
set(top "app|drive")
string(CONCAT libraries "<(SDL|GLES|EGL|bt|Bullet|bullet|LinearMath|Recast|Detour|recast|ft2build|freetype|hb|"
                        "sndfile|mpg123|kiss|curl|openssl|CLI)")

function(forbid folders pattern)
  execute_process(COMMAND grep -rnsE "^#include (${pattern})" ${folders}
                  WORKING_DIRECTORY ${ROOT} OUTPUT_VARIABLE offenders)
  if(offenders)
    message(FATAL_ERROR "Includes that cross the layers:\n${offenders}")
  endif()
endfunction()

string(REPLACE "|" ";" game_folders ${game})
list(TRANSFORM game_folders PREPEND src/)

forbid(src/engine "\"(sdk|${game}|content|${top})/")
forbid(src/sdk "\"(${game}|content|${top})/")
forbid("${game_folders}" "\"(content|${top})/|${libraries}")
forbid(src/content "\"(${top})/|${libraries}")
forbid("src/app;tools" "${libraries}")
