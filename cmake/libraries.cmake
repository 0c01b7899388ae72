find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(Bullet MODULE REQUIRED)
pkg_check_modules(engine_packages REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 freetype2 harfbuzz sndfile libmpg123 kissfft-float libcurl libcrypto)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What every layer may use.
add_library(vocabulary INTERFACE)
target_include_directories(vocabulary INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_compile_definitions(vocabulary INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(vocabulary INTERFACE fmt::fmt Threads::Threads)

# What only the engine may use.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE PkgConfig::engine_packages ${BULLET_LIBRARIES} Recast Detour)
